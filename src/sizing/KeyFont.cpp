#include "sizing/KeyFont.h"

#include "platform/Numbers.h"

namespace tpb {

KeyFontCommand::KeyFontCommand(const SizingContext& ctx, AutomaticSizing& sizing)
    : doc_(ctx.doc),
      designer_(ctx.designer),
      platform_(ctx.platform),
      boxes_(ctx.boxes),
      page_(ctx.page),
      sizing_(sizing) {}

float KeyFontCommand::DialogSize() const { return chosenSize_.value_or(static_cast<float>(doc_.KeyFont.size)); }

FontSpec KeyFontCommand::DialogPreset() const {
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        if (!doc_.keys[k].Caption().empty()) return doc_.keys[k].Font();
    }
    const KeyFontSpec& f = doc_.KeyFont;
    return {f.name, static_cast<float>(f.size), f.bold, f.italic};
}

void KeyFontCommand::SetLetterKeySizes(float size) {
    const auto rounded = static_cast<float>(RoundHalfEven(size));
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        doc_.keys[k].SetFontSize(boxes_.chkKey[k].Caption().empty() ? 8.0f : rounded);
    }
}

void KeyFontCommand::GrowLayout(double lw, double lh, float letterSize) {
    frmDesigner& designer = designer_;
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
    doc_.DesignSize = {Whole(layout.Width()), Whole(layout.Height())};
    designer.RecordAllKeysDesign();
}

bool KeyFontCommand::ChangeFont() {
    LayoutDocument& doc = doc_;
    frmDesigner& designer = designer_;
    const std::optional<FontSpec> chosen = platform_.ChooseFont(DialogPreset());
    if (!chosen) return false;
    chosenSize_ = chosen->size;
    // The font is chosen for the design, not for a preview.
    if (doc.DisplayMode != 0) page_.chkShow[0].SetValue(true);
    doc.Changed = true;
    designer.TakeSnapshot(EditChange::ChangeFont);
    doc.KeyFont = {chosen->name, chosen->bold, chosen->italic, static_cast<std::int16_t>(RoundHalfEven(chosen->size))};
    designer.TakeResizeCopy();
    const float boxSize = doc.KeyCapSize == 1 ? 12.0f : 9.0f;
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        CheckBox& box = boxes_.chkKey[k];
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
