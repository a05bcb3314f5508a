#include "sizing/KeyboardOptions.h"

namespace tpb {

KeyboardOptions::KeyboardOptions(const SizingContext& ctx, KeyboardOptionMenus& menus, DisplayModes& displayModes,
                                 AutomaticSizing& sizing, KeyFontCommand& keyFont)
    : doc_(ctx.doc),
      designer_(ctx.designer),
      platform_(ctx.platform),
      faces_(ctx.faces),
      boxes_(ctx.boxes),
      page_(ctx.page),
      menus_(menus),
      displayModes_(displayModes),
      sizing_(sizing),
      keyFont_(keyFont) {}

void KeyboardOptions::EnableSwitchSizeControls(bool enabled) {
    page_.chkOptionsSize[2].SetEnabled(enabled);
    page_.cmdOptionsSize[2].SetEnabled(enabled);
    page_.chkShow[2].SetEnabled(enabled);
}

void KeyboardOptions::EnableMinimumSizeControls(bool enabled) {
    page_.chkOptionsSize[3].SetEnabled(enabled);
    page_.cmdOptionsSize[3].SetEnabled(enabled);
    page_.chkShow[3].SetEnabled(enabled);
}

void KeyboardOptions::UseKeyCaps(std::int16_t size) {
    doc_.KeyCapSize = size;
    SetFaces(doc_, faces_, boxes_);
}

bool KeyboardOptions::Quiet() const { return doc_.LoadingLayout || designer_.State().SizingInProgress(); }

void KeyboardOptions::SelectDesignMode() { page_.chkShow[0].SetValue(true); }

void KeyboardOptions::Finish() {
    // A layout with a design size is a layout whose options now differ.
    if (doc_.DesignSize.width > 0 && doc_.DesignSize.height > 0) doc_.Changed = true;
    platform_.DoEvents();
    designer_.FocusIfVisible();
}

void KeyboardOptions::Apply(MenuItem& item, bool on) {
    if (&item == &menus_.mnuOptionsAllowResize) doc_.AllowShrink = !on;
    if (&item == &menus_.mnuOptionsAllowSmall) doc_.AllowSmallKeyCaps = !on;
    if (&item == &menus_.mnuOptionsAllowLarge) doc_.AllowLargeKeyCaps = !on;
    item.SetChecked(!on);
    if (item.Click) item.Click();
}

void KeyboardOptions::AllowShrinkClicked() {
    MenuItem& item = menus_.mnuOptionsAllowResize;
    item.SetChecked(!item.Checked());
    doc_.AllowShrink = item.Checked();
    if (doc_.AllowShrink) {
        if (doc_.AllowSmallKeyCaps && doc_.AllowLargeKeyCaps) EnableSwitchSizeControls(true);
        EnableMinimumSizeControls(true);
    } else {
        EnableMinimumSizeControls(false);
        // There is no minimum size to show any more.
        if (!Quiet() && doc_.DisplayMode == 3) SelectDesignMode();
    }
    Finish();
}

void KeyboardOptions::AllowSmallClicked() {
    MenuItem& item = menus_.mnuOptionsAllowSmall;
    item.SetChecked(!item.Checked());
    doc_.AllowSmallKeyCaps = item.Checked();
    if (doc_.AllowSmallKeyCaps) {
        if (doc_.DisplayMode == 3 && doc_.KeyCapSize != 2 && !Quiet()) {
            // The minimum size is shown again, with the small key caps.
            UseKeyCaps(2);
            displayModes_.ForceDisplayRefresh = true;
            displayModes_.SwitchDisplayMode(3);
        }
        if (doc_.AllowLargeKeyCaps) EnableSwitchSizeControls(true);
    } else {
        // One of the two key-cap sets always stays allowed.
        doc_.AllowLargeKeyCaps = true;
        menus_.mnuOptionsAllowLarge.SetChecked(true);
        menus_.mnuOptionsFont.SetEnabled(true);
        if (doc_.KeyCapSize != 1 && !Quiet()) UseKeyCaps(1);
        EnableSwitchSizeControls(false);
        if (!Quiet() && doc_.DisplayMode == 2) SelectDesignMode();
        if (!Quiet() && doc_.DisplayMode == 3) {
            // The minimum size is shown again, with the large key caps.
            displayModes_.ForceDisplayRefresh = true;
            displayModes_.SwitchDisplayMode(3);
        }
    }
    Finish();
}

void KeyboardOptions::AllowLargeClicked() {
    // The layout may grow below, which undo cannot take back. A file being
    // read grows nothing, and "Cancel All Changes" stays undoable; nor does
    // a layout that the user is sizing by hand.
    if (!Quiet()) designer_.ClearHistory();
    MenuItem& item = menus_.mnuOptionsAllowLarge;
    item.SetChecked(!item.Checked());
    doc_.AllowLargeKeyCaps = item.Checked();
    menus_.mnuOptionsFont.SetEnabled(doc_.AllowLargeKeyCaps);
    if (doc_.AllowLargeKeyCaps) {
        if (!Quiet()) {
            // The switch size is computed again.
            doc_.SwitchSize = SizePreset{};
            designer_.TakeResizeCopy();
        }
        if (doc_.DisplayMode != 3 && doc_.KeyCapSize != 1 && !Quiet()) UseKeyCaps(1);
        if (!Quiet()) FitLargeKeyCaps();
        if (doc_.AllowSmallKeyCaps) {
            EnableSwitchSizeControls(true);
        } else {
            EnableSwitchSizeControls(false);
            if (!Quiet() && doc_.DisplayMode == 2) SelectDesignMode();
        }
    } else {
        // One of the two key-cap sets always stays allowed.
        doc_.AllowSmallKeyCaps = true;
        menus_.mnuOptionsAllowSmall.SetChecked(true);
        if (doc_.KeyCapSize != 2 && !Quiet()) UseKeyCaps(2);
        EnableSwitchSizeControls(false);
        // The minimum size already shows the small key caps; the next
        // preview is computed afresh.
        if (!Quiet() && doc_.DisplayMode == 3) displayModes_.ForceDisplayRefresh = true;
        if (!Quiet() && doc_.DisplayMode == 2) SelectDesignMode();
    }
    Finish();
}

void KeyboardOptions::FitLargeKeyCaps() {
    frmDesigner& designer = designer_;
    Form& layout = designer.Me;
    designer.State().NoteSizesOf(layout);
    if (designer.SetMinKeySize(true)) return;
    const AutomaticSizing::CapPercentages f = sizing_.MeasureCapPercentages();
    // Only when the large key caps do not fit even at the design size.
    if (f.Lw <= 1 && f.Lh <= 1) return;
    keyFont_.GrowLayout(f.Lw, f.Lh, keyFont_.DialogSize());
    // The resize copy holds the fonts of the small key caps: every key
    // takes the face it was measured with.
    SetFaces(doc_, faces_, boxes_);
    displayModes_.ForceDisplayRefresh = true;
    displayModes_.SwitchDisplayMode(0);
}

}  // namespace tpb
