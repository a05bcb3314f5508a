#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>

#include "model/LayoutFileText.h"
#include "support/ProgramFixture.h"

namespace tpb {
namespace {


struct Files : test::StartedProgram {
    explicit Files(ScreenMetrics screen = test::ScreenOf(1024, 768)) : StartedProgram(screen) {
        for (KeyIndex k : {50, 56, 57, 1, 2, 13, 14, 15, 45, 53, 78, 90, 110}) program->main.chkKey[k].SetValue(1);
        program->doc.keys[15].Move(2000, 700, 1200, 500);
        program->designer.RecordKeyDesign(15);
    }
    std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        const std::string& text = platform.files.at(path);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start) + "<no CR LF>");
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
};

TEST(LayoutFile, WrittenFileHas132CrLfLinesAtTheDefaultSize) {
    Files f;
    LayoutDocument& doc = f.p().doc;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/a.cfg"));
    EXPECT_FALSE(doc.Changed);
    EXPECT_EQ(doc.DisplayMode, 0);  // back to the mode it found
    const std::vector<std::string> lines = f.Lines("/layouts/a.cfg");
    ASSERT_EQ(lines.size(), 132u);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], "MS Sans Serif");
    EXPECT_EQ(lines[2], "True");
    EXPECT_EQ(lines[3], "False");
    EXPECT_EQ(lines[4], "12");
    // Line 7 is the window at the default keyboard size (in whole pixels).
    std::ostringstream window;
    window << FormatSingle(SnapX(doc.DefaultKeyboardSize.width));
    EXPECT_NE(lines[6].find("," + window.str() + ","), std::string::npos) << lines[6];
    // The key block in file order: line 11 is key 0, line 67 the Buffer key,
    // line 68 its display box.
    EXPECT_EQ(lines[10].substr(lines[10].size() - 8), ",False,0");
    EXPECT_NE(lines[66].find(",True,"), std::string::npos);
    EXPECT_NE(lines[67].find(",True,"), std::string::npos);
    EXPECT_EQ(lines[129], "1,1,1,1");
    EXPECT_EQ(lines[130], "True,True,True");
}

TEST(LayoutFile, WriteThenReadGivesTheSameLayout) {
    Files f;
    LayoutDocument& doc = f.p().doc;
    // Writing shows the default size first, which fits the design around
    // the keys; the layout as written is the one to read back.
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/b.cfg"));
    std::vector<bool> visible;
    std::vector<int> tabs;
    std::vector<std::array<float, 4>> rects;
    for (const LayoutKey& k : doc.keys) {
        visible.push_back(k.Visible());
        tabs.push_back(k.Visible() ? k.TabIndex() : -1);
        rects.push_back({k.Left(), k.Top(), k.Width(), k.Height()});
    }
    const SizePreset design = doc.DesignSize;
    f.p().main.mnuFileNew.UserClick();
    EXPECT_FALSE(doc.keys[15].Visible());
    f.platform.dialogAnswers.push_back("/layouts/b.cfg");
    f.p().main.mnuFileOpen.UserClick();
    EXPECT_TRUE(f.platform.messages.empty());
    EXPECT_EQ(doc.FileName, "/layouts/b.cfg");
    EXPECT_EQ(f.p().main.Me.Caption(), "TPBDesigner (/layouts/b.cfg)");
    EXPECT_TRUE(f.p().main.mnuFileCancel.Enabled());
    EXPECT_FALSE(doc.Changed);
    EXPECT_EQ(doc.TabCounter, doc.VisibleKeyCount());
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = doc.keys[k];
        EXPECT_EQ(key.Visible(), visible[k]) << k;
        if (KeyCatalogue::HasCheckBox(k)) {
            EXPECT_EQ(f.p().main.chkKey[k].Checked(), visible[k]) << k;
        }
        if (!visible[k]) continue;
        EXPECT_EQ(key.TabIndex(), tabs[k]) << k;
        // Within the rounding of scaling to the default size and back.
        EXPECT_NEAR(key.Left(), rects[k][0], 45) << k;
        EXPECT_NEAR(key.Top(), rects[k][1], 45) << k;
        EXPECT_NEAR(key.Width(), rects[k][2], 45) << k;
        EXPECT_NEAR(key.Height(), rects[k][3], 45) << k;
    }
    EXPECT_NEAR(doc.DesignSize.width, design.width, 15);
}

// A key far past the window (dragged there, or read from a file) may stand
// beyond the largest length a file holds once it is scaled to the default
// size: the file still opens, with the key as far out as a file allows.
TEST(LayoutFile, AKeyFarPastTheWindowIsWrittenSoThatTheFileOpensAgain) {
    Files f;
    LayoutDocument& doc = f.p().doc;
    doc.keys[15].Move(50 * LayoutFileMaxLength, 700, 1200, 500);
    f.p().designer.RecordKeyDesign(15);
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/far.cfg"));
    const LayoutFileParse written = ParseLayoutFile(f.platform.files["/layouts/far.cfg"]);
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(written.data.keys[static_cast<std::size_t>(KeyCatalogue::FilePosition(15))].left, LayoutFileMaxLength);

    f.p().main.mnuFileNew.UserClick();
    f.platform.dialogAnswers.push_back("/layouts/far.cfg");
    f.p().main.mnuFileOpen.UserClick();
    EXPECT_TRUE(f.platform.messages.empty());
    EXPECT_EQ(doc.FileName, "/layouts/far.cfg");
    EXPECT_TRUE(doc.keys[15].Visible());
    EXPECT_GT(doc.keys[15].Left(), f.p().designer.Me.ClientWidth());
    EXPECT_NEAR(doc.keys[15].Width(), 1200, 45);
}

// A version "3" file of this layout, edited line by line for older versions.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

TEST(LayoutFile, OlderVersions) {
    Files f;
    LayoutDocument& doc = f.p().doc;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/v3.cfg"));
    const std::vector<std::string> v3 = SplitLines(f.platform.files["/layouts/v3.cfg"]);
    ASSERT_EQ(v3.size(), 132u);
    auto version = [&](const std::string& name, int keyLines, bool setLine) {
        std::vector<std::string> lines(v3.begin(), v3.begin() + 10 + keyLines);
        lines[0] = name;
        lines.insert(lines.end(), v3.begin() + 128, v3.begin() + 131);
        if (setLine) lines.push_back("Set A,Set B");
        return JoinLines(lines);
    };
    f.platform.files["/layouts/v2.cfg"] = version("2", 110, true);
    f.platform.files["/layouts/v1c.cfg"] = version("1C", 81, true);
    f.platform.files["/layouts/v1b.cfg"] = version("1B", 81, false);
    doc.ConfigKeyCapSet = "Config/";

    // "1B" turns every key 80..116 off.
    f.p().main.OpenFile("/layouts/v1b.cfg");
    EXPECT_TRUE(f.platform.messages.empty());
    EXPECT_FALSE(doc.keys[90].Visible());
    EXPECT_FALSE(doc.keys[110].Visible());
    EXPECT_TRUE(doc.keys[78].Visible());
    EXPECT_EQ(doc.KeyCapSet, "Config/");
    // "1C" reads the key-cap set, cut at its comma.
    f.p().main.OpenFile("/layouts/v1c.cfg");
    EXPECT_EQ(doc.KeyCapSet, "Set A");
    EXPECT_EQ(doc.ConfigKeyCapSet, "Set A");
    // "2" reads keys 80..108 and leaves 109..116 to the reset before it.
    doc.ConfigKeyCapSet = "Config/";
    f.p().main.OpenFile("/layouts/v2.cfg");
    EXPECT_TRUE(doc.keys[90].Visible());
    EXPECT_FALSE(doc.keys[110].Visible());
    EXPECT_EQ(doc.KeyCapSet, "Config/");
    // A key left on by the layout before stays as it is for "2".
    doc.LoadingLayout = true;
    f.p().main.chkKey[110].SetValue(1);
    doc.keys[110].SetVisible(true);
    doc.LoadingLayout = false;
    ASSERT_TRUE(f.p().layoutFile.Read("/layouts/v2.cfg"));
    EXPECT_TRUE(doc.keys[110].Visible());
}

TEST(LayoutFile, AutomaticSizesAndTheKeyCapSize) {
    Files f;
    LayoutDocument& doc = f.p().doc;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/c.cfg"));
    std::vector<std::string> lines = SplitLines(f.platform.files["/layouts/c.cfg"]);
    lines[8] = "4000,1500";           // minimum
    lines[9] = "7000,2500";           // switch
    lines[129] = "2,1,0,1";           // size 2 written, default and switch automatic
    lines[130] = "True,True,False";   // large key caps not allowed
    f.platform.files["/layouts/c.cfg"] = JoinLines(lines);
    f.p().main.OpenFile("/layouts/c.cfg");
    EXPECT_TRUE(f.platform.messages.empty());
    EXPECT_EQ(doc.DefaultKeyboardSize, SizePreset{});
    EXPECT_EQ(doc.SwitchSize, SizePreset{});
    EXPECT_EQ(doc.MinimumKeyboardSize, (SizePreset{4000, 1500}));
    EXPECT_FALSE(f.p().main.chkOptionsSize[3].Checked());
    EXPECT_FALSE(doc.AllowLargeKeyCaps);
    EXPECT_FALSE(f.p().main.mnuOptionsAllowLarge.Checked());
    EXPECT_FALSE(f.p().main.mnuOptionsFont.Enabled());
    EXPECT_EQ(doc.KeyCapSize, 2);  // from the options, not the file's field
}

TEST(LayoutFile, MalformedFilesEndInTheErrorAndANewLayout) {
    Files f;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/good.cfg"));
    const std::string good = f.platform.files["/layouts/good.cfg"];
    const std::vector<std::string> lines = SplitLines(good);
    auto with = [&](int line, const std::string& text) {
        std::vector<std::string> l = lines;
        l[static_cast<std::size_t>(line)] = text;
        return JoinLines(l);
    };
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"version with a blank", with(0, "3 ")},
        {"version 03", with(0, "03")},
        {"truncated in the keys", good.substr(0, good.find("\r\n", 900))},
        {"truncated before the options", JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + 129))},
        {"letter in a number", with(12, "1x0,2,3,4,True,1")},
        {"NaN", with(5, "NaN,4000")},
        {"infinite", with(6, "0,0,1e400,3000")},
        {"far outside the screen", with(6, "0,0,99999999999,3000")},
        {"negative size", with(20, "15,15,-900,420,True,2")},
        {"no window", with(6, "0,0,0,0")},
        {"no client area", with(5, "0,0")},
        {"no design size", with(128, "0,0")},
        {"binary", std::string("\x00\x01\x02\xff\xfe", 5)},
        {"a huge line", with(1, std::string(2 << 20, 'A'))},
    };
    for (const Case& c : cases) {
        f.platform.messages.clear();
        f.platform.files["/layouts/bad.cfg"] = c.bytes;
        f.p().doc.FileName = "";
        f.p().main.OpenFile("/layouts/bad.cfg");
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.name;
        // The message names the file and gives the reader's reason, the
        // same one standard error gets.
        ASSERT_FALSE(f.platform.errors.empty()) << c.name;
        const std::string logged = f.platform.errors.back();
        const std::string prefix = "cannot read /layouts/bad.cfg: ";
        ASSERT_EQ(logged.rfind(prefix, 0), 0u) << logged;
        const std::string reason = logged.substr(prefix.size());
        EXPECT_FALSE(reason.empty()) << c.name;
        EXPECT_EQ(f.platform.messages[0].text,
                  "Error reading User Configuration file.\n\n/layouts/bad.cfg\n" + reason)
            << c.name;
        EXPECT_EQ(f.platform.messages[0].icon, MsgIcon::Error) << c.name;
        const LayoutDocument& doc = f.p().doc;
        EXPECT_EQ(doc.VisibleKeyCount(), 0) << c.name;
        EXPECT_EQ(doc.FileName, "") << c.name;
        EXPECT_FALSE(doc.LoadingLayout) << c.name;
        EXPECT_FALSE(f.p().designer.State().ResizeGuard()) << c.name;
        EXPECT_FALSE(f.p().designer.State().ModeChangeInProgress()) << c.name;
        EXPECT_TRUE(f.p().designer.Frame.Visible()) << c.name;
        EXPECT_FALSE(f.p().main.mnuFileCancel.Enabled()) << c.name;
        EXPECT_EQ(doc.DesignSize, doc.StartWindowSize) << c.name;
    }
    // A file that cannot be read at all (missing here) ends the same way.
    f.platform.messages.clear();
    f.p().main.OpenFile("/layouts/missing.cfg");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text,
              "Error reading User Configuration file.\n\n/layouts/missing.cfg\nNo such file or directory");
    // A field the reader cannot take is named by its line and field.
    f.platform.messages.clear();
    f.platform.files["/layouts/bad.cfg"] = with(12, "1x0,2,3,4,True,1");
    f.p().main.OpenFile("/layouts/bad.cfg");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].text.find("\n/layouts/bad.cfg\nline 13, field 1: "), std::string::npos)
        << f.platform.messages[0].text;
}

TEST(LayoutFile, FailedOpenReadsThePreviousFileAgain) {
    Files f;
    f.platform.dialogAnswers.push_back("/layouts/prev.cfg");
    f.p().main.mnuFileSaveAs.UserClick();
    ASSERT_EQ(f.p().doc.FileName, "/layouts/prev.cfg");
    f.platform.files["/layouts/bad.cfg"] = "nonsense";
    f.p().main.OpenFile("/layouts/bad.cfg");
    EXPECT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.p().doc.FileName, "/layouts/prev.cfg");
    EXPECT_TRUE(f.p().doc.keys[15].Visible());
    EXPECT_EQ(f.p().main.Me.Caption(), "TPBDesigner (/layouts/prev.cfg)");
}

// The left, top, width, height and visible fields of a key line.
std::string PlaceOf(const std::string& line) { return line.substr(0, line.rfind(',')); }

// A layout file's line for the Buffer display box is kept as the file has
// it, also where it disagrees with the Buffer key's line: the box opens as
// its line says, and the next save writes it so again. A hidden box keeps
// its rectangle, even one below the window.
TEST(LayoutFile, TheBufferDisplayBoxLineIsKept) {
    Files f;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/buffer.cfg"));
    const std::vector<std::string> lines = SplitLines(f.platform.files["/layouts/buffer.cfg"]);
    // Lines 67 and 68: the Buffer key and its display box, both shown.
    ASSERT_NE(lines[66].find(",True,"), std::string::npos);
    ASSERT_NE(lines[67].find(",True,"), std::string::npos);
    auto hidden = [](std::string line) { return line.replace(line.find(",True,"), 6, ",False,"); };
    const struct {
        const char* name;
        std::string bufferLine;
        std::string boxLine;
        bool buffer;
        bool box;
    } cases[] = {
        {"box line hidden", lines[66], hidden(lines[67]), true, false},
        {"box hidden below the window", lines[66], "300,9000,3270,675,False,20", true, false},
        {"box shown, Buffer key line hidden", hidden(lines[66]), lines[67], false, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> l = lines;
        l[66] = c.bufferLine;
        l[67] = c.boxLine;
        f.platform.files["/layouts/odd-buffer.cfg"] = JoinLines(l);
        f.p().main.OpenFile("/layouts/odd-buffer.cfg");
        ASSERT_EQ(f.p().doc.FileName, "/layouts/odd-buffer.cfg") << c.name;
        const LayoutKey& box = f.p().doc.keys[BufferBoxKey];
        EXPECT_EQ(f.p().main.chkKey[BufferKey].Checked(), c.buffer) << c.name;
        EXPECT_EQ(f.p().doc.keys[BufferKey].Visible(), c.buffer) << c.name;
        EXPECT_EQ(box.Visible(), c.box) << c.name;
        EXPECT_EQ(box.TabStop(), c.box) << c.name;
        EXPECT_EQ(f.p().doc.TabCounter, f.p().doc.VisibleKeyCount()) << c.name;

        ASSERT_TRUE(f.p().layoutFile.Write("/layouts/saved.cfg")) << c.name;
        const std::vector<std::string> saved = SplitLines(f.platform.files["/layouts/saved.cfg"]);
        EXPECT_EQ(PlaceOf(saved[66]), PlaceOf(c.bufferLine)) << c.name;
        EXPECT_EQ(PlaceOf(saved[67]), PlaceOf(c.boxLine)) << c.name;
    }
}

// Checking and unchecking the Buffer key after such a file shows and hides
// the box with it, and counts it in the tab order once.
TEST(LayoutFile, TheBufferKeyAfterAnOddBoxLine) {
    Files f;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/buffer.cfg"));
    const std::vector<std::string> lines = SplitLines(f.platform.files["/layouts/buffer.cfg"]);
    auto flip = [](std::string& line, const char* from, const char* to) {
        line.replace(line.find(from), std::string(from).size(), to);
    };
    const struct {
        const char* name;
        int hiddenLine;
    } cases[] = {{"box hidden", 67}, {"Buffer key hidden", 66}};
    for (const auto& c : cases) {
        std::vector<std::string> l = lines;
        flip(l[static_cast<std::size_t>(c.hiddenLine)], ",True,", ",False,");
        f.platform.files["/layouts/odd-buffer.cfg"] = JoinLines(l);
        f.p().main.OpenFile("/layouts/odd-buffer.cfg");
        ASSERT_EQ(f.p().doc.FileName, "/layouts/odd-buffer.cfg") << c.name;
        CheckBox& buffer = f.p().main.chkKey[BufferKey];
        for (int click = 0; click < 2; ++click) {
            buffer.UserClick();
            EXPECT_EQ(f.p().doc.keys[BufferBoxKey].Visible(), buffer.Checked()) << c.name << " " << click;
            EXPECT_EQ(f.p().doc.TabCounter, f.p().doc.VisibleKeyCount()) << c.name << " " << click;
        }
    }
}

TEST(LayoutFile, TooLargeForTheScreenIsScaledAndMarkedChanged) {
    Files f;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/big.cfg"));
    std::vector<std::string> lines = SplitLines(f.platform.files["/layouts/big.cfg"]);
    // A layout written on a screen twice as large.
    lines[5] = "30000,9000";
    lines[6] = "0,0,30090,9615";
    lines[128] = "30090,9615";
    f.platform.files["/layouts/big.cfg"] = JoinLines(lines);
    f.p().main.OpenFile("/layouts/big.cfg");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_LE(f.p().designer.Me.Width(), 1024 * 15 + 12 * 15);
    EXPECT_TRUE(f.p().doc.Changed);
    EXPECT_EQ(f.p().doc.FileName, "/layouts/big.cfg");
}

// The warning comes when the file asks for more than one pixel beyond the
// largest window the screen allows, at any pixel size: a pixel over is the
// rounding of another screen, two are a larger screen.
TEST(LayoutFile, TooLargeMeansMoreThanOnePixelOverAtAnyPixelSize) {
    for (double twipsPerPixel : {12.0, 20.0}) {
        for (bool over : {false, true}) {
            Files f(test::ScreenOf(1024, 768, twipsPerPixel));
            Form& layout = f.p().designer.Me;
            ASSERT_TRUE(f.p().layoutFile.Write("/layouts/l.cfg"));
            const float height = layout.Height();
            layout.MoveWindow(0, 0, 1e6, height);
            const double widest = layout.Width();
            const double width = widest + twipsPerPixel + (over ? 1 : 0);
            const double frame = layout.Width() - layout.ClientWidth();
            std::vector<std::string> lines = SplitLines(f.platform.files["/layouts/l.cfg"]);
            std::ostringstream client, window, design;
            client << width - frame << "," << layout.ClientHeight();
            window << "0,0," << width << "," << height;
            design << width << "," << height;
            lines[5] = client.str();
            lines[6] = window.str();
            lines[128] = design.str();
            f.platform.files["/layouts/l.cfg"] = JoinLines(lines);
            f.platform.messages.clear();
            f.p().main.OpenFile("/layouts/l.cfg");
            const std::string shown = std::to_string(twipsPerPixel) + (over ? ", over" : ", one pixel");
            EXPECT_EQ(f.p().doc.FileName, "/layouts/l.cfg") << shown;
            ASSERT_EQ(f.platform.messages.size(), over ? 1u : 0u) << shown;
            if (over) {
                EXPECT_EQ(f.platform.messages[0].icon, MsgIcon::Exclamation) << shown;
            }
            EXPECT_EQ(f.p().doc.Changed, over) << shown;
            EXPECT_EQ(f.p().layoutFile.LastReadRescaled(), over) << shown;
        }
    }
}

}  // namespace
}  // namespace tpb

namespace tpb {
namespace {

// Files that parse but hold odd numbers: whatever they say, reading ends
// in a layout with finite geometry and consistent bookkeeping.
TEST(LayoutFile, OddButWellFormedNumbersNeverBreakTheLayout) {
    Files f;
    ASSERT_TRUE(f.p().layoutFile.Write("/layouts/seed.cfg"));
    const std::vector<std::string> lines = SplitLines(f.platform.files["/layouts/seed.cfg"]);
    std::uint32_t state = 12345;
    auto next = [&](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    const char* values[] = {"0", "1", "15", "-15", "7.5", "9999999", "-9999999", "44", "100000", "3"};
    int read = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> l = lines;
        for (int change = 0; change < 4; ++change) {
            const std::size_t line = 5 + next(124);  // lines 6..129
            std::string& text = l[line];
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
                fields.push_back(text.substr(start, comma - start));
            }
            fields.push_back(text.substr(start));
            const std::size_t field = next(static_cast<std::uint32_t>(fields.size()));
            if (fields[field] == "True" || fields[field] == "False") continue;
            fields[field] = values[next(10)];
            text = fields[0];
            for (std::size_t i = 1; i < fields.size(); ++i) text += "," + fields[i];
        }
        f.platform.files["/layouts/odd.cfg"] = JoinLines(l);
        f.platform.messages.clear();
        f.p().main.OpenFile("/layouts/odd.cfg");
        if (f.p().doc.FileName == "/layouts/odd.cfg") ++read;
        const LayoutDocument& doc = f.p().doc;
        for (const LayoutKey& key : doc.keys) {
            ASSERT_TRUE(std::isfinite(key.Left()) && std::isfinite(key.Top())) << round;
            ASSERT_TRUE(std::isfinite(key.Width()) && std::isfinite(key.Height())) << round;
        }
        EXPECT_EQ(doc.TabCounter, doc.VisibleKeyCount()) << round;
        EXPECT_FALSE(doc.LoadingLayout);
        EXPECT_FALSE(f.p().designer.State().ModeChangeInProgress());
        EXPECT_FALSE(f.p().designer.State().ResizeGuard());
        EXPECT_EQ(doc.DisplayMode, 0);
    }
    // Both kinds occur: files read, and files refused.
    EXPECT_GT(read, 20);
    EXPECT_LT(read, 200);
}

}  // namespace
}  // namespace tpb
