// A platform for core tests: deterministic text metrics, scripted message
// box answers, recorded beeps and messages, settings in memory, and fake
// windows that obey their minimum sizes and the screen's limits.
//
// Text metrics: every character is 0.6 x the font size wide (0.66 when
// bold), and a line is 1.5 x the font size high, in points; 1 point is 20
// twips. So "W" in a 10-point regular font is 120 twips wide and 300 high.
#pragma once

#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "keycaps/BuiltinPictureSizes.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/controls/Form.h"

namespace tpb::test {

struct RecordedMessage {
    std::string text;
    std::string title;
    MsgButtons buttons;
    MsgIcon icon;
};

// A window of the fake window system: a fixed frame around the client area,
// never larger than the screen, never smaller than its minimum.
class FakeWindow : public IWindowView {
public:
    FakeWindow(const ScreenMetrics& screen, float frameWidthPx, float frameHeightPx)
        : screen_(screen),
          frameW_(frameWidthPx * screen.twipsPerPixelX),
          frameH_(frameHeightPx * screen.twipsPerPixelY) {}

    void OnChanged(Aspect aspect) override { changes.push_back(aspect); }
    WindowGeometry RequestGeometry(float left, float top, float width, float height) override {
        width = std::min(std::max(width, minWidth), screen_.width + 2 * frameW_);
        height = std::min(std::max(height, minHeight), screen_.height + frameH_);
        if (fitsScreen) {
            width = std::min(width, screen_.width);
            height = std::min(height, screen_.height);
        }
        width = std::max(width, frameW_);
        height = std::max(height, frameH_);
        ++requests;
        return {SnapX(left), SnapY(top), SnapX(width), SnapY(height), SnapX(width - frameW_), SnapY(height - frameH_)};
    }
    WindowGeometry RequestClientSize(float clientWidth, float clientHeight) override {
        return RequestGeometry(current ? current->Left() : 0, current ? current->Top() : 0, clientWidth + frameW_,
                               clientHeight + frameH_);
    }
    void SetUpdatesEnabled(bool enabled) override { updatesEnabled = enabled; }

    const Form* current = nullptr;
    // The window system cuts every window, frame and all, down to the
    // screen, as the desktop's does.
    bool fitsScreen = false;
    float minWidth = 0;
    float minHeight = 0;
    bool updatesEnabled = true;
    int requests = 0;
    std::vector<Aspect> changes;

private:
    ScreenMetrics screen_;
    float frameW_;
    float frameH_;
};

class FakePlatform : public Platform {
public:
    // A 1024 x 768 screen of 15 twips per pixel unless told otherwise.
    explicit FakePlatform(ScreenMetrics screen = {1024 * 15.0f, 768 * 15.0f, 15, 15}) : screen_(screen) {}

    void Beep() override { ++beeps; }
    void DoEvents() override { ++doEvents; }
    // Each wait runs the next scripted step (the user's resizing and key
    // release); with none left the wait gives up as when the program ends.
    bool WaitForEvents() override {
        ++waits;
        if (waitSteps.empty()) return false;
        auto step = std::move(waitSteps.front());
        waitSteps.pop_front();
        step();
        return true;
    }
    std::optional<FontSpec> ChooseFont(const FontSpec& preset) override {
        fontPresets.push_back(preset);
        return NextAnswer(fontAnswers);
    }
    // Each chooser is kept in `listDialogs` and answered from `listAnswers`;
    // with none left the user cancels.
    std::optional<int> ChooseFromList(const ListDialogOptions& options) override {
        listDialogs.push_back(options);
        return NextAnswer(listAnswers);
    }
    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
        messages.push_back({text, title, buttons, icon});
        if (!answers.empty()) {
            MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes : MsgResult::OK;
    }
    ScreenMetrics Screen() override { return screen_; }
    Color ButtonFaceColor() override { return 0xD4D0C8; }
    TextExtent MeasureText(const FontSpec& font, std::string_view text) override {
        const double charWidth = font.size * (font.bold ? 0.66 : 0.6) * 20.0;
        return {charWidth * static_cast<double>(text.size()), font.size * 1.5 * 20.0};
    }
    void Quit() override { ++quits; }
    void LogError(const std::string& text) override { errors.push_back(text); }
    void BeginDrag(Control& source) override { drags.push_back(&source); }

    std::string ProgramFolder() override { return programFolder; }
    std::vector<std::string> Arguments() override { return arguments; }
    std::string AppDataFolder() override { return appData; }
    std::string DocumentsFolder() override { return documents; }

    std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) override {
        dialogs.push_back(options);
        return NextDialogAnswer();
    }
    std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) override {
        dialogs.push_back(options);
        return NextDialogAnswer();
    }
    // Files live in `files`; a path in `unwritable` cannot be written. With
    // `realFiles` they live on the disk instead and go through the file code
    // of the real platform.
    IoStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) override {
        if (realFiles) return ReadWholeFile(path, maxBytes, bytes);
        auto it = files.find(path);
        if (it == files.end()) return IoStatus::Failure("No such file or directory", ENOENT);
        if (it->second.size() > maxBytes) return IoStatus::Failure("too large");
        bytes = it->second;
        return IoStatus::Success();
    }
    // A path in `unwritable` fails with `writeFailure` as its reason, as a
    // full disk does: the old file stays as it was.
    IoStatus WriteFile(const std::string& path, const std::string& bytes) override {
        if (beforeWrite) beforeWrite();
        if (realFiles) return ReplaceFile(path, bytes);
        if (unwritable.count(path) != 0) return IoStatus::Failure(writeFailure);
        files[path] = bytes;
        return IoStatus::Success();
    }

    Picture BuiltinPicture(int key, bool large) override {
        const BuiltinPictureSize size = tpb::BuiltinPicture(key, large);
        if (size.width == 0) return nullptr;
        return std::make_shared<PictureData>(
            size.width, size.height, std::string(large ? "builtin-large-" : "builtin-small-") + std::to_string(key));
    }
    // A document opens when it is one of `files`; each one opened is kept in
    // `openedDocuments`. `openFails` makes the desktop fail to open it at
    // once; `openFailsLater` keeps the failure in `laterOpenFailures`, for
    // the test to run as the event loop would.
    OpenResult OpenDocument(const std::string& path, OpenFailed failed) override {
        if (files.count(path) == 0) return OpenResult::Missing;
        openedDocuments.push_back(path);
        Open(std::move(failed));
        return OpenResult::Opened;
    }
    void Open(OpenFailed failed) {
        if (openFails) failed();
        if (openFailsLater) laterOpenFailures.push_back(std::move(failed));
    }
    // A folder in `unwritableFolders` cannot be made or written into.
    bool FileExists(const std::string& path) override {
        return realFiles ? IsRegularFile(path) : files.count(path) != 0;
    }
    IoStatus MakeFolders(const std::string& path) override {
        if (unwritableFolders.count(path) != 0) return IoStatus::Failure("Permission denied");
        folders.insert(path);
        return IoStatus::Success();
    }
    // The fake's private files are named without the random part:
    // folder + stem + ending.
    IoStatus WritePrivateFile(const std::string& folder, const std::string& stem, const std::string& ending,
                              const std::string& bytes, std::string& path) override {
        if (realFiles) return tpb::WritePrivateFile(folder, stem, ending, bytes, path);
        const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        if (folder.empty() || unwritableFolders.count(prefix) != 0) return IoStatus::Failure("Permission denied");
        path = prefix + stem + ending;
        files[path] = bytes;
        return IoStatus::Success();
    }
    std::string RuntimeFolder() override { return runtime; }
    std::string TemporaryFolder() override { return temporary; }
    // The names of the entries of a map from path directly in the folder
    // that end with `ending`, in name order.
    template <typename Entries>
    static void AddNamesIn(const Entries& entries, const std::string& folder, const std::string& ending,
                           std::vector<std::string>& names) {
        const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        for (const auto& entry : entries) {
            const std::string& path = entry.first;
            if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string name = path.substr(prefix.size());
            if (name.find('/') != std::string::npos || name[0] == '.' || name.size() < ending.size() ||
                name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
                continue;
            }
            names.push_back(name);
        }
    }
    // The files of `files` directly in the folder, in name order.
    std::vector<std::string> ListFiles(const std::string& folder, const std::string& ending) override {
        std::vector<std::string> names;
        AddNamesIn(files, folder, ending, names);
        return names;
    }

    // With `listsFolders`, a folder lists the files and picture files
    // directly in it, in name order; without, no folder can be listed whole.
    std::optional<std::vector<std::string>> ListWholeFolder(const std::string& folder,
                                                            const std::string& ending) override {
        if (!listsFolders) return std::nullopt;
        std::vector<std::string> names = ListFiles(folder, ending);
        AddNamesIn(pictureFiles, folder, ending, names);
        return names;
    }

    // Picture files exist only as entries of `pictureFiles` (path -> size);
    // every attempt to open one is recorded in `opened`.
    Picture LoadPicture(const std::string& path) override {
        opened.push_back(path);
        auto it = pictureFiles.find(path);
        if (it == pictureFiles.end()) return nullptr;
        return std::make_shared<PictureData>(it->second.first, it->second.second, path);
    }
    Picture ScalePicture(const Picture& picture, int widthPixels, int heightPixels) override {
        if (!picture || widthPixels <= 0 || heightPixels <= 0) return nullptr;
        return std::make_shared<PictureData>(widthPixels, heightPixels, picture->Source() + " scaled");
    }

    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        auto it = settings.find({application, section, key});
        return it == settings.end() ? defaultValue : it->second;
    }
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override {
        settings[{application, section, key}] = value;
    }

    // --- installing and removing the program --------------------------------
    // Every start is recorded with its whole argument list; `startFails`
    // makes starting fail.
    bool StartProgram(const std::string& program, const std::vector<std::string>& argumentList,
                      const std::string& folder) override {
        started.push_back({program, argumentList, folder});
        return !startFails;
    }
    void OpenAddress(const std::string& address, OpenFailed failed) override {
        openedAddresses.push_back(address);
        Open(std::move(failed));
    }
    std::optional<InstalledProduct> FindInstalledProduct(const std::string& programFile) override {
        productLookups.push_back(programFile);
        return installedProduct;
    }
    std::vector<std::string> RemoveManifestFiles(const std::string& manifest) override {
        removedManifests.push_back(manifest);
        return manifestLeft;
    }
    // Removes every setting of the section.
    void DeleteSettingsSection(const std::string& application, const std::string& section) override {
        deletedSections.push_back({application, section});
        for (auto it = settings.begin(); it != settings.end();) {
            if (std::get<0>(it->first) == application && std::get<1>(it->first) == section) {
                it = settings.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The entries of `folderEntries` for the folder.
    std::vector<FolderEntry> ListFolder(const std::string& folder) override {
        auto it = folderEntries.find(folder);
        return it == folderEntries.end() ? std::vector<FolderEntry>{} : it->second;
    }
    // Every request is recorded; a listed file or link leaves the listing.
    bool RemoveFolderEntry(const std::string& folder, const std::string& name) override {
        removals.push_back(folder + name);
        auto& entries = folderEntries[folder];
        auto it = std::find_if(entries.begin(), entries.end(), [&](const FolderEntry& e) { return e.name == name; });
        if (it == entries.end() || (it->kind != EntryKind::File && it->kind != EntryKind::Link)) return false;
        entries.erase(it);
        return true;
    }
    // The listing and identity of the folder as above, and each chosen
    // name removed as RemoveFolderEntry does.
    std::vector<std::string> RemoveChosenFiles(const std::string& folder, const FileChooser& choose) override {
        std::vector<std::string> removed;
        for (const std::string& name : choose(ListFolder(folder), IdentifyFolder(folder))) {
            if (RemoveFolderEntry(folder, name)) removed.push_back(name);
        }
        return removed;
    }
    std::string HomeFolder() override { return home; }
    // Folders are known by their names, spelled as given: each name in
    // `ownedFolders` or `sharedFolders` stands for one folder.
    std::optional<FileIdentity> IdentifyFolder(const std::string& folder) override { return IdentityOf(folder); }
    std::vector<FileIdentity> SharedFolders() override { return IdentitiesOf(sharedFolders); }
    std::vector<FileIdentity> FoldersOwnedBy(const InstalledProduct&) override { return IdentitiesOf(ownedFolders); }

    struct StartRecord {
        std::string program;
        std::vector<std::string> arguments;
        std::string folder;
    };
    std::vector<StartRecord> started;
    bool startFails = false;
    std::vector<std::string> openedAddresses;
    std::optional<InstalledProduct> installedProduct;
    std::vector<std::string> productLookups;
    std::vector<std::string> removedManifests;
    std::vector<std::string> manifestLeft;  // what the removal leaves, each "PATH: why"
    std::vector<std::pair<std::string, std::string>> deletedSections;
    std::map<std::string, std::vector<FolderEntry>> folderEntries;  // folder (ending in "/") -> entries
    std::vector<std::string> removals;                              // folder + name of each removal asked for
    std::string home = "/home/user/";
    std::vector<std::string> ownedFolders = {"/opt/tpbdesigner/"};  // what the installation made
    std::vector<std::string> sharedFolders = {"/",     "/home/",   "/home/user/", "/home/user/Documents/",
                                              "/usr/", "/usr/bin/"};

    // Makes a fake window for a form; frames are in pixels.
    FakeWindow& WindowFor(Form& form, float frameWidthPx, float frameHeightPx) {
        windows.push_back(std::make_unique<FakeWindow>(screen_, frameWidthPx, frameHeightPx));
        windows.back()->current = &form;
        form.AttachWindow(windows.back().get());
        return *windows.back();
    }

    int beeps = 0;
    int doEvents = 0;
    int waits = 0;
    std::deque<std::function<void()>> waitSteps;
    std::deque<std::optional<FontSpec>> fontAnswers;  // none left: cancel
    std::vector<FontSpec> fontPresets;                // what each font dialog showed
    std::deque<std::optional<int>> listAnswers;       // none left: cancel
    std::vector<ListDialogOptions> listDialogs;       // what each chooser showed
    int quits = 0;
    std::vector<Control*> drags;
    std::vector<RecordedMessage> messages;
    std::vector<std::string> errors;  // what went to standard error
    std::deque<MsgResult> answers;
    std::string programFolder = "/opt/tpbdesigner/";
    std::vector<std::string> arguments;
    std::string appData = "/home/user/.local/share";
    std::string documents = "/home/user/Documents";
    std::map<std::tuple<std::string, std::string, std::string>, std::string> settings;
    std::vector<std::unique_ptr<FakeWindow>> windows;
    std::map<std::string, std::pair<int, int>> pictureFiles;
    std::map<std::string, std::string> files;
    bool realFiles = false;
    std::function<void()> beforeWrite;  // runs as each write begins
    std::set<std::string> unwritable;
    std::set<std::string> folders;            // made by MakeFolders
    std::set<std::string> unwritableFolders;  // each ending in "/"
    std::string runtime = "/run/user/1000";
    std::string temporary = "/tmp";
    std::string writeFailure = "No space left on device";
    std::deque<std::optional<std::string>> dialogAnswers;  // none left: cancel
    std::vector<FileDialogOptions> dialogs;
    std::vector<std::string> opened;
    bool listsFolders = false;
    std::vector<std::string> openedDocuments;
    bool openFails = false;
    bool openFailsLater = false;
    std::vector<OpenFailed> laterOpenFailures;

private:
    FileIdentity IdentityOf(const std::string& folder) {
        // Folders on three devices whose inode numbers repeat from one device
        // to the next, as /proc and /sys both have inode 1: a comparison that
        // looks at one half of an identity alone mixes folders up.
        const std::uint64_t n = identities_.size();
        auto it = identities_.try_emplace(folder, FileIdentity{1 + n % 3, 1 + n / 3}).first;
        return it->second;
    }
    std::vector<FileIdentity> IdentitiesOf(const std::vector<std::string>& names) {
        std::vector<FileIdentity> list;
        for (const std::string& name : names) list.push_back(IdentityOf(name));
        return list;
    }
    std::map<std::string, FileIdentity> identities_;

    std::optional<std::string> NextDialogAnswer() { return NextAnswer(dialogAnswers); }
    // The user's next answer to a dialog; with none left the user cancels.
    template <class T>
    static std::optional<T> NextAnswer(std::deque<std::optional<T>>& answers) {
        if (answers.empty()) return std::nullopt;
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    ScreenMetrics screen_;
};

}  // namespace tpb::test
