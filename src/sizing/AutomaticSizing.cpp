// The keyboard sizes computed from the keys' contents, the critical keys,
// and the fit of the layout window around the keys.
#include "sizing/AutomaticSizing.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace tpb {

AutomaticSizing::AutomaticSizing(const SizingContext& ctx) : context_(ctx) {}

// Fits the window to the keys first, because every preset is a fraction of that window's design
// size. Presets the user set (above 0) and did not mark as automatic are kept over the computed
// ones.
void AutomaticSizing::ComputeKeyboardSizes() {
    frmDesigner& designer = context_.designer;
    LayoutDocument& doc = context_.doc;
    // The sizes are fractions of the design size of a window fitted tightly
    // around the keys.
    SetRectangle();
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) return;
    SizePreset& def = doc.DefaultKeyboardSize;
    SizePreset& sw = doc.SwitchSize;
    SizePreset& min = doc.MinimumKeyboardSize;
    // Presets that contradict each other are all dropped, per dimension.
    if (sw.width >= def.width && sw.width < min.width) def.width = sw.width = min.width = 0;
    if (sw.height >= def.height && sw.height < min.height) def.height = sw.height = min.height = 0;
    // Automatic presets are computed afresh.
    auto automatic = [&](int i) {
        const CheckBox& box = context_.page.chkOptionsSize[static_cast<std::size_t>(i)];
        return box.Checked() && box.Enabled();
    };
    if (automatic(1)) def = SizePreset{};
    if (automatic(3)) min = SizePreset{};
    if (automatic(2)) sw = SizePreset{};
    const CapPercentages f = AllowedCapPercentages();
    const SizePreset earlierDef = def, earlierMin = min;
    SizePreset earlierSw = sw;
    const double dw = doc.DesignSize.width, dh = doc.DesignSize.height, nc = designer.State().NonClientHeight();
    // Only the client part of the height scales. For example, dh 3000, nc 300 and Lh 0.5 give 2700
    // × 0.5 + 300 = 1650.
    SizePreset cDef{Whole(dw * f.Lw), Whole((dh - nc) * f.Lh + nc)};
    SizePreset cMin{Whole(dw * f.Sw), Whole((dh - nc) * f.Sh + nc)};
    // The switch size is the default size less two minimum keys. When that falls below the
    // minimum, the default size is used instead.
    SizePreset cSw{Whole(dw * f.Lw - 2.0 * designer.State().MinKeyWidth()),
                   Whole((dh - nc) * f.Lh + nc - 2.0 * designer.State().MinKeyHeight())};
    if (cSw.width < cMin.width) cSw.width = cDef.width;
    if (cSw.height < cMin.height) cSw.height = cDef.height;
    if (earlierDef.height > 0) cDef.height = earlierDef.height;
    if (earlierDef.width > 0) cDef.width = earlierDef.width;
    SizePreset earlierMinKept = earlierMin;
    // When the layout cannot shrink, the minimum equals the default, and an earlier minimum is not
    // kept.
    if (!doc.AllowShrink) {
        cMin = cDef;
        earlierMinKept = SizePreset{};
    }
    if (!doc.AllowLargeKeyCaps) {
        cSw = {SwitchSizeNotAllowed, SwitchSizeNotAllowed};
        earlierSw = SizePreset{};
    }
    // Comes after the large-cap case, so with neither cap size allowed the switch size ends as 0
    // rather than SwitchSizeNotAllowed.
    if (!doc.AllowSmallKeyCaps) {
        cSw = SizePreset{};
        earlierSw = SizePreset{};
    }
    // An earlier switch size survives only while both cap sizes are allowed, since the steps above
    // reset it otherwise.
    if (earlierSw.height > 0) cSw.height = earlierSw.height;
    if (earlierSw.width > 0) cSw.width = earlierSw.width;
    if (earlierMinKept.height > 0) cMin.height = earlierMinKept.height;
    if (earlierMinKept.width > 0) cMin.width = earlierMinKept.width;
    def = cDef;
    min = cMin;
    sw = cSw;
    // Until the geometry changes again, SetRectangle returns early without moving anything.
    designer.State().ClearGeometryChanged();
}

// Fills an empty design size from the window. After that it acts only when the geometry has
// changed. It finds the box around the checked keys (and the Buffer box while shown), moves them
// so the box starts one spacing from the corner, and resizes the window around them. It returns
// true only after a resize.
bool AutomaticSizing::SetRectangle() {
    frmDesigner& designer = context_.designer;
    LayoutDocument& doc = context_.doc;
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) {
        doc.DesignSize = {Whole(designer.Me.Width()), Whole(designer.Me.Height())};
    }
    if (!designer.State().GeometryChanged()) return false;
    // The box around the shown keys.
    float top = static_cast<float>(SwitchSizeNotAllowed), left = top, bottom = 0, right = 0;
    // The Buffer display box counts while it is shown.
    const bool buffer = designer.ctlcmdkeys[BufferBoxKey].Visible();
    if (buffer) {
        const LayoutKey& box = designer.ctlcmdkeys[BufferBoxKey];
        top = box.Top();
        left = box.Left();
        bottom = box.Top() + box.Height();
        right = box.Left() + box.Width();
    }
    bool any = false;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!context_.boxes.chkKey[k].Checked()) continue;
        any = true;
        const LayoutKey& key = designer.ctlcmdkeys[k];
        top = std::min(top, key.Top());
        left = std::min(left, key.Left());
        bottom = std::max(bottom, key.Top() + key.Height());
        right = std::max(right, key.Left() + key.Width());
    }
    // Without a checked key nothing is moved or resized, even when the Buffer box is shown.
    if (!any) return false;
    // The block moves to one spacing from the top left corner.
    const float dx = static_cast<float>(doc.SpaceX) - left;
    const float dy = static_cast<float>(doc.SpaceY) - top;
    const bool surfaceVisible = designer.Frame.Visible();
    // Shifts that round to 0 (for example dx 0.4) are skipped.
    if (RoundHalfEven(dx) != 0 || RoundHalfEven(dy) != 0) {
        // The surface stays hidden during the moves and is shown again at the end only if it was
        // visible before.
        designer.Frame.SetVisible(false);
        auto shift = [&](KeyIndex k) {
            LayoutKey& key = designer.ctlcmdkeys[k];
            key.Move(std::max(0.0f, key.Left() + dx), std::max(0.0f, key.Top() + dy), key.Width(), key.Height());
            designer.RecordKeyDesign(k);
        };
        if (buffer) shift(BufferBoxKey);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            if (context_.boxes.chkKey[k].Checked()) shift(k);
        }
    }
    // The window just around the block.
    double height = bottom - top + 1 + 2.0 * doc.SpaceY + (designer.Me.Height() - designer.Me.ClientHeight());
    double width = right - left + 1 + 2.0 * doc.SpaceX + (designer.Me.Width() - designer.Me.ClientWidth());
    if (height <= 0) height = 1;
    if (width <= 0) width = 1;
    designer.Me.MoveWindow(designer.Me.Left(), designer.Me.Top(), width, height);
    // The design size follows the new window only in DisplayMode 0.
    if (doc.DisplayMode == 0) doc.DesignSize = {Whole(designer.Me.Width()), Whole(designer.Me.Height())};
    if (surfaceVisible) designer.Frame.SetVisible(true);
    context_.platform.DoEvents();
    return true;
}

// Measures each allowed cap size by setting KeyCapSize to 1 (large) or 2 (small), choosing fonts
// for it and taking the percentages. KeyCapSize is then put back; the fonts chosen for the last
// size measured stay in the records.
AutomaticSizing::CapPercentages AutomaticSizing::MeasureCapPercentages() {
    LayoutDocument& doc = context_.doc;
    CapPercentages f;
    const std::int16_t remembered = doc.KeyCapSize;
    if (doc.AllowLargeKeyCaps) {
        doc.KeyCapSize = 1;
        CheckFaces();
        Percentage(f.Lw, f.Lh);
    }
    if (doc.AllowSmallKeyCaps) {
        doc.KeyCapSize = 2;
        CheckFaces();
        Percentage(f.Sw, f.Sh);
    }
    doc.KeyCapSize = remembered;
    return f;
}

// A size that is not allowed takes the other size's percentages, so the later formulas can use
// both pairs.
AutomaticSizing::CapPercentages AutomaticSizing::AllowedCapPercentages() {
    CapPercentages f = MeasureCapPercentages();
    if (!context_.doc.AllowSmallKeyCaps) {
        f.Sw = f.Lw;
        f.Sh = f.Lh;
    }
    if (!context_.doc.AllowLargeKeyCaps) {
        f.Lw = f.Sw;
        f.Lh = f.Sh;
    }
    return f;
}

// Chooses the faces, then sets the record fonts of the keys before FirstAdditionalKey for the
// current KeyCapSize. Only a captioned key at the large size gets its full font; any other key
// gets size 8 and no bold.
void AutomaticSizing::CheckFaces() {
    LayoutDocument& doc = context_.doc;
    ChooseFaces(doc, context_.faces, context_.boxes, false);
    const bool large = doc.KeyCapSize == 1;
    // The additional keys keep their record fonts.
    for (KeyIndex k = 0; k < FirstAdditionalKey; ++k) {
        KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const bool captioned = !context_.boxes.chkKey[k].Caption().empty();
        // Letters always take the key font's name and italic setting. Their bold and size follow
        // the font only when they are large and captioned.
        if (KeyCatalogue::IsLetter(k)) {
            rec.fontName = doc.KeyFont.name;
            rec.italic = doc.KeyFont.italic;
            if (captioned && large) {
                rec.bold = doc.KeyFont.bold;
                rec.fontSize = doc.KeyFont.size;
            } else {
                rec.bold = false;
                rec.fontSize = 8;
            }
            continue;
        }
        if (captioned && large) {
            const FaceFont face = FaceFontFor(k, doc.KeyFont);
            rec.fontSize = static_cast<std::int16_t>(face.size);
            rec.bold = face.bold;
        } else {
            rec.fontSize = 8;
            rec.bold = false;
        }
    }
}

// For each checked key of positive size, divides its content (caption text, else picture, else
// nothing) plus a 6-pixel margin by the key's size. The largest ratio per dimension is kept, and
// the key giving it is marked as critical. Example: a 600-twip caption at 15 twips per pixel is
// 690, and in a 1380-wide key that gives 0.5.
void AutomaticSizing::Percentage(float& mpw, float& mph) {
    frmDesigner& designer = context_.designer;
    LayoutDocument& doc = context_.doc;
    const ScreenMetrics screen = context_.platform.Screen();
    // Starting below zero means the first measured key always takes the lead.
    mpw = -static_cast<float>(doc.DesignSize.width);
    mph = -static_cast<float>(doc.DesignSize.height);
    CriticalWidthKey = -1;
    CriticalHeightKey = -1;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!context_.boxes.chkKey[k].Checked()) continue;
        const KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const double w = rec.width, h = rec.height;
        if (w <= 0 || h <= 0) continue;  // a key without size sets no factor
        double cw = 0, ch = 0;
        if (!designer.ctlcmdkeys[k].Caption().empty()) {
            const TextExtent text = context_.platform.MeasureText(
                FontSpec{rec.fontName, static_cast<float>(rec.fontSize), rec.bold, rec.italic},
                designer.ctlcmdkeys[k].Caption());
            cw = text.width;
            ch = text.height;
        } else if (rec.picture) {
            cw = PixelsToTwipsX(rec.picture->WidthPixels());
            ch = PixelsToTwipsY(rec.picture->HeightPixels());
        }
        const float rw = static_cast<float>((cw + 6 * screen.twipsPerPixelX) / w);
        if (rw > mpw) {
            mpw = rw;
            // A key too small for the minimum key width raises the ratio to that minimum.
            if (designer.State().MinKeyWidth() / w > mpw) mpw = static_cast<float>(designer.State().MinKeyWidth() / w);
            CriticalWidthKey = k;
        }
        const float rh = static_cast<float>((ch + 6 * screen.twipsPerPixelY) / h);
        if (rh > mph) {
            mph = rh;
            if (designer.State().MinKeyHeight() / h > mph)
                mph = static_cast<float>(designer.State().MinKeyHeight() / h);
            CriticalHeightKey = k;
        }
    }
    // With no key measured, the factor is 1.
    if (mph <= 0) mph = 1;
    if (mpw <= 0) mpw = 1;
}

void AutomaticSizing::ClearCriticalMarks() {
    for (LayoutKey& key : context_.designer.ctlcmdkeys) {
        // Only keys painted as critical go back to ButtonFace; other colours stay.
        if (key.BackColor() == Colors::Critical) key.SetBackColor(ButtonFace());
    }
}

void AutomaticSizing::ShowCriticalKeys() {
    float mpw = 0, mph = 0;
    // Measures again with the current fonts, so the marks match the keys as they are shown.
    Percentage(mpw, mph);
    ClearCriticalMarks();
    if (CriticalWidthKey != -1) context_.designer.ctlcmdkeys[CriticalWidthKey].SetBackColor(Colors::Critical);
    // One key can be critical for both width and height; it is then marked once.
    if (CriticalHeightKey != -1 && CriticalHeightKey != CriticalWidthKey) {
        context_.designer.ctlcmdkeys[CriticalHeightKey].SetBackColor(Colors::Critical);
    }
}

}  // namespace tpb
