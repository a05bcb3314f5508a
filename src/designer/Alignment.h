// Automatic alignment of a key after a drop or a keyboard move: gap snapping
// against the neighbours within range and, with row/column protection, moving
// the key clear of a neighbour it overlaps or straddles (or lining it up with
// that neighbour).
//
// The functions work on the layout's keys and spacings, the alignment options
// and the size of the surface the keys stand on; nothing else of the layout
// window takes part.
#pragma once

#include "editing/SpacingOptions.h"
#include "model/KeyCatalogue.h"
#include "model/LayoutDocument.h"

namespace tpb {

// Aligns key `ctl` to its neighbours, as the alignment options say; does
// nothing under manual alignment or while a key is being added (`addingKey`).
// Marks the layout changed when it aligns.
void MoveSpace(LayoutDocument& doc, const SpacingOptions& spacing, SizeF surface, KeyIndex ctl, bool addingKey);

// Whether key o lies within the snapping range of key c (or overlaps it).
bool IsNear(const LayoutDocument& doc, const SpacingOptions& spacing, KeyIndex c, KeyIndex o, bool overlap);

// Row and column protection: move c clear of o, or line it up with o.
// ResolveRow may move c's top at once; both set the candidate.
void ResolveRow(LayoutDocument& doc, SizeF surface, KeyIndex c, double& newTop, KeyIndex o);
void ResolveColumn(const LayoutDocument& doc, SizeF surface, KeyIndex c, double& newLeft, KeyIndex o);

}  // namespace tpb
