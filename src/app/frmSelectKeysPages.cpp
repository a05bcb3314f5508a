// The pages of the main window's tab strip that hold more than key check
// boxes: their controls, places and captions as designed.
#include "app/frmSelectKeys.h"

#include "editing/SpacingOptions.h"
#include "model/LayoutDocument.h"
#include "platform/Controls.h"

namespace tpb {

// Builds the Select Keys page: two toggle buttons of the same size (1335 x 565) at the left edge
// 120, Select Keys at top 240 and Select All at 2250, with the two template options stacked
// between them at 840 and 1560.
void frmSelectKeys::BuildSelectPage() {
    Selection.SetName("Selection");
    Selection.graphical = true;
    Selection.SetCaption("Select Ke&ys");
    Selection.SetFont({"MS Sans Serif", 9.75f, true, false});
    Selection.Move(120, 240, 1335, 565);
    Selection.Click = [this] { Selection_Click(); };
    SelectionAll.SetName("SelectionAll");
    SelectionAll.graphical = true;
    SelectionAll.SetCaption("&Select All");
    SelectionAll.SetFont({"MS Sans Serif", 9.75f, true, false});
    SelectionAll.Move(120, 2250, 1335, 565);
    SelectionAll.Click = [this] { SelectionAll_Click(); };
    // Captions and tops are paired by position, and the same loop index names each option and is
    // passed to optTemplate_Click.
    const char* captions[] = {"Template First", "Template Last"};
    const float tops[] = {840, 1560};
    for (int i = 0; i < 2; ++i) {
        OptionButton& o = optTemplate[static_cast<std::size_t>(i)];
        o.SetName("optTemplate", i);
        o.SetCaption(captions[i]);
        o.Move(120, tops[i], 1455, 615);
        // The lambda copies i, so each option reports its own index; a reference would point at
        // the loop variable after the loop has ended.
        o.Click = [this, i] { optTemplate_Click(i); };
    }
    // The first option is turned on with the document's key-click guard held for this block only,
    // because its Click handler is already attached.
    OptionButton::Group({&optTemplate[0], &optTemplate[1]});
    {
        KeyClickGuardScope guard(Document());
        optTemplate[0].SetValue(true);
    }
}

// Lays out three columns at lefts 1620, 2850 and 4080. Each has a centred, word-wrapped caption
// label at top 0 over buttons 565 high on the shared row tops 450, 1050, 1650 and 2250. The expand
// frame is built last.
void frmSelectKeys::BuildGroupTools() {
    const FontSpec font{"MS Sans Serif", 8.25f, true, false};
    // Both helpers hold the font by reference; it lives until this function returns, and so do
    // they.
    auto label = [&font](Label& l, const char* name, const char* caption, float left, float top, float width,
                         float height) {
        l.SetName(name);
        l.SetCaption(caption);
        l.alignment = Label::Align::Center;
        l.wordWrap = true;
        l.SetFont(font);
        l.Move(left, top, width, height);
    };
    auto button = [&font](CommandButton& b, const char* name, int index, const char* caption, float left, float top,
                          float width) {
        b.SetName(name, index);
        b.SetCaption(caption);
        b.SetFont(font);
        b.Move(left, top, width, 565);
    };
    // Each column lists its buttons top to bottom with their indexes.
    struct Entry {
        int index;
        const char* caption;
    };
    const float rows[] = {450, 1050, 1650, 2250};
    label(lblAlignEdges, "lblAlignEdges", "Align Edges", 1620, 0, 1095, 495);
    const Entry align[] = {
        {Edge::Top, "To&p"}, {Edge::Bottom, "&Bottom"}, {Edge::Left, "&Left"}, {Edge::Right, "&Right"}};
    for (int r = 0; r < 4; ++r) {
        const int i = align[r].index;
        // Align is indexed by the Edge value, so every Edge used here must fall inside the array.
        button(Align[static_cast<std::size_t>(i)], "Align", i, align[r].caption, 1620, rows[r], 1125);
        Align[static_cast<std::size_t>(i)].Click = [this, i] { Align_Click(i); };
    }
    label(lblAdjustSize, "lblAdjustSize", "Adjust Size", 2850, 0, 1095, 495);
    const char* adjust[] = {"H&eight", "Wi&dth", "B&oth"};
    // Adjust has only three buttons, numbered 0 to 2, so they take rows 450, 1050 and 1650, and
    // 2250 stays empty in this column.
    for (int i = 0; i < 3; ++i) {
        button(Adjust[static_cast<std::size_t>(i)], "Adjust", i, adjust[i], 2850, rows[i], 1125);
        Adjust[static_cast<std::size_t>(i)].Click = [this, i] { Adjust_Click(i); };
    }
    label(lblCompressSpace, "lblCompressSpace", "Compress Spacing", 4080, 0, 1815, 495);
    const Entry space[] = {{Edge::Top, "Row Alig&n Top"},
                           {Edge::Bottom, "Row Ali&gn Bottom"},
                           {Edge::Left, "&Column Align Left"},
                           {Edge::Right, "Col&umn Align Right"}};
    // Compress Spacing follows the Align pattern, with wider buttons (1815) to fit its longer
    // captions.
    for (int r = 0; r < 4; ++r) {
        const int i = space[r].index;
        button(SpaceAlign[static_cast<std::size_t>(i)], "SpaceAlign", i, space[r].caption, 4080, rows[r], 1815);
        SpaceAlign[static_cast<std::size_t>(i)].Click = [this, i] { SpaceAlign_Click(i); };
    }
    BuildExpandFrame();
}

// Fills the Expand Keys frame at left 6060. The left column holds four fill buttons, 2130 wide at
// left 120; the right column, at 2280, holds the method label and three method options.
void frmSelectKeys::BuildExpandFrame() {
    const FontSpec font{"MS Sans Serif", 8.25f, true, false};
    fraExpand.SetName("fraExpand");
    fraExpand.Move(6060, 0, 4335, 2895);
    lblExpandKeys.SetName("lblExpandKeys");
    lblExpandKeys.SetCaption("Expand Keys");
    lblExpandKeys.alignment = Label::Align::Center;
    lblExpandKeys.SetFont(font);
    lblExpandKeys.Move(120, 120, 2130, 315);
    // Here each entry also carries its top, because the rows are listed directly rather than taken
    // from a shared table.
    struct Entry {
        int index;
        const char* caption;
        float top;
    };
    const Entry fill[] = {{Edge::Top, "Fill Row &Align Top", 450},
                          {Edge::Bottom, "Fill Ro&w Align Bottom", 1050},
                          {Edge::Left, "Fill Colu&mn Align Left", 1650},
                          {Edge::Right, "F&ill Column Align Right", 2250}};
    for (const Entry& e : fill) {
        CommandButton& b = SpaceFill[static_cast<std::size_t>(e.index)];
        b.SetName("SpaceFill", e.index);
        b.SetCaption(e.caption);
        b.SetFont(font);
        b.Move(120, e.top, 2130, 565);
        const int i = e.index;
        // i is copied from the entry so that each button calls SpaceFill_Click with its own Edge
        // value.
        b.Click = [this, i] { SpaceFill_Click(i); };
    }
    lblExpandMethod.SetName("lblExpandMethod");
    lblExpandMethod.SetCaption("Expand Keys Method");
    lblExpandMethod.alignment = Label::Align::Center;
    lblExpandMethod.SetFont(font);
    lblExpandMethod.Move(2280, 120, 1935, 315);
    const char* methods[] = {"Keys the same si&ze.", "Change key si&zes by same amount",
                             "Change key si&zes proportionally"};
    // The gaps between tops are 720 and then 840, larger than the option height of 615, so the
    // wrapped captions do not overlap.
    const float tops[] = {600, 1320, 2160};
    for (int i = 0; i < 3; ++i) {
        OptionButton& o = optFillRow[static_cast<std::size_t>(i)];
        o.SetName("optFillRow", i);
        o.SetCaption(methods[i]);
        o.SetFont(font);
        o.Move(2280, tops[i], 1935, 615);
    }
    OptionButton::Group({&optFillRow[0], &optFillRow[1], &optFillRow[2]});
    // The same size to start with, chosen before the options answer clicks.
    optFillRow[0].SetValue(true);
    // The default is already set, so no guard is needed here, unlike the template options and the
    // Display Layout options.
    for (int i = 0; i < 3; ++i) optFillRow[static_cast<std::size_t>(i)].Click = [this, i] { optFillRow_Click(i); };
}

namespace {
// A namespace-scope constant, so the references that the two advanced builders take to it stay
// valid.
const FontSpec AdvancedLabelFont{"MS Sans Serif", 8.25f, true, false};
}  // namespace

void frmSelectKeys::BuildAdvancedPage() {
    BuildSpacingControls();
    BuildAlignmentControls();
}

// The smallest distances between keys: their labels, values and scroll bars.
void frmSelectKeys::BuildSpacingControls() {
    const FontSpec& labelFont = AdvancedLabelFont;
    // The third caption sits on the right, at left 5400, above the slider that
    // BuildAlignmentControls places.
    struct Info {
        const char* caption;
        float left, top, width, height;
    } infos[] = {
        {"Set the smallest allowed hori&zontal distance between keys.", 120, 0, 4605, 555},
        {"Set the smallest allowed &vertical distance between keys.", 120, 1440, 4485, 615},
        {"Ra&nge control for Auotmatic Spacing .", 5400, 1680, 4935, 375},
    };
    for (int i = 0; i < 3; ++i) {
        Label& l = lblSpacing[static_cast<std::size_t>(i)];
        l.SetName("lblSpacing", i);
        l.SetCaption(infos[i].caption);
        l.alignment = Label::Align::Center;
        l.wordWrap = true;
        l.SetFont(labelFont);
        l.Move(infos[i].left, infos[i].top, infos[i].width, infos[i].height);
    }
    // The two value boxes sit centred at left 2040 under their captions, bordered and opaque on
    // the window colour; their text is not set here.
    const float valueTops[] = {720, 2040};
    for (int i = 0; i < 2; ++i) {
        Label& l = lblSpace[static_cast<std::size_t>(i)];
        l.SetName("lblSpace", i);
        l.alignment = Label::Align::Center;
        l.bordered = true;
        l.opaque = true;
        l.backColor = Colors::Window;
        l.SetFont(labelFont);
        l.Move(2040, valueTops[i], 435, 255);
    }
    const float barTops[] = {1080, 2400};
    ScrollBar* bars[] = {&hscSpaceX, &hscSpaceY};
    const char* barNames[] = {"hscSpaceX", "hscSpaceY"};
    // Both bars get the range SpaceMin to SpaceMax, a small step of 1, a large step of
    // SpaceLargeStep and the value SpaceInitial. They get these before their handlers are
    // attached, so the starting value calls no handler.
    for (int i = 0; i < 2; ++i) {
        ScrollBar& bar = *bars[i];
        bar.SetName(barNames[i]);
        bar.SetRange(SpaceMin, SpaceMax);
        bar.SetSteps(1, SpaceLargeStep);
        bar.SetValue(SpaceInitial);
        bar.Move(240, barTops[i], 4215, 255);
    }
    // Change and Scroll go to one handler, so the value is treated the same whichever event the
    // bar raises.
    hscSpaceX.Change = [this] { hscSpaceX_Change(); };
    hscSpaceX.Scroll = [this] { hscSpaceX_Change(); };
    hscSpaceY.Change = [this] { hscSpaceY_Change(); };
    hscSpaceY.Scroll = [this] { hscSpaceY_Change(); };
}

// The alignment choice, the near distance of automatic alignment, and the
// button that restores the defaults.
void frmSelectKeys::BuildAlignmentControls() {
    const FontSpec& labelFont = AdvancedLabelFont;
    // Array order differs from screen order: index 1 (Manual) sits at top 0, index 0 (Automatic)
    // at 480, and index 2, wider and taller for its longer caption, at 960.
    struct Option {
        const char* caption;
        float top, width, height;
    } options[] = {
        {"&Automatic Alignment", 480, 3735, 495},
        {"&Manual Alignment", 0, 3735, 495},
        {"Automatic Alignment with Row/Column &protection.", 960, 5295, 615},
    };
    for (int i = 0; i < 3; ++i) {
        OptionButton& o = AutoSpace[static_cast<std::size_t>(i)];
        o.SetName("AutoSpace", i);
        o.SetCaption(options[i].caption);
        o.SetFont(labelFont);
        o.Move(5160, options[i].top, options[i].width, options[i].height);
    }
    OptionButton::Group({&AutoSpace[0], &AutoSpace[1], &AutoSpace[2]});
    // Manual alignment to start with; the layout window does not exist yet,
    // so the choice is made before the buttons answer clicks.
    AutoSpace[1].SetValue(true);
    for (int i = 0; i < 3; ++i) AutoSpace[static_cast<std::size_t>(i)].Click = [this, i] { AutoSpace_Click(i); };

    // Near is left-aligned at the slider's left edge 6000. Far is right-aligned so that it ends at
    // 7920 + 1695 = 9615, which is the slider's right edge, 6000 + 3615.
    lblNear.SetName("lblNear");
    lblNear.SetCaption("Near");
    lblNear.SetFont(labelFont);
    lblNear.Move(6000, 2040, 1815, 255);
    lblFar.SetName("lblFar");
    lblFar.SetCaption("Far");
    lblFar.alignment = Label::Align::Right;
    lblFar.SetFont(labelFont);
    lblFar.Move(7920, 2040, 1695, 255);
    sldNear.SetName("sldNear");
    sldNear.SetRange(NearMin, NearMax);
    sldNear.SetSteps(1, 5);
    // The value is set before Change and Scroll are attached, so the starting value calls no
    // handler.
    sldNear.SetValue(NearInitial);
    sldNear.Move(6000, 2280, 3615, 495);
    sldNear.Change = [this] { sldNear_Change(); };
    sldNear.Scroll = [this] { sldNear_Change(); };

    cmdReset.SetName("cmdReset");
    cmdReset.SetCaption("&Restore Defaults");
    cmdReset.SetFont(labelFont);
    cmdReset.Move(9000, 120, 1455, 615);
    cmdReset.Click = [this] { cmdReset_Click(); };
}

// Three frames, each 2655 high, stand side by side at lefts 120, 3600 and 7200: manual sizing, the
// display mode choice and the automatic sizes.
void frmSelectKeys::BuildSizingPage() {
    const FontSpec font{"MS Sans Serif", 8.25f, true, false};
    fraManual.SetName("fraManual");
    fraManual.SetCaption("Manual Sizing");
    fraManual.SetFont(font);
    fraManual.Move(120, 120, 3255, 2655);
    const char* manualCaptions[] = {"Change Desi&gn Mode Key Size", "Set &Default Keyboard Size",
                                    "Set &Switch To Small Keycaps Size", "Set &Minimum Keyboard Size"};
    // The presets from largest to smallest, the design size at the bottom.
    const float manualTops[] = {2040, 360, 920, 1480};
    // Index 0, the design size, goes to top 2040, and indexes 1 to 3 go to 360, 920 and 1480, 560
    // apart. cmdOptionsSize_Click receives the index, and for any index except
    // ManualCommand::DesignSize it selects display mode 0 afterwards.
    for (int i = 0; i < 4; ++i) {
        CommandButton& b = cmdOptionsSize[static_cast<std::size_t>(i)];
        b.SetName("cmdOptionsSize", i);
        b.SetCaption(manualCaptions[i]);
        b.SetFont(font);
        b.Move(150, manualTops[i], 2955, 435);
        b.Click = [this, i] { cmdOptionsSize_Click(i); };
    }

    fraShow.SetName("fraShow");
    fraShow.SetCaption("Display Layout");
    fraShow.SetFont(font);
    fraShow.Move(3600, 120, 3375, 2655);
    const char* showCaptions[] = {"&Return To Design Mode", "Def&ault Keyboard Size", "S&witch To Small Keycaps Size",
                                  "Mi&nimum Keyboard Size"};
    // Design mode at the bottom, the previews above it from largest to smallest.
    const float showTops[] = {2040, 360, 920, 1480};
    for (int i = 0; i < 4; ++i) {
        OptionButton& o = chkShow[static_cast<std::size_t>(i)];
        o.SetName("chkShow", i);
        o.SetCaption(showCaptions[i]);
        o.SetFont(font);
        o.Move(240, showTops[i], 3015, 435);
        o.Click = [this, i] { chkShow_Click(i); };
    }
    // chkShow_Click returns at once while the document's key-click guard is set, so this starting
    // choice does not call SwitchDisplayMode.
    OptionButton::Group({&chkShow[0], &chkShow[1], &chkShow[2], &chkShow[3]});
    {
        KeyClickGuardScope guard(Document());
        chkShow[0].SetValue(true);
    }

    fraAutomatic.SetName("fraAutomatic");
    fraAutomatic.SetCaption("Automatic Sizing");
    fraAutomatic.SetFont(font);
    fraAutomatic.Move(7200, 120, 3255, 2655);
    // The empty first caption keeps autoCaptions[i] in step with i. The loop builds only indexes 1
    // to 3, which match the preset indexes of the other two frames.
    const char* autoCaptions[] = {"", "D&efault Keyboard Size", "Switch T&o Small Keycaps Size",
                                  "M&inimum Keyboard Size"};
    for (int i = 1; i <= 3; ++i) {
        CheckBox& box = chkOptionsSize[static_cast<std::size_t>(i)];
        box.SetName("chkOptionsSize", i);
        box.SetCaption(autoCaptions[i]);
        box.SetFont(font);
        // The boxes stand at tops 360, 840 and 1320 and start checked before their Click handler
        // is attached, so no chkOptionsSize_Click runs during the build.
        box.Move(240, 360 + (i - 1) * 480.0f, 2895, 375);
        box.SetValue(1);
        box.Click = [this, i] { chkOptionsSize_Click(i); };
    }
    cmdCritical.SetName("cmdCritical");
    cmdCritical.SetCaption("Show &Critical Keys");
    cmdCritical.SetFont(font);
    // cmdCritical_Click first clears the selection when Select Keys is down, then shows the
    // critical keys.
    cmdCritical.Move(480, 1920, 2295, 495);
    cmdCritical.Click = [this] { cmdCritical_Click(); };
}

}  // namespace tpb
