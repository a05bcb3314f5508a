// "Layout Sizing": sizing by hand, the display modes and the automatic
// sizes; the key font and Tapboard's options, which decide what the page
// offers.
#include "app/Program.h"

namespace tpb {

void frmSelectKeys::cmdOptionsSize_Click(int index) {
    frmDesigner& designer = program_.designer;
    if (designer.State().SizingInProgress()) return;
    if (!program_.manualSizing.Prepare(index, Selection.Checked())) return;
    // Only the Tapboard and Help menus stay usable while the user resizes.
    LockMainWindow();
    program_.manualSizing.Run(index);
    UnlockMainWindow();
    if (index != ManualCommand::DesignSize) program_.manualSizing.SelectDisplayMode(0);
    program_.DoEvents();
}

void frmSelectKeys::mnuOptionsFont_Click() { program_.keyFont.ChangeFont(); }
void frmSelectKeys::mnuOptionsAllowResize_Click() { program_.options.AllowShrinkClicked(); }
void frmSelectKeys::mnuOptionsAllowSmall_Click() { program_.options.AllowSmallClicked(); }
void frmSelectKeys::mnuOptionsAllowLarge_Click() { program_.options.AllowLargeClicked(); }

void frmSelectKeys::chkShow_Click(int index) {
    if (program_.doc.KeyClickGuard || program_.designer.State().SizingInProgress()) return;
    SwitchDisplayMode(index);
}

void frmSelectKeys::SwitchDisplayMode(int mode) { program_.displayModes.SwitchDisplayMode(mode); }

void frmSelectKeys::chkOptionsSize_Click(int index) {
    if (program_.designer.State().SizingInProgress()) return;
    program_.displayModes.AutomaticBoxChanged(index);
}

void frmSelectKeys::cmdCritical_Click() {
    if (Selection.Checked()) program_.designer.ClearSelect();
    program_.sizing.ShowCriticalKeys();
}

}  // namespace tpb
