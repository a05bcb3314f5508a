// UnInstallTPBDesigner: starts TPBDesigner from this program's own folder
// with the single argument "/Uninstall", and ends at once. It shows no
// window, does not wait for the designer, and reports nothing when the
// designer cannot be started.
#include <spawn.h>
#include <unistd.h>

#include <climits>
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

}  // namespace

int main() {
    const std::string folder = OwnFolder();
    if (folder.empty()) return 0;
    const std::string designer = folder + "TPBDesigner";
    std::string argument = "/Uninstall";
    char* argv[] = {const_cast<char*>(designer.c_str()), argument.data(), nullptr};
    // The designer starts in the current directory, as its own process; no
    // shell takes part. The launcher does not wait for it.
    pid_t child = 0;
    posix_spawn(&child, designer.c_str(), nullptr, nullptr, argv, environ);
    return 0;
}
