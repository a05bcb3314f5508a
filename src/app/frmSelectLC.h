// "Change Configuration": the chooser of "Key Caps" / "Configurations...",
// which shows the layout with the key caps of another of Tapboard's
// configurations. It does not block the main window.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/CommandButton.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"

namespace tpb {

class Program;

constexpr float SelectLCClientWidth = 4680;
constexpr float SelectLCClientHeight = 2655;

class frmSelectLC {
public:
    explicit frmSelectLC(Program& program);

    Form Me;
    Label lblSelect;
    ListBox lstConfigurations;
    CommandButton cmdOK;
    CommandButton cmdCancel;

    // Opens the chooser: loads it when it is not open, then shows it
    // without blocking and gives it the focus.
    void Show();
    // Fills the list from Tapboard's folder, selects the first entry, takes
    // the interface texts and centres the window over the main window.
    void Form_Load();
    // Shows the layout with the chosen configuration's key caps.
    void cmdOK_Click();
    void cmdCancel_Click();
    // The window closes; opening it again rebuilds the list.
    void Form_Unload();

private:
    Program& program_;
    // The file of each entry of the list, in the list's order.
    std::vector<std::string> configurationFiles_;
};

}  // namespace tpb
