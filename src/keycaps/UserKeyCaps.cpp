#include "keycaps/UserKeyCaps.h"

#include <algorithm>

#include "app/Program.h"
#include "model/Numbers.h"

namespace tpb {

std::string KeyCapSetPrefix(const std::string& keyCapSet) {
    std::string prefix = keyCapSet;
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    return prefix;
}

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

void frmSelectKeys::StoreBuiltinFaces() {
    FaceTable& faces = program_.faces;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        faces.builtinLarge[k] = program_.platform.BuiltinPicture(k, true);
        faces.builtinSmall[k] = program_.platform.BuiltinPicture(k, false);
    }
}

Picture frmSelectKeys::FindUserCap(const std::string& name) {
    if (mnuOptionsNoKaps.Checked()) return nullptr;
    const Folders& folders = program_.folders;
    const std::string set = KeyCapSetPrefix(program_.doc.ConfigKeyCapSet);
    for (const char* extension : {".gif", ".bmp"}) {
        if (Picture p = program_.platform.LoadPicture(folders.LookupFolder + set + name + extension)) return p;
    }
    if (folders.LookupFolder == folders.ProgramFolder) return nullptr;
    for (const char* extension : {".gif", ".bmp"}) {
        if (Picture p = program_.platform.LoadPicture(folders.ProgramFolder + name + extension)) return p;
    }
    return nullptr;
}

Picture frmSelectKeys::MakeSmallCap(const Picture& large) {
    if (!large) return nullptr;
    const int w = static_cast<int>(DropFraction(large->WidthPixels() * 2.0 / 3.0));
    const int h = static_cast<int>(DropFraction(large->HeightPixels() * 2.0 / 3.0));
    return program_.platform.ScalePicture(large, w, h);
}

void frmSelectKeys::SetBusyPointer(bool busy) {
    const MousePointer pointer = busy ? MousePointer::Hourglass : MousePointer::Default;
    Me.SetPointer(pointer);
    TabStrip1.SetPointer(pointer);
    program_.designer.Me.SetPointer(pointer);
    program_.designer.Frame.SetPointer(pointer);
}

void frmSelectKeys::LoadUserFaces(bool first) {
    FaceTable& faces = program_.faces;
    if (!first) {
        program_.DoEvents();
        SetBusyPointer(true);
    }
    faces.userLargeFound.fill(false);
    faces.userSmallFound.fill(false);
    if (first) program_.splash.SetProgress(265);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (KeyCatalogue::IsLetter(k)) chkKey[k].SetTag(std::string(1, KeyCatalogue::Letter(k)));
        const std::string base = KeyCatalogue::CapName(k);
        faces.userLarge[k] = FindUserCap(base);
        faces.userLargeFound[k] = faces.userLarge[k] != nullptr;
        faces.userSmall[k] = FindUserCap(SmallCapName(base));
        faces.userSmallFound[k] = faces.userSmall[k] != nullptr;
        if (faces.userLargeFound[k] && !faces.userSmallFound[k]) {
            faces.userSmall[k] = MakeSmallCap(faces.userLarge[k]);
            faces.userSmallFound[k] = faces.userSmall[k] != nullptr;
        }
        if (first) {
            const int step = ProgressAfter(k);
            if (step > 0) program_.splash.SetProgress(step);
        }
    }
    if (!first) {
        SetBusyPointer(false);
        program_.DoEvents();
    }
}

void frmSelectKeys::mnuOptionsNoKaps_Click() {
    mnuOptionsNoKaps.SetChecked(!mnuOptionsNoKaps.Checked());
    program_.doc.IgnoreUserKeyCaps = mnuOptionsNoKaps.Checked();
    LoadUserFaces(false);
    SetFaces();
    program_.designer.FocusIfVisible();
}

}  // namespace tpb
