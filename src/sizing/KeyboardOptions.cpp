#include "sizing/KeyboardOptions.h"

namespace tpb {

KeyboardOptions::KeyboardOptions(const SizingContext& ctx, KeyboardOptionMenus& menus, DisplayModes& displayModes,
                                 AutomaticSizing& sizing, KeyFontCommand& keyFont)
    : context_(ctx), menus_(menus), displayModes_(displayModes), sizing_(sizing), keyFont_(keyFont) {}

void KeyboardOptions::EnableSwitchSizeControls(bool enabled) {
    context_.page.chkOptionsSize[2].SetEnabled(enabled);
    context_.page.cmdOptionsSize[2].SetEnabled(enabled);
    context_.page.chkShow[2].SetEnabled(enabled);
}

void KeyboardOptions::EnableMinimumSizeControls(bool enabled) {
    context_.page.chkOptionsSize[3].SetEnabled(enabled);
    context_.page.cmdOptionsSize[3].SetEnabled(enabled);
    context_.page.chkShow[3].SetEnabled(enabled);
}

void KeyboardOptions::UseKeyCaps(std::int16_t size) {
    context_.doc.KeyCapSize = size;
    SetFaces(context_.doc, context_.faces, context_.boxes);
}

bool KeyboardOptions::Quiet() const {
    return context_.doc.LoadingLayout || context_.designer.State().SizingInProgress();
}

void KeyboardOptions::SelectDesignMode() { context_.page.chkShow[0].SetValue(true); }

void KeyboardOptions::Finish() {
    // A layout with a design size is a layout whose options now differ.
    if (context_.doc.DesignSize.width > 0 && context_.doc.DesignSize.height > 0) context_.doc.Changed = true;
    context_.platform.DoEvents();
    context_.designer.FocusIfVisible();
}

void KeyboardOptions::Apply(MenuItem& item, bool on) {
    if (&item == &menus_.mnuOptionsAllowResize) context_.doc.AllowShrink = !on;
    if (&item == &menus_.mnuOptionsAllowSmall) context_.doc.AllowSmallKeyCaps = !on;
    if (&item == &menus_.mnuOptionsAllowLarge) context_.doc.AllowLargeKeyCaps = !on;
    item.SetChecked(!on);
    if (item.Click) item.Click();
}

void KeyboardOptions::AllowShrinkClicked() {
    LayoutDocument& doc = context_.doc;
    MenuItem& item = menus_.mnuOptionsAllowResize;
    item.SetChecked(!item.Checked());
    doc.AllowShrink = item.Checked();
    if (doc.AllowShrink) {
        if (doc.AllowSmallKeyCaps && doc.AllowLargeKeyCaps) EnableSwitchSizeControls(true);
        EnableMinimumSizeControls(true);
    } else {
        EnableMinimumSizeControls(false);
        // There is no minimum size to show any more.
        if (!Quiet() && doc.DisplayMode == 3) SelectDesignMode();
    }
    Finish();
}

void KeyboardOptions::AllowSmallClicked() {
    LayoutDocument& doc = context_.doc;
    MenuItem& item = menus_.mnuOptionsAllowSmall;
    item.SetChecked(!item.Checked());
    doc.AllowSmallKeyCaps = item.Checked();
    if (doc.AllowSmallKeyCaps) {
        if (doc.DisplayMode == 3 && doc.KeyCapSize != 2 && !Quiet()) {
            // The minimum size is shown again, with the small key caps.
            UseKeyCaps(2);
            displayModes_.ForceDisplayRefresh = true;
            displayModes_.SwitchDisplayMode(3);
        }
        if (doc.AllowLargeKeyCaps) EnableSwitchSizeControls(true);
    } else {
        // One of the two key-cap sets always stays allowed.
        doc.AllowLargeKeyCaps = true;
        menus_.mnuOptionsAllowLarge.SetChecked(true);
        menus_.mnuOptionsFont.SetEnabled(true);
        if (doc.KeyCapSize != 1 && !Quiet()) UseKeyCaps(1);
        EnableSwitchSizeControls(false);
        if (!Quiet() && doc.DisplayMode == 2) SelectDesignMode();
        if (!Quiet() && doc.DisplayMode == 3) {
            // The minimum size is shown again, with the large key caps.
            displayModes_.ForceDisplayRefresh = true;
            displayModes_.SwitchDisplayMode(3);
        }
    }
    Finish();
}

void KeyboardOptions::AllowLargeClicked() {
    LayoutDocument& doc = context_.doc;
    // The layout may grow below, which undo cannot take back. A file being
    // read grows nothing, and "Cancel All Changes" stays undoable; nor does
    // a layout that the user is sizing by hand.
    if (!Quiet()) context_.designer.ClearHistory();
    MenuItem& item = menus_.mnuOptionsAllowLarge;
    item.SetChecked(!item.Checked());
    doc.AllowLargeKeyCaps = item.Checked();
    menus_.mnuOptionsFont.SetEnabled(doc.AllowLargeKeyCaps);
    if (doc.AllowLargeKeyCaps) {
        if (!Quiet()) {
            // The switch size is computed again.
            doc.SwitchSize = SizePreset{};
            context_.designer.TakeResizeCopy();
        }
        if (doc.DisplayMode != 3 && doc.KeyCapSize != 1 && !Quiet()) UseKeyCaps(1);
        if (!Quiet()) FitLargeKeyCaps();
        if (doc.AllowSmallKeyCaps) {
            EnableSwitchSizeControls(true);
        } else {
            EnableSwitchSizeControls(false);
            if (!Quiet() && doc.DisplayMode == 2) SelectDesignMode();
        }
    } else {
        // One of the two key-cap sets always stays allowed.
        doc.AllowSmallKeyCaps = true;
        menus_.mnuOptionsAllowSmall.SetChecked(true);
        if (doc.KeyCapSize != 2 && !Quiet()) UseKeyCaps(2);
        EnableSwitchSizeControls(false);
        // The minimum size already shows the small key caps; the next
        // preview is computed afresh.
        if (!Quiet() && doc.DisplayMode == 3) displayModes_.ForceDisplayRefresh = true;
        if (!Quiet() && doc.DisplayMode == 2) SelectDesignMode();
    }
    Finish();
}

void KeyboardOptions::FitLargeKeyCaps() {
    frmDesigner& designer = context_.designer;
    Form& layout = designer.Me;
    designer.State().NoteSizesOf(layout);
    if (designer.SetMinKeySize(true)) return;
    const AutomaticSizing::CapPercentages f = sizing_.MeasureCapPercentages();
    // Only when the large key caps do not fit even at the design size.
    if (f.Lw <= 1 && f.Lh <= 1) return;
    keyFont_.GrowLayout(f.Lw, f.Lh, keyFont_.DialogSize());
    // The resize copy holds the fonts of the small key caps: every key
    // takes the face it was measured with.
    SetFaces(context_.doc, context_.faces, context_.boxes);
    displayModes_.ForceDisplayRefresh = true;
    displayModes_.SwitchDisplayMode(0);
}

}  // namespace tpb
