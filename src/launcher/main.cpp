// UnInstallTPBDesigner: starts TPBDesigner from this program's own folder
// with the single argument "/Uninstall", and ends at once. It shows no
// window, does not wait for the designer, and reports nothing when the
// designer cannot be started.
//
// The uninstall menu entry passes its own location (a path or a file://
// address) as the one argument. An installation copied or moved elsewhere
// keeps entries that name the original's launcher: when the entry does not
// lie in this installation's share/applications, the launcher says so and
// starts nothing, so that the copy's entry never uninstalls the original.
#include <spawn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

// The folder of this program file, ending in "/"; empty when unknown.
std::string OwnFolder() {
    char path[PATH_MAX + 1];
    const ssize_t n = readlink("/proc/self/exe", path, PATH_MAX);
    if (n <= 0) return {};
    std::string folder(path, static_cast<std::size_t>(n));
    const std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return {};
    folder.resize(slash);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// A local path from a path or a file:// address (with %XX escapes).
std::string LocalPath(const std::string& location) {
    const std::string scheme = "file://";
    if (location.compare(0, scheme.size(), scheme) != 0) return location;
    std::string path;
    std::size_t i = location.find('/', scheme.size());
    if (i == std::string::npos) return {};
    for (; i < location.size(); ++i) {
        if (location[i] == '%' && i + 2 < location.size()) {
            path += static_cast<char>(std::strtol(location.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            path += location[i];
        }
    }
    return path;
}

// The real path of PATH, or empty when it does not exist.
std::string RealPath(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return {};
    std::string result(real);
    std::free(real);
    return result;
}

// The install prefix that the menu entry at LOCATION belongs to: the
// folder above its share/applications; empty when unknown.
std::string EntryPrefix(const std::string& location) {
    const std::string entry = LocalPath(location);
    const std::size_t slash = entry.find_last_of('/');
    if (slash == std::string::npos) return {};
    return RealPath(entry.substr(0, slash) + "/../..");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = OwnFolder();
    if (folder.empty()) return 0;
    if (argc > 1 && argv[1][0] != '\0') {
        const std::string entryPrefix = EntryPrefix(argv[1]);
        if (entryPrefix != RealPath(folder + "../..")) {
            std::fprintf(
                stderr,
                "The menu entry %s belongs to another copy of TPBDesigner, not to the one in %s, "
                "which it leaves installed. That copy is removed by %s/lib/tpbdesigner/UnInstallTPBDesigner.\n",
                argv[1], folder.c_str(), entryPrefix.empty() ? "PREFIX" : entryPrefix.c_str());
            return 1;
        }
    }
    const std::string designer = folder + "TPBDesigner";
    std::string argument = "/Uninstall";
    char* argv2[] = {const_cast<char*>(designer.c_str()), argument.data(), nullptr};
    // The designer starts in the current directory, as its own process; no
    // shell takes part. The launcher does not wait for it.
    pid_t child = 0;
    posix_spawn(&child, designer.c_str(), nullptr, nullptr, argv2, environ);
    return 0;
}
