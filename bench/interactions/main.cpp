// tpb_interaction_bench: what an interaction costs on the real windows of
// the designer, with layouts of 30, 60 and 118 keys. Each event is a real
// mouse, key, resize or drop event sent to the widget a user would act on;
// it is timed, in CPU time and wall time, until the program is idle again
// with every paint the event caused done. The goal is half a frame at 60 Hz
// (8 ms) at the 95th percentile, growing no faster than the number of keys.
//
// Usage: tpb_interaction_bench [--events N] [--warm-ups N] [--keys N[,N...]]
//                              [--only WORD[,WORD...]]
//   --only   runs the interactions named: files, drag, group, tools,
//            selectall, undo, checkbox, modes, resize
//
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise,
// with a scratch home of its own, so no setting of the user's is read or
// written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "interactions/Interactions.h"

namespace tpb::bench {
namespace {

constexpr double GoalMs = 8.0;

struct Options {
    int events = 60;
    int warmUps = 3;
    std::vector<int> keys = {30, 60, KeyCount};
    std::vector<std::string> only;
};

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

[[noreturn]] void Usage() {
    std::fprintf(
        stderr, "usage: tpb_interaction_bench [--events N] [--warm-ups N] [--keys N[,N...]] [--only WORD[,WORD...]]\n");
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) Usage();
        const std::string value = argv[++i];
        if (arg == "--events") {
            o.events = std::atoi(value.c_str());
        } else if (arg == "--warm-ups") {
            o.warmUps = std::atoi(value.c_str());
        } else if (arg == "--keys") {
            o.keys.clear();
            for (const std::string& n : Split(value)) o.keys.push_back(std::atoi(n.c_str()));
        } else if (arg == "--only") {
            o.only = Split(value);
        } else {
            Usage();
        }
    }
    if (o.events < 50 || o.warmUps < 2) {
        std::fprintf(stderr, "tpb_interaction_bench: at least 50 events and 2 warm-ups\n");
        std::exit(2);
    }
    for (int n : o.keys) {
        if (n < 2 || n > KeyCount) Usage();
    }
    return o;
}

struct Interaction {
    const char* word;
    void (*run)(Session&);
};

// In this order: the files first, on the layout as made; the editing
// interactions on the layout as opened; the sizes last.
const Interaction Interactions[] = {
    {"files", OpenAndSave},    {"drag", DragOneKey},     {"group", DragGroup},
    {"tools", GroupTools},     {"selectall", SelectAll}, {"undo", UndoRedoAllKeys},
    {"checkbox", KeyCheckBox}, {"modes", DisplayModes},  {"resize", ResizeDuringDefaultSize},
};

bool Chosen(const Options& o, const char* word) {
    if (o.only.empty()) return true;
    for (const std::string& w : o.only) {
        if (w == word) return true;
    }
    return false;
}

void PrintTable(const std::vector<Series>& all) {
    std::printf("%-52s %5s %9s %9s %9s %9s %9s\n", "interaction", "keys", "paints/ev", "CPU med", "CPU p95", "wall med",
                "wall p95");
    for (const Series& s : all) {
        const Spread cpu = SpreadOf(s.cpuMs), wall = SpreadOf(s.wallMs);
        std::printf("%-52s %5d %9.1f %9.3f %9.3f %9.3f %9.3f\n", s.name.c_str(), s.keys,
                    static_cast<double>(s.paints) / s.Events(), cpu.median, cpu.p95, wall.median, wall.p95);
    }
}

// Every interaction against the goal, and its growth from the fewest keys
// to the most against the growth of the keys.
void PrintVerdict(const std::vector<Series>& all, const Options& o) {
    std::map<std::string, std::map<int, const Series*>> byName;
    std::vector<std::string> order;
    for (const Series& s : all) {
        const std::string& name = s.name;
        if (byName.find(name) == byName.end()) order.push_back(name);
        byName[name][s.keys] = &s;
    }
    const int fewest = *std::min_element(o.keys.begin(), o.keys.end());
    const int most = *std::max_element(o.keys.begin(), o.keys.end());
    const double keyGrowth = static_cast<double>(most) / fewest;
    int misses = 0;
    std::printf("\nGoal: p95 <= %.0f ms (CPU and wall), growth of the CPU median %d -> %d keys <= x%.2f (the keys')\n",
                GoalMs, fewest, most, keyGrowth);
    for (const std::string& name : order) {
        const auto& counts = byName[name];
        double worst = 0;
        for (const auto& [keys, s] : counts) {
            worst = std::max({worst, SpreadOf(s->cpuMs).p95, SpreadOf(s->wallMs).p95});
        }
        std::string verdict = worst <= GoalMs ? "ok" : "OVER 8 ms";
        double growth = 0;
        if (counts.count(fewest) != 0 && counts.count(most) != 0 && most > fewest) {
            // CPU time: the wall time of a loaded machine moves with what
            // else it runs.
            growth = SpreadOf(counts.at(most)->cpuMs).median / SpreadOf(counts.at(fewest)->cpuMs).median;
            if (growth > keyGrowth) verdict += ", GROWS FASTER THAN THE KEYS";
        }
        if (verdict != "ok") ++misses;
        std::printf("  %-52s worst p95 %8.3f ms  growth x%5.2f  %s\n", name.c_str(), worst, growth, verdict.c_str());
    }
    std::printf("%d of %zu interactions miss the goal\n", misses, order.size());
}

}  // namespace
}  // namespace tpb::bench

int main(int argc, char** argv) {
    using namespace tpb::bench;
    const Options options = Parse(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: the program's settings, recent files and layout
    // files live there for the run and go with it.
    QTemporaryDir home(QDir::tempPath() + "/tpb-interactions-XXXXXX");
    if (!home.isValid()) {
        std::fprintf(stderr, "tpb_interaction_bench: cannot make a scratch home\n");
        return 1;
    }
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = home.filePath(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, folder.toLocal8Bit());
    }
    QApplication app(argc, argv);
    std::vector<Series> all;
    try {
        for (int keys : options.keys) {
            Session session(keys, home.path().toStdString(), options.events, options.warmUps);
            for (const Interaction& interaction : Interactions) {
                if (Chosen(options, interaction.word)) interaction.run(session);
            }
            all.insert(all.end(), session.results.begin(), session.results.end());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tpb_interaction_bench: %s\n", e.what());
        return 1;
    }
    std::printf(
        "== Interactions on the real windows (QPA %s): %d events each after %d warm-ups, ms per event;\n"
        "   the group is 40 keys, or every key of a smaller layout\n",
        qPrintable(QGuiApplication::platformName()), options.events, options.warmUps);
    PrintTable(all);
    PrintVerdict(all, options);
    return 0;
}
