// "Advanced Options": the smallest distances between keys and the automatic
// alignment of dropped keys.
#include "tools/SpacingOptions.h"

#include <string>

#include "app/Program.h"
#include "model/Numbers.h"

namespace tpb {

namespace {
// The spacing bars run from 3 to 200 with a large step of 5 and start at 15. The Near slider runs
// from 1 to 20 and starts at 10.
constexpr int SpaceMin = 3, SpaceMax = 200, SpaceLargeStep = 5, SpaceInitial = 15;
constexpr int NearMin = 1, NearMax = 20, NearInitial = 10;
}  // namespace

void frmSelectKeys::BuildAdvancedPage() {
    const FontSpec labelFont{"MS Sans Serif", 8.25f, true, false};
    struct Info {
        const char* caption;
        float left, top, width, height;
    } infos[] = {
        {"Set the smallest allowed horizontal distance between keys.", 120, 0, 4605, 555},
        {"Set the smallest allowed vertical distance between keys.", 120, 1440, 4485, 615},
        {"Range control for Auotmatic Spacing .", 5400, 1680, 4935, 375},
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
    const float valueTops[] = {720, 2040};
    // These boxes show the current horizontal and vertical spacing; RefreshSpacingLabels fills
    // them.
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
    for (int i = 0; i < 2; ++i) {
        ScrollBar& bar = *bars[i];
        bar.SetName(barNames[i]);
        bar.SetRange(SpaceMin, SpaceMax);
        bar.SetSteps(1, SpaceLargeStep);
        // The initial value is set before Change and Scroll are attached below, so it does not
        // pass through hscSpaceX_Change or hscSpaceY_Change.
        bar.SetValue(SpaceInitial);
        bar.Move(240, barTops[i], 4215, 255);
    }
    // Dragging and a finished change both go through the same handler, so the document follows the
    // thumb while it moves.
    hscSpaceX.Change = [this] { hscSpaceX_Change(); };
    hscSpaceX.Scroll = [this] { hscSpaceX_Change(); };
    hscSpaceY.Change = [this] { hscSpaceY_Change(); };
    hscSpaceY.Scroll = [this] { hscSpaceY_Change(); };

    struct Option {
        const char* caption;
        float top, width, height;
    } options[] = {
        {"Automatic Alignment", 480, 3735, 495},
        {"Manual Alignment", 0, 3735, 495},
        {"Automatic Alignment with Row/Column protection.", 960, 5295, 615},
    };
    for (int i = 0; i < 3; ++i) {
        OptionButton& o = AutoSpace[static_cast<std::size_t>(i)];
        o.SetName("AutoSpace", i);
        o.SetCaption(options[i].caption);
        o.SetFont(labelFont);
        o.Move(5160, options[i].top, options[i].width, options[i].height);
        o.Click = [this, i] { AutoSpace_Click(i); };
    }
    // Grouped so that only one option is on at a time. Manual Alignment is the one set at start.
    OptionButton::Group({&AutoSpace[0], &AutoSpace[1], &AutoSpace[2]});
    AutoSpace[1].SetValue(true);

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
    // Set before the handlers are attached, so this does not write NearFactor.
    sldNear.SetValue(NearInitial);
    sldNear.Move(6000, 2280, 3615, 495);
    sldNear.Change = [this] { sldNear_Change(); };
    sldNear.Scroll = [this] { sldNear_Change(); };

    cmdReset.SetName("cmdReset");
    cmdReset.SetCaption("Restore Defaults");
    cmdReset.SetFont(labelFont);
    cmdReset.Move(9000, 120, 1455, 615);
    cmdReset.Click = [this] { cmdReset_Click(); };
}

void frmSelectKeys::RefreshSpacingLabels() {
    // The boxes show the document's spacings, not the bars' positions.
    lblSpace[0].SetCaption(std::to_string(program_.doc.SpaceX));
    lblSpace[1].SetCaption(std::to_string(program_.doc.SpaceY));
}

void frmSelectKeys::hscSpaceX_Change() {
    // The cast to int16 loses nothing, because the bar's range of 3..200 fits.
    program_.doc.SpaceX = static_cast<std::int16_t>(hscSpaceX.Value());
    // The minimum window size is updated right after the document's spacing changes, before the
    // labels are refreshed.
    program_.designer.UpdateMinWindowSize();
    RefreshSpacingLabels();
    program_.DoEvents();
}

void frmSelectKeys::hscSpaceY_Change() {
    program_.doc.SpaceY = static_cast<std::int16_t>(hscSpaceY.Value());
    program_.designer.UpdateMinWindowSize();
    RefreshSpacingLabels();
    program_.DoEvents();
}

void frmSelectKeys::sldNear_Change() {
    program_.spacing.NearFactor = static_cast<std::int16_t>(sldNear.Value());
    program_.DoEvents();
}

// The index is not used. The flags come from whichever option is now on, checked in the order 0,
// 2, 1. Option 0 aligns automatically, option 2 adds row and column protection, and option 1 turns
// both off. With none on, the flags stay as they were.
void frmSelectKeys::AutoSpace_Click(int /*index*/) {
    SpacingOptions& s = program_.spacing;
    if (AutoSpace[0].Value()) {
        s.AutoAlign = true;
        s.RowColumnProtection = false;
    } else if (AutoSpace[2].Value()) {
        s.AutoAlign = true;
        s.RowColumnProtection = true;
    } else if (AutoSpace[1].Value()) {
        s.AutoAlign = false;
        s.RowColumnProtection = false;
    }
    program_.DoEvents();
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::cmdReset_Click() {
    const ScreenMetrics screen = program_.platform.Screen();
    // Each spacing goes back to one screen pixel in twips, rounded half to even: 15 twips per
    // pixel gives 15, and 7.5 would give 8. The new values reach the document through the bars'
    // change handlers. Then Near returns to 10 and Manual Alignment is chosen.
    hscSpaceY.SetValue(static_cast<int>(RoundHalfEven(screen.twipsPerPixelY)));
    hscSpaceX.SetValue(static_cast<int>(RoundHalfEven(screen.twipsPerPixelX)));
    sldNear.SetValue(NearInitial);
    AutoSpace[1].SetValue(true);
}

}  // namespace tpb
