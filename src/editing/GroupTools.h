// The group tools of "Select and Modify Keys": Align Edges, Adjust Size,
// Compress Spacing and Expand Keys. They make the selected keys match the
// template key, pack them tightly or stretch them over the span they cover.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "editing/Selection.h"
#include "model/LayoutDocument.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Container.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"

namespace tpb {

// The edge an alignment button lines up, numbered as the buttons.
namespace Edge {
constexpr int Left = 0, Right = 1, Top = 2, Bottom = 3;
}

// Pairs of (key, position) in ascending position; equal positions stay in
// the order they were inserted.
using PositionPairs = std::vector<std::pair<KeyIndex, float>>;

// Inserts before the first pair whose position is strictly greater.
void InsertByPosition(PositionPairs& list, KeyIndex index, float value);

// The controls of the group tools on the "Select and Modify Keys" page.
struct GroupToolsPage {
    Label lblAlignEdges;
    std::array<CommandButton, 4> Align;  // Left, Right, Top, Bottom
    Label lblAdjustSize;
    std::array<CommandButton, 3> Adjust;  // Height, Width, Both
    Label lblCompressSpace;
    std::array<CommandButton, 4> SpaceAlign;  // column left/right, row top/bottom
    Container fraExpand;
    Label lblExpandKeys;
    std::array<CommandButton, 4> SpaceFill;
    Label lblExpandMethod;
    std::array<OptionButton, 3> optFillRow;  // the ExpandMethod 0, 1, 2
};

// A group the tools can work on: Select Keys mode (not Select All) with at
// least two keys.
bool HasToolGroup(const GroupSelection& selection);

// Lines up one edge of every selected key but the template with the
// template's. With toFront each moved key is brought to the front.
void AlignEdges(LayoutDocument& doc, const GroupSelection& selection, int edge, bool toFront);

// Gives every selected key but the template the template's height (0),
// width (1) or both (2), keeping its top-left corner.
void AdjustSize(LayoutDocument& doc, const GroupSelection& selection, int index);

// What packing and filling need from the layout window.
struct GroupToolContext {
    LayoutDocument& doc;
    const GroupSelection& selection;
    PositionPairs& positionList;
    std::function<void()> beep;
    // The global smallest key width and height (MinKeyWidth, MinKeyHeight).
    std::int32_t minKeyWidth = 0;
    std::int32_t minKeyHeight = 0;
    // A key's own smallest width and height.
    std::function<std::int32_t(KeyIndex)> keyMinWidth;
    std::function<std::int32_t(KeyIndex)> keyMinHeight;
};

// Packs the selected keys against the template along a row (isrow) or a
// column, SpaceX or SpaceY apart, inside the layout surface.
void SpaceRow(GroupToolContext& context, bool isrow);

// Lays the selected keys out over the span they cover along a row or a
// column, resizing them by the given method: 0 the same size, 1 the same
// change, 2 proportionally.
void FillRow(GroupToolContext& context, bool isrow, int method);

}  // namespace tpb
