#include "uninstall/frmAbout.h"

#include "platform/Numbers.h"

namespace tpb {

namespace {

// The lines of a text, as the messages file joins them (CR LF) or as a
// plain text file has them; an empty text has none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

std::string FormatVersion(int major, int minor, int revision) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

frmAbout::frmAbout(Platform& platform, MessageLookup lookup, AboutInfo info)
    : platform_(platform), lookup_(std::move(lookup)), info_(std::move(info)) {
    Me.SetName("frmAbout");
    Me.SetVisible(false);
    lblProduct.SetName("lblProduct");
    lblCompany.SetName("lblCompany");
    fraAbout.SetName("fraAbout");
    lblWordVersion.SetName("lblWordVersion");
    lblVersion.SetName("lblVersion");
    imgProductIcon.SetName("imgProductIcon");
    imgProductIcon.artwork = "product-icon";
    imgProductIcon.Click = [this] { imgProductIcon_Click(); };
    imgCompanyIcon.SetName("imgCompanyIcon");
    imgCompanyIcon.artwork = "company-logo";
    imgCompanyIcon.Click = [this] { imgCompanyIcon_Click(); };
    lblWebLink.SetName("lblWebLink");
    // A build that names no home page shows no link: the address is empty,
    // and the label and the icons look and act as plain pictures and text.
    if (!info_.homePage.empty()) {
        imgCompanyIcon.SetPointer(MousePointer::Link);
        lblWebLink.link = true;
        lblWebLink.SetPointer(MousePointer::Link);
    }
    lblWebLink.Click = [this] { lblWebLink_Click(); };
    lblTranslation.SetName("lblTranslation");
    cmdOk.SetName("cmdOk");
    cmdOk.Click = [this] { cmdOk_Click(); };
    Design();
}

// The box as designed, before the build's names and the interface texts
// fill it.
void frmAbout::Design() {
    Me.SetCaption("About");
    for (Label* label : {&lblProduct, &lblCompany, &lblWordVersion, &lblVersion, &lblWebLink, &lblTranslation}) {
        label->alignment = Label::Align::Center;
    }
    lblProduct.SetCaption("TPBDesigner");
    lblProduct.SetFont({"MS Sans Serif", 18, true, true});
    lblProduct.Move(360, 120, 3135, 615);
    lblCompany.SetCaption("");
    lblCompany.SetFont({"MS Sans Serif", 13.5f, true, false});
    lblCompany.Move(240, 840, 3375, 495);
    fraAbout.SetCaption("");
    fraAbout.Move(120, 1320, 3615, 2955);
    lblWordVersion.SetCaption("Version:");
    lblWordVersion.SetFont({"MS Sans Serif", 12, false, false});
    lblWordVersion.Move(840, 600, 1695, 315);
    lblVersion.SetCaption("");
    lblVersion.SetFont({"MS Sans Serif", 9.75f, false, false});
    lblVersion.Move(840, 1080, 1695, 375);
    const bool page = !info_.homePage.empty();
    imgProductIcon.SetToolTipText(page ? "Link To Home Page" : "");
    imgProductIcon.Move(360, 720, 480, 480);
    imgCompanyIcon.SetToolTipText(page ? "Link to Home Page" : "");
    imgCompanyIcon.Move(2640, 720, 750, 810);
    lblWebLink.SetCaption(info_.homePage);
    lblWebLink.SetToolTipText(page ? "Link to Home Page" : "");
    lblWebLink.SetFont({"MS Sans Serif", 8.25f, true, false});
    lblWebLink.Move(240, 1800, 3135, 255);
    lblTranslation.SetCaption("");
    lblTranslation.Move(240, 2055, 3135, 0);
    cmdOk.SetCaption("&Ok");
    cmdOk.Move(1320, 4440, 1275, 375);
}

void frmAbout::Show() {
    if (!Me.Visible()) {
        Form_Load();
        Me.SetVisible(true);
    }
    // OK takes the focus, so that a screen reader reads the box's button
    // and Enter or Space closes it at once.
    cmdOk.SetFocus();
}

void frmAbout::Form_Load() {
    Design();
    lblProduct.SetCaption(info_.productName.empty() ? "TPBDesigner" : info_.productName);
    lblCompany.SetCaption(info_.companyName.empty() ? "Unknown Company" : info_.companyName);
    lblVersion.SetCaption(FormatVersion(info_.versionMajor, info_.versionMinor, info_.versionRevision));

    // Each text defaults to what its control shows as designed.
    auto lookup = [this](const char* key, const std::string& current) { return lookup_(key, current); };
    if (!info_.homePage.empty()) {
        lblWebLink.SetToolTipText(lookup("About.WebLink", lblWebLink.ToolTipText()));
        imgProductIcon.SetToolTipText(lookup("About.WebLink", imgProductIcon.ToolTipText()));
        imgCompanyIcon.SetToolTipText(lookup("About.WebLink", imgCompanyIcon.ToolTipText()));
    }
    fraAbout.SetCaption(lookup("About.Product", fraAbout.Caption()));
    Me.SetCaption(lookup("About.About", Me.Caption()));
    lblWordVersion.SetCaption(lookup("About.Version", lblWordVersion.Caption()));
    lblTranslation.SetCaption(lookup("Translation", lblTranslation.Caption()));
    LayOut();
}

// The translator's line goes under the link; the frame, the OK button and
// the window grow with it. Centred on the screen.
void frmAbout::LayOut() {
    double textHeight = 0;
    for (const std::string& line : Lines(lblTranslation.Caption())) {
        textHeight += platform_.MeasureText(Me.Font(), line.empty() ? " " : line).height;
    }
    const double linkBottom = lblWebLink.Top() + lblWebLink.Height();
    fraAbout.SetHeight(linkBottom + textHeight + lblProduct.Top());
    lblTranslation.Move(lblTranslation.Left(), linkBottom, lblTranslation.Width(), textHeight);
    cmdOk.SetTop(fraAbout.Top() + fraAbout.Height() + PixelsToTwipsY(5));
    const double height = cmdOk.Top() + cmdOk.Height() + 550;
    const ScreenMetrics screen = platform_.Screen();
    Me.MoveWindow((screen.width - AboutWidth) / 2, (screen.height - height) / 2, AboutWidth, height);
}

void frmAbout::lblWebLink_Click() {
    // When no browser can show the page, the user is told so and given the
    // address; the box stays.
    const std::string address = lblWebLink.Caption();
    if (address.empty()) return;
    platform_.OpenAddress(address, [this, address] {
        const std::string text =
            lookup_("Message.About.NoBrowser", "No web browser could be started to open the home page:");
        platform_.MessageBox(text + "\r\n" + address, lblProduct.Caption(), MsgButtons::OK, MsgIcon::Exclamation);
    });
}

void frmAbout::cmdOk_Click() { Form_Unload(); }

void frmAbout::Form_Unload() { Me.SetVisible(false); }

}  // namespace tpb
