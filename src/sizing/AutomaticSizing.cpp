// The keyboard sizes computed from the keys' contents, the critical keys,
// and the fit of the layout window around the keys.
#include "sizing/AutomaticSizing.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace tpb {

AutomaticSizing::AutomaticSizing(const SizingContext& ctx)
    : doc_(ctx.doc),
      designer_(ctx.designer),
      platform_(ctx.platform),
      faces_(ctx.faces),
      boxes_(ctx.boxes),
      page_(ctx.page) {}

void AutomaticSizing::ComputeKeyboardSizes() {
    LayoutDocument& doc = doc_;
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
        const CheckBox& box = page_.chkOptionsSize[static_cast<std::size_t>(i)];
        return box.Checked() && box.Enabled();
    };
    if (automatic(1)) def = SizePreset{};
    if (automatic(3)) min = SizePreset{};
    if (automatic(2)) sw = SizePreset{};
    const CapPercentages f = AllowedCapPercentages();
    const SizePreset earlierDef = def, earlierMin = min;
    SizePreset earlierSw = sw;
    const double dw = doc.DesignSize.width, dh = doc.DesignSize.height, nc = designer_.State().NonClientHeight();
    SizePreset cDef{Whole(dw * f.Lw), Whole((dh - nc) * f.Lh + nc)};
    SizePreset cMin{Whole(dw * f.Sw), Whole((dh - nc) * f.Sh + nc)};
    SizePreset cSw{Whole(dw * f.Lw - 2.0 * designer_.State().MinKeyWidth()),
                   Whole((dh - nc) * f.Lh + nc - 2.0 * designer_.State().MinKeyHeight())};
    if (cSw.width < cMin.width) cSw.width = cDef.width;
    if (cSw.height < cMin.height) cSw.height = cDef.height;
    if (earlierDef.height > 0) cDef.height = earlierDef.height;
    if (earlierDef.width > 0) cDef.width = earlierDef.width;
    SizePreset earlierMinKept = earlierMin;
    if (!doc.AllowShrink) {
        cMin = cDef;
        earlierMinKept = SizePreset{};
    }
    if (!doc.AllowLargeKeyCaps) {
        cSw = {SwitchSizeNotAllowed, SwitchSizeNotAllowed};
        earlierSw = SizePreset{};
    }
    if (!doc.AllowSmallKeyCaps) {
        cSw = SizePreset{};
        earlierSw = SizePreset{};
    }
    if (earlierSw.height > 0) cSw.height = earlierSw.height;
    if (earlierSw.width > 0) cSw.width = earlierSw.width;
    if (earlierMinKept.height > 0) cMin.height = earlierMinKept.height;
    if (earlierMinKept.width > 0) cMin.width = earlierMinKept.width;
    def = cDef;
    min = cMin;
    sw = cSw;
    designer_.State().ClearGeometryChanged();
}

bool AutomaticSizing::SetRectangle() {
    LayoutDocument& doc = doc_;
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) {
        doc.DesignSize = {Whole(designer_.Me.Width()), Whole(designer_.Me.Height())};
    }
    if (!designer_.State().GeometryChanged()) return false;
    // The box around the shown keys.
    float top = static_cast<float>(SwitchSizeNotAllowed), left = top, bottom = 0, right = 0;
    // The Buffer display box counts while it is shown.
    const bool buffer = designer_.ctlcmdkeys[BufferBoxKey].Visible();
    if (buffer) {
        const LayoutKey& box = designer_.ctlcmdkeys[BufferBoxKey];
        top = box.Top();
        left = box.Left();
        bottom = box.Top() + box.Height();
        right = box.Left() + box.Width();
    }
    bool any = false;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!boxes_.chkKey[k].Checked()) continue;
        any = true;
        const LayoutKey& key = designer_.ctlcmdkeys[k];
        top = std::min(top, key.Top());
        left = std::min(left, key.Left());
        bottom = std::max(bottom, key.Top() + key.Height());
        right = std::max(right, key.Left() + key.Width());
    }
    if (!any) return false;
    // The block moves to one spacing from the top left corner.
    const float dx = static_cast<float>(doc.SpaceX) - left;
    const float dy = static_cast<float>(doc.SpaceY) - top;
    const bool surfaceVisible = designer_.Frame.Visible();
    if (RoundHalfEven(dx) != 0 || RoundHalfEven(dy) != 0) {
        designer_.Frame.SetVisible(false);
        auto shift = [&](KeyIndex k) {
            LayoutKey& key = designer_.ctlcmdkeys[k];
            key.Move(std::max(0.0f, key.Left() + dx), std::max(0.0f, key.Top() + dy), key.Width(), key.Height());
            designer_.RecordKeyDesign(k);
        };
        if (buffer) shift(BufferBoxKey);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            if (boxes_.chkKey[k].Checked()) shift(k);
        }
    }
    // The window just around the block.
    double height = bottom - top + 1 + 2.0 * doc.SpaceY + (designer_.Me.Height() - designer_.Me.ClientHeight());
    double width = right - left + 1 + 2.0 * doc.SpaceX + (designer_.Me.Width() - designer_.Me.ClientWidth());
    if (height <= 0) height = 1;
    if (width <= 0) width = 1;
    designer_.Me.MoveWindow(designer_.Me.Left(), designer_.Me.Top(), width, height);
    if (doc.DisplayMode == 0) doc.DesignSize = {Whole(designer_.Me.Width()), Whole(designer_.Me.Height())};
    if (surfaceVisible) designer_.Frame.SetVisible(true);
    platform_.DoEvents();
    return true;
}

AutomaticSizing::CapPercentages AutomaticSizing::MeasureCapPercentages() {
    LayoutDocument& doc = doc_;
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

AutomaticSizing::CapPercentages AutomaticSizing::AllowedCapPercentages() {
    CapPercentages f = MeasureCapPercentages();
    if (!doc_.AllowSmallKeyCaps) {
        f.Sw = f.Lw;
        f.Sh = f.Lh;
    }
    if (!doc_.AllowLargeKeyCaps) {
        f.Lw = f.Sw;
        f.Lh = f.Sh;
    }
    return f;
}

void AutomaticSizing::CheckFaces() {
    LayoutDocument& doc = doc_;
    ChooseFaces(doc, faces_, boxes_, false);
    const bool large = doc.KeyCapSize == 1;
    // The additional keys keep their record fonts.
    for (KeyIndex k = 0; k < FirstAdditionalKey; ++k) {
        KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const bool captioned = !boxes_.chkKey[k].Caption().empty();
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

void AutomaticSizing::Percentage(float& mpw, float& mph) {
    LayoutDocument& doc = doc_;
    const ScreenMetrics screen = platform_.Screen();
    mpw = -static_cast<float>(doc.DesignSize.width);
    mph = -static_cast<float>(doc.DesignSize.height);
    CriticalWidthKey = -1;
    CriticalHeightKey = -1;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!boxes_.chkKey[k].Checked()) continue;
        const KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const double w = rec.width, h = rec.height;
        if (w <= 0 || h <= 0) continue;  // a key without size sets no factor
        double cw = 0, ch = 0;
        if (!designer_.ctlcmdkeys[k].Caption().empty()) {
            const TextExtent text = platform_.MeasureText(
                FontSpec{rec.fontName, static_cast<float>(rec.fontSize), rec.bold, rec.italic}, designer_.ctlcmdkeys[k].Caption());
            cw = text.width;
            ch = text.height;
        } else if (rec.picture) {
            cw = PixelsToTwipsX(rec.picture->WidthPixels());
            ch = PixelsToTwipsY(rec.picture->HeightPixels());
        }
        const float rw = static_cast<float>((cw + 6 * screen.twipsPerPixelX) / w);
        if (rw > mpw) {
            mpw = rw;
            if (designer_.State().MinKeyWidth() / w > mpw)
                mpw = static_cast<float>(designer_.State().MinKeyWidth() / w);
            CriticalWidthKey = k;
        }
        const float rh = static_cast<float>((ch + 6 * screen.twipsPerPixelY) / h);
        if (rh > mph) {
            mph = rh;
            if (designer_.State().MinKeyHeight() / h > mph)
                mph = static_cast<float>(designer_.State().MinKeyHeight() / h);
            CriticalHeightKey = k;
        }
    }
    if (mph <= 0) mph = 1;
    if (mpw <= 0) mpw = 1;
}

void AutomaticSizing::ClearCriticalMarks() {
    for (LayoutKey& key : designer_.ctlcmdkeys) {
        if (key.BackColor() == Colors::Critical) key.SetBackColor(ButtonFace());
    }
}

void AutomaticSizing::ShowCriticalKeys() {
    float mpw = 0, mph = 0;
    Percentage(mpw, mph);
    ClearCriticalMarks();
    if (CriticalWidthKey != -1) designer_.ctlcmdkeys[CriticalWidthKey].SetBackColor(Colors::Critical);
    if (CriticalHeightKey != -1 && CriticalHeightKey != CriticalWidthKey) {
        designer_.ctlcmdkeys[CriticalHeightKey].SetBackColor(Colors::Critical);
    }
}

}  // namespace tpb
