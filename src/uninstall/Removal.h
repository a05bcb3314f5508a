// What the uninstall removes from the program folder, and where it must not.
#pragma once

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

// A folder that other programs share (such as /usr/bin or the home folder),
// where the uninstall deletes nothing even when the program lies there.
// Folders end in "/"; `home` is the user's home folder.
bool IsSharedFolder(const std::string& folder, const std::string& home);

}  // namespace tpb
