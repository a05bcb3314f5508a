// How the program lies on the system and how its files are removed: folder
// listings that never follow a link, removal of single entries inside one
// folder, what the Debian packages own, and the install manifest that
// "cmake --install" leaves in the program folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/PackageDatabase.h"
#include "platform/Platform.h"

namespace tpb {

// The install manifest's name in the program folder.
inline constexpr const char* ManifestName = "install-manifest.txt";
// The program folder below the install prefix.
inline constexpr const char* ProgramFolderBelowPrefix = "lib/tpbdesigner/";

// The entries directly in a folder, without "." and "..", each seen as
// itself: a symbolic link is a link, whatever it points to.
std::vector<FolderEntry> ListFolderEntries(const std::string& folder);

// Removes a regular file or a symbolic link named `name` directly in
// `folder`. Refuses (false) a name that is empty, ".", ".." or holds a "/",
// a folder, a device and anything else, and a folder that is itself a link,
// with or without trailing slashes.
bool RemoveEntryInFolder(const std::string& folder, const std::string& name);

// Platform::RemoveChosenFiles on the real file system: the folder is
// opened from the root, one component at a time with O_NOFOLLOW, judged by
// fstat of that descriptor, listed and emptied relative to it. A link
// anywhere on the way leaves the folder unopened: `choose` sees its entries
// as a listing through the link gives them, no identity, and nothing is
// removed. `beforeRemoving` runs between choosing and removing; the
// tests swap folders there.
std::vector<std::string> RemoveChosenInFolder(const std::string& folder, const Platform::FileChooser& choose,
                                              const std::function<void()>& beforeRemoving = {});

// The installed Debian package that lists a file: the package's name, and
// the first line of its description as the display name.
std::optional<InstalledProduct> FindDebianPackage(PackageDatabase& packages, const std::string& file);

// The folders a Debian package lists that no other package lists: the
// folders the package owns alone. A folder that another package lists
// under another name (through a link) is shared all the same.
std::vector<FileIdentity> FoldersOwnedByPackage(PackageDatabase& packages, const std::string& package);

// The install manifest beside a program file, when there is one.
std::optional<InstalledProduct> FindManifest(const std::string& programFile);

// What an install manifest says: one line "prefix PATH", then lines
// "file PATH" and "folder PATH" (folders the installation made). Lines
// starting with "#" are comments. The prefix is either the way up from the
// manifest's folder to the install prefix ("../../"), and the paths lie
// below the prefix, or (as earlier installations wrote it) the absolute
// install prefix, with absolute paths.
struct Manifest {
    std::string prefix;
    std::vector<std::string> files;
    std::vector<std::string> folders;
};
std::optional<Manifest> ParseManifest(const std::string& text);

// The manifest at `manifestPath` when it describes the installation it lies
// in: it must lie in PREFIX/lib/tpbdesigner/ and name that PREFIX, either
// as the way up to it or as the absolute PREFIX, so a manifest with
// absolute paths that was copied, moved or edited to name other places is
// not taken. The manifest given back has the absolute PREFIX, and its
// relative paths are put below it. Why it was not taken goes to `problems`.
std::optional<Manifest> ReadInstallManifest(const std::string& manifestPath,
                                            std::vector<std::string>* problems = nullptr);

// The folders that the installation a manifest describes made ("folder"
// lines), when the manifest is one ReadInstallManifest takes. Like the
// removal, only folders strictly below the prefix count, reached without
// following a link.
std::vector<FileIdentity> FoldersMadeByManifest(const std::string& manifestPath);

// What removing an installation left behind.
struct ManifestRemoval {
    // What of the installation stayed, each "PATH: why"; the removal was
    // complete when this is empty.
    std::vector<std::string> left;
    // Folders the installation made that stay because they are not empty:
    // they hold the user's or another program's files, or what is left.
    std::vector<std::string> kept;
};

// Removes what a manifest lists. Only a manifest that ReadInstallManifest
// takes removes anything, and only paths strictly below its prefix. A path
// that is not plain ("..", "." or "//" in it) is left alone; no folder on
// the way to a file may be a link; only regular files and links are
// removed, folders only when empty, deepest first; the manifest itself goes
// with the files. Everything left alone, and a manifest that is not taken,
// is named in `left`.
ManifestRemoval RemoveManifestInstall(const std::string& manifestPath);

}  // namespace tpb
