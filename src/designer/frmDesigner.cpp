/*
 * Builds and loads the layout window. The constructor binds the window, surface and key array to
 * the document's, and sets up captions, the Undo menu and the Click and Resize handlers.
 * EnsureLoaded sizes and places the window once, then runs Form_Load. Form_Load resets the editing
 * state, notes the sizes the next resize starts from, and sets the smallest window size and key
 * floors. It also clears the keyboard size presets and the history. The remaining methods pass
 * selection and design recording to the document and selection helpers, decide whether a mouse
 * edit may run, and pick the caption for a display mode.
 */
#include "designer/frmDesigner.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace tpb {

frmDesigner::frmDesigner(LayoutDocument& doc, Platform& platform, GroupSelection& selection,
                         const SpacingOptions& spacing, const MessageTable& messages, KeyCheckBoxes& boxes,
                         SelectPage& selectPage)
    : Me(doc.window),
      Frame(doc.surface),
      ctlcmdkeys(doc.keys),
      doc_(doc),
      platform_(platform),
      selection_(selection),
      spacing_(spacing),
      messages_(messages),
      boxes_(boxes),
      selectPage_(selectPage) {
    Me.SetCaption(DesignerCaption);
    Me.SetVisible(false);
    Me.SetFont({"MS Sans Serif", 8.25f, false, false});
    Frame.bordered = false;
    SelectBox.SetName("SelectBox");
    SelectBox.bordered = false;
    SelectBox.SetVisible(false);
    mnuUndoMenu.SetName("mnuUndoMenu");
    mnuUndoMenu.SetCaption("&Undo");
    mnuUndo.SetName("mnuUndo");
    mnuUndo.SetCaption(undoCaption_);
    mnuUndo.SetEnabled(false);
    // The handlers capture this, so the menu items call back into this object for as long as they
    // keep them.
    mnuUndo.Click = [this] { mnuUndo_Click(); };
    mnuRedo.SetName("mnuRedo");
    mnuRedo.SetCaption(redoCaption_);
    mnuRedo.SetEnabled(false);
    mnuRedo.Click = [this] { mnuRedo_Click(); };
    // The keys act when they are released, on either window: the menu only
    // shows them.
    mnuUndo.shortcutHint = "Ctrl+Z";
    mnuRedo.shortcutHint = "Ctrl+Y";
    mnuUndoMenu.items = {&mnuUndo, &mnuRedo};
    Me.Resize = [this] { Form_Resize(); };
}

void frmDesigner::EnsureLoaded() {
    if (loaded_) return;
    // The window comes up as designed; the window system decides the frame.
    Me.SetClientSize(DesignerDesignClientWidth, DesignerDesignClientHeight);
    // Width() and Height() now include the frame the window system put around the client size, so
    // only the position changes here.
    Me.MoveWindow(DesignerDesignLeft, DesignerDesignTop, Me.Width(), Me.Height());
    // loaded_ is set before Form_Load runs, so an EnsureLoaded reached from inside it returns at
    // once.
    loaded_ = true;
    Form_Load();
}

void frmDesigner::Form_Load() {
    LayoutDocument& doc = doc_;
    // Editing state and flags.
    state_.ResetForLoad();
    MouseUpGuard = false;
    RubberBand = RubberBandState{};
    ResizeEdges = ResizeEdgeSet{};
    CapturedKey = -1;
    // The sizes the next resize starts from.
    state_.NoteSizesOf(Me);
    // The outer height minus the client height must be noted before UpdateMinWindowSize, which
    // adds it to the smallest height.
    state_.NoteNonClientHeight(Me.Height() - Me.ClientHeight());
    // The surface spans the client area.
    Frame.Move(0, 0, Me.ClientWidth(), Me.ClientHeight());
    // The smallest window, from the spacings as they stand now.
    UpdateMinWindowSize();
    // No keyboard size is set yet.
    doc.MinimumKeyboardSize = SizePreset{};
    doc.SwitchSize = SizePreset{};
    doc.DefaultKeyboardSize = SizePreset{};
    // The window's own font.
    FontSpec font = Me.Font();
    // This 10-point, non-bold font is both the window's font and the one "W" is measured in below.
    font.size = 10;
    font.bold = false;
    Me.SetFont(font);
    // The floors of the smallest key size: the width of "W", at most 16
    // pixels wide and 18 pixels high.
    const ScreenMetrics screen = platform_.Screen();
    const double w = platform_.MeasureText(font, "W").width;
    std::int32_t minKeyWidth = Whole(w);
    // Both floors start from the width of "W". At 15 twips per pixel the caps are 240 and 270
    // twips. A "W" 180 twips wide gives 180 for both; one 300 wide gives 240 by 270.
    if (minKeyWidth > 16 * screen.twipsPerPixelX) minKeyWidth = Whole(16 * screen.twipsPerPixelX);
    std::int32_t minKeyHeight = Whole(w);
    if (minKeyHeight > 18 * screen.twipsPerPixelY) minKeyHeight = Whole(18 * screen.twipsPerPixelY);
    state_.SetKeyFloors(minKeyWidth, minKeyHeight);
    // A freshly loaded window starts with nothing to undo or redo.
    ClearHistory();
    state_.UnlockWindowSize();
}

void frmDesigner::UpdateMinWindowSize() {
    // For example, SpaceX 100, SpaceY 80 and a non-client height of 400 give a smallest window of
    // 5000 by 2400.
    state_.SetMinWindowSize(static_cast<float>(doc_.SpaceX) * 50.0f,
                            static_cast<float>(doc_.SpaceY) * 25.0f + state_.NonClientHeight());
}

void frmDesigner::ConfigureControlClear() {
    // Only the resize edges and the captured key are reset; the drag grip and the rubber band keep
    // their values.
    ResizeEdges = ResizeEdgeSet{};
    CapturedKey = -1;
}

void frmDesigner::RecordKeyDesign(KeyIndex index) { doc_.RecordKeyDesign(index); }

void frmDesigner::RecordAllKeysDesign() { doc_.RecordAllKeysDesign(); }

void frmDesigner::ClearSelect() { tpb::ClearSelect(selection_, doc_, selectPage_); }

void frmDesigner::ToggleKey(KeyIndex key, bool fromSpaceBar) {
    tpb::ToggleKey(selection_, doc_, selectPage_, key, fromSpaceBar);
}

void frmDesigner::InsertByPosition(KeyIndex index, float value) { tpb::InsertByPosition(PositionList, index, value); }

EditVerdict frmDesigner::EditingGuard() {
    // Running commands are checked before the display mode, so a sizing command or a
    // program-driven resize is ignored silently even in a preview, without a beep.
    if (state_.SizingInProgress() || state_.ModeChangeInProgress()) return EditVerdict::Ignore;
    if (doc_.DisplayMode != 0) {
        platform_.Beep();
        return EditVerdict::Refuse;
    }
    return EditVerdict::Allow;
}

// Modes 1 to 3 look up a message, passing designCaption_ followed by a suffix as the default text.
// Every other mode, 0 included, gets the design caption unchanged.
std::string frmDesigner::ModeCaption(int mode) const {
    switch (mode) {
        case 1: return messages_.LookupMessage("Designer.DefaultSize", designCaption_ + "- Default Size");
        case 2:
            return messages_.LookupMessage("Designer.SwitchSize", designCaption_ + "- Switch to Small Key Caps Size");
        case 3: return messages_.LookupMessage("Designer.MinimumSize", designCaption_ + "- Minimum Size");
        default: return designCaption_;
    }
}

void frmDesigner::FocusIfVisible() {
    // A hidden window is not given the focus.
    if (Me.Visible()) Me.SetFocus();
}

}  // namespace tpb
