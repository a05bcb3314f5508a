#include "app/LayoutFileCommands.h"

#include "app/Program.h"
#include "model/LayoutFileText.h"
#include "platform/Numbers.h"

namespace tpb {

IoStatus LayoutFileCommands::Write(const std::string& path) {
    return WriteWith([&](const std::string& bytes) { return program_.platform.WriteFile(path, bytes); });
}

IoStatus LayoutFileCommands::WriteWith(const std::function<IoStatus(const std::string& bytes)>& write) {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    frmDesigner& designer = program_.designer;
    main.SetBusyPointer(true);
    program_.DoEvents();
    // A layout unchanged since its file was read or written is written as
    // that file holds it: computing its sizes again from a geometry that was
    // itself scaled from the file would move it by a pixel at every save.
    const std::string source = SourceFingerprint();
    const bool unchanged = kept_.has_value() && kept_->source == source;
    const LayoutFileData data = unchanged ? KeptFileData() : MeasureFileData();
    const IoStatus written = write(FormatLayoutFile(data));
    if (written) {
        doc.Changed = false;
        kept_ = KeptFile{SourceFingerprint(), data};
    }
    designer.FocusIfVisible();
    main.SetBusyPointer(false);
    return written;
}

// The file receives the layout at the default keyboard size. The layout
// window computes it as when it shows that size, but unseen: nothing on the
// screen moves, and the window is back in the mode it was in afterwards.
LayoutFileData LayoutFileCommands::MeasureFileData() {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    frmDesigner& designer = program_.designer;
    LayoutFileData data;
    std::vector<Control*> modeOptions;
    for (OptionButton& option : main.chkShow) modeOptions.push_back(&option);
    const frmDesigner::UnseenWork unseen(designer, modeOptions);
    frmDesigner::PaintLock lock(designer);
    const int mode = doc.DisplayMode;
    program_.displayModes.ForceDisplayRefresh = true;
    if (main.chkShow[1].Value()) {
        main.SwitchDisplayMode(1);
    } else {
        main.chkShow[1].SetValue(true);
    }
    data = CurrentFileData();
    // Back to the mode it found.
    if (mode != 1) main.chkShow[static_cast<std::size_t>(mode)].SetValue(true);
    return data;
}

LayoutFileData LayoutFileCommands::KeptFileData() const {
    const Form& layout = program_.designer.Me;
    LayoutFileData data = kept_->data;
    // Where the window stands is the user's to change.
    data.windowLeft = layout.Left();
    data.windowTop = layout.Top();
    return data;
}

// Everything the numbers of the file are computed from: a layout whose
// fingerprint has not changed since its file was read or written has the
// same file.
std::string LayoutFileCommands::SourceFingerprint() const {
    const LayoutDocument& doc = program_.doc;
    const frmSelectKeys& main = program_.main;
    const Form& layout = program_.designer.Me;
    std::string f;
    f.reserve(8192);
    auto add = [&f](double value) {
        f += std::to_string(value);
        f += ',';
    };
    auto addText = [&f](const std::string& text) {
        f += std::to_string(text.size());
        f += ':';
        f += text;
    };
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = doc.keys[k];
        const KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        // In design mode the keys are the design; a preview shows copies.
        const KeyGeometry g = doc.DisplayMode == 0 ? KeyGeometry::Of(key) : static_cast<KeyGeometry>(rec);
        for (double v : {static_cast<double>(g.left), static_cast<double>(g.top), static_cast<double>(g.width),
                         static_cast<double>(g.height), key.Visible() ? 1.0 : 0.0,
                         static_cast<double>(key.TabIndex()), static_cast<double>(rec.fontSize),
                         rec.bold ? 1.0 : 0.0, rec.italic ? 1.0 : 0.0}) {
            add(v);
        }
        addText(rec.fontName);
        addText(key.Caption());
        addText(rec.picture ? rec.picture->Source() : std::string());
    }
    for (const SizePreset* preset : {&doc.DesignSize, &doc.DefaultKeyboardSize, &doc.SwitchSize,
                                     &doc.MinimumKeyboardSize}) {
        add(preset->width);
        add(preset->height);
    }
    for (const CheckBox& box : main.chkOptionsSize) add(box.Value() * 2 + (box.Enabled() ? 1 : 0));
    for (bool option : {doc.AllowShrink, doc.AllowSmallKeyCaps, doc.AllowLargeKeyCaps, doc.IgnoreUserKeyCaps}) {
        add(option ? 1 : 0);
    }
    addText(doc.KeyFont.name);
    for (double v : {doc.KeyFont.bold ? 1.0 : 0.0, doc.KeyFont.italic ? 1.0 : 0.0,
                     static_cast<double>(doc.KeyFont.size), static_cast<double>(doc.SpaceX),
                     static_cast<double>(doc.SpaceY), static_cast<double>(layout.Width() - layout.ClientWidth()),
                     static_cast<double>(layout.NonClientHeight()), ScreenPixel().x, ScreenPixel().y}) {
        add(v);
    }
    addText(doc.KeyCapSet);
    return f;
}

LayoutFileData LayoutFileCommands::CurrentFileData() const {
    const LayoutDocument& doc = program_.doc;
    const frmDesigner& designer = program_.designer;
    const Form& layout = designer.Me;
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
    data.autoDefault = program_.main.chkOptionsSize[1].Value();
    data.autoMinimum = program_.main.chkOptionsSize[3].Value();
    data.autoSwitch = program_.main.chkOptionsSize[2].Value();
    data.allowShrink = doc.AllowShrink;
    data.allowSmall = doc.AllowSmallKeyCaps;
    data.allowLarge = doc.AllowLargeKeyCaps;
    data.keyCapSet = doc.IgnoreUserKeyCaps ? std::string() : doc.KeyCapSet;
    return data;
}

IoStatus LayoutFileCommands::Read(const std::string& path) {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    frmDesigner& designer = program_.designer;
    Form& layout = designer.Me;
    lastReadRescaled_ = false;

    main.SetBusyPointer(true);
    // Neither window paints while the file is applied: each shows the
    // layout once, when it is complete.
    frmDesigner::PaintLock lock(designer, &main.Me);
    if (main.Selection.Checked()) designer.ClearSelect();
    program_.sizing.ClearCriticalMarks();
    designer.Frame.SetVisible(false);
    // Key and option clicks do nothing while the file is applied; the window
    // ignores its own resizes until the keys are scaled back to the design.
    std::optional<ScopedFlag> loading(std::in_place, doc.LoadingLayout);

    LayoutFileData file;
    kept_.reset();
    if (IoStatus loaded = LoadChecked(path, file); !loaded) return ResetAfterFailure(loaded, loading);
    {
        std::optional<StateGuard> resizeGuard(std::in_place, designer.State().HoldResizes());
        ReleaseTabIndices();
        ApplyLetterFont(file);
        const bool tooLarge = PlaceWindow(file);
        ApplyKeyLines(file);
        ApplySizes(file);
        ApplyOptionsAndKeyCaps(file);
        doc.Changed = false;
        designer.RecordAllKeysDesign();
        ScaleBackToDesign(file, tooLarge, resizeGuard);
    }
    doc.DesignSize = {Whole(layout.Width()), Whole(layout.Height())};
    designer.Frame.SetVisible(true);
    designer.RecordAllKeysDesign();
    doc.DisplayMode = 0;
    main.SelectDesignModeOption();
    doc.TabCounter = static_cast<std::int16_t>(doc.VisibleKeyCount());
    loading.reset();
    layout.SetCaption(designer.DesignCaption());
    designer.RecordAllKeysDesign();
    // A version "3" file read as it stands is what Save writes again until
    // the layout changes; an older one, or one shrunk to fit, is written anew.
    kept_.reset();
    if (file.version == "3" && !lastReadRescaled_) {
        file.keyCapSize = doc.KeyCapSize;
        kept_ = KeptFile{SourceFingerprint(), std::move(file)};
    }
    designer.FocusIfVisible();
    main.SetBusyPointer(false);
    return IoStatus::Success();
}

IoStatus LayoutFileCommands::LoadChecked(const std::string& path, LayoutFileData& file) {
    std::string bytes;
    if (IoStatus read = program_.platform.ReadFile(path, LayoutFileMaxBytes, bytes); !read) return read;
    const LayoutDocument& doc = program_.doc;
    if (doc.DesignSize.width == 0 || doc.DesignSize.height == 0) return IoStatus::Failure("no design size");
    LayoutFileParse parsed = ParseLayoutFile(bytes);
    if (!parsed.ok) return IoStatus::Failure(parsed.error);
    if (const std::string unusable = LayoutFileUnusable(parsed.data); !unusable.empty()) {
        return IoStatus::Failure(unusable);
    }
    file = std::move(parsed.data);
    return IoStatus::Success();
}

IoStatus LayoutFileCommands::ResetAfterFailure(IoStatus why, std::optional<ScopedFlag>& loading) {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    frmDesigner& designer = program_.designer;
    designer.Me.SetCaption(designer.DesignCaption());
    doc.DisplayMode = 0;
    loading.reset();
    doc.KeyFont = KeyFontSpec{};
    main.RefreshLetterBoxes();
    main.NewLayout();
    main.SetBusyPointer(false);
    return why;
}

// Tab indices from the file can be handed out freely.
void LayoutFileCommands::ReleaseTabIndices() {
    LayoutDocument& doc = program_.doc;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        doc.keys[k].SetTabIndex(k + KeyCount);
        doc.keys[k].SetTabStop(false);
    }
}

void LayoutFileCommands::ApplyLetterFont(const LayoutFileData& file) {
    LayoutDocument& doc = program_.doc;
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        LayoutKey& key = doc.keys[k];
        FontSpec font = key.Font();
        font.name = file.fontName;
        font.bold = file.fontBold;
        font.italic = file.fontItalic;
        if (!key.Caption().empty()) font.size = file.fontSize;
        key.SetFont(font);
    }
}

bool LayoutFileCommands::PlaceWindow(const LayoutFileData& file) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    Form& layout = designer.Me;
    const ScreenMetrics screen = program_.platform.Screen();
    // The window as it was written.
    layout.MoveWindow(file.windowLeft, file.windowTop, file.windowWidth, file.windowHeight);
    // A layout made for a larger screen.
    const bool tooLarge = file.windowWidth > layout.Width() + screen.twipsPerPixelX ||
                          file.windowHeight > layout.Height() + screen.twipsPerPixelY;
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
    return tooLarge;
}

// The keys, in file order.
void LayoutFileCommands::ApplyKeyLines(const LayoutFileData& file) {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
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
        if (KeyCatalogue::HasCheckBox(k)) main.chkKey[k].SetValue(line.visible ? 1 : 0);
        line.ApplyTo(key);
    }
    if (file.version == "1B" || file.version == "1C") {
        // Files of version "1" know nothing of the additional keys.
        for (KeyIndex k = FirstAdditionalKey; k <= LastAdditionalKey; ++k) {
            main.chkKey[k].SetValue(0);
            doc.keys[k].SetVisible(false);
        }
    }
}

void LayoutFileCommands::ApplySizes(const LayoutFileData& file) {
    LayoutDocument& doc = program_.doc;
    const Form& layout = program_.designer.Me;
    // The default keyboard size is the window as the file left it.
    doc.DefaultKeyboardSize = {Whole(layout.Width()), Whole(layout.Height())};
    // Automatic sizes are computed afresh.
    const int autos[] = {0, file.autoDefault != 0 ? 1 : 0, file.autoSwitch != 0 ? 1 : 0, file.autoMinimum != 0 ? 1 : 0};
    for (int i = 1; i <= 3; ++i) program_.main.chkOptionsSize[static_cast<std::size_t>(i)].SetValue(autos[i]);
    doc.AutoDefaultSize = autos[1];
    doc.AutoSwitchSize = autos[2];
    doc.AutoMinimumSize = autos[3];
    if (autos[1] != 0) doc.DefaultKeyboardSize = SizePreset{};
    if (autos[3] != 0) doc.MinimumKeyboardSize = SizePreset{};
    if (autos[2] != 0) doc.SwitchSize = SizePreset{};
}

void LayoutFileCommands::ApplyOptionsAndKeyCaps(const LayoutFileData& file) {
    LayoutDocument& doc = program_.doc;
    frmSelectKeys& main = program_.main;
    // Tapboard's options, with what belongs to each.
    program_.options.Apply(main.mnuOptionsAllowSmall, file.allowSmall);
    program_.options.Apply(main.mnuOptionsAllowLarge, file.allowLarge);
    program_.options.Apply(main.mnuOptionsAllowResize, file.allowShrink);
    doc.KeyFont = {file.fontName, file.fontBold, file.fontItalic, file.fontSize};
    doc.KeyCapSize = doc.AllowLargeKeyCaps ? 1 : 2;
    // The key-cap set: the configuration's, or the file's in version "1C".
    doc.KeyCapSet = doc.ConfigKeyCapSet;
    if (file.version == "1C") doc.KeyCapSet = file.keyCapSet;
    doc.ConfigKeyCapSet = doc.KeyCapSet;
    if (!doc.IgnoreUserKeyCaps) main.LoadUserFaces(false);
    main.SetFaces();
}

// Back to the design size, scaling every key. A layout made for a larger
// screen is scaled from the window size it was written at; any other goes
// back to the design size from the window as it stands.
void LayoutFileCommands::ScaleBackToDesign(const LayoutFileData& file, bool tooLarge,
                                           std::optional<StateGuard>& resizeGuard) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    Form& layout = designer.Me;
    const SizePreset design{file.designWidth, file.designHeight};
    std::optional<StateGuard> modeChange;
    if (tooLarge) {
        resizeGuard.reset();
        modeChange.emplace(designer.State().BeginModeChange());
        designer.State().NoteSizes({file.windowWidth, file.windowHeight}, {file.clientWidth, file.clientHeight});
        designer.Form_Resize();
        doc.Changed = true;
        lastReadRescaled_ = true;
    } else {
        designer.State().NoteSizesOf(layout);
        resizeGuard.reset();
        modeChange.emplace(designer.State().BeginModeChange());
        layout.MoveWindow(layout.Left(), layout.Top(), design.width, design.height);
    }
}

}  // namespace tpb
