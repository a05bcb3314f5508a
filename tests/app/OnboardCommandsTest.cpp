/*
 * Exercises export and import of Onboard layouts, and the Try in Onboard command, against a fake
 * platform whose screen and twips per pixel each test sets. The fixture places keys on whole
 * pixels, so the exported SVG rectangles can be compared as whole pixel numbers. An export writes
 * a .onboard XML file and, beside it, an SVG named with -Keys. Both are read back with pugixml,
 * whose nodes stay valid only while their xml_document lives, which is why Parse takes the
 * document from its caller. Try writes into the Onboard layouts folder, then starts gsettings and
 * onboard, which the fake platform records in order.
 */
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

// A designer with a few keys placed on the pixel grid of its screen: Q, 1
// and Space, the second Alt and AltGr (both Onboard's right-hand Alt), and
// three keys Onboard has no key for.
struct OnboardExchange : test::StartedProgram {
    // Each place is given in pixels and turned into twips by px: px(20) is 300 twips at 15 and 240
    // at 12; key 82 is 84 pixels high, two 40-pixel keys plus the 4-pixel gap.
    explicit OnboardExchange(double twipsPerPixel = 15) : StartedProgram(test::ScreenOf(1024, 768, twipsPerPixel)) {
        const auto px = [twipsPerPixel](int pixels) { return static_cast<float>(pixels * twipsPerPixel); };
        Place(30, px(20), px(20), px(40), px(40));
        Place(1, px(20), px(64), px(40), px(40));
        Place(45, px(64), px(20), px(120), px(40));
        Place(82, px(188), px(20), px(40), px(84));
        Place(83, px(232), px(20), px(40), px(40));
        // k % 3 picks the left edge: 78 and 84 both give 64 pixels, and 107 gives 64 + 88 = 152;
        // all three sit on the row at 64.
        for (KeyIndex k : {78, 84, 107}) Place(k, px(64 + 44 * (k % 3)), px(64), px(40), px(40));
    }
    // Keyed by index, so two maps are equal only with the same visible keys at the same
    // rectangles.
    std::map<KeyIndex, KeyGeometry> Placed() {
        std::map<KeyIndex, KeyGeometry> placed;
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            if (p().doc.keys[k].Visible()) placed[k] = KeyGeometry::Of(p().doc.keys[k]);
        }
        return placed;
    }
    // Export needs no answer to the save question; Import queues No for it ahead of its path.
    void Export(const std::string& path) {
        platform.dialogAnswers.push_back(path);
        p().main.mnuFileExport.UserClick();
    }
    void Import(const std::string& path) {
        platform.answers.push_back(MsgResult::No);  // "Save changes?"
        platform.dialogAnswers.push_back(path);
        p().main.mnuFileImport.UserClick();
    }
};

// Fails the test with the parser's description and the whole text if the XML is malformed, then
// returns the root element; doc must outlive that node.
pugi::xml_node Parse(pugi::xml_document& doc, const std::string& text) {
    const pugi::xml_parse_result parsed = doc.load_string(text.c_str());
    EXPECT_TRUE(parsed) << parsed.description() << "\n" << text;
    return doc.document_element();
}

TEST(OnboardCommands, ExportWritesEveryKeyOnboardHasAtItsPlace) {
    OnboardExchange e;
    // A caption holding &, " and < > checks that XML escaping gives back the exact text after
    // parsing.
    e.p().doc.keys[30].SetCaption("Q&\"<x>");
    e.Export("/out/My keys.onboard");
    ASSERT_EQ(e.platform.files.count("/out/My keys.onboard"), 1u);
    // The SVG takes the layout's base name plus -Keys.svg, in the same folder.
    ASSERT_EQ(e.platform.files.count("/out/My keys-Keys.svg"), 1u);

    pugi::xml_document layoutDoc;
    const pugi::xml_node keyboard = Parse(layoutDoc, e.platform.files["/out/My keys.onboard"]);
    EXPECT_STREQ(keyboard.name(), "keyboard");
    EXPECT_STREQ(keyboard.attribute("id").value(), "My keys");
    EXPECT_STREQ(keyboard.attribute("format").value(), "3.2");
    EXPECT_STREQ(keyboard.child("include").attribute("file").value(), "key_defs.xml");
    const pugi::xml_node panel = keyboard.child("panel");
    EXPECT_STREQ(panel.attribute("filename").value(), "My keys-Keys.svg");
    // Only the keys themselves, and the hidden key that spans the window.
    std::map<std::string, pugi::xml_node> keys;
    // Keys are indexed by svg_id where present, else by id, because Alt and AltGr both carry the
    // id RALT and differ only in svg_id.
    for (const pugi::xml_node& key : panel.children()) {
        EXPECT_STREQ(key.name(), "key");
        const std::string shape =
            key.attribute("svg_id") ? key.attribute("svg_id").value() : key.attribute("id").value();
        keys[shape] = key;
    }
    // Six keys: client-area, Q, 1, Space, Alt and AltGr; the three keys Onboard lacks are not
    // written.
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_STREQ(keys["client-area"].attribute("visible").value(), "false");
    EXPECT_STREQ(keys["AD01"].attribute("label").value(), "Q&\"<x>");
    // AE01 is written without any label attribute, unlike AD01, whose caption was set above.
    EXPECT_FALSE(keys["AE01"].attribute("label"));
    EXPECT_STREQ(keys["SPCE"].attribute("label").value(), "Space");
    // Its caption instead of Onboard's picture.
    ASSERT_TRUE(keys["SPCE"].attribute("image"));
    // The image attribute is present but empty, not absent, so the key shows its caption instead
    // of Onboard's picture.
    EXPECT_STREQ(keys["SPCE"].attribute("image").value(), "");
    EXPECT_STREQ(keys["RALT-alt"].attribute("id").value(), "RALT");
    EXPECT_STREQ(keys["RALT-alt"].attribute("modifier").value(), "mod1");
    EXPECT_STREQ(keys["RALT-alt"].attribute("label").value(), "Alt");
    EXPECT_FALSE(keys["RALT"].attribute("modifier"));
    EXPECT_STREQ(keys["RALT"].attribute("label").value(), "AltGr");

    pugi::xml_document svgDoc;
    const pugi::xml_node svg = Parse(svgDoc, e.platform.files["/out/My keys-Keys.svg"]);
    EXPECT_STREQ(svg.name(), "svg");
    EXPECT_STREQ(svg.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
    // data-key-unit is 40, the side in pixels of the square keys placed by the fixture.
    EXPECT_STREQ(svg.attribute("data-key-unit").value(), "40");
    const auto rect = [&svg](const char* id) {
        const pugi::xml_node r = svg.find_child_by_attribute("rect", "id", id);
        return KeyGeometry{r.attribute("x").as_float(), r.attribute("y").as_float(), r.attribute("width").as_float(),
                           r.attribute("height").as_float()};
    };
    const Container& surface = e.p().doc.surface;
    // The client area spans the whole surface, converted from twips at 15 per pixel.
    EXPECT_EQ(rect("client-area"), (KeyGeometry{0, 0, surface.Width() / 15, surface.Height() / 15}));
    // 300 twips at 15 per pixel give back the placement's 20.
    EXPECT_EQ(rect("AD01"), (KeyGeometry{20, 20, 40, 40}));
    EXPECT_EQ(rect("SPCE"), (KeyGeometry{64, 20, 120, 40}));
    EXPECT_EQ(rect("RALT-alt"), (KeyGeometry{188, 20, 40, 84}));

    // The user learns which keys stayed behind.
    ASSERT_EQ(e.platform.messages.size(), 1u);
    const std::string& report = e.platform.messages[0].text;
    for (const char* name : {"Buffer", "Macro", "Extended Key 1"}) {
        EXPECT_NE(report.find("\n    " + std::string(name)), std::string::npos) << report;
    }
}

// Export then import gives the same keys at the same places, on screens of
// two pixel sizes.
TEST(OnboardCommands, ExportedLayoutImportsToTheSamePlaces) {
    for (const double twipsPerPixel : {15.0, 12.0}) {
        SCOPED_TRACE(twipsPerPixel);
        OnboardExchange e(twipsPerPixel);
        std::map<KeyIndex, KeyGeometry> before = e.Placed();
        // Onboard has no Buffer (nor its display box), Macro or extended key.
        for (KeyIndex k : {78, 84, 107, 117}) before.erase(k);
        e.Export("/out/layout.onboard");
        // The export's report is cleared, so the import's question and report are messages 0 and
        // 1.
        e.platform.messages.clear();
        e.Import("/out/layout.onboard");
        const std::map<KeyIndex, KeyGeometry> after = e.Placed();
        ASSERT_EQ(after.size(), before.size());
        // The keys keep their places to each other; the window closes
        // around them.
        const float dx = after.at(30).left - before.at(30).left, dy = after.at(30).top - before.at(30).top;
        for (const auto& [k, b] : before) {
            ASSERT_EQ(after.count(k), 1u) << k;
            EXPECT_EQ(after.at(k), (KeyGeometry{b.left + dx, b.top + dy, b.width, b.height})) << k;
        }
        ASSERT_EQ(e.platform.messages.size(), 2u);
        // Five keys come back: the six written keys less the hidden client-area.
        EXPECT_EQ(e.platform.messages[1].text, "Keys imported: 5");
    }
}

TEST(OnboardCommands, AFileThatIsNoLayoutImportsNothing) {
    OnboardExchange e;
    const std::map<KeyIndex, KeyGeometry> before = e.Placed();
    // The panel names an SVG that is not among the fake files, so reading it fails with the
    // system's no-such-file text.
    e.platform.files["/in/broken.onboard"] =
        "<keyboard format='3.2'><panel filename='gone.svg'><key id='AD01'/>"
        "</panel></keyboard>";
    e.Import("/in/broken.onboard");
    EXPECT_EQ(e.Placed(), before);
    ASSERT_EQ(e.platform.messages.size(), 2u);
    EXPECT_EQ(e.platform.messages[1].icon, MsgIcon::Error);
    EXPECT_NE(e.platform.messages[1].text.find("gone.svg: No such file or directory"), std::string::npos)
        << e.platform.messages[1].text;
}

TEST(OnboardCommands, TryInOnboardStartsOnboardWithTheLayout) {
    OnboardExchange e;
    // Unchecking the three keys Onboard lacks leaves nothing to report, so no message appears.
    for (KeyIndex k : {78, 84, 107}) e.p().main.chkKey[k].SetValue(0);
    e.p().doc.FileName = "/docs/compact.cfg";
    const std::string folder = "/home/user/.local/share/onboard/layouts";
    // The name takes the file's base, compact, after "TPBDesigner "; with no file name the base is
    // User, as the next test shows.
    const std::string first = folder + "/TPBDesigner compact.onboard";
    const std::string second = folder + "/TPBDesigner compact 2.onboard";
    e.p().main.mnuFileTryOnboard.UserClick();
    ASSERT_EQ(e.platform.files.count(first), 1u);
    EXPECT_EQ(e.platform.files.count(folder + "/TPBDesigner compact-Keys.svg"), 1u);
    ASSERT_EQ(e.platform.started.size(), 2u);
    EXPECT_EQ(e.platform.started[0].program, "gsettings");
    EXPECT_EQ(e.platform.started[0].arguments, (std::vector<std::string>{"set", "org.onboard", "layout", first}));
    EXPECT_EQ(e.platform.started[1].program, "onboard");
    // The window as large as the layout window's client area, and Onboard's
    // frame of 6 pixels around it.
    const Container& surface = e.p().doc.surface;
    // Worked: surface size in twips / 15 plus 12 for six pixels of frame on each side; a
    // 9000-twip-wide surface would give 600 + 12 = 612.
    const std::string size = std::to_string(static_cast<int>(surface.Width() / 15) + 12) + "x" +
                             std::to_string(static_cast<int>(surface.Height() / 15) + 12);
    EXPECT_EQ(e.platform.started[1].arguments, (std::vector<std::string>{"-l", first, "-s", size}));
    EXPECT_TRUE(e.platform.messages.empty());

    // A running Onboard reads the layout again only for a new setting: the
    // second try takes the other file, under the same name, and the first
    // goes.
    e.p().main.mnuFileTryOnboard.UserClick();
    // The second file gets the name with 2 appended; started[2] is its gsettings call, after the
    // first try's two starts.
    ASSERT_EQ(e.platform.files.count(second), 1u);
    EXPECT_EQ(e.platform.started[2].arguments, (std::vector<std::string>{"set", "org.onboard", "layout", second}));
    // Only the first try's layout and SVG are removed; the second try's files stay.
    EXPECT_EQ(e.platform.removals, (std::vector<std::string>{folder + "/TPBDesigner compact.onboard",
                                                             folder + "/TPBDesigner compact-Keys.svg"}));
    pugi::xml_document doc;
    // The id inside is the first try's name, without the 2.
    EXPECT_STREQ(Parse(doc, e.platform.files[second]).attribute("id").value(), "TPBDesigner compact");
}

TEST(OnboardCommands, TryInOnboardSaysHowToInstallIt) {
    OnboardExchange e;
    // Starting a program fails on the fake platform; the layout file is still written before that.
    e.platform.startFails = true;
    e.p().main.mnuFileTryOnboard.UserClick();
    const std::string path = "/home/user/.local/share/onboard/layouts/TPBDesigner User.onboard";
    EXPECT_EQ(e.platform.files.count(path), 1u);
    ASSERT_EQ(e.platform.messages.size(), 1u);
    EXPECT_EQ(e.platform.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(e.platform.messages[0].text.find("sudo apt install onboard"), std::string::npos);
    EXPECT_NE(e.platform.messages[0].text.find(path), std::string::npos);
}

TEST(OnboardCommands, TryInOnboardThatCannotWriteStartsNothing) {
    OnboardExchange e;
    // The layouts folder cannot be written, so the write fails, no program is started, and the
    // error carries the system's permission text.
    e.platform.unwritableFolders.insert("/home/user/.local/share/onboard/layouts");
    e.p().main.mnuFileTryOnboard.UserClick();
    EXPECT_TRUE(e.platform.started.empty());
    ASSERT_EQ(e.platform.messages.size(), 1u);
    EXPECT_EQ(e.platform.messages[0].icon, MsgIcon::Error);
    EXPECT_NE(e.platform.messages[0].text.find("Permission denied"), std::string::npos);
}

}  // namespace
}  // namespace tpb
