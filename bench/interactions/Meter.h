// Times what one input event costs the real windows: the handler, every
// widget it changes, and the paints it causes, until the program is idle
// again. Each series keeps the CPU time and the wall time of every event.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

namespace tpb::bench {

// Counts the paint events of every widget of the program: a series whose
// events paint nothing would time nothing that a user sees.
class PaintCounter : public QObject {
public:
    PaintCounter();
    ~PaintCounter() override;
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    long Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long count_ = 0;
};

// Lets the program run until it is idle: every posted event handled, every
// update it asked for painted into the windows' backing stores and flushed.
// Two passes in a row that paint nothing end it.
void Settle(const PaintCounter& paints);

// One interaction at one number of keys.
struct Series {
    std::string name;
    int keys = 0;
    std::vector<double> cpuMs, wallMs;
    long paints = 0;
    int Events() const { return static_cast<int>(wallMs.size()); }
};

// The median and the 95th percentile (nearest rank) of some times.
struct Spread {
    double median = 0, p95 = 0;
};
Spread SpreadOf(std::vector<double> values);

class Meter {
public:
    explicit Meter(const PaintCounter& paints) : paints_(paints) {}
    // Sends one input event through `send`, lets the program finish all it
    // causes, and adds the times to `series` (none when `series` is null: a
    // warm-up). Returns the paints the event caused.
    long Time(Series* series, const std::function<void()>& send);

private:
    const PaintCounter& paints_;
};

// Ends the run: an interaction that does not do its work has no time worth
// showing.
[[noreturn]] void Fail(const Series& series, const std::string& what);

}  // namespace tpb::bench
