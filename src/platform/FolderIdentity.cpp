#include "platform/FolderIdentity.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tpb {

namespace {

// A descriptor that only names a folder: it needs no right to read the
// folder, so a folder the user may pass through but not list still counts.
constexpr int PathFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

void AddOnce(std::vector<FileIdentity>& identities, const FileIdentity& identity) {
    if (std::find(identities.begin(), identities.end(), identity) == identities.end()) identities.push_back(identity);
}

// Adds a folder and every folder above it. ".." of the root is the root
// itself, which ends the walk; the count only guards against a file system
// that never says so.
void AddWithThoseAbove(const std::string& folder, std::vector<FileIdentity>& identities) {
    if (folder.empty()) return;
    int fd = ::open(folder.c_str(), PathFlags);
    for (int depth = 0; fd >= 0 && depth < 4096; ++depth) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) break;
        const FileIdentity identity = IdentityOf(st);
        AddOnce(identities, identity);
        const int parent = ::openat(fd, "..", PathFlags);
        ::close(fd);
        fd = parent;
        struct stat up {};
        if (fd < 0 || ::fstat(fd, &up) != 0 || IdentityOf(up) == identity) break;
    }
    if (fd >= 0) ::close(fd);
}

}  // namespace

FileIdentity IdentityOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<FileIdentity> FolderIdentityOf(const std::string& folder) {
    struct stat st {};
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return IdentityOf(st);
}

std::vector<FileIdentity> FoldersAndThoseAbove(const std::vector<std::string>& folders) {
    std::vector<FileIdentity> identities;
    for (const std::string& folder : folders) AddWithThoseAbove(folder, identities);
    return identities;
}

std::vector<std::string> SystemFolders() {
    return {"/",
            "/bin",
            "/sbin",
            "/lib",
            "/lib64",
            "/etc",
            "/opt",
            "/tmp",
            "/var/tmp",
            "/home",
            "/usr",
            "/usr/bin",
            "/usr/sbin",
            "/usr/lib",
            "/usr/lib64",
            "/usr/libexec",
            "/usr/share",
            "/usr/games",
            "/usr/local",
            "/usr/local/bin",
            "/usr/local/sbin",
            "/usr/local/lib",
            "/usr/local/share",
            "/usr/local/games"};
}

std::vector<std::string> SearchPathFolders(const std::string& searchPath) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        const std::size_t colon = std::min(searchPath.find(':', start), searchPath.size());
        std::string folder = searchPath.substr(start, colon - start);
        // An empty or relative entry means a folder that depends on where
        // the program was started; it names no fixed place.
        if (!folder.empty() && folder[0] == '/') folders.push_back(std::move(folder));
        start = colon + 1;
    }
    return folders;
}

std::vector<std::string> UserDirsFolders(const std::string& text, const std::string& home) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (line.rfind("XDG_", 0) != 0 || equals == std::string::npos || equals + 1 >= line.size() ||
            line[equals + 1] != '"') {
            continue;
        }
        // The value in quotes, a backslash taking the byte after it as it is.
        std::string value;
        std::size_t i = equals + 2;
        for (; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            value += line[i];
        }
        if (i >= line.size()) continue;
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) {
            std::string base = home;
            while (!base.empty() && base.back() == '/') base.pop_back();
            folders.push_back(base + value.substr(5));
        } else if (!value.empty() && value[0] == '/') {
            folders.push_back(value);
        }
    }
    return folders;
}

std::string HomeFolderOfUser() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace tpb
