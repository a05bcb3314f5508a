// The layout window ("Keyboard Layout"): the surface on which every key of
// the layout stands as a button, with the editing state the window keeps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/DesignerState.h"
#include "designer/ResizeCopy.h"
#include "editing/EditHistory.h"
#include "editing/GroupTools.h"
#include "editing/Selection.h"
#include "editing/SpacingOptions.h"
#include "editing/Undo.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/LayoutDocument.h"
#include "platform/Controls.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "texts/Messages.h"

namespace tpb {

// The layout window as designed.
constexpr float DesignerDesignClientWidth = 10515;
constexpr float DesignerDesignClientHeight = 4170;
constexpr float DesignerDesignLeft = 60;
constexpr float DesignerDesignTop = 630;

// The caption of the layout window in design mode, as designed.
inline constexpr const char* DesignerCaption = "Keyboard Layout";

struct ResizeEdgeSet {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    bool Any() const { return Left || Top || Right || Bottom; }
};

struct PointF {
    float x = 0;
    float y = 0;
};

// The edge of a key that a resize moves, as the group followers take it.
constexpr int EdgeLeft = 0, EdgeRight = 1, EdgeTop = 2, EdgeBottom = 3, EdgeNone = -1;

// The rectangle of a selection drag, in surface twips.
struct BandRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct RubberBandState {
    bool active = false;
    float anchorX = 0;
    float anchorY = 0;
};

// What the layout window asks of the main window that owns it.
class LayoutWindowOwner {
public:
    virtual ~LayoutWindowOwner() = default;
    // Selects "Return To Design Mode", which shows the layout as designed.
    virtual void ReturnToDesignMode() = 0;
    // The open file's name changed: the main window's caption follows.
    virtual void RefreshCaption() = 0;
    // Ctrl+S, Ctrl+N and Ctrl+O run Save, New and Open; true when one ran.
    virtual bool RunFileShortcut(int keyCode, int shift) = 0;
    // F6 on the layout window: the main window takes the keyboard.
    virtual void FocusMainWindow() = 0;
};

// What the editing guard decides for a mouse press, release or drop.
enum class EditVerdict {
    Allow,   // design mode, no command running
    Ignore,  // a sizing command or a program-driven resize runs: silently ignored
    Refuse,  // a preview mode: refused with a beep
};

class frmDesigner {
public:
    // The window works on the document, the selection and the main window's
    // key check boxes and selection toggles.
    frmDesigner(LayoutDocument& doc, Platform& platform, GroupSelection& selection, const SpacingOptions& spacing,
                const MessageTable& messages, KeyCheckBoxes& boxes, SelectPage& selectPage);
    // The main window, once it exists.
    void SetOwner(LayoutWindowOwner* owner) { owner_ = owner; }

    // --- controls ------------------------------------------------------------
    Form& Me;                                     // the window itself
    Container& Frame;                             // the layout surface
    std::array<LayoutKey, KeyCount>& ctlcmdkeys;  // one key widget per slot
    Container SelectBox;                          // draws the rubber band
    MenuItem mnuUndoMenu;                         // the "Undo" menu
    MenuItem mnuUndo;                             // "Undo Last Change"
    MenuItem mnuRedo;                             // "Redo Last Change"

    // --- editing state, reset when the window loads --------------------------
    KeyIndex CapturedKey = -1;
    ResizeEdgeSet ResizeEdges;
    PointF DragGrip;
    RubberBandState RubberBand;
    bool MouseUpGuard = false;
    float ScaleX = 1;
    float ScaleY = 1;
    PositionPairs PositionList;

    // --- system-wide designer state ------------------------------------------
    // What runs on the window, the last sizes and the floors: read by every
    // unit, changed through the state's guards and named operations.
    DesignerState& State() { return state_; }
    const DesignerState& State() const { return state_; }

    // --- operations ------------------------------------------------------------
    bool Loaded() const { return loaded_; }
    // Loads the window on its first use: the Load event runs once.
    void EnsureLoaded();
    void Form_Load();
    void Form_Resize();

    void ConfigureControlClear();
    void ClearSelect();
    void RecordKeyDesign(KeyIndex index);
    void RecordAllKeysDesign();
    void InsertByPosition(KeyIndex index, float value);
    // The rule every mouse press, release and drop handler applies first.
    // Beeps when it refuses.
    EditVerdict EditingGuard();

    // --- mouse editing (MouseEditing.cpp) --------------------------------------
    void ctlcmdkeys_MouseDown(KeyIndex index, int button, int shift, float x, float y);
    void ctlcmdkeys_MouseMove(KeyIndex index, int button, int shift, float x, float y);
    void ctlcmdkeys_MouseUp(KeyIndex index, int button, int shift, float x, float y);
    // A dragged key (source) is dropped on key `index`; x, y relative to it.
    void ctlcmdkeys_DragDrop(KeyIndex index, KeyIndex source, float x, float y);
    // --- the selection rectangle (RubberBand.cpp) ----------------------------------
    // The mouse on the empty surface; x, y in surface twips.
    void Frame_MouseDown(int button, int shift, float x, float y);
    void Frame_MouseMove(int button, int shift, float x, float y);
    void Frame_MouseUp(int button, int shift, float x, float y);
    // Adds every unselected key the band from the anchor to P overlaps, with
    // the template picked at the corner the choice of template names.
    void ApplyRubberBand(float px, float py);
    // The unselected key at or with an edge nearest to corner Q; -1 when none.
    KeyIndex PickBandTemplate(float qx, float qy);
    // Of the unselected keys the band overlaps, the one with an edge line
    // nearest to Q; -1 when none.
    KeyIndex NearestTouchedKey(float qx, float qy, const BandRect& band);
    // A dragged key is dropped on the empty surface; x, y relative to it.
    void Frame_DragDrop(KeyIndex source, float x, float y);
    // Places a dropped key: (x, y) in the drop target's coordinates, (cx, cy)
    // the target's offset on the surface.
    void MoveControl(KeyIndex cfgCtrl, float x, float y, float cx, float cy);
    void BeginKeyDrag(KeyIndex key, float x, float y);
    void ResizeCapturedKey(KeyIndex key, float x, float y);
    void UpdateKeyPointer(KeyIndex key, float x, float y);
    void FollowTemplateMove(KeyIndex templateKey, float oldLeft, float oldTop);
    void FollowTemplateResize(KeyIndex templateKey, float oldWidth, float oldHeight, int verticalEdge,
                              int horizontalEdge);
    // The smallest size of a key, from its caption in its font or 0.9 x its
    // picture, never below MinKeyWidth and MinKeyHeight.
    std::int32_t GetKeyMinWidth(KeyIndex index) const;
    std::int32_t GetKeyMinHeight(KeyIndex index) const;

    // --- selection and undo ------------------------------------------------------
    // Selects or unselects a pressed key while Select Keys mode is on.
    void ToggleKey(KeyIndex key, bool fromSpaceBar);
    // Keeps the layout as it is now for "Undo Last Change", as the state
    // before `change`, and enables the command.
    void TakeSnapshot(EditChange change = EditChange::Unnamed);
    // The same with a state kept earlier.
    void RecordChange(UndoSnapshot before, EditChange change);
    // A change that began with a snapshot has ended: one that changed
    // nothing is forgotten. With a history, so is a press or a command that
    // changed only the selection, and the layout is as changed as it was
    // before it; with one level such a press stays, named "Select Key".
    void SettleChange();
    // With a history, a command that changes only the selection records
    // nothing.
    bool RecordsSelections() const { return history_.SingleLevel(); }
    // "Undo Last Change": puts the newest change's state back, in design
    // mode. With one level it then disables itself and Changed stays as it
    // is; with more, the layout is unchanged exactly when it is back in the
    // state of its file.
    void mnuUndo_Click();
    // "Redo Last Change": does the last undone change again.
    void mnuRedo_Click();
    // How many changes can be undone (the "UndoLevels" setting); one level
    // hides "Redo Last Change".
    void SetUndoLevels(int levels);
    const EditHistory& History() const { return history_; }
    // New, Open, the options that grow the layout: nothing to undo or redo.
    void ClearHistory();
    // After "Cancel All Changes" read its file again: only the command
    // itself can be undone.
    void KeepNewestChangeOnly();
    // The layout as it is now is the one in its file (saved or opened).
    void MarkSaved();
    // A layout just written under `fileName`.
    void NoteSaved(const std::string& fileName);
    // While the main window is locked, or a file is written, neither
    // command runs; afterwards each is enabled as the history allows.
    void LockHistory(bool locked);
    // The captions of the Undo menu and its commands from the messages file.
    void ApplyHistoryTexts();

    // --- keyboard editing (KeyboardEditing.cpp) ---------------------------------------
    // A key pressed on the layout window or on one of its keys.
    void Form_KeyDown(int keyCode, int shift);
    void ctlcmdkeys_KeyDown(KeyIndex index, int keyCode, int shift);
    // A key released on the layout window itself, when no key has the focus.
    void Form_KeyUp(int keyCode, int shift);
    // A key released on the focused key `index`: arrows move and resize it,
    // Space selects it, and every other key aligns it once more.
    void ctlcmdkeys_KeyUp(KeyIndex index, int keyCode, int shift);
    // Ends the wait of a manual sizing command: the first key released on
    // the layout window after a key was pressed there does, and does
    // nothing else.
    void EndManualSizingWait();
    // Ctrl+N, Ctrl+O, Ctrl+S, Z, F1 and F5 on a key, in every display mode;
    // true when the key stops there.
    bool RunKeyShortcut(int keyCode, int shift);
    // Esc ends the selection, as unchecking its toggle does; F6 hands the
    // keyboard to the main window. True when the key was one of them.
    bool RunWindowKey(int keyCode, int shift);
    // The Space bar on a key: ToggleKey, kept as a step of the history.
    void SpaceBarToggle(KeyIndex index);
    // With a history, an arrow key that moves or resizes the focused key is
    // a step of its own, "Move Key" or "Resize Key"; the next presses of the
    // same arrow with the same modifiers on the same key, nothing else done
    // between them, add to that step.
    void RecordArrowStep(KeyIndex key, int keyCode, int shift);
    // The group of a template moved or resized with the keyboard follows it.
    void FollowKeyboardTemplate(KeyIndex index, int keyCode, int shift, bool isTemplate, const KeyGeometry& before);
    // Ctrl+Z in design mode undoes, Ctrl+Y and Ctrl+Shift+Z redo; in a
    // preview they beep, as Z does with any modifiers.
    void HistoryShortcut(int keyCode, int shift);
    // Z always, and Y with Ctrl alone while there is a redo: the keys that
    // HistoryShortcut takes.
    bool IsHistoryKey(int keyCode, int shift) const;
    // One arrow key with its modifiers on `key`, then the margins kept on
    // the arrow's side. The pixel size is read from the screen each time.
    void ArrowKeyEdit(KeyIndex key, int keyCode, int shift);
    void KeepArrowMargin(KeyIndex key, int keyCode);

    // --- scaling with the window (Scaling.cpp) --------------------------------
    // Copies the window, the surface and every key before a scaled resize
    // while the design size is set by hand, and takes the resize back exactly.
    void TakeResizeCopy();
    void RestoreResizeCopy();
    // Moves the window back onto the screen, keeping its size: up when its
    // bottom lies below the screen (but never above its top), left when its
    // right edge lies beyond it. A window that grew keeps all its keys in
    // sight.
    void KeepOnScreen();

    // Freezes the window's painting for its lifetime, unless an outer
    // operation already holds the lock; a second window given with it (the
    // main window while a layout file is read) is frozen and let go with it.
    class PaintLock {
    public:
        explicit PaintLock(frmDesigner& designer, Form* alsoFrozen = nullptr);
        ~PaintLock();
        PaintLock(const PaintLock&) = delete;
        PaintLock& operator=(const PaintLock&) = delete;

    private:
        frmDesigner& designer_;
        Form* alsoFrozen_ = nullptr;
        bool owns_ = false;
    };

    // For its lifetime the window's work stays in its state: the window, its
    // surface and its keys (and any control given with them) are neither
    // moved, resized nor repainted on the screen, and a stand-in answers the
    // window's size requests as the window system would, within the screen.
    // Afterwards each view is shown what differs from before. For sizes that
    // are computed, not shown: those a file is written at.
    class UnseenWork {
    public:
        UnseenWork(frmDesigner& designer, std::vector<Control*> alsoUnseen);
        ~UnseenWork();
        UnseenWork(const UnseenWork&) = delete;
        UnseenWork& operator=(const UnseenWork&) = delete;

    private:
        struct Detached {
            Control* control;
            IControlView* view;
            ControlLook look;
        };
        frmDesigner& designer_;
        StandInWindow standIn_;
        IWindowView* window_;
        ControlLook windowLook_;
        std::vector<Detached> detached_;
    };

    // Whether the keys fit the window's new client size while a sizing
    // command waits (strict: every key keeps its smallest size too).
    bool SetMinKeySize(bool strict);

    // The caption of the window in design mode, and in display mode 1..3.
    const std::string& DesignCaption() const { return designCaption_; }
    std::string ModeCaption(int mode) const;
    void SetDesignCaption(const std::string& caption) { designCaption_ = caption; }

    // Recomputes the smallest window size from the spacings.
    void UpdateMinWindowSize();
    // Shows the window and gives it the keyboard focus when it is visible.
    void FocusIfVisible();

private:
    // The steps of Form_Resize. A preview's size is put back.
    void KeepPreviewSize();
    // Keeps the window at least at its smallest size; while a size is set by
    // hand, takes back a size at which the keys do not fit (false then).
    bool ApplySizeLimits();
    // Scales every shown key from the last client size to the present one,
    // or takes the whole resize back when a key would become too small.
    void ScaleKeysWithClient();
    // False as soon as a key would fall below its smallest size while the
    // design size is set by hand; any other key is raised to it.
    bool ScaleShownKeys(SizeF client);
    bool ScaleKey(KeyIndex i, double minWidth, double minHeight, SizeF client, bool designSizing);
    std::int32_t KeyMinExtent(KeyIndex index, bool horizontal) const;
    BandRect BandTo(float px, float py) const;
    bool BandPassesThreshold(float px, float py) const;
    void StartSelectKeysMode();
    void BeginRubberBand(float x, float y);
    void DragRubberBand(float px, float py, bool fromSurface);
    void EndRubberBand(int button, float px, float py, bool onKey);

    ResizeCopy resizeCopy_;
    LayoutDocument& doc_;
    Platform& platform_;
    GroupSelection& selection_;
    const SpacingOptions& spacing_;
    const MessageTable& messages_;
    EditHistory history_;
    bool historyLocked_ = false;
    // Whether the layout was changed before the step now being made began,
    // and the state that step left when it was recorded.
    bool changedBeforeStep_ = false;
    std::uint64_t stepState_ = 0;
    // The last arrow step: its key, its arrow and modifiers, the state it
    // left and the selection then.
    struct ArrowStep {
        KeyIndex key = -1;
        int keyCode = 0;
        int shift = 0;
        std::uint64_t state = 0;
        std::vector<KeyIndex> selected;
    };
    ArrowStep lastArrowStep_;
    // The captions: the plain ones, and those that name the change ("%1").
    std::string undoCaption_ = "&Undo Last Change", redoCaption_ = "&Redo Last Change";
    std::string undoNamed_ = "&Undo %1", redoNamed_ = "&Redo %1";
    // Enables and names both commands from the history.
    void RefreshHistoryMenu();
    // Undo and Redo: the design first, then the state the history gives.
    void StepHistory(bool undo);
    KeyCheckBoxes& boxes_;
    LayoutWindowOwner* owner_ = nullptr;
    SelectPage& selectPage_;
    DesignerState state_;
    bool loaded_ = false;
    std::string designCaption_ = DesignerCaption;
};

}  // namespace tpb
