// Timing start-up: with TPB_QUIT_AFTER_PAINT=1 in the environment the
// program ends by itself as soon as its windows have been painted once, so
// that a benchmark can measure a whole start as one process.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace tpb::qt {

class QuitAfterPaint : public QObject {
public:
    // True when the environment asks for it (TPB_QUIT_AFTER_PAINT=1).
    static bool Wanted();

    // Watches the paint events of the windows (a window and every widget in it).
    explicit QuitAfterPaint(std::vector<QWidget*> windows);
    ~QuitAfterPaint() override;
    QuitAfterPaint(const QuitAfterPaint&) = delete;
    QuitAfterPaint& operator=(const QuitAfterPaint&) = delete;

    // Start-up is over: the event loop ends once every window has been
    // painted, after the repaints already asked for. Call it just before
    // QApplication::exec(); an exit asked for before exec() would be lost.
    void Arm();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QuitWhenDone();

    std::vector<QPointer<QWidget>> windows_;
    std::vector<bool> painted_;
    bool armed_ = false;
    bool quitting_ = false;
};

}  // namespace tpb::qt
