// Choosing the keys of the layout with their check boxes: placing a newly
// checked key, removing an unchecked one, the tab order, and the reset of
// all keys that New and Open use.
#include <algorithm>

#include "app/frmSelectKeys.h"
#include "designer/frmDesigner.h"
#include "editing/Selection.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "platform/ScopedFlag.h"

namespace tpb {

namespace {
// A newly placed key before it takes its neighbour's size; a reset key; the
// reset Buffer display box.
constexpr float NewKeySize = 600;
constexpr float ResetKeyWidth = 900, ResetKeyHeight = 420;
constexpr float ResetBoxWidth = 3270, ResetBoxHeight = 680;
}  // namespace

void frmSelectKeys::AddToTabOrder(KeyIndex key) {
    LayoutDocument& doc = doc_;
    doc.keys[key].SetTabIndex(doc.TabCounter);
    doc.keys[key].SetTabStop(true);
    ++doc.TabCounter;
}

KeyIndex frmSelectKeys::VisibleKeyWithTabIndex(int tabIndex) const {
    const LayoutDocument& doc = doc_;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (doc.keys[k].Visible() && doc.keys[k].TabIndex() == tabIndex) return k;
    }
    return -1;
}

void frmSelectKeys::RemoveFromTabOrder(KeyIndex key) {
    LayoutDocument& doc = doc_;
    LayoutKey& k = doc.keys[key];
    k.SetTabStop(false);
    for (int t = k.TabIndex() + 1; t <= doc.TabCounter - 1; ++t) {
        const KeyIndex other = VisibleKeyWithTabIndex(t);
        if (other != -1) doc.keys[other].SetTabIndex(t - 1);
    }
    --doc.TabCounter;
}

void frmSelectKeys::chkKey_Click(KeyIndex index) {
    LayoutDocument& doc = doc_;
    frmDesigner& designer = designer_;
    if (!KeyCatalogue::HasCheckBox(index)) return;
    if (doc.LoadingLayout || designer.State().SizingInProgress() || designer.State().ModeChangeInProgress() ||
        doc.KeyClickGuard || designer.State().RestoringResizeCopy()) {
        return;
    }
    CheckBox& box = chkKey[index];
    if (doc.DisplayMode != 0) {
        // The key set cannot change while a preview is shown.
        {
            KeyClickGuardScope guard(doc);
            box.SetValue(box.Checked() ? 0 : 1);
        }
        platform_.Beep();
        return;
    }
    designer.State().NoteGeometryChanged();
    doc.Changed = true;
    {
        // Alignment leaves the key alone until it stands where it goes.
        const StateGuard adding = designer.State().AddingKeyScope();
        platform_.DoEvents();
        designer.FocusIfVisible();
        if (box.Checked()) {
            // One level cannot take an added key back; a history can.
            if (designer.History().SingleLevel()) {
                designer.ClearHistory();
            } else {
                designer.TakeSnapshot(EditChange::AddKey);
            }
            PlaceNewKey(index);
        } else {
            RemoveKey(index);
        }
        designer.FocusIfVisible();
        if (doc.keys[index].Visible()) doc.keys[index].SetFocus();
    }
    platform_.DoEvents();
    designer.RecordKeyDesign(index);
}

void frmSelectKeys::PlaceNewKey(KeyIndex index) {
    LayoutDocument& doc = doc_;
    frmDesigner& designer = designer_;
    GroupSelection& sel = selection_;
    const KeyIndex r = doc.ReferenceKey;
    LayoutKey& k = doc.keys[index];
    const double sx = doc.SpaceX, sy = doc.SpaceY;
    const double fw = designer.Frame.Width(), fh = designer.Frame.Height();

    if (r != index) k.Move(sx, sy, NewKeySize, NewKeySize);
    // Select All takes every key of the layout.
    if (sel.SelectAllMode) {
        k.SetBackColor(Colors::Template);
        sel.SelectedKeys.push_back(index);
    }
    AddToTabOrder(index);
    platform_.DoEvents();
    // Next to the reference key, or the template's size.
    if (sel.SelectedKeys.empty() || !sel.SelectKeysMode || k.Visible()) {
        if (r != -1) {
            const LayoutKey& ref = doc.keys[r];
            k.Move(k.Left(), ref.Top(), ref.Width(), ref.Height());
            if (ref.Visible()) {
                if (fw - 2 * sx > ref.Left() + ref.Width() + k.Width()) {
                    k.SetLeft(ref.Left() + ref.Width() + sx);
                } else {
                    k.SetTop(ref.Top() + ref.Height() + sy);
                }
            } else {
                k.Move(ref.Left(), ref.Top(), k.Width(), k.Height());
            }
        }
    } else {
        const LayoutKey& tmpl = doc.keys[sel.TemplateKey()];
        k.Move(k.Left(), k.Top(), tmpl.Width(), tmpl.Height());
    }
    // Never smaller than its face needs.
    if (designer.GetKeyMinHeight(index) > k.Height()) k.SetHeight(designer.GetKeyMinHeight(index));
    if (designer.GetKeyMinWidth(index) > k.Width()) k.SetWidth(designer.GetKeyMinWidth(index));
    k.SetVisible(true);
    k.ZOrder();
    // The Buffer display box goes beside the Buffer key.
    if (index == BufferKey) {
        LayoutKey& box = doc.keys[BufferBoxKey];
        if (k.Left() + k.Width() + box.Width() > fw - 2 * sx) {
            const double top = r == -1 ? sy : k.Top() + doc.keys[r].Height() + sy;
            k.Move(sx, top, k.Width(), k.Height());
        }
        box.Move(k.Left() + k.Width() + sx, k.Top(), box.Width(), box.Height());
        if (box.Width() + box.Left() > fw - 2 * sx) box.SetLeft(sx);
        box.SetBackColor(Colors::BufferBox);
        // A layout file may have shown the box without the Buffer key: it
        // is in the tab order already.
        if (!box.Visible()) AddToTabOrder(BufferBoxKey);
        box.SetVisible(true);
        designer.RecordKeyDesign(BufferBoxKey);
        box.ZOrder();
    }
    // A key that would end below the surface starts again at the top left.
    if (k.Top() + k.Height() > fh - 2 * sy) k.Move(sx, sy, k.Width(), k.Height());
    doc.ReferenceKey = index;
}

void frmSelectKeys::RemoveKey(KeyIndex index) {
    LayoutDocument& doc = doc_;
    frmDesigner& designer = designer_;
    GroupSelection& sel = selection_;
    LayoutKey& k = doc.keys[index];
    auto unselect = [&] {
        sel.SelectedKeys.erase(std::remove(sel.SelectedKeys.begin(), sel.SelectedKeys.end(), index),
                               sel.SelectedKeys.end());
    };
    // The key takes its selection marks with it.
    if (sel.SelectKeysMode && !sel.SelectAllMode) {
        const Color mark = k.BackColor();
        if (mark == Colors::Selected) {
            k.SetBackColor(PlainColor(index));
            unselect();
        } else if (mark == Colors::Critical) {
            k.SetBackColor(PlainColor(index));
        } else if (mark == Colors::Template) {
            k.SetBackColor(PlainColor(index));
            unselect();
            if (sel.SelectedKeys.empty()) {
                Selection.SetValue(0);
            } else {
                doc.keys[sel.TemplateKey()].SetBackColor(Colors::Template);
            }
        }
    }
    if (sel.SelectedKeys.empty() && sel.SelectAllMode) SelectionAll.SetValue(0);
    // Unchecking a key can be undone.
    doc.ReferenceKey = index;
    designer.TakeSnapshot(EditChange::RemoveKey);
    RemoveFromTabOrder(index);
    k.SetVisible(false);
    // The box goes with the Buffer key; a layout file may have hidden it
    // already.
    if (index == BufferKey && doc.keys[BufferBoxKey].Visible()) {
        RemoveFromTabOrder(BufferBoxKey);
        doc.keys[BufferBoxKey].SetVisible(false);
    }
}

void frmSelectKeys::ResetKeys(bool withWindow) {
    LayoutDocument& doc = doc_;
    frmDesigner& designer = designer_;
    Platform& platform = platform_;
    // Back to design mode.
    designer.Frame.SetVisible(false);
    designer.Me.SetCaption(designer.DesignCaption());
    doc.DisplayMode = 0;
    SelectDesignModeOption();
    // For New: the window as it was at start-up.
    if (withWindow) {
        const ScreenMetrics screen = platform.Screen();
        const double width = doc.StartWindowSize.width, height = doc.StartWindowSize.height;
        double top = Me.Top() + Me.Height();
        if (top + height > screen.height) top = 0;
        designer.Me.MoveWindow((screen.width - width) / 2, top, width, height);
        doc.DesignSize = doc.StartWindowSize;
    }
    // No selection.
    designer.ClearSelect();
    {
        KeyClickGuardScope guard(doc);
        Selection.SetValue(0);
        SelectionAll.SetValue(0);
    }
    doc.ReferenceKey = -1;
    {
        // The boxes' clicks do nothing while every key goes off, at 900 x
        // Where it stands.
        const ScopedFlag loading(doc.LoadingLayout);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            chkKey[k].SetValue(0);
            LayoutKey& key = doc.keys[k];
            key.SetVisible(false);
            key.SetTabStop(false);
            if (KeyCatalogue::IsLetter(k)) {
                FontSpec font = key.Font();
                font.name = doc.KeyFont.name;
                font.italic = doc.KeyFont.italic;
                font.bold = doc.KeyFont.bold;
                font.size = key.Caption().empty() ? 8.0f : static_cast<float>(doc.KeyFont.size);
                key.SetFont(font);
            }
            key.Move(key.Left(), key.Top(), ResetKeyWidth, ResetKeyHeight);
        }
        // The key caps that Tapboard may use.
        if (doc.AllowLargeKeyCaps && doc.KeyCapSize != 1) {
            doc.KeyCapSize = 1;
            SetFaces();
        } else if (!doc.AllowLargeKeyCaps && doc.KeyCapSize != 2) {
            doc.KeyCapSize = 2;
            SetFaces();
        }
        LayoutKey& box = doc.keys[BufferBoxKey];
        box.SetVisible(false);
        box.SetTabStop(false);
        box.Move(box.Left(), box.Top(), ResetBoxWidth, ResetBoxHeight);
    }
    // Nothing set, nothing changed.
    doc.Changed = false;
    doc.TabCounter = 0;
    doc.FileName = "";
    doc.MinimumKeyboardSize = SizePreset{};
    doc.SwitchSize = SizePreset{};
    doc.DefaultKeyboardSize = SizePreset{};
    designer.UpdateMinWindowSize();
    RefreshCaption();
    designer.Frame.SetVisible(true);
    designer.FocusIfVisible();
    designer.RecordAllKeysDesign();
    designer.State().ClearGeometryChanged();
}

}  // namespace tpb
