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
#include "platform/FolderIdentity.h"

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

// The names in an open folder, without "." and "..".
std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    const int listing = ::dup(folder);
    if (listing < 0) return names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
    if (!dir) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    return names;
}

std::vector<FolderEntry> EntriesIn(int folder) {
    std::vector<FolderEntry> entries;
    for (const std::string& name : NamesIn(folder)) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.push_back({name, KindOf(st.st_mode)});
    }
    return entries;
}

// Removes a file or link `name` directly in the open folder.
bool RemoveIn(int folder, const std::string& name) {
    if (!PlainName(name)) return false;
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    return ::unlinkat(folder, name.c_str(), 0) == 0;
}

}  // namespace

std::vector<FolderEntry> ListFolderEntries(const std::string& folder) {
    Fd fd(::open(folder.c_str(), DirectoryFlags));
    return fd.Valid() ? EntriesIn(fd.Get()) : std::vector<FolderEntry>{};
}

bool RemoveEntryInFolder(const std::string& folder, const std::string& name) {
    if (!PlainName(name)) return false;
    // A trailing "/" makes the system follow a link as the last step even
    // with O_NOFOLLOW: without it, a folder that is a link is refused
    // however it is spelled.
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Fd fd(::open(path.c_str(), DirectoryFlags | O_NOFOLLOW));
    return fd.Valid() && RemoveIn(fd.Get(), name);
}

namespace {

// Opens a folder from the root down, no component followed as a link.
Fd OpenFromRoot(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::optional<std::vector<std::string>> parts = Components(trimmed);
    if (!parts) return Fd();
    Fd folder(::open("/", DirectoryFlags));
    for (std::size_t i = 0; folder.Valid() && i < parts->size(); ++i) {
        folder = Fd(::openat(folder.Get(), (*parts)[i].c_str(), DirectoryFlags | O_NOFOLLOW));
    }
    return folder;
}

}  // namespace

std::vector<std::string> RemoveChosenInFolder(const std::string& folder, const Platform::FileChooser& choose,
                                              const std::function<void()>& beforeRemoving) {
    const Fd fd = OpenFromRoot(folder);
    std::optional<FileIdentity> identity;
    struct stat st {};
    if (fd.Valid() && ::fstat(fd.Get(), &st) == 0) {
        identity = IdentityOf(st);
    }
    // A folder with a link on its way is listed all the same, so that the
    // user hears of the files that stay in it; without an identity it is
    // never judged to be the installation's, and nothing goes from it.
    const std::vector<std::string> chosen =
        choose(fd.Valid() ? EntriesIn(fd.Get()) : ListFolderEntries(folder), identity);
    if (beforeRemoving) beforeRemoving();
    std::vector<std::string> removed;
    if (!fd.Valid()) return removed;
    for (const std::string& name : chosen) {
        if (RemoveIn(fd.Get(), name)) removed.push_back(name);
    }
    return removed;
}

namespace {

std::string LastComponent(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    return trimmed.substr(trimmed.rfind('/') + 1);
}

struct ListedFolder {
    std::string path;
    FileIdentity identity;
};

}  // namespace

std::optional<InstalledProduct> FindDebianPackage(PackageDatabase& packages, const std::string& file) {
    const std::vector<std::string> owners = packages.PackagesListing(file);
    if (owners.empty()) return std::nullopt;
    InstalledProduct product{ProductKind::DebianPackage, owners.front(), owners.front()};
    const std::string summary = packages.Summary(product.identifier);
    if (!summary.empty()) product.displayName = summary;
    return product;
}

std::vector<FileIdentity> FoldersOwnedByPackage(PackageDatabase& packages, const std::string& package) {
    // The folders among the package's own paths. A link the package holds
    // is not a folder it owns, wherever it points.
    std::vector<ListedFolder> own;
    std::vector<std::string> names;
    for (const std::string& path : packages.PathsOf(package)) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        own.push_back({path, IdentityOf(st)});
        const std::string name = LastComponent(path);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    // Every other package's path that could name one of them, links on the
    // way followed (as "/lib/x" names "/usr/lib/x"). A path with another
    // last name could only be a link to it, which is not the folder itself,
    // so only paths with the same last names are examined.
    for (const ListedPath& listed : own.empty() ? std::vector<ListedPath>{} : packages.PathsNamed(names)) {
        const bool others = std::any_of(listed.packages.begin(), listed.packages.end(),
                                        [&](const std::string& p) { return p != package; });
        if (!others) continue;
        const std::optional<FileIdentity> identity = FolderIdentityOf(listed.path);
        if (!identity) continue;
        std::erase_if(own, [&](const ListedFolder& f) { return f.identity == *identity; });
    }
    std::vector<FileIdentity> identities;
    for (const ListedFolder& f : own) {
        if (std::find(identities.begin(), identities.end(), f.identity) == identities.end())
            identities.push_back(f.identity);
    }
    return identities;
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

namespace {

// The "prefix" line of a manifest that names its paths below the prefix
// it lies in: the way up from the program folder.
std::string RelativePrefix() {
    std::string up;
    for (const char c : std::string(ProgramFolderBelowPrefix)) {
        if (c == '/') up += "../";
    }
    return up;
}

// A manifest's path as the absolute path it names: a relative path lies
// below the prefix. Nothing is checked here: a path that is not plain
// ("..", "." or "//" in it) is refused where it is used, as an absolute one
// outside the prefix is.
void Resolve(const std::string& prefix, std::vector<std::string>& paths) {
    for (std::string& path : paths) {
        if (path.empty() || path[0] != '/') path = prefix + path;
    }
}

}  // namespace

std::optional<Manifest> ReadInstallManifest(const std::string& manifestPath, std::vector<std::string>* problems) {
    // The manifest lies in PREFIX/lib/tpbdesigner/: that gives the prefix.
    const std::string tail = std::string(ProgramFolderBelowPrefix) + ManifestName;
    if (manifestPath.size() <= tail.size() || !manifestPath.ends_with("/" + tail)) {
        Note(problems, manifestPath + ": not in a program folder below an install prefix");
        return std::nullopt;
    }
    const std::string prefix = manifestPath.substr(0, manifestPath.size() - tail.size());
    std::string text;
    const IoStatus read = ReadWholeFile(manifestPath, 16u << 20, text);
    if (!read) {
        Note(problems, manifestPath + ": " + read.reason);
        return std::nullopt;
    }
    // A manifest names its prefix as the way up from its own folder, or (as
    // earlier installations wrote it) as the absolute prefix it lies in,
    // which a manifest copied or moved elsewhere no longer names.
    std::optional<Manifest> manifest = ParseManifest(text);
    if (!manifest || (manifest->prefix != prefix && manifest->prefix != RelativePrefix())) {
        Note(problems, manifestPath + ": not a manifest of an installation in " + prefix);
        return std::nullopt;
    }
    manifest->prefix = prefix;
    Resolve(prefix, manifest->files);
    Resolve(prefix, manifest->folders);
    return manifest;
}

std::vector<FileIdentity> FoldersMadeByManifest(const std::string& manifestPath) {
    std::vector<FileIdentity> identities;
    const std::optional<Manifest> manifest = ReadInstallManifest(manifestPath);
    if (!manifest) return identities;
    for (std::string folder : manifest->folders) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        if (!Below(manifest->prefix, folder)) continue;
        std::string name;
        const Fd parent = OpenParentBelow(manifest->prefix, folder, name);
        struct stat st {};
        if (!parent.Valid() || ::fstatat(parent.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(st.st_mode)) {
            continue;
        }
        identities.push_back(IdentityOf(st));
    }
    return identities;
}

namespace {

// Removes one file the manifest lists; what stays of it goes to `left`.
void RemoveListedFile(const std::string& prefix, const std::string& file, std::vector<std::string>& left) {
    if (!Below(prefix, file)) {
        left.push_back(file + ": outside the install prefix, left alone");
        return;
    }
    std::string name;
    errno = 0;
    const Fd folder = OpenParentBelow(prefix, file, name);
    if (!folder.Valid()) {
        // A folder on the way is gone (the file with it), or is a link,
        // which is never followed.
        if (errno != ENOENT) left.push_back(file + ": " + SystemErrorText(errno) + " on the way, left alone");
        return;
    }
    struct stat st {};
    if (::fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) left.push_back(file + ": " + SystemErrorText(errno));
        return;
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        left.push_back(file + ": not a file, left alone");
    } else if (::unlinkat(folder.Get(), name.c_str(), 0) != 0) {
        left.push_back(file + ": " + SystemErrorText(errno));
    }
}

// Whether the folder `name` in `parent` holds anything, looked at without
// following a link.
bool HoldsAnything(int parent, const std::string& name) {
    const Fd folder(::openat(parent, name.c_str(), DirectoryFlags | O_NOFOLLOW));
    return folder.Valid() && !NamesIn(folder.Get()).empty();
}

// Removes one folder the manifest lists when it is empty. One that holds
// anything else stays, and is named in `kept`.
void RemoveListedFolder(const std::string& prefix, std::string folder, ManifestRemoval& removal) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!Below(prefix, folder)) {
        removal.left.push_back(folder + ": outside the install prefix, left alone");
        return;
    }
    std::string name;
    errno = 0;
    const Fd parent = OpenParentBelow(prefix, folder, name);
    if (!parent.Valid()) {
        if (errno != ENOENT) removal.left.push_back(folder + ": " + SystemErrorText(errno) + " on the way, left alone");
        return;
    }
    if (::unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return;
    const int error = errno;
    // A folder that still holds anything stays whatever else kept it: what
    // it holds is the user's, another program's, or named as left already.
    if (error == ENOTDIR) {
        removal.left.push_back(folder + ": not a folder, left alone");
    } else if (error == ENOTEMPTY || error == EEXIST || HoldsAnything(parent.Get(), name)) {
        removal.kept.push_back(folder);
    } else {
        removal.left.push_back(folder + ": " + SystemErrorText(error));
    }
}

}  // namespace

ManifestRemoval RemoveManifestInstall(const std::string& manifestPath) {
    ManifestRemoval removal;
    const std::optional<Manifest> manifest = ReadInstallManifest(manifestPath, &removal.left);
    if (!manifest) return removal;
    const std::string& prefix = manifest->prefix;
    for (const std::string& file : manifest->files) RemoveListedFile(prefix, file, removal.left);
    const std::string programFolder = prefix + ProgramFolderBelowPrefix;
    errno = 0;
    if (!RemoveEntryInFolder(programFolder, ManifestName)) {
        removal.left.push_back(manifestPath + ": " + (errno != 0 ? SystemErrorText(errno) : "not a file, left alone"));
    }

    // The folders the installation made, deepest first, when they are empty.
    std::vector<std::string> folders = manifest->folders;
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '/') > std::count(b.begin(), b.end(), '/');
    });
    for (const std::string& folder : folders) RemoveListedFolder(prefix, folder, removal);
    return removal;
}

}  // namespace tpb
