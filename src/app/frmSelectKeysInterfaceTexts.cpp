// The texts of both windows that the messages file can replace: each control
// keeps its designed text unless the file has one for its key.
#include "app/Program.h"

namespace tpb {

namespace {

struct TextPlace {
    const char* key;
    Control* control;
};

}  // namespace

void frmSelectKeys::ApplyInterfaceTexts() {
    // The main window's own caption, for its title with the open file.
    baseCaption_ = Me.Caption();
    // The layout window's caption is the design caption; the display modes'
    // captions follow it unless the file names them too.
    frmDesigner& designer = program_.designer;
    designer.EnsureLoaded();
    designer.Me.SetCaption(program_.LookupMessage("Designer", designer.Me.Caption()));
    designer.SetDesignCaption(designer.Me.Caption());

    auto apply = [this](std::initializer_list<TextPlace> places) {
        for (const TextPlace& p : places) p.control->SetCaption(program_.LookupMessage(p.key, p.control->Caption()));
    };
    // The tabs.
    const char* tabKeys[] = {"SelectKeys", "Select", "Spacing", "Sizing.Options", "Additional.Keys"};
    for (int i = 0; i < PageCount; ++i) {
        const std::string& designed = TabStrip1.tabs.at(static_cast<std::size_t>(i));
        TabStrip1.SetTabCaption(i + 1, program_.LookupMessage(tabKeys[i], designed));
    }
    // "Select and Modify Keys".
    apply({{"Select.SelectKeys", &Selection},
           {"Select.SelectAllKeys", &SelectionAll},
           {"Select.Template.First", &optTemplate[0]},
           {"Select.Template.Last", &optTemplate[1]},
           {"Select.AlignEdges", &lblAlignEdges},
           {"Select.AdjustSize", &lblAdjustSize},
           {"Select.CompressSpace", &lblCompressSpace},
           {"Select.ExpandKeys", &lblExpandKeys},
           {"Select.Left", &Align[0]},
           {"Select.Right", &Align[1]},
           {"Select.Top", &Align[2]},
           {"Select.Bottom", &Align[3]},
           {"Select.Height", &Adjust[0]},
           {"Select.Width", &Adjust[1]},
           {"Select.Both", &Adjust[2]},
           {"Select.Column.Left", &SpaceAlign[0]},
           {"Select.Column.Right", &SpaceAlign[1]},
           {"Select.Row.Top", &SpaceAlign[2]},
           {"Select.Row.Bottom", &SpaceAlign[3]},
           {"Select.FillColumn.Left", &SpaceFill[0]},
           {"Select.FillColumn.Right", &SpaceFill[1]},
           {"Select.FillRow.Top", &SpaceFill[2]},
           {"Select.FillRow.Bottom", &SpaceFill[3]},
           {"Select.FillOption.SameSize", &optFillRow[0]},
           {"Select.FillOption.SameDimension", &optFillRow[1]},
           {"Select.FillOption.Proportional", &optFillRow[2]},
           {"Select.ExpandMethod", &lblExpandMethod}});
    // "Advanced Options".
    apply({{"Spacing.Info1", &lblSpacing[0]},
           {"Spacing.Info2", &lblSpacing[1]},
           {"Spacing.Far", &lblFar},
           {"Spacing.Near", &lblNear},
           {"Spacing.Info3", &lblSpacing[2]},
           {"Spacing.Automatic", &AutoSpace[0]},
           {"Spacing.Manual", &AutoSpace[1]},
           {"Spacing.Protect", &AutoSpace[2]},
           {"Advanced.Restore", &cmdReset}});
    // The File and Key Caps menus.
    apply({{"mnuFile", &mnuFile},
           {"mnuFileNew", &mnuFileNew},
           {"mnuFileNewTemplate", &mnuFileNewTemplate},
           {"mnuFileOpen", &mnuFileOpen},
           {"mnuFileCancel", &mnuFileCancel},
           {"mnuFileSave", &mnuFileSave},
           {"mnuFileSaveAs", &mnuFileSaveAs},
           {"mnuFileSaveTemplate", &mnuFileSaveTemplate},
           {"mnuFileImport", &mnuFileImport},
           {"mnuFileExport", &mnuFileExport},
           {"mnuFileTryOnboard", &mnuFileTryOnboard},
           {"mnuFileRecentClear", &mnuFileRecentClear},
           {"mnuFileExit", &mnuFileExit},
           {"mnuFile.Show", &mnuFileToolTips},
           {"mnuFile.ShowKey", &mnuFileKeyToolTips},
           {"mnuKeycaps", &mnuOptions},
           {"mnuOptionsNoCaps", &mnuOptionsNoKaps},
           {"mnuOptionsSelectLC", &mnuOptionsLC},
           {"mnuOptionsFont", &mnuOptionsFont}});
    // "Layout Sizing".
    apply({{"Frame.Manual", &fraManual},
           {"Options.DesignSize", &cmdOptionsSize[0]},
           {"Options.DefaultSize", &cmdOptionsSize[1]},
           {"Options.MinimumSize", &cmdOptionsSize[3]},
           {"Options.SwitchSize", &cmdOptionsSize[2]},
           {"Frame.Show", &fraShow},
           {"Show.DefaultSize", &chkShow[1]},
           {"Show.MinimumSize", &chkShow[3]},
           {"Show.SwitchSize", &chkShow[2]},
           {"Show.DesignSize", &chkShow[0]},
           {"Frame.Automatic", &fraAutomatic},
           {"Auto.DefaultSize", &chkOptionsSize[1]},
           {"Auto.MinimumSize", &chkOptionsSize[3]},
           {"Auto.SwitchSize", &chkOptionsSize[2]},
           {"Auto.Critical", &cmdCritical}});
    // The Tapboard menu, the layout window's menu, the Help menu; the
    // "Additional Keys" frame.
    apply({{"mnuTPB", &mnuOptionsTPB},
           {"mnuTPB.AllowShrink", &mnuOptionsAllowResize},
           {"mnuTPB.AllowSmall", &mnuOptionsAllowSmall},
           {"mnuTPB.AllowLarge", &mnuOptionsAllowLarge},
           {"mnuHelp", &mnuHelp},
           {"mnuHelpTopics", &mnuHelpTopics},
           {"mnuHelpAbout", &mnuHelpAbout},
           {"Extended.Keys", &fraExtended}});
    // The Help menu's tooltip switches read as the File menu's.
    mnuHelpToolTips.SetCaption(mnuFileToolTips.Caption());
    mnuHelpKeyToolTips.SetCaption(mnuFileKeyToolTips.Caption());
    designer.ApplyHistoryTexts();
    ApplyToolTipTexts();
    program_.prompts.Fill(program_.messages);
}

}  // namespace tpb
