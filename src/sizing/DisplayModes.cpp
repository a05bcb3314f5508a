// The display modes: the layout at its design size, and previews at the
// three sizes Tapboard uses.
#include "app/Program.h"
#include "model/Numbers.h"

namespace tpb {

void frmSelectKeys::BuildSizingPage() {
    const FontSpec font{"MS Sans Serif", 8.25f, true, false};
    fraShow.SetName("fraShow");
    fraShow.SetCaption("Display Layout");
    fraShow.SetFont(font);
    fraShow.Move(3600, 120, 3375, 2655);
    const char* showCaptions[] = {"Return To Design Mode", "Default Keyboard Size", "Switch To Small Keycaps Size",
                                  "Minimum Keyboard Size"};
    // Design mode at the bottom, the previews above it from largest to smallest.
    const float showTops[] = {2040, 360, 920, 1480};
    for (int i = 0; i < 4; ++i) {
        OptionButton& o = chkShow[static_cast<std::size_t>(i)];
        o.SetName("chkShow", i);
        o.SetCaption(showCaptions[i]);
        o.SetFont(font);
        o.Move(240, showTops[i], 3015, 435);
        o.Click = [this, i] { chkShow_Click(i); };
    }
    OptionButton::Group({&chkShow[0], &chkShow[1], &chkShow[2], &chkShow[3]});
    {
        KeyClickGuardScope guard(program_.doc);
        chkShow[0].SetValue(true);
    }

    fraAutomatic.SetName("fraAutomatic");
    fraAutomatic.SetCaption("Automatic Sizing");
    fraAutomatic.SetFont(font);
    fraAutomatic.Move(7200, 120, 3255, 2655);
    const char* autoCaptions[] = {"", "Default Keyboard Size", "Switch To Small Keycaps Size", "Minimum Keyboard Size"};
    for (int i = 1; i <= 3; ++i) {
        CheckBox& box = chkOptionsSize[static_cast<std::size_t>(i)];
        box.SetName("chkOptionsSize", i);
        box.SetCaption(autoCaptions[i]);
        box.SetFont(font);
        box.Move(240, 360 + (i - 1) * 480.0f, 2895, 375);
        box.SetValue(1);
        box.Click = [this, i] { chkOptionsSize_Click(i); };
    }
    cmdCritical.SetName("cmdCritical");
    cmdCritical.SetCaption("Show Critical Keys");
    cmdCritical.SetFont(font);
    cmdCritical.Move(480, 1920, 2295, 495);
    cmdCritical.Click = [this] { cmdCritical_Click(); };
}

void frmSelectKeys::chkShow_Click(int index) {
    if (program_.doc.KeyClickGuard) return;
    SwitchDisplayMode(index);
}

std::int16_t frmSelectKeys::KeyCapSizeForMode(int mode) const {
    const LayoutDocument& doc = program_.doc;
    if (mode == 3) return doc.AllowSmallKeyCaps ? 2 : 1;
    return doc.AllowLargeKeyCaps ? 1 : 2;
}

void frmSelectKeys::RestoreDesignGeometry(bool withFont) {
    LayoutDocument& doc = program_.doc;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        LayoutKey& key = doc.keys[k];
        const KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        key.SetHeight(rec.height);
        key.SetWidth(rec.width);
        key.SetTop(rec.top);
        key.SetLeft(rec.left);
        if (withFont) key.SetFont(FontSpec{rec.fontName, static_cast<float>(rec.fontSize), rec.bold, rec.italic});
    }
}

void frmSelectKeys::SwitchDisplayMode(int mode) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    Form& layout = designer.Me;
    // 1.
    if (designer.SizingInProgress) return;
    // 2.
    const bool surfaceVisible = designer.Frame.Visible();
    designer.WindowSizeLocked = false;
    program_.DoEvents();
    SetBusyPointer(true);
    program_.DoEvents();
    {
        frmDesigner::PaintLock lock(designer);
        // 3., 4.
        if (Selection.Checked()) designer.ClearSelect();
        designer.ClearCriticalMarks();
        auto applyKeyCapSize = [&](int forMode) {
            const std::int16_t size = KeyCapSizeForMode(forMode);
            if (size != doc.KeyCapSize) {
                doc.KeyCapSize = size;
                SetFaces();
            }
        };
        if (mode == 0) {
            // 5.
            ForceDisplayRefresh = false;
            if (surfaceVisible) designer.Frame.SetVisible(false);
            applyKeyCapSize(0);
            RestoreDesignGeometry(false);
            // The window fit below must leave the design geometry alone.
            doc.DisplayMode = 3;
            designer.ComputeKeyboardSizes();
            doc.DisplayMode = 0;
            if (doc.DesignSize.width > 0 && doc.DesignSize.height > 0) {
                designer.LastClientSize = {layout.ClientWidth(), layout.ClientHeight()};
                designer.LastWindowSize = {layout.Width(), layout.Height()};
                if (layout.Width() != SnapX(doc.DesignSize.width) || layout.Height() != SnapY(doc.DesignSize.height)) {
                    designer.ModeChangeInProgress = true;
                    layout.MoveWindow(layout.Left(), layout.Top(), doc.DesignSize.width, doc.DesignSize.height);
                    designer.ModeChangeInProgress = false;
                }
                RestoreDesignGeometry(false);
            }
            layout.SetCaption(designer.DesignCaption());
        } else if (doc.DisplayMode == mode && !ForceDisplayRefresh) {
            // 6.1 Already shown.
            designer.WindowSizeLocked = true;
        } else {
            // 6.2 .. 6.9
            ForceDisplayRefresh = false;
            if (surfaceVisible) designer.Frame.SetVisible(false);
            applyKeyCapSize(mode);
            if (mode == 2) {
                doc.DisplayMode = 2;
                designer.ComputeKeyboardSizes();
            } else {
                designer.ComputeKeyboardSizes();
                doc.DisplayMode = static_cast<std::int16_t>(mode);
            }
            layout.MoveWindow(layout.Left(), layout.Top(), doc.DesignSize.width, doc.DesignSize.height);
            RestoreDesignGeometry(false);
            designer.ModeChangeInProgress = true;
            designer.LastClientSize = {layout.ClientWidth(), layout.ClientHeight()};
            designer.LastWindowSize = {layout.Width(), layout.Height()};
            const SizePreset& preset =
                mode == 1 ? doc.DefaultKeyboardSize : (mode == 2 ? doc.SwitchSize : doc.MinimumKeyboardSize);
            layout.MoveWindow(layout.Left(), layout.Top(), preset.width, preset.height);
            designer.ModeChangeInProgress = false;
            designer.WindowSizeLocked = true;
            layout.SetCaption(designer.ModeCaption(mode));
        }
        // 7.
        program_.DoEvents();
        if (surfaceVisible) {
            designer.Frame.SetVisible(true);
            if (mode == 0) designer.FocusIfVisible();
        }
        program_.DoEvents();
    }
    program_.DoEvents();
    SetBusyPointer(false);
    program_.DoEvents();
}

void frmSelectKeys::chkOptionsSize_Click(int index) {
    LayoutDocument& doc = program_.doc;
    const int value = chkOptionsSize[static_cast<std::size_t>(index)].Value();
    SizePreset* preset = nullptr;
    switch (index) {
        case 1:
            doc.AutoDefaultSize = value;
            preset = &doc.DefaultKeyboardSize;
            break;
        case 2:
            doc.AutoSwitchSize = value;
            preset = &doc.SwitchSize;
            break;
        case 3:
            doc.AutoMinimumSize = value;
            preset = &doc.MinimumKeyboardSize;
            break;
        default: return;
    }
    // A checked box has its size computed afresh; unchecking keeps the
    // current value as a manual one.
    if (value != 0) *preset = SizePreset{};
}

void frmSelectKeys::cmdCritical_Click() {
    frmDesigner& designer = program_.designer;
    if (Selection.Checked()) designer.ClearSelect();
    float mpw = 0, mph = 0;
    designer.Percentage(mpw, mph);
    designer.ClearCriticalMarks();
    if (designer.CriticalWidthKey != -1) designer.ctlcmdkeys[designer.CriticalWidthKey].SetBackColor(Colors::Critical);
    if (designer.CriticalHeightKey != -1 && designer.CriticalHeightKey != designer.CriticalWidthKey) {
        designer.ctlcmdkeys[designer.CriticalHeightKey].SetBackColor(Colors::Critical);
    }
}

}  // namespace tpb
