// The main window's side of Tapboard's configurations: the current one at
// start-up, and "Key Caps" / "Configurations...".
#include "app/Program.h"
#include "settings/Configurations.h"

namespace tpb {

void frmSelectKeys::ReadCurrentConfiguration() {
    program_.configuration = tpb::ReadCurrentConfiguration(program_.platform, program_.folders);
    // With no configuration anywhere there is nothing to choose from.
    if (program_.configuration.fileName.empty() &&
        ListConfigurations(program_.platform, program_.folders).empty()) {
        mnuOptionsLC.SetVisible(false);
    }
    program_.doc.ConfigKeyCapSet = program_.configuration.KeyCapSet();
}

void frmSelectKeys::mnuOptionsLC_Click() { program_.selectLC.Show(); }

}  // namespace tpb
