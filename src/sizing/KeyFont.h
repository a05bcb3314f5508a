// The key font: the font the letter keys show their captions in
// ("Change Font..."), and the growth of the whole layout when the captions
// no longer fit the keys.
#pragma once

#include <optional>

#include "designer/frmDesigner.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "sizing/AutomaticSizing.h"
#include "sizing/SizingContext.h"
#include "sizing/SizingPage.h"

namespace tpb {

class KeyFontCommand {
public:
    KeyFontCommand(const SizingContext& ctx, AutomaticSizing& sizing);

    // "Change Font...": true when a font was applied, false when the user
    // cancelled the dialog (nothing changes then).
    bool ChangeFont();
    // The size the font dialog holds: the size last chosen in this run, or
    // the key font's size before the dialog has been used.
    float DialogSize() const;
    // Gives every letter key `size` points, rounded half to even, or 8
    // points when its check box shows no caption (a picture).
    void SetLetterKeySizes(float size);
    // Takes the window and every key back to the resize copy, gives the
    // letter keys `letterSize`, then grows the window by the factors (keys
    // scale with it) and makes the result the design size.
    void GrowLayout(double lw, double lh, float letterSize);

private:
    // The font the dialog starts with: the first captioned letter key's, or
    // the key font.
    FontSpec DialogPreset() const;

    const SizingContext& context_;
    AutomaticSizing& sizing_;
    std::optional<float> chosenSize_;
};

}  // namespace tpb
