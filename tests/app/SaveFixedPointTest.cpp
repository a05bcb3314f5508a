// Open then Save gives the file back byte for byte, from the first save on:
// for the shipped templates and for generated layouts, on screens of several
// sizes and pixel sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "model/LayoutFileText.h"
#include "support/LayoutFileSamples.h"
#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ScreenOf;
using test::StartedProgram;

struct ScreenCase {
    const char* name;
    ScreenMetrics screen;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

// An ordinary screen, the offscreen platform's small one, a large one, and a
// large one at 120 and at 144 dots per inch.
const ScreenCase Screens[] = {
    {"1024x768", ScreenOf(1024, 768)},         {"800x600", ScreenOf(800, 600)},
    {"1920x1080", ScreenOf(1920, 1080)},       {"1920x1080at120dpi", ScreenOf(1920, 1080, 12)},
    {"2560x1440at144dpi", ScreenOf(2560, 1440, 10)},
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Opens `path` in the program as File > Open does and saves it under `to`.
std::string OpenAndSave(StartedProgram& s, const std::string& path, const std::string& to) {
    s.p().main.OpenFile(path);
    EXPECT_EQ(s.p().doc.FileName, path) << "could not open " << path;
    s.platform.dialogAnswers.push_back(to);
    s.p().main.mnuFileSaveAs.UserClick();
    return s.platform.files[to];
}

// The first line where two files differ, to say what moved.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = test::Lines(a), y = test::Lines(b);
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string left = i < x.size() ? x[i] : "(none)", right = i < y.size() ? y[i] : "(none)";
        if (left != right) return "line " + std::to_string(i + 1) + ": " + left + " became " + right;
    }
    return "no line";
}

// The file, its first save, and the save of that save reopened: the last two
// are the same bytes, in the same program and in a fresh one.
void ExpectFixedPoint(const ScreenMetrics& screen, const std::string& original, const std::string& what) {
    StartedProgram s(screen);
    s.platform.files["/in/original.cfg"] = original;
    const std::string first = OpenAndSave(s, "/in/original.cfg", "/out/first.cfg");
    ASSERT_TRUE(ParseLayoutFile(first).ok) << what;
    const std::string second = OpenAndSave(s, "/out/first.cfg", "/out/second.cfg");
    EXPECT_EQ(second, first) << what << ": open then save changed the file, " << FirstDifference(first, second);
    // Saving again without opening gives the same file too.
    s.p().main.mnuFileSave.UserClick();
    EXPECT_EQ(s.platform.files["/out/second.cfg"], first) << what << ": a second save changed the file";

    StartedProgram fresh(screen);
    fresh.platform.files["/in/first.cfg"] = first;
    EXPECT_EQ(OpenAndSave(fresh, "/in/first.cfg", "/out/again.cfg"), first) << what << ": in a fresh program";
}

class SaveFixedPointOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SaveFixedPointOnScreen, EveryShippedTemplate) {
    const std::filesystem::path folder = TPB_TEST_DATA "/../../resources/templates";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".cfg") continue;
        ++seen;
        ExpectFixedPoint(GetParam().screen, ReadWhole(entry.path()), entry.path().filename().string());
    }
    EXPECT_GE(seen, 4);
}

// The test's own sample with a value of every kind, and the same in each
// older version.
TEST_P(SaveFixedPointOnScreen, TheSampleLayoutInEveryVersion) {
    const std::string v3 = FormatLayoutFile(test::Sample());
    ExpectFixedPoint(GetParam().screen, v3, "version 3");
    ExpectFixedPoint(GetParam().screen, test::AsOlderVersion(v3, "2", 110, false), "version 2");
    ExpectFixedPoint(GetParam().screen, test::AsOlderVersion(v3, "1C", 81, true), "version 1C");
    ExpectFixedPoint(GetParam().screen, test::AsOlderVersion(v3, "1B", 81, false), "version 1B");
}

// A layout made by hand from random keys: hidden keys with their own sizes,
// the Buffer key with its display box, spacings, options, automatic and
// fixed sizes.
struct GeneratedLayout {
    explicit GeneratedLayout(unsigned seed) : random(seed) {}

    void Build(StartedProgram& s) {
        frmSelectKeys& m = s.p().main;
        LayoutDocument& doc = s.p().doc;
        const double px = s.platform.Screen().twipsPerPixelX;
        doc.SpaceX = static_cast<std::int16_t>(Pick(1, 12) * px);
        doc.SpaceY = static_cast<std::int16_t>(Pick(1, 12) * px);
        const int count = Pick(1, 40);
        for (int i = 0; i < count; ++i) {
            const KeyIndex k = static_cast<KeyIndex>(Pick(0, CheckBoxCount - 1));
            // Whole pixels or not: a key moved by code lands on the grid.
            s.Place(k, Pick(0, 9000), Pick(0, 3000), Pick(300, 1800), Pick(300, 900));
        }
        // Some keys placed, then taken off again: their lines still hold a
        // size and a place.
        for (int i = Pick(0, 3); i > 0; --i) m.chkKey[static_cast<std::size_t>(Pick(0, CheckBoxCount - 1))].SetValue(0);
        if (Pick(0, 1) == 1) {
            s.Place(BufferKey, Pick(0, 6000), Pick(0, 2000), Pick(300, 900), Pick(300, 600));
            LayoutKey& box = doc.keys[BufferBoxKey];
            box.Move(Pick(0, 6000), Pick(0, 2000), Pick(600, 3000), Pick(300, 600));
            s.d().RecordKeyDesign(BufferBoxKey);
        }
        for (MenuItem* option : {&m.mnuOptionsAllowResize, &m.mnuOptionsAllowSmall, &m.mnuOptionsAllowLarge}) {
            if (Pick(0, 3) == 0) option->UserClick();
        }
        // A fixed size instead of a computed one, now and then.
        if (Pick(0, 2) == 0) m.chkOptionsSize[1].SetValue(0);
        if (Pick(0, 2) == 0) m.chkOptionsSize[3].SetValue(0);
        // The window at a size of its own.
        s.d().Me.MoveWindow(s.d().Me.Left(), s.d().Me.Top(), Pick(4000, 14000), Pick(2000, 6000));
        doc.Changed = true;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::mt19937 random;
};

TEST_P(SaveFixedPointOnScreen, GeneratedLayouts) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        StartedProgram s(GetParam().screen);
        GeneratedLayout layout(seed);
        layout.Build(s);
        s.platform.dialogAnswers.push_back("/out/made.cfg");
        s.p().main.mnuFileSaveAs.UserClick();
        const std::string made = s.platform.files["/out/made.cfg"];
        ASSERT_TRUE(ParseLayoutFile(made).ok) << "seed " << seed;
        ExpectFixedPoint(GetParam().screen, made, "seed " + std::to_string(seed));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveFixedPointOnScreen, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen) { return screen.param.name; });

// A layout that changes is computed afresh: the file follows the change, and
// is a fixed point again from there.
TEST(SaveFixedPoint, AChangedLayoutIsWrittenAnew) {
    StartedProgram s;
    s.platform.files["/in/compact.cfg"] = ReadWhole(TPB_TEST_DATA "/../../resources/templates/compact.cfg");
    const std::string first = OpenAndSave(s, "/in/compact.cfg", "/out/first.cfg");
    LayoutKey& a = s.p().doc.keys[FirstLetterKey];
    ASSERT_TRUE(a.Visible());
    a.Move(a.Left() + 600, a.Top(), a.Width(), a.Height());
    s.d().RecordKeyDesign(FirstLetterKey);
    s.p().main.mnuFileSave.UserClick();
    const std::string moved = s.platform.files["/out/first.cfg"];
    const LayoutFileParse before = ParseLayoutFile(first), after = ParseLayoutFile(moved);
    ASSERT_TRUE(before.ok && after.ok);
    const int line = KeyCatalogue::FilePosition(FirstLetterKey);
    EXPECT_GT(after.data.keys[static_cast<std::size_t>(line)].left, before.data.keys[static_cast<std::size_t>(line)].left);
    ExpectFixedPoint(test::ScreenOf(1024, 768), moved, "compact with A moved");
}

}  // namespace
}  // namespace tpb
