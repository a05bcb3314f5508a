// tpb_startup_bench: times the start of TPBDesigner against the start-up
// floor (tpb_floor), a bare program with the same widgets.
//
// Each run is a whole process started with TPB_QUIT_AFTER_PAINT=1, which
// ends once both windows have been painted; its CPU time (user + system)
// and peak memory come from wait4's resource usage. The two programs run
// alternately, in turns that swap which goes first, with no file and with a
// layout file on the command line; before each series both run once
// unmeasured, so that settings exist and the files are in the page cache.
// Settings and data go to a scratch folder, never the user's own.
//
// Usage: tpb_startup_bench [--runs N] [--program PATH] [--floor PATH] [--layout FILE]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Run {
    double cpuMs = 0;
    double peakMiB = 0;
    double wallMs = 0;
};

struct Options {
    int runs = 15;
    double timeoutSeconds = 30;
    std::string program = TPB_DESIGNER_EXE;
    std::string floor = TPB_FLOOR_EXE;
    std::string layout;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

[[noreturn]] void Fail(const std::string& text) {
    std::fprintf(stderr, "tpb_startup_bench: %s\n", text.c_str());
    std::exit(1);
}

// Runs one process to its end; its output goes to `log`.
Run RunOnce(const std::vector<std::string>& command, const std::string& log, double timeoutSeconds) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        execv(argv[0], argv.data());
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) Fail(std::string("wait4: ") + std::strerror(errno));
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        if (waited.count() > timeoutSeconds) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            Fail(command[0] + " did not end within " + std::to_string(static_cast<int>(timeoutSeconds)) +
                 " s (a dialog waiting for an answer, or a window never painted?); its output is in " + log);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(command[0] + " failed (" +
             (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                : "signal " + std::to_string(WTERMSIG(status))) +
             "); its output is in " + log);
    }
    Run r;
    r.cpuMs = (Seconds(usage.ru_utime) + Seconds(usage.ru_stime)) * 1000.0;
    r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    r.wallMs = wall.count();
    return r;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double median, min, max;
};

Summary Summarise(const std::vector<double>& v) {
    return {Median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

std::vector<double> Field(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> v;
    for (const Run& r : runs) v.push_back(r.*field);
    return v;
}

// Each run's figure of the program over that of the floor it ran beside.
std::vector<double> PairRatios(const std::vector<Run>& program, const std::vector<Run>& floor, double Run::*field) {
    std::vector<double> v;
    for (std::size_t i = 0; i < program.size(); ++i) v.push_back(program[i].*field / floor[i].*field);
    return v;
}

std::string Cell(const Summary& v, int decimals) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f [%.*f - %.*f]", decimals, v.median, decimals, v.min, decimals, v.max);
    return text;
}

void PrintRow(const char* scenario, const char* who, const Summary& cpu, const Summary& mem, const Summary& wall,
              int decimals) {
    std::printf("%-8s %-8s %-26s %-22s %s\n", scenario, who, Cell(cpu, decimals).c_str(), Cell(mem, decimals).c_str(),
                Cell(wall, decimals).c_str());
}

void Series(const Options& o, const char* scenario, const std::string& file, const std::string& scratch) {
    std::vector<std::string> program{o.program}, floor{o.floor};
    if (!file.empty()) program.push_back(file);
    const std::string log = scratch + "/last-run.log";
    RunOnce(program, log, o.timeoutSeconds);
    RunOnce(floor, log, o.timeoutSeconds);
    std::vector<Run> p, f;
    for (int i = 0; i < o.runs; ++i) {
        // Turns swap which of the two goes first.
        if (i % 2 == 0) {
            p.push_back(RunOnce(program, log, o.timeoutSeconds));
            f.push_back(RunOnce(floor, log, o.timeoutSeconds));
        } else {
            f.push_back(RunOnce(floor, log, o.timeoutSeconds));
            p.push_back(RunOnce(program, log, o.timeoutSeconds));
        }
    }
    PrintRow(scenario, "program", Summarise(Field(p, &Run::cpuMs)), Summarise(Field(p, &Run::peakMiB)),
             Summarise(Field(p, &Run::wallMs)), 1);
    PrintRow(scenario, "floor", Summarise(Field(f, &Run::cpuMs)), Summarise(Field(f, &Run::peakMiB)),
             Summarise(Field(f, &Run::wallMs)), 1);
    // The ratio of the medians, and the range of the ratios of the pairs.
    auto ratio = [&](double Run::*field) {
        const std::vector<double> pairs = PairRatios(p, f, field);
        return Summary{Median(Field(p, field)) / Median(Field(f, field)), *std::min_element(pairs.begin(), pairs.end()),
                       *std::max_element(pairs.begin(), pairs.end())};
    };
    PrintRow(scenario, "ratio", ratio(&Run::cpuMs), ratio(&Run::peakMiB), ratio(&Run::wallMs), 2);
    std::fflush(stdout);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(a + " needs a value");
            return argv[++i];
        };
        if (a == "--runs") {
            o.runs = std::atoi(value().c_str());
            if (o.runs < 1) Fail("--runs needs a number of at least 1");
        } else if (a == "--program") {
            o.program = value();
        } else if (a == "--floor") {
            o.floor = value();
        } else if (a == "--layout") {
            o.layout = value();
        } else if (a == "--timeout") {
            o.timeoutSeconds = std::atof(value().c_str());
        } else {
            std::fprintf(stderr,
                         "usage: tpb_startup_bench [--runs N] [--program PATH] [--floor PATH] [--layout FILE] "
                         "[--timeout SECONDS]\n");
            std::exit(a == "--help" ? 0 : 2);
        }
    }
    return o;
}

std::string AbsolutePath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) Fail(path + ": " + std::strerror(errno));
    std::string result = resolved;
    std::free(resolved);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = ParseOptions(argc, argv);
    o.program = AbsolutePath(o.program);
    o.floor = AbsolutePath(o.floor);
    if (!o.layout.empty()) o.layout = AbsolutePath(o.layout);

    // A scratch home: the same first-run state for every series, and the
    // user's own settings untouched.
    char scratchTemplate[] = "/tmp/tpb-startup-XXXXXX";
    if (mkdtemp(scratchTemplate) == nullptr) Fail(std::string("mkdtemp: ") + std::strerror(errno));
    const std::string scratch = scratchTemplate;
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"}) {
        mkdir((scratch + sub).c_str(), 0700);
    }
    setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (scratch + "/runtime").c_str(), 1);
    setenv("TPB_QUIT_AFTER_PAINT", "1", 1);

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to both windows painted, whole process: %s against %s\n", o.program.c_str(), o.floor.c_str());
    std::printf(
        "%d alternated runs each; Qt platform %s; medians [min - max]; ratio = program/floor of the medians "
        "[min - max of the pairs]\n\n",
        o.runs, platform != nullptr && *platform != '\0' ? platform : "(default)");
    std::printf("%-8s %-8s %-26s %-22s %s\n", "case", "", "CPU ms (user+sys)", "peak memory MiB", "wall ms");
    Series(o, "no file", "", scratch);
    if (!o.layout.empty()) Series(o, "file", o.layout, scratch);

    // The scratch home goes; it holds only what the runs wrote.
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    if (error) std::fprintf(stderr, "could not remove %s: %s\n", scratch.c_str(), error.message().c_str());
    return 0;
}
