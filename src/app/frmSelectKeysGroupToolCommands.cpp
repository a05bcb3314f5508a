// "Select and Modify Keys": Align Edges, Adjust Size, Compress Spacing and
// Expand Keys.
#include "app/frmSelectKeys.h"
#include "designer/frmDesigner.h"
#include "editing/GroupTools.h"
#include "editing/Selection.h"
#include "editing/SpacingOptions.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"

namespace tpb {

bool frmSelectKeys::GroupToolPrelude(EditChange change) {
    frmDesigner& designer = designer_;
    platform_.DoEvents();
    designer.FocusIfVisible();
    if (!HasToolGroup(selection_)) {
        platform_.Beep();
        return false;
    }
    designer.TakeSnapshot(change);
    doc_.Changed = true;
    return true;
}

GroupToolContext frmSelectKeys::ToolContext() {
    frmDesigner& designer = designer_;
    return GroupToolContext{
        doc_,
        selection_,
        designer.PositionList,
        [this] { platform_.Beep(); },
        designer.State().MinKeyWidth(),
        designer.State().MinKeyHeight(),
        [&designer](KeyIndex k) { return designer.GetKeyMinWidth(k); },
        [&designer](KeyIndex k) { return designer.GetKeyMinHeight(k); },
    };
}

// The template key comes to the top; a tool that moved nothing leaves no
// trace in the history.
void frmSelectKeys::EndGroupTool() {
    doc_.keys[selection_.TemplateKey()].ZOrder();
    designer_.SettleChange();
}

void frmSelectKeys::Align_Click(int index) {
    if (!GroupToolPrelude(ButtonChange(AlignChanges, index))) return;
    AlignEdges(doc_, selection_, index, true);
    EndGroupTool();
}

void frmSelectKeys::Adjust_Click(int index) {
    if (!GroupToolPrelude(ButtonChange(AdjustChanges, index))) return;
    AdjustSize(doc_, selection_, index);
    EndGroupTool();
}

void frmSelectKeys::SpaceAlign_Click(int index) {
    if (!GroupToolPrelude(ButtonChange(CompressChanges, index))) return;
    AlignEdges(doc_, selection_, index, false);
    GroupToolContext context = ToolContext();
    SpaceRow(context, index == Edge::Top || index == Edge::Bottom);
    EndGroupTool();
}

void frmSelectKeys::SpaceFill_Click(int index) {
    if (!GroupToolPrelude(ButtonChange(ExpandChanges, index))) return;
    AlignEdges(doc_, selection_, index, false);
    GroupToolContext context = ToolContext();
    FillRow(context, index == Edge::Top || index == Edge::Bottom, spacing_.ExpandMethod);
    EndGroupTool();
}

void frmSelectKeys::optFillRow_Click(int index) {
    frmDesigner& designer = designer_;
    // One level forgets the change before; a history keeps it, since the
    // method itself is not undone.
    designer.TakeSnapshot(EditChange::ExpandMethod);
    spacing_.ExpandMethod = static_cast<std::int16_t>(index);
    designer.SettleChange();
    Form_Resize();
    platform_.DoEvents();
    designer.FocusIfVisible();
}

}  // namespace tpb
