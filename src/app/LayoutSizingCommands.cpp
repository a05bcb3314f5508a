// "Layout Sizing": the display modes and the automatic sizes.
#include "app/Program.h"

namespace tpb {

void frmSelectKeys::chkShow_Click(int index) {
    if (program_.doc.KeyClickGuard) return;
    SwitchDisplayMode(index);
}

void frmSelectKeys::SwitchDisplayMode(int mode) { program_.displayModes.SwitchDisplayMode(mode); }

void frmSelectKeys::chkOptionsSize_Click(int index) { program_.displayModes.AutomaticBoxChanged(index); }

void frmSelectKeys::cmdCritical_Click() {
    if (Selection.Checked()) program_.designer.ClearSelect();
    program_.sizing.ShowCriticalKeys();
}

}  // namespace tpb
