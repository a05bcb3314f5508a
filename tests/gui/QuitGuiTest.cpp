// Ending the program from outside: a quit asked by the system, and SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "model/LayoutFileText.h"
#include "platform/Files.h"

namespace tpb {
namespace {

// A quit asked by the system (the session ends) closes every window. The
// main window decides, asking about unsaved changes as its own close does;
// the layout window never holds the quit up.
TEST(QuitGui, AQuitFromOutsideIsDecidedByTheMainWindow) {
    struct Case {
        const char* name;
        bool changed;
        QMessageBox::StandardButton answer;
        bool ends;
    } cases[] = {
        {"no changes", false, QMessageBox::NoButton, true},
        {"changes thrown away", true, QMessageBox::No, true},
        {"quit cancelled", true, QMessageBox::Cancel, false},
    };
    for (const Case& t : cases) {
        test::Gui gui;
        ASSERT_TRUE(gui.started);
        if (t.changed) QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
        QString question;
        if (t.answer != QMessageBox::NoButton) test::AnswerMessageBox(t.answer, &question);
        QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        // Stands in for a user who gives up waiting: it ends the loop with
        // another code, and dies with the test when not needed.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
        watchdog.start(5000);
        const int code = QApplication::exec();
        EXPECT_EQ(code, t.ends ? 0 : 99) << t.name;
        EXPECT_EQ(gui.platform.QuitRequested(), t.ends) << t.name;
        EXPECT_EQ(gui.skin.MainWindow()->isVisible(), !t.ends) << t.name;
        EXPECT_EQ(gui.skin.DesignerWindow()->isVisible(), !t.ends) << t.name;
        if (t.changed) {
            EXPECT_EQ(question, "Save changes?") << t.name;
        }
    }
}

// The designer program itself, ended with SIGTERM as a system does.
struct Child {
    Child() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        process.setProcessEnvironment(env);
    }
    // Starts the program and waits until it has written its settings, which
    // it does before any window, and has then come to rest: its CPU time
    // stays the same for a while, as it does once it waits for the user
    // (with a slow machine, a fixed pause may end before the file is read).
    bool Start(const QStringList& arguments) {
        process.start(TPB_DESIGNER_EXE, arguments);
        if (!process.waitForStarted(10000)) return false;
        const QString settings = home.filePath("config/TPBDesigner/TPBDesigner.ini");
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(settings) && waited.elapsed() < 20000) QTest::qWait(50);
        long long before = -1;
        for (int still = 0; still < 3 && waited.elapsed() < 40000;) {
            QTest::qWait(150);
            const long long now = CpuTicks();
            still = now == before ? still + 1 : 0;
            before = now;
        }
        return QFile::exists(settings);
    }
    // The child's user and system time so far, in clock ticks.
    long long CpuTicks() const {
        QFile stat(QString("/proc/%1/stat").arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly)) return -1;
        const QByteArray text = stat.readAll();
        // The fields after the command name, which ends with the last ')'.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
    }
    QStringList Recovered() const {
        return QDir(home.filePath("data/TPBDesigner/recovery")).entryList(QDir::Files);
    }
    QTemporaryDir home;
    QProcess process;
};

TEST(QuitGui, SigtermEndsTheProgramAndKeepsUnsavedChangesApart) {
    QTemporaryDir dir;
    // A layout made on a far larger screen: opening it rescales it, so the
    // layout differs from its file, and a warning waits for an answer.
    const std::string path = dir.filePath("big.cfg").toStdString();
    {
        test::Gui maker;
        maker.program.main.chkKey[14].SetValue(1);
        ASSERT_TRUE(maker.program.main.WriteLayout(path));
    }
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, text));
    LayoutFileParse parsed = ParseLayoutFile(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    parsed.data.clientWidth = 60000;
    parsed.data.windowWidth = 60090;
    parsed.data.designWidth = 60090;
    const std::string big = FormatLayoutFile(parsed.data);
    ASSERT_TRUE(ReplaceFile(path, big));

    struct Case {
        const char* name;
        QStringList arguments;
        bool recovered;
    } cases[] = {
        {"nothing to keep", {}, false},
        {"a rescaled layout", {QString::fromStdString(path)}, true},
    };
    for (const Case& t : cases) {
        Child child;
        ASSERT_TRUE(child.Start(t.arguments)) << t.name << child.process.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(child.process.processId()), SIGTERM);
        ASSERT_TRUE(child.process.waitForFinished(20000)) << t.name;
        EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit) << t.name;
        EXPECT_EQ(child.process.exitCode(), 0) << t.name;
        const QStringList recovered = child.Recovered();
        ASSERT_EQ(recovered.size(), t.recovered ? 1 : 0) << t.name;
        if (t.recovered) {
            const QString error = QString::fromLocal8Bit(child.process.readAllStandardError());
            EXPECT_TRUE(error.contains(recovered[0])) << error.toStdString();
            EXPECT_TRUE(recovered[0].endsWith(".cfg"));
            std::string copy;
            ASSERT_TRUE(ReadWholeFile(child.home.filePath("data/TPBDesigner/recovery/" + recovered[0]).toStdString(),
                                      1 << 20, copy));
            EXPECT_TRUE(ParseLayoutFile(copy).ok);
        }
        // The user's own file is never touched.
        std::string after;
        ASSERT_TRUE(ReadWholeFile(path, 1 << 20, after));
        EXPECT_EQ(after, big) << t.name;
    }
}

}  // namespace
}  // namespace tpb
