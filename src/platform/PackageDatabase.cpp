/*
 * Answers questions about installed Debian packages by starting dpkg-query with a fixed argument
 * list and parsing what it prints. ProgramOutput spawns the program with a pipe on standard output
 * and reads at most a given number of bytes. DpkgQuery::Run puts the constructor's options before
 * each query, and a program that cannot be started counts as empty output. Search answers go
 * through ParseSearchOutput, which drops diversion lines and architectures; listings keep only
 * absolute paths.
 */
#include "platform/PackageDatabase.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

extern char** environ;

namespace tpb {

namespace {

// The most of dpkg-query's answer that is read: far more than any real
// database gives for the questions asked here.
constexpr std::size_t MaxAnswerBytes = 64u << 20;

// rfind from position 0 only finds a match at the very start.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A package's name without its architecture ("libc6:amd64").
std::string WithoutArchitecture(const std::string& package) { return package.substr(0, package.find(':')); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

// The shell wildcards and the escape character that dpkg-query's patterns
// give a meaning to.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// This program's environment in the C locale, so that nothing a program
// started with it prints is translated.
std::vector<std::string> CLocaleEnvironment() {
    std::vector<std::string> settings = {"LC_ALL=C"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        std::string setting = *variable;
        // Any LC_ALL or LANGUAGE already set is dropped, so the only LC_ALL is the C one placed
        // first.
        if (!StartsWith(setting, "LC_ALL=") && !StartsWith(setting, "LANGUAGE="))
            settings.push_back(std::move(setting));
    }
    return settings;
}

void CloseQuietly(int fd) {
    if (fd >= 0) ::close(fd);
}

}  // namespace

std::optional<std::string> ProgramOutput(const std::string& program, const std::vector<std::string>& arguments,
                                         std::size_t maxBytes) {
    int pipeFds[2];
    // O_CLOEXEC keeps both ends of the pipe out of the child; the copy that dup2 puts on standard
    // output does not carry the flag, so only that one reaches the program.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv and envp point into `words` and `settings`, which stay alive until posix_spawnp has
    // returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_init(&attributes);
    // The child stops writing when the answer is cut short, as a program
    // whose reader has gone does.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // The default action is restored even when this process ignores SIGPIPE, which the child would
    // otherwise inherit across exec.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> settings = CLocaleEnvironment();
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);
    pid_t child = -1;
    const int started = ::posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeFds[1]);
    if (started != 0) {
        CloseQuietly(pipeFds[0]);
        return std::nullopt;
    }

    std::string output;
    char buffer[65536];
    // The last read may go past maxBytes by up to one buffer, which the resize trims; closing the
    // read end early leaves a child still writing to end by SIGPIPE.
    while (output.size() < maxBytes) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    if (output.size() > maxBytes) output.resize(maxBytes);
    CloseQuietly(pipeFds[0]);
    int status = 0;
    // Waiting reaps the child; its exit status is not looked at, so output from a failed run is
    // given back as it is.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return output;
}

std::vector<ListedPath> ParseSearchOutput(const std::string& text) {
    std::vector<ListedPath> listed;
    for (const std::string& line : Lines(text)) {
        if (StartsWith(line, "diversion by ") || StartsWith(line, "local diversion ")) continue;
        // The first ": " separates the packages from the path, so a path holding ": " stays whole:
        // "libc6:amd64, libc6-dev: /usr/lib" gives packages libc6 and libc6-dev for /usr/lib.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        ListedPath entry{line.substr(colon + 2), {}};
        std::istringstream packages(line.substr(0, colon));
        std::string package;
        while (std::getline(packages, package, ',')) {
            const std::size_t start = package.find_first_not_of(' ');
            if (start != std::string::npos) entry.packages.push_back(WithoutArchitecture(package.substr(start)));
        }
        // A line without any package name, or whose path is not absolute, is dropped.
        if (!entry.packages.empty() && StartsWith(entry.path, "/")) listed.push_back(std::move(entry));
    }
    return listed;
}

std::string SearchPatternFor(const std::string& path) { return Escaped(path); }

DpkgQuery::DpkgQuery(std::string program, std::vector<std::string> options)
    : program_(std::move(program)), options_(std::move(options)) {}

std::string DpkgQuery::Run(const std::vector<std::string>& query) const {
    std::vector<std::string> arguments = options_;
    arguments.insert(arguments.end(), query.begin(), query.end());
    return ProgramOutput(program_, arguments, MaxAnswerBytes).value_or(std::string());
}

std::vector<std::string> DpkgQuery::PackagesListing(const std::string& path) {
    // A pattern that is not absolute would be searched for anywhere in a path.
    if (!StartsWith(path, "/")) return {};
    for (ListedPath& entry : ParseSearchOutput(Run({"--search", "--", SearchPatternFor(path)}))) {
        // Only a line for exactly this path counts; without one, or with no output at all, no
        // package lists it.
        if (entry.path == path) return std::move(entry.packages);
    }
    return {};
}

std::vector<ListedPath> DpkgQuery::PathsNamed(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    std::vector<std::string> query = {"--search", "--"};
    // Each name becomes its own pattern, so one dpkg-query run searches every name, matching any
    // path whose last component is that name.
    for (const std::string& name : names) query.push_back("*/" + Escaped(name));
    return ParseSearchOutput(Run(query));
}

std::vector<std::string> DpkgQuery::PathsOf(const std::string& package) {
    std::vector<std::string> paths;
    // Lines about diversions do not start with "/".
    for (std::string& line : Lines(Run({"--listfiles", "--", package}))) {
        if (StartsWith(line, "/")) paths.push_back(std::move(line));
    }
    return paths;
}

std::string DpkgQuery::Summary(const std::string& package) {
    // The format prints only the summary followed by a newline; a package dpkg-query does not know
    // gives no output and so an empty summary.
    const std::vector<std::string> lines = Lines(Run({"--show", "--showformat=${binary:Summary}\\n", "--", package}));
    return lines.empty() ? std::string() : lines.front();
}

}  // namespace tpb
