/*
 * A non-modal window lists the configurations found by ListConfigurations and swaps the layout's
 * key caps for the chosen one's. Show fills the list only when the window is hidden.
 * configurationFiles_ is kept parallel to the list box, so a list index also indexes the file. OK
 * reads the chosen file's key cap set, copies it into the document, reloads and reapplies the
 * faces and marks the layout changed. Both buttons then hide the window.
 */
#include "app/frmSelectLC.h"

#include "app/Program.h"
#include "settings/Configurations.h"

namespace tpb {

// The captions here are English defaults. Form_Load replaces them with looked-up messages each
// time the window opens.
frmSelectLC::frmSelectLC(Program& program) : program_(program) {
    Me.SetName("frmSelectLC");
    Me.SetVisible(false);
    Me.SetCaption("Change Configuration");
    lblSelect.SetName("lblSelect");
    lblSelect.SetCaption("Select one of the Configurations from the list below.");
    lblSelect.wordWrap = true;
    lblSelect.Move(120, 0, 4455, 495);
    lstConfigurations.SetName("lstConfigurations");
    lstConfigurations.Move(120, 720, 4455, 1425);
    cmdOK.SetName("cmdOK");
    cmdOK.SetCaption("OK");
    cmdOK.Move(360, 2280, 1695, 375);
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.SetName("cmdCancel");
    cmdCancel.SetCaption("Cancel");
    cmdCancel.Move(2520, 2280, 1695, 375);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmSelectLC::Show() {
    // An open chooser keeps its list; it only comes to the front.
    if (!Me.Visible()) {
        Form_Load();
        Me.SetVisible(true);
    }
    Me.SetFocus();
}

void frmSelectLC::Form_Load() {
    // Both the list and the file vector are cleared together so that index i refers to the same
    // entry in each.
    lstConfigurations.Clear();
    configurationFiles_.clear();
    for (const ConfigurationChoice& choice : ListConfigurations(program_.platform, program_.folders)) {
        lstConfigurations.AddItem(choice.name);
        configurationFiles_.push_back(choice.fileName);
    }
    // An empty list leaves no entry selected, and cmdOK_Click's range check then turns OK into a
    // plain close.
    if (lstConfigurations.ListCount() > 0) lstConfigurations.SetListIndex(0);

    Me.SetCaption(program_.LookupMessage("mnuOptionsSelectLC.Form", "Change Configuration"));
    lblSelect.SetCaption(program_.LookupMessage("mnuOptionsSelectLC.Label",
                                                "Select one of the Configurations from the list below."));
    cmdOK.SetCaption(program_.LookupMessage("mnuOptionsSelectLC.OK", "OK"));
    cmdCancel.SetCaption(program_.LookupMessage("mnuOptionsSelectLC.Cancel", "Cancel"));

    Me.SetClientSize(SelectLCClientWidth, SelectLCClientHeight);
    const Form& main = program_.main.Me;
    // The window is centred over the main window. For example, a main window at left 1000 and
    // width 9000 with a dialog 4800 wide gives a left of 1000 + (9000 - 4800) / 2 = 3100.
    Me.MoveWindow(main.Left() + (main.Width() - Me.Width()) / 2, main.Top() + (main.Height() - Me.Height()) / 2,
                  Me.Width(), Me.Height());
}

void frmSelectLC::cmdOK_Click() {
    const int chosen = lstConfigurations.ListIndex();
    if (chosen >= 0 && chosen < static_cast<int>(configurationFiles_.size())) {
        const std::optional<std::string> keyCapSet = ReadConfigurationKeyCapSet(
            program_.platform, program_.folders, configurationFiles_[static_cast<std::size_t>(chosen)]);
        // A configuration that cannot be read changes nothing.
        if (keyCapSet) {
            LayoutDocument& doc = program_.doc;
            // ConfigKeyCapSet is set before LoadUserFaces runs, and KeyCapSet takes the same value
            // only afterwards, just before SetFaces.
            doc.ConfigKeyCapSet = *keyCapSet;
            program_.DoEvents();
            program_.main.LoadUserFaces(false);
            doc.KeyCapSet = doc.ConfigKeyCapSet;
            program_.main.SetFaces();
            doc.Changed = true;
        }
    }
    // The window hides whether or not a configuration was applied.
    Form_Unload();
}

void frmSelectLC::cmdCancel_Click() { Form_Unload(); }

void frmSelectLC::Form_Unload() { Me.SetVisible(false); }

}  // namespace tpb
