/*
 * Exercises SetFaces on a started program at both key-cap sizes. The tests check the captions,
 * fonts and pictures it gives the layout's keys, the main window's check boxes and the key design
 * records. They also check that it leaves the buffer display box untouched and hides the layout
 * surface while it works. A last test shows that outside design mode the records keep their fonts
 * while the keys still change.
 */
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using Started = test::StartedProgram;

TEST(Faces, LargeKeyCapsShowCaptionsInTheirFontsAndLettersInTheKeyFont) {
    Started h;
    Program& p = h.p();
    p.doc.KeyFont = {"Courier New", false, true, 14};
    p.main.SetFaces();
    // Letter key 14 takes the key font at its 14 points, while its check box shows the same face
    // at 12.
    const LayoutKey& a = p.doc.keys[14];
    EXPECT_EQ(a.Caption(), "A");
    EXPECT_EQ(a.Font(), (FontSpec{"Courier New", 14, false, true}));
    EXPECT_EQ(p.main.chkKey[14].Font(), (FontSpec{"Courier New", 12, false, true}));
    EXPECT_EQ(p.doc.KeyDesignRecords[14].fontName, "Courier New");
    EXPECT_EQ(p.doc.KeyDesignRecords[14].fontSize, 14);
    // Keys with word captions keep MS Sans Serif bold whatever the key font is, at 10 or 12 points
    // depending on the key; key 78 is italic as well.
    struct Case {
        KeyIndex key;
        const char* caption;
        float size;
    } cases[] = {{45, "Space", 12}, {50, "Esc", 10}, {56, "F1", 12}, {67, "F12", 12}, {72, "Ins", 10},
                 {78, "Buffer", 12}, {79, "ClipBrd", 10}, {88, "ScLk", 10}, {81, "Ctrl", 12}, {84, "Macro", 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(p.doc.keys[c.key].Caption(), c.caption);
        EXPECT_EQ(p.main.chkKey[c.key].Caption(), c.caption);
        EXPECT_EQ(p.doc.keys[c.key].Font().size, c.size) << c.key;
        EXPECT_TRUE(p.doc.keys[c.key].Font().bold) << c.key;
        EXPECT_EQ(p.doc.keys[c.key].Font().name, "MS Sans Serif") << c.key;
    }
    EXPECT_TRUE(p.doc.keys[78].Font().italic);
    // Picture faces: the large built-in picture, 8 points regular.
    EXPECT_EQ(p.doc.keys[13].Image()->HeightPixels(), 24);
    EXPECT_EQ(p.doc.keys[13].Font().size, 8);
    EXPECT_FALSE(p.doc.keys[13].Font().bold);
    // The record holds the very picture the key shows, compared as a pointer.
    EXPECT_EQ(p.doc.KeyDesignRecords[13].picture, p.doc.keys[13].Image());
}

TEST(Faces, SmallKeyCapsShowEightPointRegularAndSmallPictures) {
    Started h;
    Program& p = h.p();
    // Key-cap size 2 gives 8-point regular captions and 16-pixel pictures. Setting size 1 again
    // brings back 24-pixel pictures and 12-point letters.
    p.doc.KeyCapSize = 2;
    p.main.SetFaces();
    for (KeyIndex k : {14, 39, 45, 56, 88}) {
        EXPECT_EQ(p.doc.keys[k].Font().size, 8) << k;
        EXPECT_FALSE(p.doc.keys[k].Font().bold) << k;
        // Check box captions are regular too, except the letters, which keep
        // the key font's boldness.
        EXPECT_EQ(p.main.chkKey[k].Font().bold, KeyCatalogue::IsLetter(k)) << k;
    }
    EXPECT_EQ(p.doc.keys[14].Caption(), "A");
    EXPECT_EQ(p.main.chkKey[14].Font().size, 9);
    EXPECT_EQ(p.doc.keys[0].Image()->HeightPixels(), 16);
    p.doc.KeyCapSize = 1;
    p.main.SetFaces();
    EXPECT_EQ(p.doc.keys[0].Image()->HeightPixels(), 24);
    EXPECT_EQ(p.doc.keys[14].Font().size, 12);
}

TEST(Faces, NeverTouchTheBufferDisplayBoxAndHideTheSurfaceMeanwhile) {
    Started h;
    Program& p = h.p();
    // The box gets its own caption and size first, so any change made by SetFaces would show.
    LayoutKey& box = p.doc.keys[BufferBoxKey];
    box.SetCaption("x");
    box.SetFontSize(20);
    std::vector<bool> surfaceStates;
    // Records the frame's visibility each time its Visible aspect changes.
    struct Watch : IControlView {
        Watch(Container& c, std::vector<bool>& v) : surface(c), states(v) {}
        void OnChanged(Aspect a) override {
            if (a == Aspect::Visible) states.push_back(surface.Visible());
        }
        Container& surface;
        std::vector<bool>& states;
    } watch(p.designer.Frame, surfaceStates);
    // Attached only around the call, so just the changes made by SetFaces are recorded. Exactly
    // one hide followed by one show is expected.
    p.designer.Frame.AttachView(&watch);
    p.main.SetFaces();
    p.designer.Frame.AttachView(nullptr);
    EXPECT_EQ(box.Caption(), "x");
    EXPECT_EQ(box.Font().size, 20);
    EXPECT_EQ(surfaceStates, (std::vector<bool>{false, true}));
}

TEST(Faces, OutsideDesignModeTheRecordsKeepTheirFonts) {
    Started h;
    Program& p = h.p();
    // With display mode 1 and small caps, key 45 shrinks to 8 points while its record stays at 12.
    p.doc.DisplayMode = 1;
    p.doc.KeyCapSize = 2;
    p.main.SetFaces();
    EXPECT_EQ(p.doc.KeyDesignRecords[45].fontSize, 12);
    EXPECT_EQ(p.doc.keys[45].Font().size, 8);
}

}  // namespace
}  // namespace tpb
