// The keyboard sizes computed from the keys' contents, the critical keys,
// and the fit of the layout window around the keys.
#include <algorithm>
#include <cmath>

#include "app/Program.h"
#include "designer/frmDesigner.h"
#include "model/Numbers.h"

namespace tpb {

namespace {
std::int32_t Whole(double twips) { return static_cast<std::int32_t>(RoundHalfEven(twips)); }
}  // namespace

void frmDesigner::ComputeKeyboardSizes() {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    // 1., 2.
    SetRectangle();
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) return;
    SizePreset& def = doc.DefaultKeyboardSize;
    SizePreset& sw = doc.SwitchSize;
    SizePreset& min = doc.MinimumKeyboardSize;
    // 3. Presets that contradict each other are all dropped, per dimension.
    if (sw.width >= def.width && sw.width < min.width) def.width = sw.width = min.width = 0;
    if (sw.height >= def.height && sw.height < min.height) def.height = sw.height = min.height = 0;
    // 4. Automatic presets are computed afresh.
    auto automatic = [&](int i) {
        const CheckBox& box = main.chkOptionsSize[static_cast<std::size_t>(i)];
        return box.Checked() && box.Enabled();
    };
    if (automatic(1)) def = SizePreset{};
    if (automatic(3)) min = SizePreset{};
    if (automatic(2)) sw = SizePreset{};
    // 5.
    CapPercentages f = MeasureCapPercentages();
    if (!doc.AllowSmallKeyCaps) {
        f.Sw = f.Lw;
        f.Sh = f.Lh;
    }
    if (!doc.AllowLargeKeyCaps) {
        f.Lw = f.Sw;
        f.Lh = f.Sh;
    }
    // 6.
    const SizePreset earlierDef = def, earlierMin = min;
    SizePreset earlierSw = sw;
    // 7.
    const double dw = doc.DesignSize.width, dh = doc.DesignSize.height, nc = NonClientHeight;
    SizePreset cDef{Whole(dw * f.Lw), Whole((dh - nc) * f.Lh + nc)};
    SizePreset cMin{Whole(dw * f.Sw), Whole((dh - nc) * f.Sh + nc)};
    SizePreset cSw{Whole(dw * f.Lw - 2.0 * MinKeyWidth), Whole((dh - nc) * f.Lh + nc - 2.0 * MinKeyHeight)};
    // 8.
    if (cSw.width < cMin.width) cSw.width = cDef.width;
    if (cSw.height < cMin.height) cSw.height = cDef.height;
    // 9.
    if (earlierDef.height > 0) cDef.height = earlierDef.height;
    if (earlierDef.width > 0) cDef.width = earlierDef.width;
    // 10.
    SizePreset earlierMinKept = earlierMin;
    if (!doc.AllowShrink) {
        cMin = cDef;
        earlierMinKept = SizePreset{};
    }
    // 11.
    if (!doc.AllowLargeKeyCaps) {
        cSw = {SwitchSizeNotAllowed, SwitchSizeNotAllowed};
        earlierSw = SizePreset{};
    }
    if (!doc.AllowSmallKeyCaps) {
        cSw = SizePreset{};
        earlierSw = SizePreset{};
    }
    // 12.
    if (earlierSw.height > 0) cSw.height = earlierSw.height;
    if (earlierSw.width > 0) cSw.width = earlierSw.width;
    if (earlierMinKept.height > 0) cMin.height = earlierMinKept.height;
    if (earlierMinKept.width > 0) cMin.width = earlierMinKept.width;
    def = cDef;
    min = cMin;
    sw = cSw;
    // 13.
    GeometryChanged = false;
}

bool frmDesigner::SetRectangle() {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    // 1.
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) {
        doc.DesignSize = {Whole(Me.Width()), Whole(Me.Height())};
    }
    // 2.
    if (!GeometryChanged) return false;
    // 3. The box around the shown keys.
    float top = static_cast<float>(SwitchSizeNotAllowed), left = top, bottom = 0, right = 0;
    const bool buffer = main.chkKey[BufferKey].Checked();
    if (buffer) {
        const LayoutKey& box = ctlcmdkeys[BufferBoxKey];
        top = box.Top();
        left = box.Left();
        bottom = box.Top() + box.Height();
        right = box.Left() + box.Width();
    }
    bool any = false;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!main.chkKey[k].Checked()) continue;
        any = true;
        const LayoutKey& key = ctlcmdkeys[k];
        top = std::min(top, key.Top());
        left = std::min(left, key.Left());
        bottom = std::max(bottom, key.Top() + key.Height());
        right = std::max(right, key.Left() + key.Width());
    }
    if (!any) return false;
    // 4. The block moves to one spacing from the top left corner.
    const float dx = static_cast<float>(doc.SpaceX) - left;
    const float dy = static_cast<float>(doc.SpaceY) - top;
    const bool surfaceVisible = Frame.Visible();
    if (RoundHalfEven(dx) != 0 || RoundHalfEven(dy) != 0) {
        Frame.SetVisible(false);
        auto shift = [&](KeyIndex k) {
            LayoutKey& key = ctlcmdkeys[k];
            key.Move(std::max(0.0f, key.Left() + dx), std::max(0.0f, key.Top() + dy), key.Width(), key.Height());
            RecordKeyDesign(k);
        };
        if (buffer) shift(BufferBoxKey);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            if (main.chkKey[k].Checked()) shift(k);
        }
    }
    // 5. The window just around the block.
    double height = bottom - top + 1 + 2.0 * doc.SpaceY + (Me.Height() - Me.ClientHeight());
    double width = right - left + 1 + 2.0 * doc.SpaceX + (Me.Width() - Me.ClientWidth());
    if (height <= 0) height = 1;
    if (width <= 0) width = 1;
    Me.MoveWindow(Me.Left(), Me.Top(), width, height);
    // 6.
    if (doc.DisplayMode == 0) doc.DesignSize = {Whole(Me.Width()), Whole(Me.Height())};
    // 7.
    if (surfaceVisible) Frame.SetVisible(true);
    program_.DoEvents();
    return true;
}

frmDesigner::CapPercentages frmDesigner::MeasureCapPercentages() {
    LayoutDocument& doc = program_.doc;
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

void frmDesigner::CheckFaces() {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    main.ChooseFaces(false);
    const bool large = doc.KeyCapSize == 1;
    for (KeyIndex k = 0; k <= 79; ++k) {
        KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const bool captioned = !main.chkKey[k].Caption().empty();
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

void frmDesigner::Percentage(float& mpw, float& mph) {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    const ScreenMetrics screen = program_.platform.Screen();
    mpw = -static_cast<float>(doc.DesignSize.width);
    mph = -static_cast<float>(doc.DesignSize.height);
    CriticalWidthKey = -1;
    CriticalHeightKey = -1;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!main.chkKey[k].Checked()) continue;
        const KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const double w = rec.width, h = rec.height;
        if (w <= 0 || h <= 0) continue;  // a key without size sets no factor
        double cw = 0, ch = 0;
        if (!ctlcmdkeys[k].Caption().empty()) {
            const TextExtent text = program_.platform.MeasureText(
                FontSpec{rec.fontName, static_cast<float>(rec.fontSize), rec.bold, rec.italic}, ctlcmdkeys[k].Caption());
            cw = text.width;
            ch = text.height;
        } else if (rec.picture) {
            cw = PixelsToTwipsX(rec.picture->WidthPixels());
            ch = PixelsToTwipsY(rec.picture->HeightPixels());
        }
        const float rw = static_cast<float>((cw + 6 * screen.twipsPerPixelX) / w);
        if (rw > mpw) {
            mpw = rw;
            if (MinKeyWidth / w > mpw) mpw = static_cast<float>(MinKeyWidth / w);
            CriticalWidthKey = k;
        }
        const float rh = static_cast<float>((ch + 6 * screen.twipsPerPixelY) / h);
        if (rh > mph) {
            mph = rh;
            if (MinKeyHeight / h > mph) mph = static_cast<float>(MinKeyHeight / h);
            CriticalHeightKey = k;
        }
    }
    if (mph <= 0) mph = 1;
    if (mpw <= 0) mpw = 1;
}

bool frmDesigner::SetMinKeySize(bool strict) {
    const double lastW = LastClientSize.width, lastH = LastClientSize.height;
    double cw = Me.ClientWidth(), ch = Me.ClientHeight();
    // 1.
    if (!strict && ch >= lastH && cw >= lastW) return true;
    if (lastW <= 0 || lastH <= 0) return true;
    // 2.
    const double rx = cw / lastW, ry = ch / lastH;
    cw = RoundHalfEven(cw);
    ch = RoundHalfEven(ch);
    // 3.
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = ctlcmdkeys[k];
        if (!key.Visible()) continue;
        double h = RoundHalfEven(key.Height() * ry);
        if (h < GetKeyMinHeight(k)) {
            if (strict) return false;
            h = GetKeyMinHeight(k);
        }
        double w = RoundHalfEven(key.Width() * rx);
        if (w < GetKeyMinWidth(k)) {
            if (strict) return false;
            w = GetKeyMinWidth(k);
        }
        if (ch < h + RoundHalfEven(key.Top() * ry)) return false;
        if (cw < w + RoundHalfEven(key.Left() * rx)) return false;
    }
    return true;
}

void frmDesigner::ClearCriticalMarks() {
    for (LayoutKey& key : ctlcmdkeys) {
        if (key.BackColor() == Colors::Critical) key.SetBackColor(ButtonFace());
    }
}

}  // namespace tpb
