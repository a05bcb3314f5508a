// The main window ("TPBDesigner"): the menu bar, the tab strip with its five
// pages, the key check boxes, and the program's start-up and end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/frmDesigner.h"
#include "editing/GroupTools.h"
#include "editing/Selection.h"
#include "editing/SpacingOptions.h"
#include "keycaps/KeyCheckBoxes.h"
#include "keycaps/UserKeyCaps.h"
#include "model/KeyCatalogue.h"
#include "model/KleLayout.h"
#include "model/LayoutDocument.h"
#include "platform/Controls.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "settings/RecentFiles.h"
#include "settings/Templates.h"
#include "sizing/SizingPage.h"
#include "texts/ToolTips.h"

namespace tpb {

class Program;
struct OnboardExport;

// The main window as designed.
constexpr float MainClientWidth = 10545;
constexpr float MainClientHeight = 3285;
constexpr int PageCount = 5;
inline constexpr const char* MainCaption = "TPBDesigner";

// The pages of the tab strip, numbered as the tabs.
namespace Pages {
constexpr int Keys = 1;
constexpr int Select = 2;
constexpr int Advanced = 3;
constexpr int Sizing = 4;
constexpr int Additional = 5;
}  // namespace Pages

// Whether a command-line argument is the uninstall switch: the whole
// argument is "/Uninstall", in any letter case. Anything else names a file,
// including paths such as "/home/me/uninstall/a.cfg".
bool IsUninstallSwitch(std::string_view argument);

// What the command line asks of the designer's windows. Arguments that
// begin with "-" are options, up to a "--", after which every argument is a
// file; the uninstall switch counts wherever it stands.
struct StartArguments {
    bool uninstall = false;
    std::optional<std::string> file;          // the first file named
    std::vector<std::string> ignoredFiles;    // the files named after it, which do not open
    std::vector<std::string> unknownOptions;  // options the windows do not know
};
StartArguments ParseStartArguments(const std::vector<std::string>& arguments);
// A layout file by its name (ending ".cfg" in any letter case).
bool IsLayoutFileName(const std::string& path);
// A web keyboard editors' layout by its name (ending ".json").
bool IsKleFileName(const std::string& path);
// What a window takes from a drop: a layout file, or a layout to import.
bool TakesDroppedFile(const std::string& path);

// What start-up decided.
enum class StartResult {
    Run,  // both windows are ready: run the event loop
    End,  // the program ends (uninstall, or a screen too small)
};

// The controls of its pages that the rules below the window work on come
// from the pages' own structs: the key check boxes, the selection toggles
// ("Select and Modify Keys"), the spacings ("Advanced Options") and the
// display modes and automatic sizes ("Layout Sizing").
class frmSelectKeys : public KeyCheckBoxes,
                      public SelectPage,
                      public GroupToolsPage,
                      public AdvancedPage,
                      public SizingPage,
                      public KeyboardOptionMenus,
                      public LayoutWindowOwner {
public:
    explicit frmSelectKeys(Program& program);

    // --- controls --------------------------------------------------------------
    Form Me;

    MenuItem mnuFile, mnuFileNew, mnuFileNewTemplate, mnuFileOpen, mnuFileSep1, mnuFileCancel, mnuFileSep2, mnuFileSave,
        mnuFileSaveAs, mnuFileSaveTemplate, mnuFileSep3, mnuFileToolTips, mnuFileKeyToolTips, mnuFileSep4,
        mnuFileImport, mnuFileExport, mnuFileTryOnboard, mnuFileSep5, mnuFileExit;
    // The layouts opened or saved last, after "Save As ...": a separator,
    // one item per file (hidden when unused), and "Clear Recent".
    MenuItem mnuFileRecentSep, mnuFileRecentClear;
    std::array<MenuItem, RecentFiles::Capacity> mnuFileRecent;
    MenuItem mnuOptions, mnuOptionsNoKaps, mnuOptionsLC, mnuOptionsSep1;
    MenuItem mnuHelp, mnuHelpToolTips, mnuHelpKeyToolTips, mnuHelpSep1, mnuHelpTopics, mnuHelpAbout;
    // The menus of the menu bar, left to right.
    std::vector<MenuItem*> MenuBar;

    TabStrip TabStrip1;
    // The five pages, Page[0] for tab 1 .. Page[4] for tab 5.
    std::array<Container, PageCount> Page;
    // The "Extended Keys" frame on the Additional Keys page.
    Container fraExtended;
    // Hidden measuring controls on the Keys page: a picture box whose font is
    // set before measuring text, and an image that takes a picture's size.
    Container KPicture;
    Container keyimage;

    // --- state -----------------------------------------------------------------
    int CurrentPage = Pages::Keys;
    // The Enabled state of "Undo Last Change" while the window is locked.
    bool Locked = false;

    // --- start and end ---------------------------------------------------------
    StartResult Form_Load();
    // Shows the window after start-up; the layout window comes with it.
    void Show();
    // Closing the window with its close button; returns true to cancel.
    bool Form_QueryUnload();
    void Form_Resize();
    void Quit();

    // --- events ----------------------------------------------------------------
    void Form_KeyUp(int keyCode, int shift);
    void TabStrip1_Click();
    void TabStrip1_KeyUp(int keyCode, int shift);
    void chkKey_Click(KeyIndex index);
    void Selection_Click();
    void SelectionAll_Click();
    void optTemplate_Click(int index);
    void Align_Click(int index);
    void Adjust_Click(int index);
    void SpaceAlign_Click(int index);
    void SpaceFill_Click(int index);
    void optFillRow_Click(int index);
    void hscSpaceX_Change();
    void hscSpaceY_Change();
    void sldNear_Change();
    void AutoSpace_Click(int index);
    void cmdReset_Click();
    void chkShow_Click(int index);
    void chkOptionsSize_Click(int index);
    void cmdOptionsSize_Click(int index);
    void cmdCritical_Click();

    void mnuFileNew_Click();
    void mnuFileNewTemplate_Click();
    void mnuFileOpen_Click();
    void mnuFileCancel_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileSaveTemplate_Click();
    void mnuFile_Opening();
    void mnuFileRecent_Click(int index);
    void mnuFileRecentClear_Click();
    void mnuFileToolTips_Click();
    void mnuFileKeyToolTips_Click();
    void mnuFileImport_Click();
    void mnuFileExport_Click();
    void mnuFileTryOnboard_Click();
    void mnuFileExit_Click();
    void mnuOptionsNoKaps_Click();
    void mnuOptionsLC_Click();
    void mnuOptionsFont_Click();
    void mnuOptionsAllowResize_Click();
    void mnuOptionsAllowSmall_Click();
    void mnuOptionsAllowLarge_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    // --- the file commands ----------------------------------------------------------
    // (Writing and reading the layout file itself: LayoutFileCommands.)
    // Exchange with the web keyboard editors' JSON layouts. The key unit in
    // twips, from the settings.
    double KleUnitTwips() const;
    // Replaces the layout, as New does, by the imported keys, and fits the
    // window around them; the layout is untitled and changed.
    void ApplyImportedLayout(const KleImport& import);
    // What the user learns after an import: the labels that found no slot
    // and the properties that were ignored; empty when there is nothing.
    std::string ImportReport(const KleImport& import) const;
    // Imports a file as Import does after its dialog: the report, or the
    // error message with the reader's reason.
    void ImportFile(const std::string& path);
    // The same, "Save changes?" first: a file dropped onto a window.
    void ImportFileAsked(const std::string& path);
    // A reader's reason in the texts of the messages file.
    std::string ReasonText(const ReaderReason& reason) const;
    // Exchange with Onboard's layouts (a name ending in ".onboard"). Import
    // replaces the layout by the layout's first layer, as Import does, and
    // gives the report the user sees; export writes the layout file and its
    // panel beside it and gives the keys Onboard has no key for. Both give
    // the reason when they cannot, and then change nothing.
    std::optional<std::string> ImportOnboardLayout(const std::string& path, std::string& report);
    // The layout's name in Onboard is its file's unless `name` gives one.
    std::optional<std::string> ExportOnboardLayout(const std::string& path, std::vector<KeyIndex>& leftOut,
                                                   const std::string& name = {}, OnboardExport* exported = nullptr);
    // What the user learns of the keys an export left out; empty for none.
    std::string OnboardLeftOutReport(const std::vector<KeyIndex>& leftOut) const;
    // File > Import and Export of a name the user chose, with their messages.
    void ImportOnboardFile(const std::string& path);
    void ExportOnboardFile(const std::string& path);
    // Asks "Save changes?" when the layout changed; false stops the command.
    bool GuardUnsavedChanges();
    // Save to the open file or a chosen one; true when the layout was written.
    bool Save();
    bool SaveAs();
    // The layout file named on the command line, if any.
    std::optional<std::string> FileArgument() const;
    // Ends the program when the system asks it to (a signal, a lost display)
    // and nobody can be asked about unsaved changes: they are written as a
    // layout file named after `name` into the recovery folder, never over
    // the user's own file. When the data folder cannot be written, the copy
    // goes to the session's private folder, else to the system's temporary
    // folder, readable by the user alone. Returns the recovery file written,
    // or "" when there was nothing to keep or it could not be written.
    std::string EndWithoutAsking(const std::string& name);
    // Opens a file as Open does after its dialog.
    void OpenFile(const std::string& path);
    // Opens a template as a new layout: untitled (Save asks where) and
    // unchanged, and no recent file.
    void OpenTemplate(const std::string& path);
    // The templates the chooser of "New From Template" lists.
    std::vector<LayoutTemplate> Templates() const;
    // What the chooser shows for a template.
    std::string TemplateName(const LayoutTemplate& entry) const;
    // Opens a file as Open does, "Save changes?" first: a recent file, a
    // file dropped onto a window.
    void OpenFileAsked(const std::string& path);
    // Opens the first layout file of those dropped onto a window, or imports
    // the first layout of the web editors; true when there was one.
    bool OpenDroppedFiles(const std::vector<std::string>& paths);
    // The layouts opened or saved last.
    const RecentFiles& Recent() const { return recentFiles_; }
    // Opens the layout named on the command line, if any, as Open opens it:
    // the last step of the start, which looks no user key cap up again.
    void OpenFileArgument();
    // New's reset of the layout, without asking.
    void NewLayout();

    // --- operations --------------------------------------------------------------
    // The key check boxes' bookkeeping of the layout window's tab order.
    void AddToTabOrder(KeyIndex key);
    void RemoveFromTabOrder(KeyIndex key);
    // The visible key with the given tab index, or -1.
    KeyIndex VisibleKeyWithTabIndex(int tabIndex) const;
    // Hides every key and resets its size for New (withWindow: the layout
    // window goes back to its start-up size) and Open.
    void ResetKeys(bool withWindow);
    // Shows the layout in a display mode: 0 design, 1 default size, 2 switch
    // size, 3 minimum size.
    void SwitchDisplayMode(int mode);
    // The main window's caption: its own, with the open file in parentheses.
    void RefreshCaption() override;
    // Selects "Return To Design Mode", which shows the layout as designed.
    void ReturnToDesignMode() override;
    // Ctrl+S, Ctrl+N and Ctrl+O, shared by the window, its tab strip and the
    // layout window: Ctrl alone runs Save, New or Open.
    bool RunFileShortcut(int keyCode, int shift) override;
    // F6 hands the keyboard to the other window: a keyboard moves between
    // the two windows without the window manager's help.
    void FocusMainWindow() override;
    // F6, Ctrl+Tab and Ctrl+Page Up/Down on the main window; true when the
    // key was one of them.
    bool RunWindowKey(int keyCode, int shift);
    // Selects "Return To Design Mode" on the Layout Sizing page.
    void SelectDesignModeOption();
    // Shows SpaceX and SpaceY in their labels.
    void RefreshSpacingLabels();
    // Locks the main window while a sizing command waits, and unlocks it.
    void LockMainWindow();
    void UnlockMainWindow();
    // Picks every key's face (picture, caption, font); with apply the check
    // boxes show it, without it only the design records take it.
    void ChooseFaces(bool apply);
    // Applies every key's face to its check box and its layout key.
    void SetFaces();
    // The caption of the window as designed ("TPBDesigner").
    const std::string& BaseCaption() const { return baseCaption_; }
    // Loads the user key caps of every slot; First only at start-up.
    void LoadUserFaces(bool first);
    // The user key cap with the given name, or an empty picture.
    Picture FindUserCap(const std::string& name);
    // A copy of a large key cap at two thirds of each side.
    Picture MakeSmallCap(const Picture& large);
    // The hourglass on both windows while a long operation runs.
    void SetBusyPointer(bool busy);
    // The letter keys' check boxes show their captions in the key font again.
    void RefreshLetterBoxes();
    // The container of key k's check box.
    Container& CheckBoxContainer(KeyIndex key);

private:
    Program& program_;
    // The parts of the program that the editing commands work on (its own
    // objects, not copies): the files of those commands reach them here and
    // need not see the whole program.
    LayoutDocument& doc_;
    frmDesigner& designer_;
    Platform& platform_;
    GroupSelection& selection_;
    SpacingOptions& spacing_;
    std::string baseCaption_ = MainCaption;
    // Where the user key caps were last looked up, and whether the file of
    // the command line is being opened.
    std::optional<UserKeyCapPlaces> userKeyCapPlaces_;
    bool openingFileArgument_ = false;
    RecentFiles recentFiles_;

    // Open and a template: reads a layout file; a template leaves the
    // layout untitled.
    void OpenLayout(const std::string& path, bool asTemplate);
    // Writes a copy of the layout to a file without making it the layout's
    // file; true when it was written.
    bool WriteCopy(const std::string& target);

    void BuildMenus();
    void BuildRecentMenu();
    // The recent items show the list as it is now.
    void RefreshRecentMenu();
    void BuildPages();
    void ApplyInterfaceTexts();
    void StoreBuiltinFaces();
    void ShowUninstallDialog();
    void ReadMessagesFile();
    // The steps of Form_Load, in their order.
    void ReadStartSettings();
    bool ScreenTooNarrow(const ScreenMetrics& screen);
    void ApplyStoredToolTipOptions();
    void SpacingsFromScreen(const ScreenMetrics& screen);
    // Where the layout window goes once the main window is placed.
    struct LayoutPlace {
        double left = 0, top = 0;
    };
    LayoutPlace PlaceWindows(const ScreenMetrics& screen);
    void ResetSelection();
    void ResetCommandsAndOptions();
    // The layout document, for the files of the window that need no more of
    // the program.
    LayoutDocument& Document();
    void CreateToolTipTable(int capacity);
    void DestroyToolTips();
    // Registers the tooltip of every control that has one (frmSelectKeysToolTipTexts.cpp).
    void ApplyToolTipTexts();
    // Shows or hides the tooltips as the two tooltip options say.
    void ApplyToolTipOptions();
    // The "Select and Modify Keys" labels that carry their own tooltips.
    std::array<LabelToolTip, 5> GroupLabels();
    void ReadCurrentConfiguration();
    void BuildSelectPage();
    void SnapshotSelectedGroup(EditChange change);
    bool BeginSelectionToggle(CheckBox& toggle, CheckBox& other);
    void BuildGroupTools();
    void BuildExpandFrame();
    // What every group tool does first; false when there is no group.
    bool GroupToolPrelude(EditChange change);
    void EndGroupTool();
    GroupToolContext ToolContext();
    void BuildAdvancedPage();
    void BuildSpacingControls();
    void BuildAlignmentControls();
    void BuildSizingPage();
    void PlaceNewKey(KeyIndex key);
    void RemoveKey(KeyIndex key);
    bool WriteTo(const std::string& target);
    // The read error's message: the file and the reason, on screen and on
    // standard error.
    void ReportReadError(const std::string& path, const IoStatus& read);
    FileDialogOptions DialogOptions() const;
};

}  // namespace tpb
