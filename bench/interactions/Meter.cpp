/*
 * Times one user event on the real widgets. PaintCounter counts widget paints through an
 * application-wide event filter, and Settle pumps the event loop until painting stops. Meter::Time
 * wraps a send between two settles, so the CPU and wall times it records include the repaints the
 * event caused. SpreadOf reduces times to a median and 95th percentile.
 */
#include "interactions/Meter.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tpb::bench {

namespace {

// The CPU time of the whole process, every thread the toolkit paints with
// included.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PaintCounter::PaintCounter() { qApp->installEventFilter(this); }

PaintCounter::~PaintCounter() { qApp->removeEventFilter(this); }

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) ++count_;
    return QObject::eventFilter(watched, event);
}

void Settle(const PaintCounter& paints) {
    int quiet = 0;
    // Stops after two passes in a row with no new paint, or after 200 passes if painting never
    // quiets.
    for (int pass = 0; pass < 200 && quiet < 2; ++pass) {
        const long before = paints.Count();
        QApplication::processEvents(QEventLoop::AllEvents);
        quiet = paints.Count() == before ? quiet + 1 : 0;
    }
}

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // Nearest-rank 95th percentile: with 10 values the rank is ceil(9.5) = 10, giving values[9];
    // with one value the rank is 1, giving values[0].
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    return {median, values[std::max<std::size_t>(rank, 1) - 1]};
}

long Meter::Time(Series* series, const std::function<void()>& send) {
    // Whatever an earlier step left to do is not this event's cost.
    Settle(paints_);
    // Read after the first settle, so the paint count difference holds only this event's paints.
    const long paintsBefore = paints_.Count();
    const double cpu = CpuMs(), wall = WallMs();
    send();
    Settle(paints_);
    const double cpuSpent = CpuMs() - cpu, wallSpent = WallMs() - wall;
    const long caused = paints_.Count() - paintsBefore;
    // With a null series the event is still timed and its paints returned, but nothing is
    // recorded.
    if (series != nullptr) {
        series->cpuMs.push_back(cpuSpent);
        series->wallMs.push_back(wallSpent);
        series->paints += caused;
    }
    return caused;
}

void Fail(const Series& series, const std::string& what) {
    std::fprintf(stderr, "tpb_interaction_bench: %s, %d keys: %s\n", series.name.c_str(), series.keys, what.c_str());
    std::exit(1);
}

}  // namespace tpb::bench
