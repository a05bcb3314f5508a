/*
 * Gives the batch commands their words: it makes argv[0] fit to type again, and it installs a
 * message handler that drops Qt's debug, info and warning messages and passes all others to the
 * handler it replaced.
 */
#include "skin/CommandLineMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string_view>

namespace tpb::qt {

std::string CommandAsStarted(const char* argv0) {
    if (argv0 == nullptr || *argv0 == '\0') return "tpbdesigner";
    const std::string command = argv0;
    bool plain = true;
    for (const char c : command) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && std::string_view("_./+,:@=-").find(c) == std::string_view::npos) plain = false;
    }
    if (plain) return command;
    std::string quoted = "'";
    // Each single quote ends the quoting, adds an escaped quote and starts the quoting again: a'b
    // becomes 'a'\''b'.
    for (const char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace {

QtMessageHandler qtHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    } else {
        // Without an earlier handler, the message goes to standard error in Qt's own format.
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

void QuietQtMessages() { qtHandler = qInstallMessageHandler(QuietHandler); }

}  // namespace tpb::qt
