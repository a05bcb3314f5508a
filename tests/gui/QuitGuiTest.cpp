// Ending the program from outside: a quit asked by the system, signals, and
// a display that goes away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/DesignerProcess.h"
#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "model/LayoutFileText.h"
#include "platform/Files.h"
#include "skin/TerminationSignals.h"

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

// A layout made on a far larger screen: opening it rescales it, so the
// layout differs from its file, and a warning waits for an answer. Gives the
// file's bytes.
std::string WriteBigLayout(const std::string& path) {
    {
        test::Gui maker;
        maker.program.main.chkKey[14].SetValue(1);
        EXPECT_TRUE(maker.program.layoutFile.Write(path));
    }
    std::string text;
    EXPECT_TRUE(ReadWholeFile(path, 1 << 20, text));
    LayoutFileParse parsed = ParseLayoutFile(text);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    parsed.data.clientWidth = 60000;
    parsed.data.windowWidth = 60090;
    parsed.data.designWidth = 60090;
    const std::string big = FormatLayoutFile(parsed.data);
    EXPECT_TRUE(ReplaceFile(path, big));
    return big;
}

// A recovery copy: a whole layout file that the user alone may read, which
// standard error names.
void ExpectRecoveryCopy(const QString& path, const QString& errors, const char* name) {
    EXPECT_TRUE(errors.contains("the unsaved layout was written to " + path)) << name << ": " << errors.toStdString();
    EXPECT_TRUE(path.endsWith(".cfg")) << name;
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << name;
    EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
    std::string copy;
    ASSERT_TRUE(ReadWholeFile(path.toStdString(), 1 << 20, copy)) << name;
    EXPECT_TRUE(ParseLayoutFile(copy).ok) << name;
}

// SIGTERM, and SIGHUP from a closed terminal or a logout, end the program
// the orderly way; unsaved changes go to a recovery copy, never over the
// user's own file.
TEST(QuitGui, EndingSignalsKeepUnsavedChangesApart) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.cfg").toStdString();
    const std::string big = WriteBigLayout(path);
    struct Case {
        const char* name;
        int signal;
        QStringList arguments;
        bool recovered;
    } cases[] = {
        {"SIGTERM, nothing to keep", SIGTERM, {}, false},
        {"SIGTERM, a rescaled layout", SIGTERM, {QString::fromStdString(path)}, true},
        {"SIGHUP, nothing to keep", SIGHUP, {}, false},
        {"SIGHUP, a rescaled layout", SIGHUP, {QString::fromStdString(path)}, true},
    };
    for (const Case& t : cases) {
        test::DesignerProcess child;
        ASSERT_TRUE(child.Start(t.arguments)) << t.name << child.Errors().toStdString();
        ASSERT_TRUE(child.Signal(t.signal));
        ASSERT_TRUE(child.process.waitForFinished(20000)) << t.name;
        EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit) << t.name;
        EXPECT_EQ(child.process.exitCode(), 0) << t.name;
        const QStringList recovered = child.Recovered();
        ASSERT_EQ(recovered.size(), t.recovered ? 1 : 0) << t.name;
        if (t.recovered) {
            ExpectRecoveryCopy(child.home.filePath("data/TPBDesigner/recovery/" + recovered[0]), child.Errors(),
                               t.name);
        }
        // The user's own file is never touched.
        std::string after;
        ASSERT_TRUE(ReadWholeFile(path, 1 << 20, after));
        EXPECT_EQ(after, big) << t.name;
    }
}

// A FIFO where the settings file belongs would keep the toolkit waiting for
// a writer for good: start-up goes on without the settings, says why, and
// leaves the FIFO as it is.
TEST(QuitGui, AFifoInPlaceOfTheSettingsFileIsPassedBy) {
    test::DesignerProcess child;
    ASSERT_TRUE(QDir().mkpath(child.home.filePath("config/TPBDesigner")));
    const QString fifo = child.home.filePath("config/TPBDesigner/TPBDesigner.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    child.environment.insert("TPB_QUIT_AFTER_PAINT", "1");
    child.process.setProcessEnvironment(child.environment);
    child.process.start(TPB_DESIGNER_EXE, {});
    // A hang guard only: the program ends by itself once it has painted.
    ASSERT_TRUE(child.process.waitForFinished(60000)) << child.Errors().toStdString();
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0);
    EXPECT_TRUE(child.Errors().contains("TPBDesigner.ini: not a regular file")) << child.Errors().toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Before any event loop has run, nothing would read what the handler of an
// ending signal leaves for it: the signal ends the program at once, even
// while it waits on a FIFO that no one writes. (A child of this test stands
// for the program at start-up.)
TEST(QuitGui, AnEndingSignalBeforeTheEventLoopEndsTheProgram) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("never-written"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const qt::TerminationSignals termination([] { ::_exit(2); });
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &byte, 1);
        ::open(fifo.constData(), O_RDONLY);
        ::_exit(3);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // A hang guard only: the child ends at once or never.
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (waited.elapsed() > 60000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "SIGTERM did not end the program";
        }
        QTest::qSleep(20);
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

// Settings are written a moment after the command that changed them, or
// when the program ends, whichever comes first: a file opened just before
// the end is in the recent files of the next start.
TEST(QuitGui, ASettingChangedJustBeforeTheEndIsWritten) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("small.cfg").toStdString();
    {
        test::Gui maker;
        ASSERT_TRUE(maker.started);
        maker.program.main.chkKey[14].SetValue(1);
        ASSERT_TRUE(maker.program.layoutFile.Write(path));
    }
    test::DesignerProcess child;
    child.environment.insert("TPB_QUIT_AFTER_PAINT", "1");
    child.Start({QString::fromStdString(path)});
    if (child.Running()) {
        ASSERT_TRUE(child.process.waitForFinished(20000));
    }
    EXPECT_EQ(child.process.exitCode(), 0) << child.Errors().toStdString();
    QFile settings(child.home.filePath("config/TPBDesigner/TPBDesigner.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains(("Recent1=" + path).c_str()));
}

// A data folder that cannot be written (here, even by root: a file stands
// where a folder on its path should be) sends the copy to the session's
// private folder, or else to the system's temporary folder.
TEST(QuitGui, AnUnwritableDataFolderSendsTheCopyElsewhere) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.cfg").toStdString();
    WriteBigLayout(path);
    for (bool runtime : {true, false}) {
        const char* name = runtime ? "session folder" : "temporary folder";
        test::DesignerProcess child;
        QFile blocker(child.home.filePath("blocked"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        child.environment.insert("XDG_DATA_HOME", child.home.filePath("blocked/data"));
        const QString place = child.home.filePath(runtime ? "runtime" : "tmp");
        ASSERT_TRUE(QDir().mkpath(place));
        if (runtime) {
            child.environment.insert("XDG_RUNTIME_DIR", place);
        } else {
            child.environment.remove("XDG_RUNTIME_DIR");
            child.environment.insert("TMPDIR", place);
        }
        ASSERT_TRUE(child.Start({QString::fromStdString(path)})) << name;
        ASSERT_TRUE(child.Signal(SIGTERM));
        ASSERT_TRUE(child.process.waitForFinished(20000)) << name;
        EXPECT_EQ(child.process.exitCode(), 0) << name;
        const QStringList copies = QDir(place).entryList({"TPBDesigner-recovery-*.cfg"}, QDir::Files);
        ASSERT_EQ(copies.size(), 1) << name << ": " << child.Errors().toStdString();
        const QString errors = child.Errors();
        EXPECT_TRUE(errors.contains("could not be written into")) << errors.toStdString();
        ExpectRecoveryCopy(place + "/" + copies[0], errors, name);
    }
}

// The X server goes away under a program with unsaved changes (a killed
// Xvfb stands in for a crashed or closed session): the program ends, as Qt
// ends it, and leaves a recovery copy behind.
TEST(QuitGui, ALostDisplayLeavesARecoveryCopy) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotool.isEmpty()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps.sh)";
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.cfg").toStdString();
    WriteBigLayout(path);

    // A display of its own; Xvfb names the free display it took.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    QByteArray number;
    for (QElapsedTimer waited; !number.contains('\n');) {
        if (!waited.isValid()) waited.start();
        ASSERT_LT(waited.elapsed(), 20000) << "Xvfb names no display";
        server.waitForReadyRead(1000);
        number += server.readAllStandardOutput();
    }
    const QString display = ":" + QString::fromLatin1(number.trimmed());

    test::DesignerProcess child;
    child.environment.insert("QT_QPA_PLATFORM", "xcb");
    child.environment.insert("DISPLAY", display);
    ASSERT_TRUE(child.Start({QString::fromStdString(path)})) << child.Errors().toStdString();
    // The warning about the larger screen waits for an answer; Enter gives it.
    QProcess keys;
    QProcessEnvironment keysEnvironment = QProcessEnvironment::systemEnvironment();
    keysEnvironment.insert("DISPLAY", display);
    keys.setProcessEnvironment(keysEnvironment);
    keys.start(xdotool, {"key", "Return"});
    ASSERT_TRUE(keys.waitForFinished(10000));
    child.WaitForRest();
    ASSERT_TRUE(child.Running()) << child.Errors().toStdString();

    server.terminate();
    server.waitForFinished(10000);
    ASSERT_TRUE(child.process.waitForFinished(20000));
    const QString errors = child.Errors();
    EXPECT_TRUE(errors.contains("The X11 connection broke")) << errors.toStdString();
    const QStringList recovered = child.Recovered();
    ASSERT_EQ(recovered.size(), 1) << errors.toStdString();
    ExpectRecoveryCopy(child.home.filePath("data/TPBDesigner/recovery/" + recovered[0]), errors, "lost display");
}

}  // namespace
}  // namespace tpb
