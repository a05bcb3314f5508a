#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tpb {

namespace {

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and tells whether the close went well: on some file
    // systems a failed write only shows here.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

IoStatus Errno() {
    const int error = errno;
    return IoStatus::Failure(SystemErrorText(error), error);
}

// The file a save really replaces: the end of a chain of symbolic links, or
// the path itself. A link may name a file that does not exist yet: the save
// makes it there, as it would beside a plain name.
IoStatus ResolveTarget(const std::string& path, std::string& target) {
    std::string current = path;
    // The system's own limit on the links of one path.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            target = current;
            return IoStatus::Success();
        }
        std::vector<char> text(PATH_MAX);
        const ssize_t n = ::readlink(current.c_str(), text.data(), text.size());
        if (n < 0) return Errno();
        if (static_cast<std::size_t>(n) >= text.size()) return IoStatus::Failure(SystemErrorText(ENAMETOOLONG));
        const std::string next(text.data(), static_cast<std::size_t>(n));
        // A relative link starts from the folder that holds it.
        current = !next.empty() && next[0] == '/' ? next : Folder(current) + "/" + next;
    }
    return IoStatus::Failure(SystemErrorText(ELOOP));
}

IoStatus WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Errno();
        }
        done += static_cast<std::size_t>(n);
    }
    return IoStatus::Success();
}

// The pattern of the temporary file beside a target: a hidden name made of
// the target's own name and a random part. A name near the folder's limit on
// the length of names (255 bytes on most file systems) gives up as much of
// its end as the additions need, never half of a UTF-8 character, so that
// a file the user could name can always be saved.
std::string TemporaryPattern(const std::string& folder, const std::string& base) {
    constexpr std::size_t added = 8;  // "." before the name, ".XXXXXX" after it
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    const auto room = static_cast<std::size_t>(limit);
    std::size_t keep = base.size();
    if (keep + added > room) {
        keep = room > added ? room - added : 0;
        while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
    }
    return folder + "/." + base.substr(0, keep) + ".XXXXXX";
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string SystemErrorText(int error) {
    char buffer[256] = {};
    // The GNU form returns the text, which may or may not be the buffer.
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    return text != nullptr ? std::string(text) : std::string("error ") + std::to_string(error);
}

IoStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    if (path.empty()) return IoStatus::Failure("no file name");
    // Non-blocking, so that opening a FIFO never waits for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) return Errno();
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Errno();
    if (!S_ISREG(info.st_mode)) return IoStatus::Failure("not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return IoStatus::Failure("larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string data;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Errno();
        }
        if (n == 0) break;
        data.append(chunk.data(), static_cast<std::size_t>(n));
        // The file grew while it was read.
        if (data.size() > maxBytes) return IoStatus::Failure("larger than " + std::to_string(maxBytes) + " bytes");
    }
    bytes = std::move(data);
    return IoStatus::Success();
}

namespace {

// The names, as far as the folder could be listed; `whole` tells whether it
// could be listed to its end.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& ending, bool& whole) {
    std::vector<std::string> names;
    whole = false;
    if (folder.empty()) return names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            whole = errno == 0;
            break;
        }
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || name.size() < ending.size() ||
            name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
            continue;
        }
        // A link counts as what it points to.
        struct stat info {};
        if (::stat((prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace

std::vector<std::string> ListFilesEnding(const std::string& folder, const std::string& ending) {
    bool whole = false;
    return ListFolder(folder, ending, whole);
}

std::optional<std::vector<std::string>> ListWholeFolder(const std::string& folder, const std::string& ending) {
    bool whole = false;
    std::vector<std::string> names = ListFolder(folder, ending, whole);
    if (!whole) return std::nullopt;
    return names;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

IoStatus MakeFolders(const std::string& path) {
    if (path.empty()) return IoStatus::Failure("no folder name");
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = path.find('/', at + 1);
        const std::string part = path.substr(0, at);
        if (part.empty() || part == "/") continue;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return Errno();
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Errno();
    if (!S_ISDIR(info.st_mode)) return IoStatus::Failure("not a folder");
    return IoStatus::Success();
}

IoStatus ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return IoStatus::Failure("no file name");
    std::string target;
    if (IoStatus s = ResolveTarget(path, target); !s) return s;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return IoStatus::Failure(S_ISDIR(old.st_mode) ? "is a folder" : "not a regular file");
    }
    // The rename would go over a file the user may not write, as long as
    // its folder is writable: such a file is refused as the system refuses
    // writing into it.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Errno();

    std::string temp = TemporaryPattern(Folder(target), BaseName(target));
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Errno();
    temp.assign(name.data());

    IoStatus status = WriteAll(fd.Get(), bytes);
    if (status && ::fchmod(fd.Get(), exists ? (old.st_mode & 07777) : NewFileMode()) != 0) status = Errno();
    // The data must be on the disk before the name points at it.
    if (status && ::fsync(fd.Get()) != 0) status = Errno();
    if (status && !fd.Close()) status = Errno();
    if (status && ::rename(temp.c_str(), target.c_str()) != 0) status = Errno();
    if (!status) {
        ::unlink(temp.c_str());
        return status;
    }
    // Make the rename itself last; a folder that cannot be synced is no
    // reason to report a failure, the file is written.
    Descriptor folder(::open(Folder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
    return IoStatus::Success();
}

IoStatus WritePrivateFile(const std::string& folder, const std::string& stem, const std::string& ending,
                          const std::string& bytes, std::string& path) {
    if (folder.empty()) return IoStatus::Failure("no folder name");
    std::string name = (folder.back() == '/' ? folder : folder + "/") + stem + "-XXXXXX" + ending;
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    // The file is made anew (O_EXCL) with mode 0600: whatever lies under
    // another name, a link included, is never opened.
    Descriptor fd(::mkostemps(pattern.data(), static_cast<int>(ending.size()), O_CLOEXEC));
    if (fd.Get() < 0) return Errno();
    name.assign(pattern.data());
    IoStatus status = WriteAll(fd.Get(), bytes);
    if (status && ::fsync(fd.Get()) != 0) status = Errno();
    if (status && !fd.Close()) status = Errno();
    if (!status) {
        ::unlink(name.c_str());
        return status;
    }
    path = name;
    return IoStatus::Success();
}

}  // namespace tpb
