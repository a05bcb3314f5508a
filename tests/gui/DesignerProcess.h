// The designer program itself, run as a child process as a user or the
// system runs it, with a home of its own and no display unless given one.
#pragma once

#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tpb::test {

struct DesignerProcess {
    DesignerProcess() {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
    }
    // Starts the program and waits until it has written its settings, which
    // it does before any window, and has then come to rest: its CPU time
    // stays the same for a while, as it does once it waits for the user
    // (with a slow machine, a fixed pause may end before the file is read).
    bool Start(const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(TPB_DESIGNER_EXE, arguments);
        if (!process.waitForStarted(10000)) return false;
        const QString settings = home.filePath("config/TPBDesigner/TPBDesigner.ini");
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(settings) && waited.elapsed() < 20000) QTest::qWait(50);
        WaitForRest();
        return QFile::exists(settings);
    }
    // Waits until the program's CPU time stays the same for a while.
    void WaitForRest() {
        QElapsedTimer waited;
        waited.start();
        long long before = -1;
        for (int still = 0; still < 3 && waited.elapsed() < 40000;) {
            QTest::qWait(150);
            const long long now = CpuTicks();
            still = now == before ? still + 1 : 0;
            before = now;
        }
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
    bool Running() const { return process.state() == QProcess::Running; }
    // Sends a signal to the program while it runs; a program that has ended
    // has no process id, and a signal to id 0 would reach the whole group.
    bool Signal(int signal) {
        const qint64 id = process.processId();
        return Running() && id > 0 && ::kill(static_cast<pid_t>(id), signal) == 0;
    }
    // What the program has written to standard error so far.
    QString Errors() {
        errors += QString::fromLocal8Bit(process.readAllStandardError());
        return errors;
    }
    QStringList Recovered() const { return QDir(home.filePath("data/TPBDesigner/recovery")).entryList(QDir::Files); }
    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess process;
    QString errors;
};

}  // namespace tpb::test
