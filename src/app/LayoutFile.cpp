// Writing and reading layout files. The file holds the layout as it looks at
// the default keyboard size: the writer shows that size while it writes,
// and the reader scales the layout back to its design size.
#include <optional>

#include "app/Program.h"
#include "model/LayoutFileText.h"
#include "platform/Numbers.h"
#include "platform/ScopedFlag.h"

namespace tpb {

IoStatus frmSelectKeys::WriteLayout(const std::string& path) {
    return WriteLayoutWith([&](const std::string& bytes) { return program_.platform.WriteFile(path, bytes); });
}

IoStatus frmSelectKeys::WriteLayoutWith(const std::function<IoStatus(const std::string& bytes)>& write) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    Form& layout = designer.Me;
    SetBusyPointer(true);
    program_.DoEvents();
    IoStatus written;
    {
        frmDesigner::PaintLock lock(designer);
        // The file receives the layout at the default keyboard size.
        const int mode = doc.DisplayMode;
        program_.displayModes.ForceDisplayRefresh = true;
        if (chkShow[1].Value()) {
            SwitchDisplayMode(1);
        } else {
            chkShow[1].SetValue(true);
        }
        LayoutFileData data;
        const LayoutKey& a = doc.keys[FirstLetterKey];
        data.fontName = a.Font().name;
        data.fontBold = a.Font().bold;
        data.fontItalic = a.Font().italic;
        data.fontSize = static_cast<std::int16_t>(RoundHalfEven(a.Font().size));
        data.clientWidth = layout.ClientWidth();
        data.clientHeight = layout.ClientHeight();
        data.windowLeft = layout.Left();
        data.windowTop = layout.Top();
        data.windowWidth = layout.Width();
        data.windowHeight = layout.Height();
        const Container& surface = designer.Frame;
        data.surfaceLeft = surface.Left();
        data.surfaceTop = surface.Top();
        data.surfaceWidth = surface.Width();
        data.surfaceHeight = surface.Height();
        data.minimumWidth = doc.MinimumKeyboardSize.width;
        data.minimumHeight = doc.MinimumKeyboardSize.height;
        data.switchWidth = doc.SwitchSize.width;
        data.switchHeight = doc.SwitchSize.height;
        for (int position = 0; position < KeyCount; ++position) {
            const LayoutKey& key = doc.keys[KeyCatalogue::KeyAtFilePosition(position)];
            data.keys.push_back({KeyGeometry::Of(key), key.Visible(), static_cast<std::int16_t>(key.TabIndex())});
        }
        data.designWidth = doc.DesignSize.width;
        data.designHeight = doc.DesignSize.height;
        data.keyCapSize = doc.KeyCapSize;
        data.autoDefault = chkOptionsSize[1].Value();
        data.autoMinimum = chkOptionsSize[3].Value();
        data.autoSwitch = chkOptionsSize[2].Value();
        data.allowShrink = doc.AllowShrink;
        data.allowSmall = doc.AllowSmallKeyCaps;
        data.allowLarge = doc.AllowLargeKeyCaps;
        data.keyCapSet = doc.IgnoreUserKeyCaps ? std::string() : doc.KeyCapSet;
        written = write(FormatLayoutFile(data));
        if (written) doc.Changed = false;
        // Back to the mode it found.
        if (mode != 1) chkShow[static_cast<std::size_t>(mode)].SetValue(true);
        designer.FocusIfVisible();
    }
    SetBusyPointer(false);
    return written;
}

IoStatus frmSelectKeys::ReadLayout(const std::string& path) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    Form& layout = designer.Me;
    Platform& platform = program_.platform;
    const ScreenMetrics screen = platform.Screen();
    LastReadRescaled = false;

    SetBusyPointer(true);
    // Neither window paints while the file is applied: each shows the
    // layout once, when it is complete.
    frmDesigner::PaintLock lock(designer, &Me);
    if (Selection.Checked()) designer.ClearSelect();
    program_.sizing.ClearCriticalMarks();
    designer.Frame.SetVisible(false);
    // Key and option clicks do nothing while the file is applied; the window
    // ignores its own resizes until the keys are scaled back to the design.
    std::optional<ScopedFlag> loading(std::in_place, doc.LoadingLayout);
    std::optional<StateGuard> resizeGuard;
    std::optional<StateGuard> modeChange;

    auto fail = [&](IoStatus why) {
        modeChange.reset();
        resizeGuard.reset();
        layout.SetCaption(designer.DesignCaption());
        doc.DisplayMode = 0;
        loading.reset();
        doc.KeyFont = KeyFontSpec{};
        RefreshLetterBoxes();
        NewLayout();
        SetBusyPointer(false);
        return why;
    };

    // The whole file, read and checked before anything changes.
    std::string bytes;
    if (IoStatus read = platform.ReadFile(path, LayoutFileMaxBytes, bytes); !read) return fail(read);
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) return fail(IoStatus::Failure("no design size"));
    const LayoutFileParse parsed = ParseLayoutFile(bytes);
    if (!parsed.ok) return fail(IoStatus::Failure(parsed.error));
    const LayoutFileData& file = parsed.data;
    if (const std::string unusable = LayoutFileUnusable(file); !unusable.empty()) {
        return fail(IoStatus::Failure(unusable));
    }

    // Tab indices from the file can be handed out freely.
    resizeGuard.emplace(designer.State().HoldResizes());
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        doc.keys[k].SetTabIndex(k + KeyCount);
        doc.keys[k].SetTabStop(false);
    }
    // The letter keys' font.
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        LayoutKey& key = doc.keys[k];
        FontSpec font = key.Font();
        font.name = file.fontName;
        font.bold = file.fontBold;
        font.italic = file.fontItalic;
        if (!key.Caption().empty()) font.size = file.fontSize;
        key.SetFont(font);
    }
    // The window as it was written.
    layout.MoveWindow(file.windowLeft, file.windowTop, file.windowWidth, file.windowHeight);
    // A layout made for a larger screen.
    const bool tooLarge =
        file.windowWidth > layout.Width() + screen.twipsPerPixelX || file.windowHeight > layout.Height() + screen.twipsPerPixelY;
    if (tooLarge) {
        program_.MsgBox(program_.prompts[Prompt::TooLarge], MsgButtons::OK, MsgIcon::Exclamation);
    }
    designer.KeepOnScreen();
    // Another system may draw captions and borders of another height.
    if (layout.ClientHeight() != SnapY(file.clientHeight)) {
        layout.SetWindowHeight(layout.Height() + (SnapY(file.clientHeight) - layout.ClientHeight()));
        program_.DoEvents();
    }
    // The surface spans the client area.
    designer.Frame.Move(file.surfaceLeft, file.surfaceTop, layout.ClientWidth(), layout.ClientHeight());
    doc.MinimumKeyboardSize = {file.minimumWidth, file.minimumHeight};
    doc.SwitchSize = {file.switchWidth, file.switchHeight};
    // The keys, in file order.
    for (int position = 0; position < static_cast<int>(file.keys.size()); ++position) {
        const KeyIndex k = KeyCatalogue::KeyAtFilePosition(position);
        const FileKeyLine& line = file.keys[static_cast<std::size_t>(position)];
        LayoutKey& key = doc.keys[k];
        if (line.visible) {
            key.SetVisible(true);
            key.SetTabIndex(line.tabIndex);
            key.SetTabStop(true);
        } else {
            key.SetVisible(false);
        }
        if (KeyCatalogue::HasCheckBox(k)) chkKey[k].SetValue(line.visible ? 1 : 0);
        line.ApplyTo(key);
    }
    if (file.version == "1B" || file.version == "1C") {
        // Files of version "1" know nothing of the additional keys.
        for (KeyIndex k = FirstAdditionalKey; k <= LastAdditionalKey; ++k) {
            chkKey[k].SetValue(0);
            doc.keys[k].SetVisible(false);
        }
    }
    // The default keyboard size is the window as the file left it.
    doc.DefaultKeyboardSize = {Whole(layout.Width()), Whole(layout.Height())};
    // The design size; automatic sizes are computed afresh.
    const SizePreset design{file.designWidth, file.designHeight};
    const int autos[] = {0, file.autoDefault != 0 ? 1 : 0, file.autoSwitch != 0 ? 1 : 0, file.autoMinimum != 0 ? 1 : 0};
    for (int i = 1; i <= 3; ++i) chkOptionsSize[static_cast<std::size_t>(i)].SetValue(autos[i]);
    doc.AutoDefaultSize = autos[1];
    doc.AutoSwitchSize = autos[2];
    doc.AutoMinimumSize = autos[3];
    if (autos[1] != 0) doc.DefaultKeyboardSize = SizePreset{};
    if (autos[3] != 0) doc.MinimumKeyboardSize = SizePreset{};
    if (autos[2] != 0) doc.SwitchSize = SizePreset{};
    // Tapboard's options, with what belongs to each.
    program_.options.Apply(mnuOptionsAllowSmall, file.allowSmall);
    program_.options.Apply(mnuOptionsAllowLarge, file.allowLarge);
    program_.options.Apply(mnuOptionsAllowResize, file.allowShrink);
    doc.KeyFont = {file.fontName, file.fontBold, file.fontItalic, file.fontSize};
    doc.KeyCapSize = doc.AllowLargeKeyCaps ? 1 : 2;
    // The key-cap set: the configuration's, or the file's in version "1C".
    doc.KeyCapSet = doc.ConfigKeyCapSet;
    if (file.version == "1C") doc.KeyCapSet = file.keyCapSet;
    doc.ConfigKeyCapSet = doc.KeyCapSet;
    if (!doc.IgnoreUserKeyCaps) LoadUserFaces(false);
    SetFaces();
    doc.Changed = false;
    designer.RecordAllKeysDesign();
    // Back to the design size, scaling every key.
    if (tooLarge) {
        resizeGuard.reset();
        modeChange.emplace(designer.State().BeginModeChange());
        designer.State().NoteSizes({file.windowWidth, file.windowHeight}, {file.clientWidth, file.clientHeight});
        designer.Form_Resize();
        doc.Changed = true;
        LastReadRescaled = true;
    } else {
        designer.State().NoteSizesOf(layout);
        resizeGuard.reset();
        modeChange.emplace(designer.State().BeginModeChange());
        layout.MoveWindow(layout.Left(), layout.Top(), design.width, design.height);
    }
    modeChange.reset();
    doc.DesignSize = {Whole(layout.Width()), Whole(layout.Height())};
    designer.Frame.SetVisible(true);
    designer.RecordAllKeysDesign();
    doc.DisplayMode = 0;
    SelectDesignModeOption();
    doc.TabCounter = static_cast<std::int16_t>(doc.VisibleKeyCount());
    loading.reset();
    layout.SetCaption(designer.DesignCaption());
    designer.RecordAllKeysDesign();
    designer.FocusIfVisible();
    SetBusyPointer(false);
    return IoStatus::Success();
}

}  // namespace tpb
