/*
 * Main window of the designer. The constructor builds the menus, the tab strip with its pages and
 * the key check boxes. Form_Load then runs start-up in a fixed order: settings and the messages
 * file, the uninstall switch, the screen-width check, the splash, tooltips, spacings, window
 * placement, configuration and key faces, the selection reset, and finally the design size. Key
 * presses are routed to the layout window's history, to page switching or to file shortcuts. The
 * two tooltip menus keep both menus' marks and the stored settings in step.
 */
#include "app/frmSelectKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/Program.h"
#include "platform/Numbers.h"

namespace tpb {

namespace {

// The page top of 360 lies inside the strip's height of 390, so each page overlaps the bottom 30
// of the tab strip.
constexpr float TabStripLeft = 0, TabStripTop = 0, TabStripWidth = 10560, TabStripHeight = 390;
constexpr float PageLeft = 0, PageTop = 360, PageWidth = 10560, PageHeight = 2895, AdvancedPageHeight = 3015;
constexpr float ExtendedFrameWidth = 2280, ExtendedFrameHeight = 2700;

}  // namespace

frmSelectKeys::frmSelectKeys(Program& program)
    : program_(program),
      doc_(program.doc),
      designer_(program.designer),
      platform_(program.platform),
      selection_(program.selection),
      spacing_(program.spacing),
      recentFiles_(program.platform) {
    Me.SetName("frmSelectKeys");
    Me.SetCaption(MainCaption);
    Me.SetVisible(false);
    Me.Resize = [this] { Form_Resize(); };
    BuildMenus();
    BuildPages();
    BuildSelectPage();
    BuildGroupTools();
    BuildAdvancedPage();
    BuildSizingPage();
}

void frmSelectKeys::BuildMenus() {
    struct Item {
        MenuItem* item;
        const char* name;
        const char* caption;
        void (frmSelectKeys::*click)();
    };
    // A null caption makes the item a separator and a null handler leaves Click unset; each menu
    // is appended to MenuBar, so the bar's order is the order of the fill calls: File, Key Caps,
    // Tapboard, Help.
    auto fill = [this](MenuItem& menu, const char* name, const char* caption, std::initializer_list<Item> items) {
        menu.SetName(name);
        menu.SetCaption(caption);
        for (const Item& i : items) {
            i.item->SetName(i.name);
            if (i.caption == nullptr) {
                i.item->separator = true;
            } else {
                i.item->SetCaption(i.caption);
            }
            if (i.click != nullptr) {
                auto click = i.click;
                // The member pointer is copied into the lambda, so the handler survives after the
                // initializer list is gone.
                i.item->Click = [this, click] { (this->*click)(); };
            }
            menu.items.push_back(i.item);
        }
        MenuBar.push_back(&menu);
    };
    using F = frmSelectKeys;
    fill(mnuFile, "mnuFile", "&File",
         {{&mnuFileNew, "mnuFileNew", "&New", &F::mnuFileNew_Click},
          {&mnuFileNewTemplate, "mnuFileNewTemplate", "New From Te&mplate ...", &F::mnuFileNewTemplate_Click},
          {&mnuFileOpen, "mnuFileOpen", "&Open ...", &F::mnuFileOpen_Click},
          {&mnuFileSep1, "mnuFileSep1", nullptr, nullptr},
          {&mnuFileCancel, "mnuFileCancel", "&Cancel All Changes", &F::mnuFileCancel_Click},
          {&mnuFileSep2, "mnuFileSep2", nullptr, nullptr},
          {&mnuFileSave, "mnuFileSave", "&Save", &F::mnuFileSave_Click},
          {&mnuFileSaveAs, "mnuFileSaveAs", "Save &As ...", &F::mnuFileSaveAs_Click},
          {&mnuFileSaveTemplate, "mnuFileSaveTemplate", "Save As Temp&late ...", &F::mnuFileSaveTemplate_Click},
          {&mnuFileSep3, "mnuFileSep3", nullptr, nullptr},
          {&mnuFileToolTips, "mnuFileToolTips", "Show &ToolTips", &F::mnuFileToolTips_Click},
          {&mnuFileKeyToolTips, "mnuFileKeyToolTips", "Show &Key ToolTips", &F::mnuFileKeyToolTips_Click},
          {&mnuFileSep4, "mnuFileSep4", nullptr, nullptr},
          {&mnuFileImport, "mnuFileImport", "&Import ...", &F::mnuFileImport_Click},
          {&mnuFileExport, "mnuFileExport", "Ex&port ...", &F::mnuFileExport_Click},
          {&mnuFileTryOnboard, "mnuFileTryOnboard", "Tr&y in Onboard", &F::mnuFileTryOnboard_Click},
          {&mnuFileSep5, "mnuFileSep5", nullptr, nullptr},
          {&mnuFileExit, "mnuFileExit", "E&xit", &F::mnuFileExit_Click}});
    BuildRecentMenu();
    fill(mnuOptions, "mnuOptions", "&Key Caps",
         {{&mnuOptionsNoKaps, "mnuOptionsNoKaps", "&Ignore User Defined Key Caps", &F::mnuOptionsNoKaps_Click},
          {&mnuOptionsLC, "mnuOptionsLC", "&Configurations...", &F::mnuOptionsLC_Click},
          {&mnuOptionsSep1, "mnuOptionsSep1", nullptr, nullptr},
          {&mnuOptionsFont, "mnuOptionsFont", "Change &Font...", &F::mnuOptionsFont_Click}});
    fill(mnuOptionsTPB, "mnuOptionsTPB", "&Tapboard",
         {{&mnuOptionsAllowResize, "mnuOptionsAllowResize", "Allow Tapboard to &Shrink The Keyboard",
           &F::mnuOptionsAllowResize_Click},
          {&mnuOptionsAllowSmall, "mnuOptionsAllowSmall", "Allow Tapboard To Use S&mall Key Caps",
           &F::mnuOptionsAllowSmall_Click},
          {&mnuOptionsAllowLarge, "mnuOptionsAllowLarge", "Allow Tapboard To Use &Large Key Caps",
           &F::mnuOptionsAllowLarge_Click}});
    // The Help tooltip items use the File handlers, so both routes toggle the one shared state.
    fill(mnuHelp, "mnuHelp", "&Help",
         {{&mnuHelpToolTips, "mnuHelpToolTips", "Show &ToolTips", &F::mnuFileToolTips_Click},
          {&mnuHelpKeyToolTips, "mnuHelpKeyToolTips", "Show &Key ToolTips", &F::mnuFileKeyToolTips_Click},
          {&mnuHelpSep1, "mnuHelpSep1", nullptr, nullptr},
          {&mnuHelpTopics, "mnuHelpTopics", "&Help Topics", &F::mnuHelpTopics_Click},
          {&mnuHelpAbout, "mnuHelpAbout", "&About TPBDesigner", &F::mnuHelpAbout_Click}});
    // All seven start checked; ReadStartSettings later replaces the four tooltip marks with the
    // stored options.
    for (MenuItem* item : {&mnuFileToolTips, &mnuFileKeyToolTips, &mnuHelpToolTips, &mnuHelpKeyToolTips,
                           &mnuOptionsAllowResize, &mnuOptionsAllowSmall, &mnuOptionsAllowLarge}) {
        item->checkable = true;
        item->SetChecked(true);
    }
    // The key-caps option is checkable but starts unchecked.
    mnuOptionsNoKaps.checkable = true;
    // The guide is one key away, from the layout window too.
    mnuHelpTopics.shortcut = "F1";
}

void frmSelectKeys::BuildPages() {
    TabStrip1.SetName("TabStrip1");
    TabStrip1.tabs = {"Keys", "Select and Modify Keys", "Advanced Options", "Layout Sizing", "Additional Keys"};
    TabStrip1.Move(TabStripLeft, TabStripTop, TabStripWidth, TabStripHeight);
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    for (int i = 0; i < PageCount; ++i) {
        Container& page = Page[i];
        page.SetName("Page", i);
        page.bordered = false;
        // Tabs are numbered from 1 and pages from 0, hence i + 1; only the Advanced page gets the
        // taller height.
        page.Move(PageLeft, PageTop, PageWidth, i + 1 == Pages::Advanced ? AdvancedPageHeight : PageHeight);
        // Only the first page starts visible; ResetSelection later matches visibility to the
        // selected tab.
        page.SetVisible(i == 0);
    }
    fraExtended.SetName("fraExtended");
    fraExtended.SetCaption("Extended Keys");
    fraExtended.Move(ExtendedFrameLeft, ExtendedFrameTop, ExtendedFrameWidth, ExtendedFrameHeight);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        const KeyCatalogueEntry& e = KeyCatalogue::Entry(k);
        CheckBox& box = chkKey[k];
        box.SetName("chkKey", k);
        box.graphical = true;
        box.SetCaption(e.caption);
        box.SetFont({std::string(KeyFaceFontName), 8.25f, true, k == BufferKey});
        box.Move(e.checkBox.left, e.checkBox.top, e.checkBox.width, e.checkBox.height);
        // k is captured by value, so each box reports its own key index.
        box.Click = [this, k] { chkKey_Click(k); };
    }
    KPicture.SetName("KPicture");
    KPicture.SetVisible(false);
    keyimage.SetName("keyimage");
    keyimage.SetVisible(false);
}

// A catalogue page other than Additional or Extended places the box on the Keys page.
Container& frmSelectKeys::CheckBoxContainer(KeyIndex key) {
    switch (KeyCatalogue::Entry(key).checkBox.page) {
        case CheckBoxPage::Additional: return Page[Pages::Additional - 1];
        case CheckBoxPage::Extended: return fraExtended;
        default: return Page[Pages::Keys - 1];
    }
}

// Returns End without showing anything when the uninstall switch is given or the screen is too
// narrow; otherwise Run after the splash closes.
StartResult frmSelectKeys::Form_Load() {
    Platform& platform = program_.platform;
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    frmSplash& splash = program_.splash;

    // The window takes its designed size; the window system adds the frame.
    Me.SetClientSize(MainClientWidth, MainClientHeight);
    ReadStartSettings();

    // The uninstall switch, anywhere on the command line, in any case.
    for (const std::string& argument : platform.Arguments()) {
        // Checked after ReadStartSettings, so the uninstall dialog already has the texts of the
        // messages file.
        if (IsUninstallSwitch(argument)) {
            ShowUninstallDialog();
            return StartResult::End;
        }
    }
    const ScreenMetrics screen = platform.Screen();
    // Checked before the splash is shown, so a failed start shows only the error box.
    if (ScreenTooNarrow(screen)) return StartResult::End;

    splash.ProgressBar1.SetValue(0);
    splash.ShowCentred();

    // The interface texts; their first use of the layout window loads it.
    CreateToolTipTable(205);
    ApplyInterfaceTexts();
    // Needs the tooltip table just created and the marks set by ReadStartSettings.
    ApplyStoredToolTipOptions();
    SpacingsFromScreen(screen);
    const LayoutPlace layoutPlace = PlaceWindows(screen);

    // The layout is no longer loading and no key is being added.
    doc.LoadingLayout = false;
    designer.State().EndAddingKey();

    // Configuration, key faces.
    ReadCurrentConfiguration();
    StoreBuiltinFaces();
    LoadUserFaces(true);
    doc.KeyFont = KeyFontSpec{};
    // The key font and cap size are reset before SetFaces, so the faces are built from these
    // defaults.
    doc.KeyCapSize = 1;
    SetFaces();

    Form& layout = designer.Me;
    layout.MoveWindow(layoutPlace.left, layoutPlace.top, layout.Width(), layout.Height());

    ResetSelection();
    // The value 275 is the splash position after the selection reset.
    splash.SetProgress(275);
    ResetCommandsAndOptions();

    // The design size is the window's size at the end of start-up.
    doc.StartWindowSize = {Whole(layout.Width()), Whole(layout.Height())};
    // The design size starts equal to the start window size.
    doc.DesignSize = doc.StartWindowSize;

    splash.SetProgress(SplashProgressMax);
    splash.Close();
    return StartResult::Run;
}

// Folders and settings; the tooltip options set the check marks of both
// menus. Then the messages file, whose texts everything after it uses.
void frmSelectKeys::ReadStartSettings() {
    // Folders come first; the undo levels are read from the stored setting, with DefaultLevels as
    // the fallback text.
    program_.folders = DeriveFolders(program_.platform, program_.tips);
    program_.designer.SetUndoLevels(EditHistory::LevelsFromSetting(program_.platform.GetSetting(
        DesignerApp, SettingsSection, "UndoLevels", std::to_string(EditHistory::DefaultLevels))));
    mnuFileToolTips.SetChecked(program_.tips.showToolTips);
    mnuHelpToolTips.SetChecked(program_.tips.showToolTips);
    mnuFileKeyToolTips.SetChecked(program_.tips.showKeyToolTips);
    mnuHelpKeyToolTips.SetChecked(program_.tips.showKeyToolTips);
    // The recent files are loaded before the recent menu is refreshed from them.
    recentFiles_.Load();
    RefreshRecentMenu();
    ReadMessagesFile();
}

// The screen must be wide enough for the main window. The window system
// may already have cut the window down to the screen, so the width that
// counts is the one the window asks for: its client area and its frame.
bool frmSelectKeys::ScreenTooNarrow(const ScreenMetrics& screen) {
    // The frame width is the window's width minus its client width. For example, a snapped client
    // width of 10680 with a frame of 120 asks for 10800, which a screen exactly 10800 wide still
    // accepts.
    const double wantedWidth = SnapX(MainClientWidth) + (Me.Width() - Me.ClientWidth());
    if (wantedWidth <= screen.width) return false;
    // The log divides by twips per pixel, so at 15 twips per pixel 10800 is reported as 720
    // pixels.
    program_.platform.LogError(
        "the main window needs " + std::to_string(std::lround(wantedWidth / screen.twipsPerPixelX)) +
        " pixels across and the screen has " + std::to_string(std::lround(screen.width / screen.twipsPerPixelX)));
    program_.MsgBox(
        program_.LookupMessage("ResolutionError", "TPBDesigner requires a screen resolution of 800x600 or higher."),
        MsgButtons::OK, MsgIcon::Error);
    return true;
}

// Apply the stored tooltip options to the tooltips just created.
void frmSelectKeys::ApplyStoredToolTipOptions() {
    // The click handler toggles from the current mark. The mark is first set back to true, so the
    // click turns the option off and runs its off path on the tooltips just created.
    if (!mnuFileToolTips.Checked()) {
        mnuFileToolTips.SetChecked(true);
        mnuFileToolTips_Click();
    }
    if (!mnuFileKeyToolTips.Checked()) {
        mnuFileKeyToolTips.SetChecked(true);
        mnuFileKeyToolTips_Click();
    }
}

// Spacings from the screen's pixel size.
void frmSelectKeys::SpacingsFromScreen(const ScreenMetrics& screen) {
    LayoutDocument& doc = program_.doc;
    // Spacings are the pixel size rounded half to even, so 15 twips per pixel gives a spacing of
    // 15.
    doc.SpaceX = static_cast<std::int16_t>(RoundHalfEven(screen.twipsPerPixelX));
    doc.SpaceY = static_cast<std::int16_t>(RoundHalfEven(screen.twipsPerPixelY));
    program_.spacing.NearFactor = 10;
    // The layout window loaded before the spacings were known: its smallest
    // size follows them now, as it does after New.
    program_.designer.UpdateMinWindowSize();
}

// The main window at the top of the screen, centred; the layout window fits
// the screen below it, and goes there once the key faces are known.
frmSelectKeys::LayoutPlace frmSelectKeys::PlaceWindows(const ScreenMetrics& screen) {
    // The main window is centred across the screen, 5 units below its top.
    Me.MoveWindow((screen.width - Me.Width()) / 2, 5, Me.Width(), Me.Height());
    Form& layout = program_.designer.Me;
    {
        double height = layout.Height();
        double width = layout.Width();
        // The layout window is capped at the screen height less 400 and less the main window's
        // height, and at the screen width less 400. For example, with a screen 9000 high and a
        // main window 3900 high, the height is capped at 4700.
        if (height > screen.height - 400 - Me.Height()) height = screen.height - 400 - Me.Height();
        if (width > screen.width - 400) width = screen.width - 400;
        // The window is only moved when a cap applied, and keeps its left and top.
        if (height != layout.Height() || width != layout.Width())
            layout.MoveWindow(layout.Left(), layout.Top(), width, height);
    }
    LayoutPlace place;
    place.top = Me.Top() + Me.Height();
    // The window goes just below the main window unless that would run off the screen; then it is
    // pinned to the bottom edge and may overlap the main window.
    if (place.top + layout.Height() > screen.height) place.top = screen.height - layout.Height();
    place.left = (screen.width - layout.Width()) / 2;
    return place;
}

// Selection off, the selected tab's page only.
void frmSelectKeys::ResetSelection() {
    program_.selection.SelectKeysMode = false;
    program_.selection.SelectAllMode = false;
    // Pages are 0-based and tab indices 1-based, so page i shows only when i + 1 is the selected
    // tab.
    for (int i = 0; i < PageCount; ++i) Page[i].SetVisible(i + 1 == TabStrip1.SelectedIndex());
    CurrentPage = TabStrip1.SelectedIndex();
    program_.selection.TemplateLast = false;
    program_.selection.SelectedKeys.clear();
    // The reference key is cleared to -1.
    program_.doc.ReferenceKey = -1;
    RefreshSpacingLabels();
}

void frmSelectKeys::ResetCommandsAndOptions() {
    LayoutDocument& doc = program_.doc;
    mnuFileCancel.SetEnabled(false);
    doc.Changed = false;
    doc.TabCounter = 0;
    program_.spacing.AutoAlign = false;
    program_.spacing.RowColumnProtection = false;
    program_.spacing.ExpandMethod = 0;

    // All three Tapboard options on; the key font only with large caps.
    mnuOptionsAllowResize.SetChecked(true);
    mnuOptionsAllowSmall.SetChecked(true);
    mnuOptionsAllowLarge.SetChecked(true);
    // The font command follows the document's AllowLargeKeyCaps flag, not the menu mark just set.
    mnuOptionsFont.SetEnabled(doc.AllowLargeKeyCaps);
}

LayoutDocument& frmSelectKeys::Document() { return program_.doc; }

void frmSelectKeys::Show() {
    Me.SetVisible(true);
    // Calling Form_Resize here lets the layout window appear together with the main window.
    Form_Resize();
}

// The layout window is visible exactly while the main window is not
// minimized.
void frmSelectKeys::Form_Resize() {
    // While the main window is hidden, the layout window's visibility is left as it is.
    if (!Me.Visible()) return;
    program_.designer.Me.SetVisible(Me.State() != WindowState::Minimized);
}

void frmSelectKeys::Quit() {
    // Each step runs even if one before it could not be completed.
    DestroyToolTips();
    program_.designer.Me.SetVisible(false);
    Me.SetVisible(false);
    program_.platform.Quit();
}

void frmSelectKeys::Form_KeyUp(int keyCode, int shift) {
    frmDesigner& designer = program_.designer;
    // While sizing or a mode change runs, every key only beeps. After that, history keys go to the
    // layout window, then window keys, then file shortcuts.
    if (designer.State().SizingInProgress() || designer.State().ModeChangeInProgress()) {
        program_.Beep();
        return;
    }
    if (designer.IsHistoryKey(keyCode, shift)) {
        designer.Form_KeyUp(keyCode, shift);
        return;
    }
    if (RunWindowKey(keyCode, shift)) return;
    RunFileShortcut(keyCode, shift);
}

void frmSelectKeys::TabStrip1_KeyUp(int keyCode, int shift) {
    // Unlike Form_KeyUp, this path neither checks the in-progress states nor passes history keys.
    if (RunWindowKey(keyCode, shift)) return;
    RunFileShortcut(keyCode, shift);
}

// The keys that move about the window without the mouse: F6 goes to the
// layout window; Ctrl+Tab and Ctrl+Page Down show the next page,
// Ctrl+Shift+Tab and Ctrl+Page Up the one before, round the strip.
bool frmSelectKeys::RunWindowKey(int keyCode, int shift) {
    if (keyCode == KeyCode::F6) {
        designer_.FocusIfVisible();
        return true;
    }
    int step = 0;
    if (keyCode == KeyCode::Tab && shift == ShiftState::Ctrl) step = 1;
    if (keyCode == KeyCode::Tab && shift == (ShiftState::Ctrl | ShiftState::Shift)) step = -1;
    if (keyCode == KeyCode::PageDown && shift == ShiftState::Ctrl) step = 1;
    if (keyCode == KeyCode::PageUp && shift == ShiftState::Ctrl) step = -1;
    if (step == 0) return false;
    // Indices wrap round the strip. With 5 pages, page 5 and step 1 give (5-1+1+5)%5+1 = 1, and
    // page 1 and step -1 give (0-1+5)%5+1 = 5. A disabled strip still reports the key as handled.
    if (TabStrip1.Enabled()) TabStrip1.UserSelect((CurrentPage - 1 + step + PageCount) % PageCount + 1);
    return true;
}

void frmSelectKeys::FocusMainWindow() {
    if (Me.Visible()) Me.SetFocus();
}

bool frmSelectKeys::RunFileShortcut(int keyCode, int shift) {
    // Only Ctrl alone counts, so Ctrl+Shift+S does nothing here.
    if (shift != ShiftState::Ctrl) return false;
    switch (keyCode) {
        case KeyCode::S: mnuFileSave_Click(); return true;
        case KeyCode::N: mnuFileNew_Click(); return true;
        case KeyCode::O: mnuFileOpen_Click(); return true;
        default: return false;
    }
}

void frmSelectKeys::TabStrip1_Click() {
    const int selected = TabStrip1.SelectedIndex();
    // A reselected or out-of-range tab is ignored; the new page is shown before the old one is
    // hidden.
    if (selected == CurrentPage || selected < 1 || selected > PageCount) return;
    Page[selected - 1].SetVisible(true);
    Page[CurrentPage - 1].SetVisible(false);
    CurrentPage = selected;
}

void frmSelectKeys::LockMainWindow() {
    // The Tapboard and Help menus stay enabled while locked; the layout window's history is locked
    // with the rest.
    mnuFile.SetEnabled(false);
    mnuOptions.SetEnabled(false);
    TabStrip1.SetEnabled(false);
    for (Container& page : Page) page.SetEnabled(false);
    program_.designer.LockHistory(true);
    Locked = true;
}

void frmSelectKeys::UnlockMainWindow() {
    mnuFile.SetEnabled(true);
    mnuOptions.SetEnabled(true);
    TabStrip1.SetEnabled(true);
    for (Container& page : Page) page.SetEnabled(true);
    program_.designer.LockHistory(false);
    Locked = false;
}

// "Show ToolTips": both menus carry the same mark; turning tooltips off turns
// key tooltips off as well.
void frmSelectKeys::mnuFileToolTips_Click() {
    Platform& platform = program_.platform;
    // The new state is the opposite of the File menu's mark, and the Help mark copies it.
    const bool on = !mnuFileToolTips.Checked();
    mnuFileToolTips.SetChecked(on);
    mnuHelpToolTips.SetChecked(on);
    program_.tips.showToolTips = on;
    platform.SaveSetting(DesignerApp, SettingsSection, "Tips", BoolToText(on));
    if (!on) {
        mnuFileKeyToolTips.SetChecked(false);
        mnuHelpKeyToolTips.SetChecked(false);
        program_.tips.showKeyToolTips = false;
        platform.SaveSetting(DesignerApp, SettingsSection, "KeyTips", BoolToText(false));
        // The key pages' tooltip goes with the key tooltips.
        Page[Pages::Keys - 1].SetToolTipText("");
        Page[Pages::Additional - 1].SetToolTipText("");
    }
    ApplyToolTipOptions();
}

// "Show Key ToolTips": turning it on turns tooltips on as well.
void frmSelectKeys::mnuFileKeyToolTips_Click() {
    Platform& platform = program_.platform;
    ToolTipTable& toolTips = program_.toolTips;
    Container& keysPage = Page[Pages::Keys - 1];
    Container& additionalPage = Page[Pages::Additional - 1];
    const bool on = !mnuFileKeyToolTips.Checked();
    mnuFileKeyToolTips.SetChecked(on);
    mnuHelpKeyToolTips.SetChecked(on);
    program_.tips.showKeyToolTips = on;
    platform.SaveSetting(DesignerApp, SettingsSection, "KeyTips", BoolToText(on));
    if (!on) {
        // The key tooltips are the range from FirstKeyToolTip to the last one registered, as set
        // up in ApplyToolTipTexts.
        toolTips.HideRange(toolTips.FirstKeyToolTip, toolTips.Last());
        keysPage.SetToolTipText("");
        additionalPage.SetToolTipText("");
        return;
    }
    mnuFileToolTips.SetChecked(true);
    mnuHelpToolTips.SetChecked(true);
    // If tooltips were already on, only the key range and the page tooltips are restored.
    // Otherwise tooltips are turned on and ApplyToolTipOptions reapplies everything.
    if (program_.tips.showToolTips) {
        toolTips.RestoreRange(toolTips.FirstKeyToolTip, toolTips.Last());
        const std::string pageTip =
            program_.LookupMessage("ToolTip.SelectKeys", "Select and unselect keys to change the layout.");
        keysPage.SetToolTipText(pageTip);
        additionalPage.SetToolTipText(pageTip);
    } else {
        program_.tips.showToolTips = true;
        ApplyToolTipOptions();
    }
    // Both settings are saved as on, since key tooltips force tooltips on.
    platform.SaveSetting(DesignerApp, SettingsSection, "Tips", BoolToText(true));
}

// "Help Topics": the guide beside the program, in the desktop's browser.
// When it is missing, or no browser could show it, the user is told so and
// where the guide is.
void frmSelectKeys::mnuHelpTopics_Click() {
    // The path is copied into the lambda, so the failure callback can still use it whenever
    // OpenDocument calls it.
    const std::string path = program_.folders.HelpFile;
    auto tell = [this, path](const char* key, const char* text) {
        program_.MsgBox(program_.LookupMessage(key, text) + "\r\n" + path, MsgButtons::OK, MsgIcon::Exclamation);
    };
    const OpenResult opened = program_.platform.OpenDocument(
        path, [tell] { tell("Message.Help.Failed", "No web browser could be started to show the help file:"); });
    // A missing file and a failed browser start give separate messages, both followed by the path.
    if (opened == OpenResult::Missing) tell("Message.Help.Missing", "The help file is missing:");
}
// The about box does not block the main window.
void frmSelectKeys::mnuHelpAbout_Click() { program_.about.Show(); }

// --- start-up steps ----------------------------------------------------------------

void frmSelectKeys::ReadMessagesFile() {
    program_.messages.LoadMessages(program_.platform, program_.folders.MessagesFile);
}

void frmSelectKeys::ShowUninstallDialog() { program_.uninstall.ShowModal(); }

void frmSelectKeys::CreateToolTipTable(int capacity) { program_.toolTips.Create(capacity); }

void frmSelectKeys::DestroyToolTips() { program_.toolTips.DestroyAll(); }

void frmSelectKeys::RefreshCaption() {
    const std::string& file = program_.doc.FileName;
    // With no file name the caption is the base caption alone; otherwise the file name follows it
    // in parentheses.
    Me.SetCaption(file.empty() ? baseCaption_ : baseCaption_ + " (" + file + ")");
}

// No KeyClickGuardScope is held here, so any chkShow_Click reached from this call passes the guard
// check and switches the display mode. SelectDesignModeOption holds the guard, so its call only
// sets the mark.
void frmSelectKeys::ReturnToDesignMode() { chkShow[0].SetValue(true); }

void frmSelectKeys::SelectDesignModeOption() {
    KeyClickGuardScope guard(program_.doc);
    chkShow[0].SetValue(true);
}

}  // namespace tpb
