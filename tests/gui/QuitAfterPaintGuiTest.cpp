// Timing start-up: TPB_QUIT_AFTER_PAINT=1 ends the program once both of its
// windows have been painted, and never before the repaints start-up asked
// for.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui/GuiFixture.h"
#include "skin/QuitAfterPaint.h"

namespace tpb {
namespace {

// A window that counts its paints.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

// Runs the event loop until it ends, or gives up after two seconds with 99.
int RunLoop() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(2000);
    return QApplication::exec();
}

TEST(QuitAfterPaintGui, TheLoopEndsOnceEveryWindowHasBeenPainted) {
    struct Case {
        const char* name;
        bool showSecond;
        bool paintBeforeArming;  // start-up let its windows paint, then asked for a repaint
        bool arm;
        int code;
    } cases[] = {
        {"both windows shown", true, false, true, 0},
        {"painted during start-up, a repaint pending", true, true, true, 0},
        {"one window never shown", false, false, true, 99},
        {"start-up not over", true, false, false, 99},
    };
    for (const Case& t : cases) {
        CountingWindow first, second;
        first.resize(200, 100);
        second.resize(200, 100);
        qt::QuitAfterPaint quit({&first, &second});
        first.show();
        if (t.showSecond) second.show();
        int paintsBefore = 0;
        if (t.paintBeforeArming) {
            QElapsedTimer waited;
            waited.start();
            while ((first.paints == 0 || second.paints == 0) && waited.elapsed() < 2000) QTest::qWait(10);
            ASSERT_GT(second.paints, 0) << t.name;
            paintsBefore = first.paints;
            first.update();
        }
        if (t.arm) quit.Arm();
        EXPECT_EQ(RunLoop(), t.code) << t.name;
        if (t.code == 0) {
            EXPECT_GT(first.paints, paintsBefore) << t.name;
            EXPECT_GT(second.paints, 0) << t.name;
        }
    }
}

// The program itself, with and without the variable, with no file and with
// a layout on the command line.
TEST(QuitAfterPaintGui, TheProgramEndsAfterPaintingOnlyWhenAsked) {
    QTemporaryDir dir;
    const std::string layout = dir.filePath("keys.cfg").toStdString();
    {
        test::Gui maker;
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) maker.program.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
        ASSERT_TRUE(maker.program.layoutFile.Write(layout));
    }
    struct Case {
        const char* name;
        bool asked;
        QStringList arguments;
    } cases[] = {
        {"asked, no file", true, {}},
        {"asked, 118 keys", true, {QString::fromStdString(layout)}},
        {"not asked", false, {}},
    };
    for (const Case& t : cases) {
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        if (t.asked) {
            env.insert("TPB_QUIT_AFTER_PAINT", "1");
        } else {
            env.remove("TPB_QUIT_AFTER_PAINT");
        }
        process.setProcessEnvironment(env);
        process.start(TPB_DESIGNER_EXE, t.arguments);
        ASSERT_TRUE(process.waitForStarted(10000)) << t.name;
        const bool ended = process.waitForFinished(t.asked ? 20000 : 3000);
        EXPECT_EQ(ended, t.asked) << t.name << process.readAllStandardError().toStdString();
        if (ended) {
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << t.name;
            EXPECT_EQ(process.exitCode(), 0) << t.name;
        } else {
            process.kill();
            process.waitForFinished(10000);
        }
    }
}

}  // namespace
}  // namespace tpb
