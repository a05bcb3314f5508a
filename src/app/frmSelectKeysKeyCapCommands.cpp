// The main window's side of the key faces: the user key caps it loads, the
// faces of its check boxes, and "Ignore User Defined Key Caps".
#include "app/Program.h"
#include "keycaps/UserKeyCaps.h"

namespace tpb {

namespace {

// Where the designer steps the splash's progress bar while it loads the user
// key caps at start-up: after these slots.
int ProgressAfter(KeyIndex k) {
    switch (k) {
        case 13: return 266;
        case 39: return 267;
        case 52: return 268;
        case 77: return 269;
        case CheckBoxCount - 1: return 278;
        default: return -1;
    }
}

}  // namespace

void frmSelectKeys::StoreBuiltinFaces() { tpb::StoreBuiltinFaces(program_.platform, program_.faces); }

Picture frmSelectKeys::FindUserCap(const std::string& name) {
    return tpb::FindUserCap(program_.platform, program_.folders, program_.doc, name);
}

Picture frmSelectKeys::MakeSmallCap(const Picture& large) { return tpb::MakeSmallCap(program_.platform, large); }

void frmSelectKeys::SetBusyPointer(bool busy) { program_.busy.Set(busy); }

void frmSelectKeys::LoadUserFaces(bool first) {
    if (!first) {
        program_.DoEvents();
        SetBusyPointer(true);
    }
    if (first) program_.splash.SetProgress(265);
    // The file named on the command line takes the key caps that start-up
    // has just looked up, when it looks in the same places.
    const UserKeyCapPlaces places = UserKeyCapPlacesOf(program_.folders, program_.doc);
    if (!openingFileArgument_ || userKeyCapPlaces_ != places) {
        tpb::LoadUserFaces(program_.platform, program_.folders, program_.doc, program_.faces, *this, [&](KeyIndex k) {
            if (!first) return;
            const int step = ProgressAfter(k);
            if (step > 0) program_.splash.SetProgress(step);
        });
        userKeyCapPlaces_ = places;
    }
    if (!first) {
        SetBusyPointer(false);
        program_.DoEvents();
    }
}

void frmSelectKeys::ChooseFaces(bool apply) { tpb::ChooseFaces(program_.doc, program_.faces, *this, apply); }

void frmSelectKeys::SetFaces() { tpb::SetFaces(program_.doc, program_.faces, *this); }

void frmSelectKeys::mnuOptionsNoKaps_Click() {
    mnuOptionsNoKaps.SetChecked(!mnuOptionsNoKaps.Checked());
    program_.doc.IgnoreUserKeyCaps = mnuOptionsNoKaps.Checked();
    LoadUserFaces(false);
    SetFaces();
    program_.designer.FocusIfVisible();
}

}  // namespace tpb
