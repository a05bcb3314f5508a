// Runs a step as an ordinary user, for whom a file's permission bits count:
// root may write any file. The step runs in a child process: as the user the
// tests run as, or, when that is root, as "nobody".
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tpb::test {

constexpr uid_t NobodyId = 65534;

// The user and group the step runs as.
inline uid_t OrdinaryUid() { return ::geteuid() == 0 ? NobodyId : ::geteuid(); }
inline gid_t OrdinaryGid() { return ::geteuid() == 0 ? NobodyId : ::getegid(); }

// Makes a file or folder the ordinary user's own; nothing to do when the
// tests run as an ordinary user already.
inline bool GiveToOrdinaryUser(const std::string& path) {
    return ::geteuid() != 0 || ::chown(path.c_str(), NobodyId, NobodyId) == 0;
}

// The step's result (an exit status, 0..125), 126 when the child could not
// become an ordinary user, or -1 when it could not run.
inline int AsOrdinaryUser(const std::function<int()>& step) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
            ::_exit(126);
        }
        const int result = step();
        std::fflush(nullptr);
        ::_exit(result);
    }
    if (child < 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace tpb::test
