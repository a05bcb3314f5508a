// TPBDesigner: designs keyboard layouts for the Tapboard on-screen keyboard.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "skin/ApplicationStyle.h"
#include "skin/CommandLine.h"
#include "skin/CommandLineMessages.h"
#include "skin/Desktop.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"
#include "skin/QuitAfterPaint.h"
#include "skin/TerminationSignals.h"

namespace {

// True when Qt would need a display that is not there: no X11 or Wayland
// display, none named by "-display", and no other platform chosen, by
// "-platform NAME" or QT_QPA_PLATFORM.
bool MissingDisplay(int argc, char** argv) {
    const std::string platform = tpb::qt::ChosenPlatform(argc, argv);
    if (!platform.empty() && platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0) return false;
    if (!tpb::qt::DisplayArgument(argc, argv).empty()) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

}  // namespace

int main(int argc, char** argv) {
    // Checking, upgrading and rendering layouts need no display.
    const bool command = tpb::qt::WantsCommand(argc, argv);
    if (command) {
        tpb::qt::UseOffscreenPlatform();
        tpb::qt::QuietQtMessages();
    }
    if (!command && MissingDisplay(argc, argv)) {
        // Qt cannot start to take its options out of the command line: an
        // unknown option is told apart from them here, and pointed out
        // before the missing display.
        if (const std::optional<int> status = tpb::qt::CheckWindowArguments(argc, argv, true)) return *status;
        const std::string self = tpb::qt::CommandAsStarted(argv[0]);
        std::fprintf(stderr,
                     "TPBDesigner needs a graphical display, and none was found (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set); to run it anyway, start it under a virtual display with \"xvfb-run %s\", or serve it "
                     "over VNC with \"%s -platform vnc\".\n",
                     self.c_str(), self.c_str());
        return 1;
    }
    // Every argument after "--" names a file: Qt sees only those before it,
    // so that it takes none of them for one of its own options.
    int qtArgc = argc;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], "--") == 0) {
            qtArgc = i;
            break;
        }
    }
    const int filesFrom = qtArgc;
    std::vector<char*> qtArgv(argv, argv + qtArgc);
    qtArgv.push_back(nullptr);
    // Reports that the display went away, which Qt may do from the moment
    // it connects.
    tpb::qt::DisplayLossWatch displayLoss;
    QApplication app(qtArgc, qtArgv.data());
    // The program's own arguments: those Qt left, then "--" and the files.
    std::vector<char*> ownArgv(qtArgv.begin(), qtArgv.begin() + qtArgc);
    ownArgv.insert(ownArgv.end(), argv + filesFrom, argv + argc);
    const int ownArgc = static_cast<int>(ownArgv.size());
    ownArgv.push_back(nullptr);
    tpb::qt::UseApplicationStyle();
    tpb::qt::SetApplicationIdentity();
    if (const std::optional<int> status = tpb::qt::RunCommand(ownArgc, ownArgv.data())) return *status;
    QApplication::setQuitOnLastWindowClosed(false);

    tpb::qt::QtPlatform platform(ownArgc, ownArgv.data());
    tpb::Program program(platform);
    tpb::qt::QtSkin skin(program, platform);
    const tpb::qt::TerminationSignals termination([&skin] { skin.EndFromOutside(); });
    displayLoss.SetHook([&skin] { skin.EndAfterDisplayLost(); });
    // The hook must not outlive the skin it ends.
    struct Unhook {
        tpb::qt::DisplayLossWatch& watch;
        ~Unhook() { watch.SetHook({}); }
    } const unhook{displayLoss};
    // Timing start-up: end once both windows have been painted.
    std::unique_ptr<tpb::qt::QuitAfterPaint> quitAfterPaint;
    if (tpb::qt::QuitAfterPaint::Wanted()) {
        quitAfterPaint =
            std::make_unique<tpb::qt::QuitAfterPaint>(std::vector<QWidget*>{skin.MainWindow(), skin.DesignerWindow()});
    }

    if (program.main.Form_Load() == tpb::StartResult::End) return 0;
    // A layout named on the command line opens as Open opens it, before the
    // windows show, so that they show once, with the layout in place.
    program.main.OpenFileArgument();
    if (platform.QuitRequested()) return 0;
    program.main.Show();
    if (quitAfterPaint) quitAfterPaint->Arm();
    return QApplication::exec();
}
