// "Select and Modify Keys": Align Edges, Adjust Size, Compress Spacing and
// Expand Keys.
#include "app/Program.h"

namespace tpb {

bool frmSelectKeys::GroupToolPrelude(EditChange change) {
    frmDesigner& designer = program_.designer;
    program_.DoEvents();
    designer.FocusIfVisible();
    if (!HasToolGroup(program_.selection)) {
        program_.Beep();
        return false;
    }
    designer.TakeSnapshot(change);
    program_.doc.Changed = true;
    return true;
}

GroupToolContext frmSelectKeys::ToolContext() {
    frmDesigner& designer = program_.designer;
    return GroupToolContext{
        program_.doc,
        program_.selection,
        designer.PositionList,
        [this] { program_.Beep(); },
        designer.State().MinKeyWidth(),
        designer.State().MinKeyHeight(),
        [&designer](KeyIndex k) { return designer.GetKeyMinWidth(k); },
        [&designer](KeyIndex k) { return designer.GetKeyMinHeight(k); },
    };
}

// The template key comes to the top; a tool that moved nothing leaves no
// trace in the history.
void frmSelectKeys::EndGroupTool() {
    program_.doc.keys[program_.selection.TemplateKey()].ZOrder();
    program_.designer.SettleChange();
}

void frmSelectKeys::Align_Click(int index) {
    if (!GroupToolPrelude(NthChange(EditChange::AlignLeft, index))) return;
    AlignEdges(program_.doc, program_.selection, index, true);
    EndGroupTool();
}

void frmSelectKeys::Adjust_Click(int index) {
    if (!GroupToolPrelude(NthChange(EditChange::AdjustHeight, index))) return;
    AdjustSize(program_.doc, program_.selection, index);
    EndGroupTool();
}

void frmSelectKeys::SpaceAlign_Click(int index) {
    if (!GroupToolPrelude(NthChange(EditChange::CompressColumnLeft, index))) return;
    AlignEdges(program_.doc, program_.selection, index, false);
    GroupToolContext context = ToolContext();
    SpaceRow(context, index == Edge::Top || index == Edge::Bottom);
    EndGroupTool();
}

void frmSelectKeys::SpaceFill_Click(int index) {
    if (!GroupToolPrelude(NthChange(EditChange::ExpandColumnLeft, index))) return;
    AlignEdges(program_.doc, program_.selection, index, false);
    GroupToolContext context = ToolContext();
    FillRow(context, index == Edge::Top || index == Edge::Bottom, program_.spacing.ExpandMethod);
    EndGroupTool();
}

void frmSelectKeys::optFillRow_Click(int index) {
    frmDesigner& designer = program_.designer;
    // One level forgets the change before; a history keeps it, since the
    // method itself is not undone.
    designer.TakeSnapshot(EditChange::ExpandMethod);
    program_.spacing.ExpandMethod = static_cast<std::int16_t>(index);
    designer.SettleChange();
    Form_Resize();
    program_.DoEvents();
    designer.FocusIfVisible();
}

}  // namespace tpb
