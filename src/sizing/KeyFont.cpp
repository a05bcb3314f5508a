#include "sizing/KeyFont.h"

#include "platform/Numbers.h"

namespace tpb {

KeyFontCommand::KeyFontCommand(const SizingContext& ctx, AutomaticSizing& sizing) : context_(ctx), sizing_(sizing) {}

float KeyFontCommand::DialogSize() const { return chosenSize_.value_or(static_cast<float>(context_.doc.KeyFont.size)); }

FontSpec KeyFontCommand::DialogPreset() const {
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        if (!context_.doc.keys[k].Caption().empty()) return context_.doc.keys[k].Font();
    }
    const KeyFontSpec& f = context_.doc.KeyFont;
    return {f.name, static_cast<float>(f.size), f.bold, f.italic};
}

void KeyFontCommand::SetLetterKeySizes(float size) {
    const auto rounded = static_cast<float>(RoundHalfEven(size));
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        context_.doc.keys[k].SetFontSize(context_.boxes.chkKey[k].Caption().empty() ? 8.0f : rounded);
    }
}

void KeyFontCommand::GrowLayout(double lw, double lh, float letterSize) {
    frmDesigner& designer = context_.designer;
    Form& layout = designer.Me;
    designer.RestoreResizeCopy();
    SetLetterKeySizes(letterSize);
    {
        // The window's resize scales every key with it.
        const StateGuard changing = designer.State().BeginModeChange();
        designer.State().NoteSizesOf(layout);
        layout.MoveWindow(layout.Left(), layout.Top(), static_cast<double>(layout.Width()) * lw,
                          static_cast<double>(layout.Height()) * lh);
    }
    // The window grew to the right and down: it stays on the screen with
    // all its keys.
    designer.KeepOnScreen();
    context_.doc.DesignSize = {Whole(layout.Width()), Whole(layout.Height())};
    designer.RecordAllKeysDesign();
}

bool KeyFontCommand::ChangeFont() {
    LayoutDocument& doc = context_.doc;
    frmDesigner& designer = context_.designer;
    const std::optional<FontSpec> chosen = context_.platform.ChooseFont(DialogPreset());
    if (!chosen) return false;
    chosenSize_ = chosen->size;
    // The font is chosen for the design, not for a preview.
    if (doc.DisplayMode != 0) context_.page.chkShow[0].SetValue(true);
    doc.Changed = true;
    designer.TakeSnapshot(EditChange::ChangeFont);
    doc.KeyFont = {chosen->name, chosen->bold, chosen->italic, static_cast<std::int16_t>(RoundHalfEven(chosen->size))};
    designer.TakeResizeCopy();
    const float boxSize = doc.KeyCapSize == 1 ? 12.0f : 9.0f;
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        CheckBox& box = context_.boxes.chkKey[k];
        box.SetFont({doc.KeyFont.name, boxSize, doc.KeyFont.bold, doc.KeyFont.italic});
        LayoutKey& key = doc.keys[k];
        key.SetFont({doc.KeyFont.name, key.Font().size, doc.KeyFont.bold, doc.KeyFont.italic});
    }
    SetLetterKeySizes(chosen->size);
    Form& layout = designer.Me;
    designer.State().NoteSizesOf(layout);
    // Every shown key must still hold its caption and stay on the surface;
    // otherwise the whole layout grows until the captions fit.
    if (!designer.SetMinKeySize(true)) {
        const AutomaticSizing::CapPercentages f = sizing_.AllowedCapPercentages();
        if (f.Lw > 1 || f.Lh > 1) GrowLayout(f.Lw, f.Lh, chosen->size);
    }
    // The design keeps the letter keys' new font.
    designer.RecordAllKeysDesign();
    // Sizes set by hand were set for the old captions.
    if (doc.AutoDefaultSize == 0) doc.DefaultKeyboardSize = SizePreset{};
    if (doc.AutoMinimumSize == 0) doc.MinimumKeyboardSize = SizePreset{};
    if (doc.AutoSwitchSize == 0) doc.SwitchSize = SizePreset{};
    designer.FocusIfVisible();
    return true;
}

}  // namespace tpb
