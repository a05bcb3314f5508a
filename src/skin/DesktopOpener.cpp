#include "skin/DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace tpb::qt {

void OpenWithDesktop(const QString& argument, const QUrl& url, OpenFailed failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) failed();
        return;
    }
    // The process has no parent, and is not deleted while it runs: a
    // process object destroyed at the program's end would end the browser
    // that the opener still runs.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // What the opener says of its failure goes to standard error.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::finished, [process, failed](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0) failed();
    });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        failed();
    }
}

}  // namespace tpb::qt
