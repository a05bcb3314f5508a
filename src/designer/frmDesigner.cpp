#include "designer/frmDesigner.h"

#include <algorithm>

#include "app/Program.h"
#include "model/Numbers.h"

namespace tpb {

frmDesigner::frmDesigner(Program& program)
    : Me(program.doc.window), Frame(program.doc.surface), ctlcmdkeys(program.doc.keys), program_(program) {
    Me.SetCaption(DesignerCaption);
    Me.SetVisible(false);
    Me.SetFont({"MS Sans Serif", 8.25f, false, false});
    Frame.bordered = false;
    SelectBox.SetName("SelectBox");
    SelectBox.bordered = false;
    SelectBox.SetVisible(false);
    mnuUndo.SetName("mnuUndo");
    mnuUndo.SetCaption("Undo Last Change");
    mnuUndo.SetEnabled(false);
    Me.Resize = [this] { Form_Resize(); };
}

void frmDesigner::EnsureLoaded() {
    if (loaded_) return;
    // The window comes up as designed; the window system decides the frame.
    Me.SetClientSize(DesignerDesignClientWidth, DesignerDesignClientHeight);
    Me.MoveWindow(DesignerDesignLeft, DesignerDesignTop, Me.Width(), Me.Height());
    loaded_ = true;
    Form_Load();
}

void frmDesigner::Form_Load() {
    LayoutDocument& doc = program_.doc;
    // 1. Editing state and flags.
    UpdateLockHeld = false;
    MouseUpGuard = false;
    GeometryChanged = true;
    SizingInProgress = false;
    ModeChangeInProgress = false;
    RubberBand = RubberBandState{};
    ResizeEdges = ResizeEdgeSet{};
    CapturedKey = -1;
    // 2. The sizes the next resize starts from.
    LastWindowSize = {Me.Width(), Me.Height()};
    LastClientSize = {Me.ClientWidth(), Me.ClientHeight()};
    ResizeGuard = false;
    // 3.
    NonClientHeight = Me.Height() - Me.ClientHeight();
    // 4. The surface spans the client area.
    Frame.Move(0, 0, Me.ClientWidth(), Me.ClientHeight());
    // 5. The smallest window, from the spacings as they stand now.
    UpdateMinWindowSize();
    // 6. No keyboard size is set yet.
    doc.MinimumKeyboardSize = SizePreset{};
    doc.SwitchSize = SizePreset{};
    doc.DefaultKeyboardSize = SizePreset{};
    // 7. The window's own font.
    FontSpec font = Me.Font();
    font.size = 10;
    font.bold = false;
    Me.SetFont(font);
    // 8, 9. The floors of the smallest key size: the width of "W", at most 16
    // pixels wide and 18 pixels high.
    const ScreenMetrics screen = program_.platform.Screen();
    const double w = program_.platform.MeasureText(font, "W").width;
    MinKeyWidth = static_cast<std::int32_t>(RoundHalfEven(w));
    if (MinKeyWidth > 16 * screen.twipsPerPixelX)
        MinKeyWidth = static_cast<std::int32_t>(RoundHalfEven(16 * screen.twipsPerPixelX));
    MinKeyHeight = static_cast<std::int32_t>(RoundHalfEven(w));
    if (MinKeyHeight > 18 * screen.twipsPerPixelY)
        MinKeyHeight = static_cast<std::int32_t>(RoundHalfEven(18 * screen.twipsPerPixelY));
    // 10.
    mnuUndo.SetEnabled(false);
    WindowSizeLocked = false;
}

void frmDesigner::UpdateMinWindowSize() {
    MinWindowWidth = static_cast<float>(program_.doc.SpaceX) * 50.0f;
    MinWindowHeight = static_cast<float>(program_.doc.SpaceY) * 25.0f + NonClientHeight;
}

void frmDesigner::ConfigureControlClear() {
    ResizeEdges = ResizeEdgeSet{};
    CapturedKey = -1;
}

void frmDesigner::RecordKeyDesign(KeyIndex index) {
    LayoutDocument& doc = program_.doc;
    if (doc.DisplayMode != 0 || !KeyCatalogue::IsValid(index)) return;
    const LayoutKey& key = ctlcmdkeys[index];
    KeyDesignRecord& rec = doc.KeyDesignRecords[index];
    rec.height = key.Height();
    rec.width = key.Width();
    rec.top = key.Top();
    rec.left = key.Left();
    rec.fontName = key.Font().name;
    rec.bold = key.Font().bold;
    rec.italic = key.Font().italic;
    rec.fontSize = static_cast<std::int16_t>(RoundHalfEven(key.Font().size));
}

void frmDesigner::RecordAllKeysDesign() {
    for (KeyIndex k = 0; k < KeyCount; ++k) RecordKeyDesign(k);
}

void frmDesigner::InsertByPosition(KeyIndex index, float value) {
    auto at = std::find_if(PositionList.begin(), PositionList.end(),
                           [value](const auto& entry) { return entry.second > value; });
    PositionList.insert(at, {index, value});
}

EditVerdict frmDesigner::EditingGuard() {
    if (SizingInProgress || ModeChangeInProgress) return EditVerdict::Ignore;
    if (program_.doc.DisplayMode != 0) {
        program_.Beep();
        return EditVerdict::Refuse;
    }
    return EditVerdict::Allow;
}

std::string frmDesigner::ModeCaption(int mode) const {
    switch (mode) {
        case 1: return program_.LookupMessage("Designer.DefaultSize", designCaption_ + "- Default Size");
        case 2: return program_.LookupMessage("Designer.SwitchSize", designCaption_ + "- Switch to Small Key Caps Size");
        case 3: return program_.LookupMessage("Designer.MinimumSize", designCaption_ + "- Minimum Size");
        default: return designCaption_;
    }
}

void frmDesigner::FocusIfVisible() {
    if (Me.Visible()) Me.SetFocus();
}

}  // namespace tpb
