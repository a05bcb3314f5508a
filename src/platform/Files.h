// Reading and safely replacing whole files, by path.
//
// A path is the file name as the system holds it: a string of bytes, not
// necessarily valid UTF-8. It goes unchanged from the command line or a
// dialog to the system call, so every file the user can name can be opened.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tpb {

// The outcome of a file operation: whether it worked, and why not.
struct IoStatus {
    bool ok = true;
    std::string reason;   // e.g. "No space left on device"; empty on success
    int systemError = 0;  // the system's error number, 0 when the system did not fail

    explicit operator bool() const { return ok; }
    static IoStatus Success() { return {}; }
    static IoStatus Failure(std::string why, int error = 0) { return {false, std::move(why), error}; }
};

// Reads a whole regular file of at most maxBytes. A missing file, a folder,
// a device or a FIFO, a file without permission, and a larger file fail.
IoStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// True when `path` names a regular file, following links.
bool IsRegularFile(const std::string& path);

// The names of the regular files in a folder whose names end with `ending`,
// in the order the folder lists them. Hidden files (names starting with ".")
// and other kinds of entries are left out; a folder that cannot be listed
// gives no names, and an error while listing ends the list.
std::vector<std::string> ListFilesEnding(const std::string& folder, const std::string& ending);
// The same names, or nothing when the folder cannot be listed whole.
std::optional<std::vector<std::string>> ListWholeFolder(const std::string& folder, const std::string& ending);

// Replaces a file with new contents so that the old file stays whole until
// the new one is completely on disk: the bytes go to a temporary file beside
// it, which is synced and then renamed over the old one. When anything fails
// (a full disk, no permission) the temporary file is removed and the old file
// is left as it was. A symbolic link keeps being a link: its target is
// replaced, or made when it is missing. Only regular files are replaced; a
// folder, device or FIFO is refused, and so is a file the user may not
// write (a read-only file is not replaced behind the user's back just
// because its folder is writable). A new file gets the usual permissions;
// a replaced file keeps its own.
IoStatus ReplaceFile(const std::string& path, const std::string& bytes);

// Writes a new file in a folder that only the user may read (mode 0600):
// its name is `stem`, a dash, six random characters and `ending`. Nothing
// that exists is replaced and no link is followed, so a shared folder such
// as /tmp is safe. `path` receives the file's path when it was written.
IoStatus WritePrivateFile(const std::string& folder, const std::string& stem, const std::string& ending,
                          const std::string& bytes, std::string& path);

// Creates a folder and the folders above it that are missing, readable by
// the user alone; an existing folder is fine.
IoStatus MakeFolders(const std::string& path);

// The text of the system's error number, as the status reasons use it.
std::string SystemErrorText(int error);

}  // namespace tpb
