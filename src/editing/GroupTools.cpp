#include "editing/GroupTools.h"

#include <algorithm>

namespace tpb {

namespace {

// A key's position and size along the axis a tool works on: Left and Width
// across a row, Top and Height down a column.
float PosOf(const LayoutKey& key, bool isrow) { return isrow ? key.Left() : key.Top(); }
float SizeOf(const LayoutKey& key, bool isrow) { return isrow ? key.Width() : key.Height(); }
void SetPos(LayoutKey& key, bool isrow, double value) {
    if (isrow) {
        key.SetLeft(value);
    } else {
        key.SetTop(value);
    }
}
void SetSize(LayoutKey& key, bool isrow, double value) {
    if (isrow) {
        key.SetWidth(value);
    } else {
        key.SetHeight(value);
    }
}

// SpaceRow and FillRow refuse Select All and an empty selection themselves,
// for callers other than the buttons.
bool RefuseSelection(const GroupToolContext& context) {
    if (context.selection.SelectAllMode || context.selection.SelectedKeys.empty()) {
        if (context.beep) context.beep();
        return true;
    }
    return false;
}

}  // namespace

void InsertByPosition(PositionPairs& list, KeyIndex index, float value) {
    auto at = std::find_if(list.begin(), list.end(), [value](const auto& entry) { return entry.second > value; });
    list.insert(at, {index, value});
}

bool HasToolGroup(const GroupSelection& selection) {
    return selection.SelectKeysMode && !selection.SelectAllMode && selection.SelectedKeys.size() >= 2;
}

void AlignEdges(LayoutDocument& doc, const GroupSelection& selection, int edge, bool toFront) {
    const KeyIndex t = selection.TemplateKey();
    if (t < 0) return;
    const LayoutKey& tk = doc.keys[t];
    const double x = edge == Edge::Right ? double(tk.Left()) + tk.Width() : tk.Left();
    const double y = edge == Edge::Bottom ? double(tk.Top()) + tk.Height() : tk.Top();
    for (KeyIndex k : selection.SelectedKeys) {
        if (k == t) continue;
        LayoutKey& key = doc.keys[k];
        switch (edge) {
            case Edge::Left: key.SetLeft(x); break;
            case Edge::Right: key.SetLeft(x - key.Width()); break;
            case Edge::Top: key.SetTop(y); break;
            case Edge::Bottom: key.SetTop(y - key.Height()); break;
            default: return;
        }
        doc.RecordKeyDesign(k);
        if (toFront) key.ZOrder();
    }
}

void AdjustSize(LayoutDocument& doc, const GroupSelection& selection, int index) {
    const KeyIndex t = selection.TemplateKey();
    if (t < 0) return;
    const float h = doc.keys[t].Height();
    const float w = doc.keys[t].Width();
    for (KeyIndex k : selection.SelectedKeys) {
        if (k == t) continue;
        LayoutKey& key = doc.keys[k];
        if (index == 0 || index == 2) key.SetHeight(h);
        if (index == 1 || index == 2) key.SetWidth(w);
        doc.RecordKeyDesign(k);
        key.ZOrder();
    }
}

namespace {

// Keeps a packed key G inside the surface: never closer than G to the low
// edge, and ending G inside the far edge when it would cross it.
float ClampToSurface(float p, float size, float gap, float extent) {
    if (p < gap) return gap;
    if (double(p) + size > extent) return static_cast<float>(double(extent) - size - gap);
    return p;
}

// Places the keys of one side of the template, nearest first.
void PackSide(GroupToolContext& context, bool isrow, bool before) {
    LayoutDocument& doc = context.doc;
    const KeyIndex t = context.selection.TemplateKey();
    if (t < 0) return;
    const float gap = isrow ? doc.SpaceX : doc.SpaceY;
    const float extent = isrow ? doc.surface.Width() : doc.surface.Height();
    const float tp = PosOf(doc.keys[t], isrow);
    PositionPairs& list = context.positionList;
    list.clear();
    for (KeyIndex k : context.selection.SelectedKeys) {
        if (k == t) continue;
        const float p = PosOf(doc.keys[k], isrow);
        if (before && tp > p) InsertByPosition(list, k, static_cast<float>(double(tp) - p));
        if (!before && p >= tp) InsertByPosition(list, k, static_cast<float>(double(p) - tp));
    }
    // The running coordinate: the far side of the previous key for keys
    // after the template, the near side for keys before it.
    float c = tp;
    float previousSize = SizeOf(doc.keys[t], isrow);
    for (const auto& [k, distance] : list) {
        LayoutKey& key = doc.keys[k];
        const float size = SizeOf(key, isrow);
        c = before ? static_cast<float>(double(c) - gap - size) : static_cast<float>(double(c) + gap + previousSize);
        c = ClampToSurface(c, size, gap, extent);
        SetPos(key, isrow, c);
        doc.RecordKeyDesign(k);
        if (!isrow) key.ZOrder();
        previousSize = size;
    }
}

}  // namespace

void SpaceRow(GroupToolContext& context, bool isrow) {
    if (RefuseSelection(context)) return;
    PackSide(context, isrow, true);
    PackSide(context, isrow, false);
}

namespace {

struct Extent {
    double lo = 0, hi = 0, sum = 0;
};

// The span the selected keys cover along the axis and the sum of their
// sizes; fills the position list in order along the axis.
Extent MeasureSelection(GroupToolContext& context, bool isrow, KeyIndex t) {
    LayoutDocument& doc = context.doc;
    const LayoutKey& tk = doc.keys[t];
    float lo = PosOf(tk, isrow);
    float hi = static_cast<float>(double(PosOf(tk, isrow)) + SizeOf(tk, isrow));
    double sum = 0;
    context.positionList.clear();
    for (KeyIndex k : context.selection.SelectedKeys) {
        const LayoutKey& key = doc.keys[k];
        const float p = PosOf(key, isrow);
        const double end = double(p) + SizeOf(key, isrow);
        if (p < lo) lo = p;
        if (end > hi) hi = static_cast<float>(end);
        sum += SizeOf(key, isrow);
        InsertByPosition(context.positionList, k, p);
    }
    return {lo, hi, sum};
}

}  // namespace

void FillRow(GroupToolContext& context, bool isrow, int method) {
    if (RefuseSelection(context)) return;
    const KeyIndex t = context.selection.TemplateKey();
    if (t < 0) return;
    LayoutDocument& doc = context.doc;
    const std::int16_t gap = isrow ? doc.SpaceX : doc.SpaceY;
    const Extent e = MeasureSelection(context, isrow, t);
    const auto n = static_cast<std::int16_t>(context.positionList.size());
    const double span = e.hi - e.lo;
    const auto gaps = static_cast<std::int16_t>((n - 1) * gap);
    float m = 0;
    if (method == 0) {
        m = static_cast<float>((span - gaps) / n);
        const std::int32_t globalMin = isrow ? context.minKeyWidth : context.minKeyHeight;
        if (m < globalMin) m = static_cast<float>(globalMin);
    } else if (method == 1) {
        m = static_cast<float>((span - e.sum - gaps) / n);
    } else {
        m = static_cast<float>((span - e.sum - gaps) / e.sum);
    }
    const double r = 1.0 + m;
    const auto& ownMin = isrow ? context.keyMinWidth : context.keyMinHeight;
    double c = e.lo;
    for (const auto& [k, position] : context.positionList) {
        LayoutKey& key = doc.keys[k];
        if (method == 0) {
            SetSize(key, isrow, m);
        } else {
            const float v = static_cast<float>(method == 1 ? double(SizeOf(key, isrow)) + m : SizeOf(key, isrow) * r);
            const std::int32_t own = ownMin ? ownMin(k) : 0;
            SetSize(key, isrow, own > v ? own : v);
        }
        SetPos(key, isrow, c);
        c = c + gap + SizeOf(key, isrow);
    }
    doc.RecordAllKeysDesign();
}

}  // namespace tpb
