// Moving and resizing keys with the left mouse button.
#include <algorithm>
#include <cmath>

#include "designer/Alignment.h"
#include "designer/frmDesigner.h"
#include "platform/Numbers.h"

namespace tpb {

namespace {

// The width of the band along each inner edge of a key in which a press
// resizes instead of moving.
constexpr float EdgeBand = 100;

// Which edge bands one point of a key lies in; at most one of top and bottom, and at most one of
// left and right, is ever set.
struct Bands {
    bool top, bottom, left, right;
};

// The edge bands under a point of a key; where bands overlap (a key
// narrower or lower than two bands) top wins over bottom and left over right.
Bands BandsAt(const LayoutKey& key, float x, float y) {
    Bands b{};
    b.top = y >= 0 && y < EdgeBand;
    b.bottom = !b.top && y > key.Height() - EdgeBand && y <= key.Height();
    // Left and right have no bounds check, so any x below the band counts as left; on a key 150
    // wide, x = 60 is left only, though it is also within 100 of the right edge.
    b.left = x < EdgeBand;
    b.right = !b.left && x > key.Width() - EdgeBand;
    return b;
}

}  // namespace

// --- smallest key size ------------------------------------------------------------

// The smallest size of a key along one axis: its caption's extent in its
// font, or 0.9 x its picture, and never below the floor.
std::int32_t frmDesigner::KeyMinExtent(KeyIndex index, bool horizontal) const {
    const std::int32_t floor = horizontal ? state_.MinKeyWidth() : state_.MinKeyHeight();
    // An index outside the catalogue gets the bare floor.
    if (!KeyCatalogue::IsValid(index)) return floor;
    const LayoutKey& key = ctlcmdkeys[index];
    double measure = 0;
    // A caption decides alone; the picture is measured only for a key without one.
    if (!key.Caption().empty()) {
        const TextExtent text = platform_.MeasureText(key.Font(), key.Caption());
        measure = RoundHalfEven(horizontal ? text.width : text.height);
    } else if (const Picture& picture = doc_.KeyDesignRecords[index].picture) {
        const double twips =
            horizontal ? PixelsToTwipsX(picture->WidthPixels()) : PixelsToTwipsY(picture->HeightPixels());
        // A picture 1000 twips wide gives a smallest width of 900.
        measure = RoundHalfEven(twips * 0.9);
    }
    // The floor wins over a smaller measure: a caption 180 wide against a floor of 255 gives 255.
    return std::max(static_cast<std::int32_t>(measure), floor);
}

std::int32_t frmDesigner::GetKeyMinWidth(KeyIndex index) const { return KeyMinExtent(index, true); }
std::int32_t frmDesigner::GetKeyMinHeight(KeyIndex index) const { return KeyMinExtent(index, false); }

// --- press, move, release -----------------------------------------------------------

void frmDesigner::ctlcmdkeys_MouseDown(KeyIndex index, int button, int /*shift*/, float x, float y) {
    if (!KeyCatalogue::IsValid(index)) return;
    if (button == MouseButton::Right) {
        // A selection rectangle from inside a key; the mode starts only if
        // the drag selects.
        if (EditingGuard() != EditVerdict::Allow || RubberBand.active) return;
        // Mouse coordinates arrive relative to the key, so its Left and Top turn them into surface
        // coordinates for the band.
        BeginRubberBand(x + ctlcmdkeys[index].Left(), y + ctlcmdkeys[index].Top());
        SelectBox.SetVisible(true);
        return;
    }
    if (button != MouseButton::Left) return;
    if (EditingGuard() != EditVerdict::Allow) return;
    // The snapshot is taken before any change and labelled as a move; once BeginKeyDrag has chosen
    // resize edges it is renamed at the end of this handler.
    TakeSnapshot(EditChange::MoveKey);
    if (selection_.SelectKeysMode) ToggleKey(index, false);
    state_.NoteGeometryChanged();
    BeginKeyDrag(index, x, y);
    if (ResizeEdges.Any()) {
        history_.RenameNewest(EditChange::ResizeKey);
        RefreshHistoryMenu();
    }
}

void frmDesigner::BeginKeyDrag(KeyIndex key, float x, float y) {
    ConfigureControlClear();
    CapturedKey = key;
    const LayoutKey& k = ctlcmdkeys[key];
    // Same priority as BandsAt, top over bottom and left over right, so the edges set here match
    // the pointer shape shown before the press.
    if (y < EdgeBand) {
        ResizeEdges.Top = true;
    } else if (y > k.Height() - EdgeBand) {
        ResizeEdges.Bottom = true;
    }
    if (x < EdgeBand) {
        ResizeEdges.Left = true;
    } else if (x > k.Width() - EdgeBand) {
        ResizeEdges.Right = true;
    }
    // A press outside every band starts a drag-and-drop instead; the grip offset is kept so
    // MoveControl can place the key's corner the same distance from the drop point.
    if (!ResizeEdges.Any()) {
        DragGrip = {x, y};
        state_.BeginDrag();
        platform_.BeginDrag(ctlcmdkeys[key]);
    }
}

void frmDesigner::ctlcmdkeys_MouseMove(KeyIndex index, int button, int /*shift*/, float x, float y) {
    if (!KeyCatalogue::IsValid(index)) return;
    // Set by the release handlers while they run, so moves raised during a release are ignored.
    if (MouseUpGuard) return;
    if (RubberBand.active) {
        DragRubberBand(x + ctlcmdkeys[index].Left(), y + ctlcmdkeys[index].Top(), false);
        return;
    }
    // The pointer shape is refreshed on every move, pressed or not, so it shows what a press would
    // do.
    UpdateKeyPointer(index, x, y);
    // Only the key that took the press is handled, and only while the left button is held; with no
    // resize edge, ResizeCapturedKey returns without changing the key.
    if (button != MouseButton::Left || CapturedKey != index) return;
    state_.NoteGeometryChanged();
    ResizeCapturedKey(index, x, y);
    RecordKeyDesign(index);
}

void frmDesigner::UpdateKeyPointer(KeyIndex key, float x, float y) {
    const Bands b = BandsAt(ctlcmdkeys[key], x, y);
    MousePointer pointer = MousePointer::Arrow;
    // Opposite corners share a diagonal shape: top-left and bottom-right both give NW-SE.
    if ((b.top && b.left) || (b.bottom && b.right)) {
        pointer = MousePointer::SizeNWSE;
    } else if ((b.top && b.right) || (b.bottom && b.left)) {
        pointer = MousePointer::SizeNESW;
    } else if (b.top || b.bottom) {
        pointer = MousePointer::SizeNS;
    } else if (b.left || b.right) {
        pointer = MousePointer::SizeWE;
    }
    ctlcmdkeys[key].SetPointer(pointer);
}

void frmDesigner::ResizeCapturedKey(KeyIndex key, float x, float y) {
    LayoutKey& k = ctlcmdkeys[key];
    const GroupSelection& sel = selection_;
    // Only a key coloured as template while a group mode is on drags the selected group along.
    const bool isTemplate = (sel.SelectKeysMode || sel.SelectAllMode) && k.BackColor() == Colors::Template;
    const float oldWidth = k.Width(), oldHeight = k.Height();
    int verticalEdge = EdgeNone, horizontalEdge = EdgeNone;

    const double minH = GetKeyMinHeight(key);
    if (ResizeEdges.Top) {
        double d = y;
        // For the top edge y is how far the pointer sits below the key's top, so the top moves by
        // y and the height shrinks by y; with height 500, smallest height 300 and y = 250, d
        // becomes 200 and the key ends 300 high.
        if (d > 0 && k.Height() - d < minH) d = k.Height() - minH;
        // The top stops at the surface's edge: with Top 50 and d = -80, d becomes -50.
        if (k.Top() + d < 0) d = -k.Top();
        k.Move(k.Left(), k.Top() + d, k.Width(), k.Height() - d);
        verticalEdge = EdgeTop;
    } else if (ResizeEdges.Bottom) {
        double h = y;
        // For the bottom edge y, measured from the key's top, is the new height itself, kept
        // between the smallest height and the surface's bottom.
        if (h < minH) h = minH;
        if (k.Top() + h > Frame.Height()) h = Frame.Height() - k.Top();
        k.SetHeight(h);
        verticalEdge = EdgeBottom;
    }
    const double minW = GetKeyMinWidth(key);
    if (ResizeEdges.Left) {
        double d = x;
        // Same rule as the top edge, along x.
        if (d > 0 && k.Width() - d < minW) d = k.Width() - minW;
        if (k.Left() + d < 0) d = -k.Left();
        k.Move(k.Left() + d, k.Top(), k.Width() - d, k.Height());
        horizontalEdge = EdgeLeft;
    } else if (ResizeEdges.Right) {
        double w = x;
        if (w < minW) w = minW;
        if (k.Left() + w > Frame.Width()) w = Frame.Width() - k.Left();
        k.SetWidth(w);
        horizontalEdge = EdgeRight;
    }
    // A press with no resize edge leaves the document unmarked and the stacking order as it was.
    if (!ResizeEdges.Any()) return;
    doc_.Changed = true;
    // Followers change only when the template's size really changed, measured against its size
    // before this step.
    if (isTemplate && (k.Width() != oldWidth || k.Height() != oldHeight)) {
        FollowTemplateResize(key, oldWidth, oldHeight, verticalEdge, horizontalEdge);
    }
    k.ZOrder();
}

void frmDesigner::ctlcmdkeys_MouseUp(KeyIndex index, int button, int /*shift*/, float x, float y) {
    // Held for the whole release so that moves raised meanwhile are ignored by the move handlers.
    MouseUpGuard = true;
    if (EditingGuard() == EditVerdict::Allow) {
        if (RubberBand.active) EndRubberBand(button, x + ctlcmdkeys[index].Left(), y + ctlcmdkeys[index].Top(), true);
        if (CapturedKey == index) {
            state_.NoteGeometryChanged();
            ConfigureControlClear();
            // While a drag-and-drop is under way the drop handlers settle the change instead.
            if (!state_.DragInProgress()) SettleChange();
        }
    }
    MouseUpGuard = false;
}

// --- drops -------------------------------------------------------------------------

void frmDesigner::ctlcmdkeys_DragDrop(KeyIndex index, KeyIndex source, float x, float y) {
    // The drag ends first, so a rejected drop still clears the drag state.
    state_.EndDrag();
    if (!KeyCatalogue::IsValid(index) || !KeyCatalogue::IsValid(source)) return;
    if (EditingGuard() != EditVerdict::Allow) return;
    state_.NoteGeometryChanged();
    // Drop coordinates are relative to the key dropped on; its Left and Top make them surface
    // coordinates, where Frame_DragDrop passes 0 because its coordinates already are.
    MoveControl(source, x, y, ctlcmdkeys[index].Left(), ctlcmdkeys[index].Top());
    RecordKeyDesign(source);
    ctlcmdkeys[source].ZOrder();
    ConfigureControlClear();
    SettleChange();
}

void frmDesigner::Frame_DragDrop(KeyIndex source, float x, float y) {
    state_.EndDrag();
    if (!KeyCatalogue::IsValid(source)) return;
    if (EditingGuard() != EditVerdict::Allow) return;
    MoveControl(source, x, y, 0, 0);
    RecordKeyDesign(source);
    ctlcmdkeys[source].ZOrder();
    state_.NoteGeometryChanged();
    ConfigureControlClear();
    SettleChange();
}

void frmDesigner::MoveControl(KeyIndex cfgCtrl, float x, float y, float cx, float cy) {
    LayoutDocument& doc = doc_;
    const GroupSelection& sel = selection_;
    LayoutKey& c = ctlcmdkeys[cfgCtrl];
    doc.Changed = true;
    const bool isTemplate = (sel.SelectKeysMode || sel.SelectAllMode) && c.BackColor() == Colors::Template;
    const float oldLeft = c.Left(), oldTop = c.Top();
    // The key's corner lands the grip offset away from the drop point: a drop at 300 with a grip
    // of 40 puts its left edge at 260.
    c.Move(static_cast<double>(x) - DragGrip.x + cx, static_cast<double>(y) - DragGrip.y + cy, c.Width(), c.Height());
    // One spacing of margin from the surface's edges.
    if (c.Left() < doc.SpaceX) c.SetLeft(doc.SpaceX);
    if (c.Top() < doc.SpaceY) c.SetTop(doc.SpaceY);
    // The far-edge checks run last, so for a key too wide or too high to fit between both margins
    // they win and the near margin is not kept.
    if (c.Left() + c.Width() + doc.SpaceX > Frame.Width()) c.SetLeft(Frame.Width() - c.Width() - doc.SpaceX);
    if (c.Top() + c.Height() + doc.SpaceY > Frame.Height()) c.SetTop(Frame.Height() - c.Height() - doc.SpaceY);
    c.ZOrder();
    MoveSpace(doc, spacing_, {Frame.Width(), Frame.Height()}, cfgCtrl, state_.AddingKey());
    // Followers are moved by the template's final offset from its position before the drop.
    if (isTemplate) FollowTemplateMove(cfgCtrl, oldLeft, oldTop);
    c.ZOrder();
}

// --- group followers -------------------------------------------------------------------

void frmDesigner::FollowTemplateMove(KeyIndex t, float oldLeft, float oldTop) {
    const GroupSelection& sel = selection_;
    LayoutKey& tk = ctlcmdkeys[t];
    // Without a group of two or more, or when the key is no longer the template, only the stacking
    // order changes.
    if (sel.SelectedKeys.size() < 2 || tk.BackColor() != Colors::Template) {
        tk.ZOrder();
        return;
    }
    double dx = tk.Left() - oldLeft;
    double dy = tk.Top() - oldTop;
    double d = dx, e = dy;
    bool limited = false;
    const double fw = Frame.Width(), fh = Frame.Height();
    for (KeyIndex f : sel.SelectedKeys) {
        if (f == t) continue;
        const LayoutKey& fk = ctlcmdkeys[f];
        // Each follower that would leave the surface shrinks the shared offset: a follower at Left
        // 30 with d = -50 would sit at -20, so d becomes -30.
        const double x = fk.Left() + d;
        if (x < 0) {
            d -= x;
            limited = true;
        } else if (x + fk.Width() > fw) {
            d += fw - x - fk.Width();
            limited = true;
        }
        const double y = fk.Top() + e;
        if (y < 0) {
            e -= y;
            limited = true;
        } else if (y + fk.Height() > fh) {
            e += fh - y - fk.Height();
            limited = true;
        }
    }
    if (limited) {
        doc_.Changed = true;
        // The template is pulled back by the same amount, so it also moves by the limited offset;
        // moved by -50 and limited to -30, it shifts 20 back.
        tk.Move(tk.Left() + d - dx, tk.Top() + e - dy, tk.Width(), tk.Height());
        RecordKeyDesign(t);
        dx = d;
        dy = e;
    }
    // Every other selected key then moves by the one offset, keeping the group's shape.
    for (KeyIndex f : sel.SelectedKeys) {
        if (f == t) continue;
        LayoutKey& fk = ctlcmdkeys[f];
        fk.Move(fk.Left() + dx, fk.Top() + dy, fk.Width(), fk.Height());
        RecordKeyDesign(f);
        fk.ZOrder();
    }
    tk.ZOrder();
}

void frmDesigner::FollowTemplateResize(KeyIndex t, float oldWidth, float oldHeight, int verticalEdge,
                                       int horizontalEdge) {
    const GroupSelection& sel = selection_;
    LayoutKey& tk = ctlcmdkeys[t];
    if (sel.SelectedKeys.size() < 2 || tk.BackColor() != Colors::Template) return;
    // The template's change in size, applied as the same change to each follower along the dragged
    // axes only.
    const double dW = tk.Width() - oldWidth;
    const double dH = tk.Height() - oldHeight;
    const double fw = Frame.Width(), fh = Frame.Height();
    // One axis of one follower: the same edge moves by the same amount,
    // within the surface and never below the smallest size.
    auto follow = [](double& pos, double& size, double delta, double minimum, double limit, bool farEdge) {
        // Too small: the size stops at the minimum and, for a near edge, the position keeps the
        // far edge where it was.
        if (size + delta < minimum) {
            if (!farEdge) pos = pos + size - minimum;
            size = minimum;
            return;
        }
        // Far edge (right or bottom): the position stays and the size grows by delta, capped at
        // the surface's limit.
        if (farEdge) {
            size = pos + size + delta > limit ? limit - pos : size + delta;
        } else if (pos - delta < 0) {
            size = size + pos;
            pos = 0;
        } else {
            size = size + delta;
            pos = pos - delta;
        }
    };
    for (KeyIndex f : sel.SelectedKeys) {
        LayoutKey& fk = ctlcmdkeys[f];
        // The template itself is already resized and is only recorded and restacked.
        if (f != t) {
            tk.ZOrder();
            double left = fk.Left(), top = fk.Top(), width = fk.Width(), height = fk.Height();
            if (horizontalEdge == EdgeRight || horizontalEdge == EdgeLeft) {
                // Each follower is held to its own smallest width, not the template's.
                follow(left, width, dW, GetKeyMinWidth(f), fw, horizontalEdge == EdgeRight);
            }
            if (verticalEdge == EdgeBottom || verticalEdge == EdgeTop) {
                follow(top, height, dH, GetKeyMinHeight(f), fh, verticalEdge == EdgeBottom);
            }
            fk.Move(left, top, width, height);
        }
        RecordKeyDesign(f);
        fk.ZOrder();
    }
}

}  // namespace tpb
