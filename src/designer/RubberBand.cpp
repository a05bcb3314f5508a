// The selection rectangle: a drag with the right mouse button adds every
// unselected key it overlaps to the group selection and picks a template.
#include <algorithm>
#include <cmath>

#include "designer/frmDesigner.h"
#include "platform/Numbers.h"
#include "platform/ScopedFlag.h"

namespace tpb {

namespace {

bool IsUnselected(const LayoutKey& k) { return k.Visible() && IsUnselectedMark(k.BackColor()); }

// Strict overlap: a key that only touches the band's edge is outside it.
bool Overlaps(const LayoutKey& k, const BandRect& band) {
    return k.Left() < band.right && k.Top() < band.bottom && band.left < k.Left() + k.Width() &&
           band.top < k.Top() + k.Height();
}

}  // namespace

BandRect frmDesigner::BandTo(float px, float py) const {
    return {std::min(RubberBand.anchorX, px), std::min(RubberBand.anchorY, py), std::max(RubberBand.anchorX, px),
            std::max(RubberBand.anchorY, py)};
}

bool frmDesigner::BandPassesThreshold(float px, float py) const {
    const double nearX = static_cast<double>(spacing_.NearFactor) * doc_.SpaceX;
    const double nearY = static_cast<double>(spacing_.NearFactor) * doc_.SpaceY;
    return std::fabs(px - RubberBand.anchorX) >= nearX || std::fabs(py - RubberBand.anchorY) >= nearY;
}

// Select Keys mode on, as if the user had checked "Select Keys".
void frmDesigner::StartSelectKeysMode() {
    CheckBox& toggle = selectPage_.Selection;
    if (!toggle.Checked()) {
        toggle.SetValue(1);  // runs its click
    } else if (toggle.Click) {
        toggle.Click();
    }
}

void frmDesigner::BeginRubberBand(float x, float y) {
    RubberBand = {true, x, y};
    SelectBox.ZOrder();
    SelectBox.Move(x, y, SelectBox.Width(), SelectBox.Height());
}

void frmDesigner::DragRubberBand(float px, float py, bool fromSurface) {
    const double w = std::fabs(px - RubberBand.anchorX), h = std::fabs(py - RubberBand.anchorY);
    if (w == SelectBox.Width() && h == SelectBox.Height()) return;
    // Followed by the surface, the box never vanishes entirely.
    const double minimum = fromSurface ? 1 : 0;
    SelectBox.Move(std::min(px, RubberBand.anchorX), std::min(py, RubberBand.anchorY), std::max(w, minimum),
                   std::max(h, minimum));
    SelectBox.ZOrder();
    SelectBox.SetVisible(true);
}

void frmDesigner::EndRubberBand(int button, float px, float py, bool onKey) {
    SelectBox.SetVisible(false);
    if (button == MouseButton::Right && BandPassesThreshold(px, py)) {
        if (onKey && !selection_.SelectKeysMode) StartSelectKeysMode();
        ApplyRubberBand(px, py);
    }
    RubberBand.active = false;
}

void frmDesigner::Frame_MouseDown(int button, int /*shift*/, float x, float y) {
    if (button != MouseButton::Right) return;
    if (EditingGuard() != EditVerdict::Allow || RubberBand.active) return;
    // From the empty surface the mode starts at once, even if the drag
    // then selects nothing.
    if (!selection_.SelectKeysMode) StartSelectKeysMode();
    BeginRubberBand(x, y);
}

void frmDesigner::Frame_MouseMove(int /*button*/, int /*shift*/, float x, float y) {
    if (MouseUpGuard || !RubberBand.active) return;
    DragRubberBand(x, y, true);
}

void frmDesigner::Frame_MouseUp(int button, int /*shift*/, float x, float y) {
    const ScopedFlag releasing(MouseUpGuard);
    if (EditingGuard() != EditVerdict::Allow) return;
    if (RubberBand.active) EndRubberBand(button, x, y, false);
}

void frmDesigner::ApplyRubberBand(float px, float py) {
    GroupSelection& sel = selection_;
    const BandRect band = BandTo(px, py);
    const float qx = sel.TemplateLast ? px : RubberBand.anchorX;
    const float qy = sel.TemplateLast ? py : RubberBand.anchorY;
    KeyIndex candidate = PickBandTemplate(qx, qy);
    if (candidate == -1) candidate = NearestTouchedKey(qx, qy, band);
    if (candidate == -1) return;
    if (sel.TemplateLast) {
        ctlcmdkeys[candidate].SetBackColor(Colors::Template);
        if (!sel.SelectedKeys.empty()) ctlcmdkeys[sel.SelectedKeys.back()].SetBackColor(Colors::Selected);
    } else {
        if (sel.SelectedKeys.empty()) {
            ctlcmdkeys[candidate].SetBackColor(Colors::Template);
            sel.SelectedKeys.push_back(candidate);
        }
        // Otherwise it is one of the keys below, and the first key stays
        // the template.
        candidate = -1;
    }
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (k == candidate || !IsUnselected(ctlcmdkeys[k]) || !Overlaps(ctlcmdkeys[k], band)) continue;
        ctlcmdkeys[k].SetBackColor(Colors::Selected);
        sel.SelectedKeys.push_back(k);
    }
    if (candidate != -1) sel.SelectedKeys.push_back(candidate);
    platform_.DoEvents();
    if (sel.TemplateKey() != -1) ctlcmdkeys[sel.TemplateKey()].SetFocus();
}

KeyIndex frmDesigner::PickBandTemplate(float qx, float qy) {
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = ctlcmdkeys[k];
        if (!IsUnselected(key)) continue;
        if (key.Top() < qy && qy < key.Top() + key.Height() && key.Left() < qx && qx < key.Left() + key.Width()) {
            return k;
        }
    }
    const float a = std::min(RubberBand.anchorY, qy), b = std::max(RubberBand.anchorY, qy);
    const float c = std::min(RubberBand.anchorX, qx), d = std::max(RubberBand.anchorX, qx);
    double fV = 1e9, fH = 1e9;
    int nV = 0, nH = 0;
    KeyIndex vertical = -1, horizontal = -1;
    // Equal distances replace the earlier choice: among keys equally near,
    // the later slot wins.
    auto closer = [](double& best, double distance) {
        if (best < distance) return false;
        best = distance;
        return true;
    };
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = ctlcmdkeys[k];
        if (!IsUnselected(key)) continue;
        if (!(b >= key.Top() && key.Top() + key.Height() >= a && c >= key.Left() && key.Left() + key.Width() >= d)) {
            continue;
        }
        if (closer(fV, std::fabs(qy - key.Top()))) vertical = k, ++nV;
        if (closer(fV, std::fabs(qy - (key.Top() + key.Height())))) vertical = k, ++nV;
        if (closer(fH, std::fabs(qx - key.Left()))) horizontal = k, ++nH;
        if (closer(fH, std::fabs(qx - (key.Left() + key.Width())))) horizontal = k, ++nH;
    }
    if (vertical == -1 && horizontal == -1) return -1;
    return nH >= nV ? vertical : horizontal;
}

KeyIndex frmDesigner::NearestTouchedKey(float qx, float qy, const BandRect& band) {
    PositionList.clear();
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = ctlcmdkeys[k];
        if (!IsUnselected(key) || !Overlaps(key, band)) continue;
        // The distance from Q to the nearest line through one of the edges.
        const float distance = std::min({32767.0f, std::fabs(qy - key.Top()), std::fabs(key.Top() + key.Height() - qy),
                                         std::fabs(qx - key.Left()), std::fabs(key.Left() + key.Width() - qx)});
        InsertByPosition(k, distance);
    }
    return PositionList.empty() ? -1 : PositionList.front().first;
}

}  // namespace tpb
