// What the window system and the operating system supply to the program.
//
// The program's rules live in the core and reach the outside world only
// through this interface. The Qt skin implements it for real use; the tests
// use a fake with deterministic metrics and scripted answers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/controls/Color.h"
#include "platform/controls/Control.h"

namespace tpb {

// What the open and save dialogs start with.
struct FileDialogOptions {
    std::string folder;      // the folder shown first
    std::string fileName;    // the name proposed
    std::string filterText;  // e.g. "User Keyboards (*.cfg)"
    std::string pattern;     // e.g. "*.cfg"
    std::string title;       // the dialog's caption; empty: the system's "Open" or "Save As"
};

// What a chooser of one entry of a list shows.
struct ListDialogOptions {
    std::string title;                 // the window's caption
    std::string prompt;                // the text above the list
    std::vector<std::string> entries;  // shown as plain text
};

enum class MsgIcon { None, Error, Exclamation, Question, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgResult { OK, Cancel, Yes, No };
// What became of a request to open a file with the desktop's own program.
enum class OpenResult { Opened, Missing };
// What runs when the desktop finds no program to show a file or an address:
// at once when none could be started, or later, from the event loop, when the
// desktop's opener ends saying that it found none.
using OpenFailed = std::function<void()>;

// The screen in twips, and the size of one of its pixels.
struct ScreenMetrics {
    float width = 0;
    float height = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    // A window is never larger than the screen. A screen that only places
    // windows (the one batch commands see) lets them have any size.
    bool limitsWindows = true;
};

struct TextExtent {
    double width = 0;   // twips
    double height = 0;  // twips
};

// --- installing and removing the program: types ------------------------------

// What a folder entry is, seen without following a symbolic link.
enum class EntryKind { File, Link, Folder, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::Other;
};

// How the program came onto the system, and so how it is removed.
enum class ProductKind {
    DebianPackage,  // identifier: the package's name
    Manifest,       // identifier: the path of the install manifest
};

// What a file is on the system, whatever it is called: the same folder
// reached by two names (through a link, or with "." and "..") has one
// identity, and two folders with the same name at different times may not.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct InstalledProduct {
    ProductKind kind = ProductKind::Manifest;
    std::string identifier;
    std::string displayName;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- window system --------------------------------------------------
    virtual void Beep() = 0;
    // Lets pending window events run.
    virtual void DoEvents() = 0;
    // Sleeps until window events arrive and lets them run: a nested event
    // loop that uses no processor while nothing happens. False once the
    // program is ending, so that a wait gives up.
    virtual bool WaitForEvents() = 0;
    // A modal message box with the program's title as its caption. The text
    // is shown as plain text.
    virtual MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                 MsgIcon icon) = 0;
    virtual ScreenMetrics Screen() = 0;
    // The modal font dialog of the system, preset with a font; the font the
    // user chose (its size may have a fraction), or nothing when the user
    // cancelled or the dialog failed.
    virtual std::optional<FontSpec> ChooseFont(const FontSpec& preset) = 0;
    // A modal chooser of one entry of a list: the index of the entry the
    // user took, or nothing when the user cancelled.
    virtual std::optional<int> ChooseFromList(const ListDialogOptions& options) = 0;
    // The button-face colour of the desktop (0xRRGGBB).
    virtual Color ButtonFaceColor() = 0;
    // Width and height of a text in a font, in twips of the screen.
    virtual TextExtent MeasureText(const FontSpec& font, std::string_view text) = 0;
    // Starts a drag-and-drop of a control: the window system shows an
    // outline that follows the pointer and delivers the drop where the
    // button is released.
    virtual void BeginDrag(Control& source) = 0;
    // Ends the program once the current handler returns.
    virtual void Quit() = 0;
    // Tells whoever started the program why something failed (standard
    // error); the user sees the program's own message.
    virtual void LogError(const std::string& text) = 0;

    // --- operating system -----------------------------------------------
    // The folder of the program file, ending in "/".
    virtual std::string ProgramFolder() = 0;
    // The command-line arguments, without the program itself.
    virtual std::vector<std::string> Arguments() = 0;
    // The user's application-data and documents folders; empty when the
    // system cannot say.
    virtual std::string AppDataFolder() = 0;
    virtual std::string DocumentsFolder() = 0;

    // --- files and file dialogs --------------------------------------------
    // The open dialog: an existing file, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) = 0;
    // The save dialog: asks before overwriting; no extension is added.
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) = 0;
    // File names are the system's bytes, never re-encoded.
    // Reads a whole file of at most maxBytes; fails, with the reason, when it
    // cannot be read (missing, a folder, no permission) or is larger.
    virtual IoStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) = 0;
    // Writes a file so that an existing file stays whole until the new one
    // is complete; fails, with the reason, when it could not be written.
    virtual IoStatus WriteFile(const std::string& path, const std::string& bytes) = 0;
    // True when a regular file (or a link to one) is at `path`.
    virtual bool FileExists(const std::string& path) = 0;
    // Creates a folder with the folders above it that are missing.
    virtual IoStatus MakeFolders(const std::string& path) = 0;
    // Writes a new file that only the user may read, named `stem`, a dash,
    // a few random characters and `ending`; never replaces or follows what
    // is there. `path` receives the file written.
    virtual IoStatus WritePrivateFile(const std::string& folder, const std::string& stem, const std::string& ending,
                                      const std::string& bytes, std::string& path) = 0;
    // The user's private folder for the files of this session
    // ($XDG_RUNTIME_DIR); empty when the system names none.
    virtual std::string RuntimeFolder() = 0;
    // The system's folder for temporary files, shared by all users.
    virtual std::string TemporaryFolder() = 0;
    // Opens a file with the program the desktop uses for its kind (the help
    // file in the web browser); Missing when there is no such file, and
    // `failed` runs when no program could show it.
    virtual OpenResult OpenDocument(const std::string& path, OpenFailed failed) = 0;
    // The names of the regular files of a folder that end with `ending`, in
    // the folder's own order; none when the folder cannot be listed.
    virtual std::vector<std::string> ListFiles(const std::string& folder, const std::string& ending) = 0;
    // The same names, or nothing when the folder cannot be listed whole; a
    // platform that cannot tell gives nothing, and callers then ask for each
    // file by its name.
    virtual std::optional<std::vector<std::string>> ListWholeFolder(const std::string& /*folder*/,
                                                                    const std::string& /*ending*/) {
        return std::nullopt;
    }

    // --- pictures ---------------------------------------------------------
    // The built-in key-cap picture of a key, large (24 pixels high) or small
    // (16 pixels high); empty for a key without one.
    virtual Picture BuiltinPicture(int key, bool large) = 0;
    // Loads a GIF or BMP file. A file that is missing, unreadable, not an
    // image, or of an absurd size gives an empty picture.
    virtual Picture LoadPicture(const std::string& path) = 0;
    // A copy of a picture scaled to the given size in pixels.
    virtual Picture ScalePicture(const Picture& picture, int widthPixels, int heightPixels) = 0;

    // --- per-user settings store, by application, section and key --------
    virtual std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                                   const std::string& defaultValue) = 0;
    virtual void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                             const std::string& value) = 0;

    // --- installing and removing the program ------------------------------
    // Starts a program with an argument list in a working folder and does not
    // wait for it. No shell takes part: the arguments reach the program as
    // they are. False when it could not be started.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) = 0;
    // Opens an address (a web page) with the desktop's default handler;
    // `failed` runs when no program could show it.
    virtual void OpenAddress(const std::string& address, OpenFailed failed) = 0;
    // How the program file came onto the system: the Debian package that owns
    // it, else the install manifest beside it; nothing when neither is found.
    virtual std::optional<InstalledProduct> FindInstalledProduct(const std::string& programFile) = 0;
    // Removes the files an install manifest lists, then the folders the
    // installation made that are empty now. Gives what of the installation
    // stayed, each "PATH: why" (nothing when the removal was complete).
    virtual std::vector<std::string> RemoveManifestFiles(const std::string& manifest) = 0;
    // Deletes a whole section of an application's settings.
    virtual void DeleteSettingsSection(const std::string& application, const std::string& section) = 0;
    // The entries directly in a folder, links seen as links; none when the
    // folder cannot be read.
    virtual std::vector<FolderEntry> ListFolder(const std::string& folder) = 0;
    // Removes one regular file or symbolic link (never its target) directly
    // in a folder; a name with a "/", ".", ".." or a folder is refused.
    virtual bool RemoveFolderEntry(const std::string& folder, const std::string& name) = 0;
    // Opens a folder once, walking down from the root without following a
    // link, and holds it open: `choose` sees its entries and its identity
    // (none when it cannot be opened so, and then nothing is removed) and
    // gives the names of the files
    // to remove, which are removed from that same folder, whatever is
    // renamed or linked meanwhile. Gives the names removed.
    using FileChooser = std::function<std::vector<std::string>(const std::vector<FolderEntry>& entries,
                                                               const std::optional<FileIdentity>& identity)>;
    virtual std::vector<std::string> RemoveChosenFiles(const std::string& folder, const FileChooser& choose) = 0;
    // The user's home folder, ending in "/".
    virtual std::string HomeFolder() = 0;
    // The identity of a folder, links followed; nothing when it is not a
    // folder or cannot be examined.
    virtual std::optional<FileIdentity> IdentifyFolder(const std::string& folder) = 0;
    // The folders that the user's own files and other programs share, each
    // with every folder above it: the home folder, the user's desktop,
    // documents, download, music, pictures, public, templates and videos
    // folders, and the folders that hold the system's programs.
    virtual std::vector<FileIdentity> SharedFolders() = 0;
    // The folders an installation made and owns alone: the folders a valid
    // install manifest names as made by it; for a Debian package, the
    // folders it lists that no other package lists.
    virtual std::vector<FileIdentity> FoldersOwnedBy(const InstalledProduct& product) = 0;
};

}  // namespace tpb
