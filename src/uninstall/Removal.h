// What the uninstall removes from the program folder, and where it must not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace tpb {

// The layout files that ship with Tapboard; they stay.
std::vector<std::string> StockLayoutNames();

// The names in the program folder that the uninstall deletes, in the order
// it deletes them: the messages file, the user key caps "K-*.bmp" (GIF key
// caps stay), the user-keys list "UKeys.txt", and every layout file "*.cfg"
// whose name is not one of `stockNames` (held in upper case). Names compare
// without regard to letter case, as the file names of the layouts' home
// system do. Only regular files and links count: a folder named "x.cfg" is
// never deleted, and a link is deleted as a link.
std::vector<std::string> UserFilesToRemove(const std::vector<FolderEntry>& entries,
                                           const std::vector<std::string>& stockNames);

// Where the program folder stands, which decides whether the uninstall may
// delete the user's files from it.
enum class FolderStanding {
    Owned,     // the installation made it and owns it alone: the user's files go
    Shared,    // the user's own files or other programs live there: nothing goes
    NotOwned,  // anywhere else (a build folder, a copied program): nothing goes
};

// The standing of the program folder, from its identity (nothing when it
// could not be examined), the folders its installation made and owns, and
// the folders that are shared (each with those above it). A shared folder
// stays shared even when an installation claims it.
FolderStanding JudgeProgramFolder(const std::optional<FileIdentity>& folder, const std::vector<FileIdentity>& owned,
                                  const std::vector<FileIdentity>& shared);

// The files of the program itself among the entries of its folder, for the
// user to delete by hand: the two programs and the files that are
// installed beside them. "help", the folder of the guide's pictures, is
// named only when it holds nothing else (`helpEntries` are its entries).
std::vector<std::string> ProgramFilesPresent(const std::vector<FolderEntry>& entries,
                                             const std::vector<FolderEntry>& helpEntries);

}  // namespace tpb
