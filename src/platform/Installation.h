// How the program lies on the system and how its files are removed: folder
// listings that never follow a link, removal of single entries inside one
// folder, the Debian package database, and the install manifest that
// "cmake --install" leaves in the program folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The installed Debian package that owns a file, looked up in a dpkg
// database folder (normally /var/lib/dpkg): the package's name, and the first
// line of its description as the display name.
std::optional<InstalledProduct> FindDebianPackage(const std::string& databaseFolder, const std::string& file);

// The folders a Debian package lists that no other package lists, looked
// up in a dpkg database folder: the folders the package owns alone. A
// folder that another package lists under another name (through a link)
// is shared all the same.
std::vector<FileIdentity> FoldersOwnedByPackage(const std::string& databaseFolder, const std::string& package);

// The install manifest beside a program file, when there is one.
std::optional<InstalledProduct> FindManifest(const std::string& programFile);

// What an install manifest says: one line "prefix PATH", then lines
// "file PATH" and "folder PATH" (folders the installation made). Lines
// starting with "#" are comments.
struct Manifest {
    std::string prefix;
    std::vector<std::string> files;
    std::vector<std::string> folders;
};
std::optional<Manifest> ParseManifest(const std::string& text);

// The manifest at `manifestPath` when it describes the installation it lies
// in: it must lie in PREFIX/lib/tpbdesigner/ and name that PREFIX, so a
// manifest that was copied, moved or edited to name other places is not
// taken. Why it was not taken goes to `problems`.
std::optional<Manifest> ReadInstallManifest(const std::string& manifestPath,
                                            std::vector<std::string>* problems = nullptr);

// The folders that the installation a manifest describes made ("folder"
// lines), when the manifest is one ReadInstallManifest takes. Like the
// removal, only folders strictly below the prefix count, reached without
// following a link.
std::vector<FileIdentity> FoldersMadeByManifest(const std::string& manifestPath);

// Removes what a manifest lists. Only a manifest that ReadInstallManifest
// takes removes anything, and only paths strictly below its prefix. A path
// that is not absolute and plain ("..", "." or "//" in it) is skipped; no
// folder on the way to a file may be a link; only regular files and links
// are removed, folders only when empty, deepest first; the manifest itself
// goes last. False when a listed file stayed or the manifest is not valid.
bool RemoveManifestInstall(const std::string& manifestPath, std::vector<std::string>* problems = nullptr);

}  // namespace tpb
