// "Select and Modify Keys": Align Edges, Adjust Size, Compress Spacing and
// Expand Keys.
#include "app/Program.h"

namespace tpb {

bool frmSelectKeys::GroupToolPrelude() {
    frmDesigner& designer = program_.designer;
    program_.DoEvents();
    designer.FocusIfVisible();
    if (!HasToolGroup(program_.selection)) {
        program_.Beep();
        return false;
    }
    designer.TakeSnapshot();
    designer.mnuUndo.SetEnabled(true);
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

void frmSelectKeys::Align_Click(int index) {
    if (!GroupToolPrelude()) return;
    AlignEdges(program_.doc, program_.selection, index, true);
    program_.doc.keys[program_.selection.TemplateKey()].ZOrder();
}

void frmSelectKeys::Adjust_Click(int index) {
    if (!GroupToolPrelude()) return;
    AdjustSize(program_.doc, program_.selection, index);
    program_.doc.keys[program_.selection.TemplateKey()].ZOrder();
}

void frmSelectKeys::SpaceAlign_Click(int index) {
    if (!GroupToolPrelude()) return;
    AlignEdges(program_.doc, program_.selection, index, false);
    GroupToolContext context = ToolContext();
    SpaceRow(context, index == Edge::Top || index == Edge::Bottom);
    program_.doc.keys[program_.selection.TemplateKey()].ZOrder();
}

void frmSelectKeys::SpaceFill_Click(int index) {
    if (!GroupToolPrelude()) return;
    AlignEdges(program_.doc, program_.selection, index, false);
    GroupToolContext context = ToolContext();
    FillRow(context, index == Edge::Top || index == Edge::Bottom, program_.spacing.ExpandMethod);
    program_.doc.keys[program_.selection.TemplateKey()].ZOrder();
}

void frmSelectKeys::optFillRow_Click(int index) {
    frmDesigner& designer = program_.designer;
    designer.TakeSnapshot();
    designer.mnuUndo.SetEnabled(true);
    program_.spacing.ExpandMethod = static_cast<std::int16_t>(index);
    Form_Resize();
    program_.DoEvents();
    designer.FocusIfVisible();
}

}  // namespace tpb
