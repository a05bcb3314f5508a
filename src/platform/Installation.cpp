#include "platform/Installation.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sstream>

#include "platform/Files.h"

namespace tpb {

namespace {

// Closes a descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

private:
    int fd_;
};

constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISLNK(mode)) return EntryKind::Link;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// The components of an absolute path ("/" has none), or nothing when the
// path is not plain: relative, or with an empty, "." or ".." component.
std::optional<std::vector<std::string>> Components(const std::string& path) {
    if (path.empty() || path[0] != '/') return std::nullopt;
    std::vector<std::string> parts;
    if (path == "/") return parts;
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        std::string part = path.substr(start, end - start);
        if (!PlainName(part)) return std::nullopt;
        parts.push_back(std::move(part));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Opens the folder that holds `path`, walking down from the prefix without
// following any link on the way. `path` must lie strictly below `prefix`;
// `name` receives its last component.
Fd OpenParentBelow(const std::string& prefix, const std::string& path, std::string& name) {
    const std::optional<std::vector<std::string>> whole = Components(path);
    const std::optional<std::vector<std::string>> top =
        Components(prefix.size() > 1 ? prefix.substr(0, prefix.size() - 1) : prefix);
    if (!whole || !top || whole->size() <= top->size() || !std::equal(top->begin(), top->end(), whole->begin())) {
        return Fd();
    }
    Fd folder(::open(prefix.c_str(), DirectoryFlags));
    for (std::size_t i = top->size(); folder.Valid() && i + 1 < whole->size(); ++i) {
        folder = Fd(::openat(folder.Get(), (*whole)[i].c_str(), DirectoryFlags | O_NOFOLLOW));
    }
    name = whole->back();
    return folder;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// A plain absolute path strictly below the prefix (which ends in "/").
bool Below(const std::string& prefix, const std::string& path) {
    return Components(path).has_value() && path.size() > prefix.size() && StartsWith(path, prefix);
}

void Note(std::vector<std::string>* problems, const std::string& text) {
    if (problems != nullptr) problems->push_back(text);
}

}  // namespace

std::vector<FolderEntry> ListFolderEntries(const std::string& folder) {
    std::vector<FolderEntry> entries;
    Fd fd(::open(folder.c_str(), DirectoryFlags));
    if (!fd.Valid()) return entries;
    const int listing = ::dup(fd.Get());
    if (listing < 0) return entries;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
    if (!dir) {
        ::close(listing);
        return entries;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.push_back({name, KindOf(st.st_mode)});
    }
    return entries;
}

bool RemoveEntryInFolder(const std::string& folder, const std::string& name) {
    if (!PlainName(name)) return false;
    Fd fd(::open(folder.c_str(), DirectoryFlags | O_NOFOLLOW));
    if (!fd.Valid()) return false;
    struct stat st {};
    if (::fstatat(fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    return ::unlinkat(fd.Get(), name.c_str(), 0) == 0;
}

std::optional<InstalledProduct> FindDebianPackage(const std::string& databaseFolder, const std::string& file) {
    const std::string info = WithSlash(databaseFolder) + "info/";
    std::string owner;
    const std::string line = "\n" + file + "\n";
    for (const FolderEntry& entry : ListFolderEntries(info)) {
        const std::string& name = entry.name;
        if (entry.kind != EntryKind::File || name.size() <= 5 || name.compare(name.size() - 5, 5, ".list") != 0) continue;
        std::string text;
        if (!ReadWholeFile(info + name, 256u << 20, text)) continue;
        if (("\n" + text + "\n").find(line) == std::string::npos) continue;
        owner = name.substr(0, name.size() - 5);
        // "package:architecture.list" for a package of a foreign architecture.
        owner = owner.substr(0, owner.find(':'));
        break;
    }
    if (owner.empty()) return std::nullopt;

    InstalledProduct product{ProductKind::DebianPackage, owner, owner};
    std::string status;
    if (!ReadWholeFile(WithSlash(databaseFolder) + "status", 256u << 20, status)) return product;
    std::istringstream lines(status);
    std::string text;
    bool inPackage = false;
    while (std::getline(lines, text)) {
        if (text.empty()) {
            inPackage = false;
        } else if (StartsWith(text, "Package: ")) {
            inPackage = text.substr(9) == owner;
        } else if (inPackage && StartsWith(text, "Description: ")) {
            product.displayName = text.substr(13);
            break;
        }
    }
    return product;
}

std::optional<InstalledProduct> FindManifest(const std::string& programFile) {
    const std::size_t slash = programFile.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string manifest = programFile.substr(0, slash + 1) + ManifestName;
    struct stat st {};
    if (::lstat(manifest.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return InstalledProduct{ProductKind::Manifest, manifest, "TPBDesigner"};
}

std::optional<Manifest> ParseManifest(const std::string& text) {
    Manifest manifest;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) return std::nullopt;
        const std::string kind = line.substr(0, space);
        std::string path = line.substr(space + 1);
        if (kind == "prefix") {
            manifest.prefix = WithSlash(std::move(path));
        } else if (kind == "file") {
            manifest.files.push_back(std::move(path));
        } else if (kind == "folder") {
            manifest.folders.push_back(std::move(path));
        } else {
            return std::nullopt;
        }
    }
    if (manifest.prefix.empty()) return std::nullopt;
    return manifest;
}

bool RemoveManifestInstall(const std::string& manifestPath, std::vector<std::string>* problems) {
    // The manifest lies in PREFIX/lib/tpbdesigner/: that gives the prefix.
    const std::string tail = std::string(ProgramFolderBelowPrefix) + ManifestName;
    if (manifestPath.size() <= tail.size() || !manifestPath.ends_with("/" + tail)) {
        Note(problems, manifestPath + ": not in a program folder below an install prefix");
        return false;
    }
    const std::string prefix = manifestPath.substr(0, manifestPath.size() - tail.size());
    std::string text;
    const IoStatus read = ReadWholeFile(manifestPath, 16u << 20, text);
    if (!read) {
        Note(problems, manifestPath + ": " + read.reason);
        return false;
    }
    const std::optional<Manifest> manifest = ParseManifest(text);
    if (!manifest || manifest->prefix != prefix) {
        Note(problems, manifestPath + ": not a manifest of an installation in " + prefix);
        return false;
    }

    bool complete = true;
    for (const std::string& file : manifest->files) {
        if (!Below(prefix, file)) {
            Note(problems, file + ": outside the install prefix, left alone");
            continue;
        }
        std::string name;
        errno = 0;
        const Fd folder = OpenParentBelow(prefix, file, name);
        if (!folder.Valid()) {
            // A folder on the way is gone (the file with it), or is a link,
            // which is never followed.
            if (errno != ENOENT) Note(problems, file + ": " + SystemErrorText(errno) + " on the way, left alone");
            continue;
        }
        struct stat st {};
        if (::fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone already
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
            Note(problems, file + ": not a file, left alone");
            continue;
        }
        if (::unlinkat(folder.Get(), name.c_str(), 0) != 0) {
            Note(problems, file + ": " + SystemErrorText(errno));
            complete = false;
        }
    }
    const std::string programFolder = prefix + ProgramFolderBelowPrefix;
    if (!RemoveEntryInFolder(programFolder, ManifestName)) complete = false;

    // The folders the installation made, deepest first, when they are empty.
    std::vector<std::string> folders = manifest->folders;
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '/') > std::count(b.begin(), b.end(), '/');
    });
    for (std::string folder : folders) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        std::string name;
        const Fd parent = OpenParentBelow(prefix, folder, name);
        if (parent.Valid()) ::unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR);
    }
    return complete;
}

}  // namespace tpb
