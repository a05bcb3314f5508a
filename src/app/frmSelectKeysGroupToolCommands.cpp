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

bool frmSelectKeys::GroupToolPrelude() {
    frmDesigner& designer = designer_;
    platform_.DoEvents();
    designer.FocusIfVisible();
    if (!HasToolGroup(selection_)) {
        platform_.Beep();
        return false;
    }
    designer.TakeSnapshot();
    designer.mnuUndo.SetEnabled(true);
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

void frmSelectKeys::Align_Click(int index) {
    if (!GroupToolPrelude()) return;
    AlignEdges(doc_, selection_, index, true);
    doc_.keys[selection_.TemplateKey()].ZOrder();
}

void frmSelectKeys::Adjust_Click(int index) {
    if (!GroupToolPrelude()) return;
    AdjustSize(doc_, selection_, index);
    doc_.keys[selection_.TemplateKey()].ZOrder();
}

void frmSelectKeys::SpaceAlign_Click(int index) {
    if (!GroupToolPrelude()) return;
    AlignEdges(doc_, selection_, index, false);
    GroupToolContext context = ToolContext();
    SpaceRow(context, index == Edge::Top || index == Edge::Bottom);
    doc_.keys[selection_.TemplateKey()].ZOrder();
}

void frmSelectKeys::SpaceFill_Click(int index) {
    if (!GroupToolPrelude()) return;
    AlignEdges(doc_, selection_, index, false);
    GroupToolContext context = ToolContext();
    FillRow(context, index == Edge::Top || index == Edge::Bottom, spacing_.ExpandMethod);
    doc_.keys[selection_.TemplateKey()].ZOrder();
}

void frmSelectKeys::optFillRow_Click(int index) {
    frmDesigner& designer = designer_;
    designer.TakeSnapshot();
    designer.mnuUndo.SetEnabled(true);
    spacing_.ExpandMethod = static_cast<std::int16_t>(index);
    Form_Resize();
    platform_.DoEvents();
    designer.FocusIfVisible();
}

}  // namespace tpb
