// Tapboard's options for the keyboard (shrink it, use small key caps, use
// large key caps) and the sizing controls each of them governs.
#pragma once

#include "designer/frmDesigner.h"
#include "keycaps/Faces.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "sizing/AutomaticSizing.h"
#include "sizing/DisplayModes.h"
#include "sizing/KeyFont.h"
#include "sizing/SizingContext.h"
#include "sizing/SizingPage.h"

namespace tpb {

class KeyboardOptions {
public:
    KeyboardOptions(const SizingContext& ctx, KeyboardOptionMenus& menus, DisplayModes& displayModes,
                    AutomaticSizing& sizing, KeyFontCommand& keyFont);

    // The clicks of the three menu items: each toggles its option and does
    // what belongs to the change.
    void AllowShrinkClicked();
    void AllowSmallClicked();
    void AllowLargeClicked();
    // Sets an option with everything that belongs to it, as reading a file
    // and New do: the item is put to the opposite value, then clicked.
    void Apply(MenuItem& item, bool on);

private:
    // While a file is read, or the user sizes the layout by hand, an option
    // changes with its controls only: the display follows later.
    bool Quiet() const;
    // The switch-size controls: automatic switch size, its command and its
    // display mode; the minimum-size controls likewise.
    void EnableSwitchSizeControls(bool enabled);
    void EnableMinimumSizeControls(bool enabled);
    void UseKeyCaps(std::int16_t size);
    void SelectDesignMode();
    // What every click ends with.
    void Finish();
    // Large key caps allowed again: grows the layout when their captions no
    // longer fit the keys.
    void FitLargeKeyCaps();

    const SizingContext& context_;
    KeyboardOptionMenus& menus_;
    DisplayModes& displayModes_;
    AutomaticSizing& sizing_;
    KeyFontCommand& keyFont_;
};

}  // namespace tpb
