// The about box: the product, its maker, the version and a link to the
// product's home page. It does not block the other windows.
#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Container.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "uninstall/MessageLookup.h"

namespace tpb {

// What the build says about the program.
struct AboutInfo {
    std::string productName;
    std::string companyName;
    int versionMajor = 0;
    int versionMinor = 0;
    int versionRevision = 0;
    std::string homePage;
};

// Major, minor and revision joined by ".", each without leading zeros or
// group separators: 2.2.1, 10.0.25.
std::string FormatVersion(int major, int minor, int revision);

constexpr float AboutWidth = 3855;
constexpr float AboutHeight = 4965;

class frmAbout {
public:
    frmAbout(Platform& platform, MessageLookup lookup, AboutInfo info);

    Form Me;
    Label lblProduct;
    Label lblCompany;
    Container fraAbout;
    Label lblWordVersion;
    Label lblVersion;
    Image imgProductIcon;
    Image imgCompanyIcon;
    Label lblWebLink;
    Label lblTranslation;
    CommandButton cmdOk;

    // Opens the box, filled and laid out afresh, or brings an open one to
    // the front.
    void Show();
    // Fills the box: names, version, texts, then the layout that depends on
    // the translation line.
    void Form_Load();
    // Opens the address that the link shows at the moment of the click.
    void lblWebLink_Click();
    void imgProductIcon_Click() { lblWebLink_Click(); }
    void imgCompanyIcon_Click() { lblWebLink_Click(); }
    // OK, Enter or Esc.
    void cmdOk_Click();
    void Form_Unload();

private:
    void Design();
    void LayOut();

    Platform& platform_;
    MessageLookup lookup_;
    AboutInfo info_;
};

}  // namespace tpb
