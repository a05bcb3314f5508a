// Folders by what they are rather than by how they are spelled: their
// identities, the folders above them, and the folders that the user's own
// files and the system's programs live in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct stat;

namespace tpb {

// The identity a stat call gave: the device and the inode.
FileIdentity IdentityOf(const struct stat& st);

// The identity of a folder, links followed; nothing when the path is not a
// folder or cannot be examined.
std::optional<FileIdentity> FolderIdentityOf(const std::string& folder);

// The identities of the folders and of every folder above each of them, up
// to the root, each once. The folders above are found by going up from the
// folder itself, not by cutting its name: for a folder reached through a
// link they are the folders that really hold it. A folder that cannot be
// examined adds nothing.
std::vector<FileIdentity> FoldersAndThoseAbove(const std::vector<std::string>& folders);

// The folders that hold the system's programs and libraries, and the other
// folders of the system that every program uses.
std::vector<std::string> SystemFolders();

// The absolute folders of a search path such as PATH ("a:b:c").
std::vector<std::string> SearchPathFolders(const std::string& searchPath);

// The folders that the desktop's user-dirs.dirs (`text`) names, as the
// bytes it holds, whatever their encoding: "$HOME" stands for `home`, and
// lines that name no absolute folder are left out.
std::vector<std::string> UserDirsFolders(const std::string& text, const std::string& home);

// The home folder the user database gives the user who runs the program
// (HOME may say otherwise); empty when it cannot say.
std::string HomeFolderOfUser();

}  // namespace tpb
