// The display modes: the layout at its design size, and previews at the
// three sizes Tapboard uses.
#include "sizing/DisplayModes.h"

#include "platform/Numbers.h"

namespace tpb {

// Keeps references only, so the context, selection page, sizing unit and busy pointer must outlive
// this object.
DisplayModes::DisplayModes(const SizingContext& ctx, const SelectPage& selectPage, AutomaticSizing& sizing,
                           BusyPointer& busy)
    : context_(ctx), selectPage_(selectPage), sizing_(sizing), busy_(busy) {}

// Mode 3 prefers the small key caps (2) and every other mode prefers the large ones (1), each
// falling back to the other set when it is not allowed. For example, mode 1 with AllowLargeKeyCaps
// false gives 2.
std::int16_t DisplayModes::KeyCapSizeForMode(int mode) const {
    const LayoutDocument& doc = context_.doc;
    if (mode == 3) return doc.AllowSmallKeyCaps ? 2 : 1;
    return doc.AllowLargeKeyCaps ? 1 : 2;
}

// Walks all KeyCount keys and applies each key's design record. The record's font goes back only
// when withFont is set, with its size widened to float.
void DisplayModes::RestoreDesignGeometry(bool withFont) {
    LayoutDocument& doc = context_.doc;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        LayoutKey& key = doc.keys[k];
        const KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        rec.ApplyTo(key);
        if (withFont) key.SetFont(FontSpec{rec.fontName, static_cast<float>(rec.fontSize), rec.bold, rec.italic});
    }
}

void DisplayModes::SwitchDisplayMode(int mode) {
    Platform& platform = context_.platform;
    LayoutDocument& doc = context_.doc;
    frmDesigner& designer = context_.designer;
    Form& layout = designer.Me;
    // A switch asked for during a manual resize is ignored.
    if (designer.State().SizingInProgress()) return;
    // Read once, so the surface is hidden during the rebuild and shown again at the end only if it
    // was visible before.
    const bool surfaceVisible = designer.Frame.Visible();
    designer.State().UnlockWindowSize();
    // Pumping events before and after setting the busy pointer lets it appear before the work
    // starts.
    platform.DoEvents();
    busy_.Set(true);
    platform.DoEvents();
    {
        frmDesigner::PaintLock lock(designer);
        // A preview shows neither selection nor critical keys.
        if (selectPage_.Selection.Checked()) designer.ClearSelect();
        sizing_.ClearCriticalMarks();
        // Faces are reset only when the mode's key-cap size differs from the current one.
        auto applyKeyCapSize = [&](int forMode) {
            const std::int16_t size = KeyCapSizeForMode(forMode);
            if (size != doc.KeyCapSize) {
                doc.KeyCapSize = size;
                SetFaces(doc, context_.faces, context_.boxes);
            }
        };
        if (mode == 0) {
            ForceDisplayRefresh = false;
            if (surfaceVisible) designer.Frame.SetVisible(false);
            applyKeyCapSize(0);
            RestoreDesignGeometry(false);
            // The window fit below must leave the design geometry alone.
            doc.DisplayMode = 3;
            sizing_.ComputeKeyboardSizes();
            doc.DisplayMode = 0;
            // The design size is applied only when both sides are positive; otherwise the window
            // keeps the size the fit gave it.
            if (doc.DesignSize.width > 0 && doc.DesignSize.height > 0) {
                designer.State().NoteSizesOf(layout);
                if (layout.Width() != SnapX(doc.DesignSize.width) || layout.Height() != SnapY(doc.DesignSize.height)) {
                    const StateGuard changing = designer.State().BeginModeChange();
                    layout.MoveWindow(layout.Left(), layout.Top(), doc.DesignSize.width, doc.DesignSize.height);
                }
                // The move scaled the keys, so they are put back to their design records.
                RestoreDesignGeometry(false);
            }
            layout.SetCaption(designer.DesignCaption());
        } else if (doc.DisplayMode == mode && !ForceDisplayRefresh) {
            // Already shown.
            designer.State().LockWindowSize();
        } else {
            ForceDisplayRefresh = false;
            if (surfaceVisible) designer.Frame.SetVisible(false);
            applyKeyCapSize(mode);
            // Mode 2 is stored before the sizes are computed, so the computation sees mode 2.
            // Modes 1 and 3 compute while the previous mode is still stored.
            if (mode == 2) {
                doc.DisplayMode = 2;
                sizing_.ComputeKeyboardSizes();
            } else {
                sizing_.ComputeKeyboardSizes();
                doc.DisplayMode = static_cast<std::int16_t>(mode);
            }
            // The window first goes to the design size with the keys at their design geometry, so
            // the preset resize scales from the design.
            layout.MoveWindow(layout.Left(), layout.Top(), doc.DesignSize.width, doc.DesignSize.height);
            RestoreDesignGeometry(false);
            {
                // The window's resize scales every key to the preset.
                const StateGuard changing = designer.State().BeginModeChange();
                designer.State().NoteSizesOf(layout);
                // Mode 1 takes the default size, mode 2 the switch size, and mode 3 the minimum
                // size.
                const SizePreset& preset =
                    mode == 1 ? doc.DefaultKeyboardSize : (mode == 2 ? doc.SwitchSize : doc.MinimumKeyboardSize);
                layout.MoveWindow(layout.Left(), layout.Top(), preset.width, preset.height);
            }
            // Only the preview modes lock the window size; mode 0 leaves it unlocked from the
            // start of the switch.
            designer.State().LockWindowSize();
            layout.SetCaption(designer.ModeCaption(mode));
        }
        platform.DoEvents();
        if (surfaceVisible) {
            designer.Frame.SetVisible(true);
            if (mode == 0) designer.FocusIfVisible();
        }
        platform.DoEvents();
    }
    platform.DoEvents();
    busy_.Set(false);
    platform.DoEvents();
}

// Only indexes 1 to 3 are handled; any other index returns without changing anything. The box
// value is stored as the Auto flag, and a nonzero value resets the preset to an empty SizePreset.
void DisplayModes::AutomaticBoxChanged(int index) {
    LayoutDocument& doc = context_.doc;
    const int value = context_.page.chkOptionsSize[static_cast<std::size_t>(index)].Value();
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
    if (value != 0) *preset = SizePreset{};
}

}  // namespace tpb
