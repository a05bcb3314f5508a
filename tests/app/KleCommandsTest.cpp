#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

struct Exchange : test::StartedProgram {
    Exchange() {
        for (KeyIndex k : {14, 15, 16, 53}) program->main.chkKey[k].SetValue(1);
        program->doc.keys[15].Move(1200, 900, 1200, 600);
        program->designer.RecordKeyDesign(15);
    }
    void Import(const std::string& json) {
        platform.files["/in/layout.json"] = json;
        platform.dialogAnswers.push_back("/in/layout.json");
        p().main.mnuFileImport.UserClick();
    }
    std::vector<KeyIndex> Shown() {
        std::vector<KeyIndex> shown;
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            if (p().doc.keys[k].Visible()) shown.push_back(k);
        }
        return shown;
    }
};

TEST(KleCommands, ImportReplacesTheLayoutAndReportsOnce) {
    Exchange e;
    e.platform.answers.push_back(MsgResult::No);  // "Save changes?"
    e.Import(R"([[{"c":"#777"},"Esc",{"w":2},"Shift","Fn"],[{"y":0.5},"Shift"]])");
    LayoutDocument& doc = e.p().doc;
    EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{50, 53, 80}));
    for (KeyIndex k : {50, 53, 80}) EXPECT_TRUE(e.p().main.chkKey[k].Checked()) << k;
    EXPECT_FALSE(e.p().main.chkKey[14].Checked());
    // The keys keep their places to each other, in the window's top left
    // corner, and the window closes around them.
    const LayoutKey& esc = doc.keys[50];
    EXPECT_EQ(esc.Left(), doc.SpaceX);
    EXPECT_EQ(esc.Top(), doc.SpaceY);
    EXPECT_EQ(KeyGeometry::Of(doc.keys[53]), (KeyGeometry{esc.Left() + 600, esc.Top(), 1200, 600}));
    EXPECT_EQ(KeyGeometry::Of(doc.keys[80]), (KeyGeometry{esc.Left(), esc.Top() + 900, 600, 600}));
    const Form& window = e.p().designer.Me;
    EXPECT_NEAR(window.ClientWidth(), 1800 + 2.0 * doc.SpaceX, 16);
    EXPECT_NEAR(window.ClientHeight(), 1500 + 2.0 * doc.SpaceY, 16);
    EXPECT_EQ(doc.keys[50].TabIndex(), 0);
    EXPECT_EQ(doc.keys[80].TabIndex(), 2);
    EXPECT_TRUE(doc.Changed);
    EXPECT_EQ(doc.FileName, "");
    // The question, then one report.
    ASSERT_EQ(e.platform.messages.size(), 2u);
    const std::string& report = e.platform.messages[1].text;
    EXPECT_NE(report.find("Keys imported: 3"), std::string::npos) << report;
    EXPECT_NE(report.find("\n    Fn"), std::string::npos) << report;
    EXPECT_NE(report.find("left out (the designer does not show them): 1"), std::string::npos) << report;
    EXPECT_EQ(e.platform.dialogs.back().pattern, "*.json *.onboard");
}

TEST(KleCommands, AFileThatIsNoLayoutChangesNothing) {
    struct Case {
        const char* name;
        const char* json;  // nullptr: the file is missing
        const char* reason;
    };
    const Case cases[] = {
        {"syntax", "[[\"A\",\n]]", "line 2, column 1: unexpected character"},
        {"shape", "{\"rows\":[]}", "the file is not a list of rows"},
        {"missing", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exchange e;
        e.platform.answers.push_back(MsgResult::No);
        if (c.json) {
            e.Import(c.json);
        } else {
            e.platform.dialogAnswers.push_back("/in/none.json");
            e.p().main.mnuFileImport.UserClick();
        }
        EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
        EXPECT_EQ(KeyGeometry::Of(e.p().doc.keys[15]), (KeyGeometry{1200, 900, 1200, 600}));
        EXPECT_TRUE(e.p().doc.Changed);
        ASSERT_EQ(e.platform.messages.size(), 2u);
        EXPECT_EQ(e.platform.messages[1].icon, MsgIcon::Error);
        EXPECT_NE(e.platform.messages[1].text.find(c.reason), std::string::npos) << e.platform.messages[1].text;
    }
}

TEST(KleCommands, CancelledQuestionOrDialogImportsNothing) {
    Exchange e;
    e.platform.answers.push_back(MsgResult::Cancel);
    e.Import(R"([["Esc"]])");
    EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
    EXPECT_TRUE(e.platform.dialogs.empty());
}

TEST(KleCommands, ExportedLayoutImportsToTheSamePlaces) {
    Exchange e;
    e.platform.dialogAnswers.push_back("/out/layout.json");
    e.p().main.mnuFileExport.UserClick();
    ASSERT_EQ(e.platform.files.count("/out/layout.json"), 1u);
    const LayoutDocument& doc = e.p().doc;
    std::vector<KeyGeometry> before;
    for (KeyIndex k : {14, 15, 16, 53}) before.push_back(KeyGeometry::Of(doc.keys[k]));
    e.platform.answers.push_back(MsgResult::No);
    e.Import(e.platform.files["/out/layout.json"]);
    ASSERT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
    // The whole block moves to the corner; each key keeps its place in it.
    const float dx = doc.keys[14].Left() - before[0].left, dy = doc.keys[14].Top() - before[0].top;
    std::size_t i = 0;
    for (KeyIndex k : {14, 15, 16, 53}) {
        const KeyGeometry b = before[i++];
        EXPECT_EQ(KeyGeometry::Of(doc.keys[k]), (KeyGeometry{b.left + dx, b.top + dy, b.width, b.height})) << k;
    }
}

TEST(KleCommands, KeyUnitComesFromTheSettings) {
    struct Case {
        const char* setting;
        double unit;
    };
    for (const Case& c : {Case{"", 600}, Case{"480", 480}, Case{"30", 600}, Case{"6001", 600}, Case{"5x", 600}}) {
        Exchange e;
        e.platform.settings[{"TPBDesigner", "Settings", "KeyUnitTwips"}] = c.setting;
        EXPECT_EQ(e.p().main.KleUnitTwips(), c.unit) << c.setting;
    }
}

}  // namespace
}  // namespace tpb
