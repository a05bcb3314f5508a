// The about box: what it shows, its texts, its layout after the translation
// line, and its link.
#include <gtest/gtest.h>

#include <map>

#include "support/FakePlatform.h"
#include "support/ProgramFixture.h"
#include "uninstall/frmAbout.h"

namespace tpb {
namespace {

using test::FakePlatform;

// A messages file as a map; a key it lacks gives the default.
struct Texts {
    std::map<std::string, std::string> entries;
    MessageLookup Lookup() {
        return [this](const std::string& key, const std::string& defaultText) {
            auto it = entries.find(key);
            return it == entries.end() ? defaultText : it->second;
        };
    }
};

struct About {
    explicit About(double twipsPerPixel = 15) : platform(test::ScreenOf(1024, 768, twipsPerPixel)) {
        SetScreenPixel({twipsPerPixel, twipsPerPixel});
        platform.WindowFor(box.Me, 0, 0);
    }
    ~About() { SetScreenPixel({15, 15}); }
    FakePlatform platform;
    Texts texts;
    frmAbout box{
        platform, texts.Lookup(), {"TPBDesigner", "Example Works", 2, 2, 1, "https://tpbdesigner.example.org/"}};
};

TEST(About, VersionJoinsThreeNumbersWithoutPadding) {
    EXPECT_EQ(FormatVersion(2, 2, 1), "2.2.1");
    EXPECT_EQ(FormatVersion(10, 0, 25), "10.0.25");
    EXPECT_EQ(FormatVersion(0, 10, 1000), "0.10.1000");
}

// The translation line sits under the link, and the frame, the OK button
// and the window follow its height; at 12 twips a pixel as well, so that a
// hidden 15 shows. The fake's line is 8.25 x 1.5 points high.
TEST(About, LayoutFollowsTheTranslationLine) {
    struct Case {
        double twipsPerPixel;
        std::string translation;
        int lines;
    } cases[] = {
        {15, "", 0}, {15, "Translated by A. Translator", 1},    {15, "Translated by\r\nA. Translator", 2},
        {12, "", 0}, {12, "Translated by\r\nA. Translator", 2},
    };
    for (const Case& c : cases) {
        About a(c.twipsPerPixel);
        if (!c.translation.empty()) a.texts.entries["Translation"] = c.translation;
        a.box.Show();
        const frmAbout& b = a.box;
        const double linkBottom = b.lblWebLink.Top() + b.lblWebLink.Height();
        const double lineHeight = 8.25 * 1.5 * 20;
        const double frameBottom = b.fraAbout.Top() + b.fraAbout.Height();
        SCOPED_TRACE(c.translation + " at " + std::to_string(c.twipsPerPixel));
        EXPECT_NEAR(frameBottom, b.fraAbout.Top() + linkBottom + c.lines * lineHeight + 120, c.twipsPerPixel);
        EXPECT_EQ(b.lblTranslation.Top(), SnapY(linkBottom));
        EXPECT_EQ(b.lblTranslation.Caption(), c.translation);
        EXPECT_EQ(b.cmdOk.Top(), SnapY(frameBottom + 5 * c.twipsPerPixel));
        EXPECT_EQ(b.Me.Height(), SnapY(b.cmdOk.Top() + b.cmdOk.Height() + 550));
        EXPECT_EQ(b.Me.Width(), SnapX(AboutWidth));
        if (c.lines == 0) {
            EXPECT_EQ(frameBottom, b.fraAbout.Top() + linkBottom + 120);
        }
    }
    // Two lines make the box one line taller than one line does.
    About one, two;
    one.texts.entries["Translation"] = "Translated by A. Translator";
    two.texts.entries["Translation"] = "Translated by\r\nA. Translator";
    one.box.Show();
    two.box.Show();
    EXPECT_NEAR(two.box.fraAbout.Height() - one.box.fraAbout.Height(), 8.25 * 1.5 * 20, 15);
    EXPECT_NEAR(two.box.Me.Height() - one.box.Me.Height(), 8.25 * 1.5 * 20, 15);
}

TEST(About, ShowsTheBuildAndTheTextsOfTheMessagesFile) {
    About plain;
    plain.box.Show();
    EXPECT_EQ(plain.box.Me.Caption(), "About");
    EXPECT_EQ(plain.box.lblProduct.Caption(), "TPBDesigner");
    EXPECT_EQ(plain.box.lblCompany.Caption(), "Example Works");
    EXPECT_EQ(plain.box.lblVersion.Caption(), "2.2.1");
    EXPECT_EQ(plain.box.lblWordVersion.Caption(), "Version:");
    EXPECT_EQ(plain.box.fraAbout.Caption(), "");
    EXPECT_EQ(plain.box.lblWebLink.Caption(), "https://tpbdesigner.example.org/");
    EXPECT_EQ(plain.box.lblWebLink.ToolTipText(), "Link to Home Page");
    EXPECT_EQ(plain.box.imgCompanyIcon.ToolTipText(), "Link to Home Page");
    EXPECT_EQ(plain.box.imgProductIcon.ToolTipText(), "Link To Home Page");
    // Centred on the screen.
    EXPECT_NEAR(plain.box.Me.Left(), (1024 * 15 - plain.box.Me.Width()) / 2, 15);
    EXPECT_NEAR(plain.box.Me.Top(), (768 * 15 - plain.box.Me.Height()) / 2, 15);

    About translated;
    translated.texts.entries = {{"About.About", "Info"},
                                {"About.Version", "Fassung:"},
                                {"About.Product", "Ein Entwurf"},
                                {"About.WebLink", "Zur Heimseite"},
                                {"Translation", "Deutsch: B."}};
    translated.box.Show();
    EXPECT_EQ(translated.box.Me.Caption(), "Info");
    EXPECT_EQ(translated.box.lblWordVersion.Caption(), "Fassung:");
    EXPECT_EQ(translated.box.fraAbout.Caption(), "Ein Entwurf");
    EXPECT_EQ(translated.box.lblTranslation.Caption(), "Deutsch: B.");
    for (const Control* c : std::initializer_list<const Control*>{
             &translated.box.lblWebLink, &translated.box.imgProductIcon, &translated.box.imgCompanyIcon}) {
        EXPECT_EQ(c->ToolTipText(), "Zur Heimseite") << c->Name();
    }
}

TEST(About, EmptyNamesOfTheBuildGiveTheDefaults) {
    FakePlatform platform;
    Texts texts;
    frmAbout box(platform, texts.Lookup(), {"", "", 2, 2, 1, ""});
    platform.WindowFor(box.Me, 0, 0);
    box.Show();
    EXPECT_EQ(box.lblProduct.Caption(), "TPBDesigner");
    EXPECT_EQ(box.lblCompany.Caption(), "Unknown Company");
}

// A build that names no home page shows no link: nothing to click opens an
// address, and nothing offers one.
TEST(About, WithoutAHomePageNothingLinks) {
    FakePlatform platform;
    Texts texts;
    texts.entries["About.WebLink"] = "Zur Startseite";
    frmAbout box(platform, texts.Lookup(), {"TPBDesigner", "Example Works", 2, 2, 1, ""});
    platform.WindowFor(box.Me, 0, 0);
    box.Show();
    EXPECT_FALSE(box.lblWebLink.link);
    EXPECT_EQ(box.lblWebLink.Caption(), "");
    for (const Control* control :
         std::initializer_list<const Control*>{&box.lblWebLink, &box.imgProductIcon, &box.imgCompanyIcon}) {
        EXPECT_EQ(control->ToolTipText(), "") << control->Name();
        EXPECT_EQ(control->Pointer(), MousePointer::Default) << control->Name();
    }
    box.lblWebLink.UserClick();
    box.imgProductIcon.UserClick();
    box.imgCompanyIcon.UserClick();
    EXPECT_TRUE(platform.openedAddresses.empty());
    EXPECT_TRUE(platform.messages.empty());
}

// The link and both icons open the address the link shows at the click;
// when no browser can show it, the user is told so and given the address,
// and the box stays.
TEST(About, LinkAndIconsOpenTheHomePage) {
    About a;
    a.box.Show();
    a.box.lblWebLink.UserClick();
    a.box.imgProductIcon.UserClick();
    a.box.imgCompanyIcon.UserClick();
    EXPECT_EQ(a.platform.openedAddresses, std::vector<std::string>(3, "https://tpbdesigner.example.org/"));
    EXPECT_TRUE(a.platform.messages.empty());

    a.platform.openFails = true;
    a.box.lblWebLink.SetCaption("https://other.example.org/");
    a.box.lblWebLink.UserClick();
    EXPECT_EQ(a.platform.openedAddresses.back(), "https://other.example.org/");
    ASSERT_EQ(a.platform.messages.size(), 1U);
    EXPECT_EQ(a.platform.messages[0].text,
              "No web browser could be started to open the home page:\r\nhttps://other.example.org/");
    EXPECT_EQ(a.platform.messages[0].title, "TPBDesigner");
    EXPECT_EQ(a.platform.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(a.box.Me.Visible());

    // The desktop's opener may say so only later, with another address
    // shown by then: the message names the address that was clicked.
    a.platform.openFails = false;
    a.platform.openFailsLater = true;
    a.box.imgCompanyIcon.UserClick();
    a.box.lblWebLink.SetCaption("https://third.example.org/");
    ASSERT_EQ(a.platform.laterOpenFailures.size(), 1U);
    a.platform.laterOpenFailures[0]();
    ASSERT_EQ(a.platform.messages.size(), 2U);
    EXPECT_EQ(a.platform.messages[1].text,
              "No web browser could be started to open the home page:\r\nhttps://other.example.org/");
    a.box.cmdOk.UserClick();
    EXPECT_FALSE(a.box.Me.Visible());
}

// Help, About opens the box without blocking: the program goes on, and the
// box shows the version the build gives.
TEST(About, HelpAboutShowsTheBoxOfThisBuild) {
    test::StartedProgram t;
    t.p().main.mnuHelpAbout.UserClick();
    EXPECT_TRUE(t.p().about.Me.Visible());
    EXPECT_TRUE(t.p().main.Me.Visible());
    EXPECT_EQ(t.p().about.lblVersion.Caption(), "2.2.1");
    EXPECT_EQ(t.platform.waits, 0);
}

}  // namespace
}  // namespace tpb
