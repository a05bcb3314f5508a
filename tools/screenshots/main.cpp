// Starts the designer as the program does, then saves pictures of its
// windows as PNG files, for a person to look at. Also reports how long
// start-up took until both windows were shown.
//
//   tpb_screenshots OUTPUT_FOLDER [--tab N] [--check KEY ...] [--show-all] [--small]
//                   [--size WIDTH HEIGHT] [--mode N] [--shot NAME] [--open FILE]
//                   [--splash] [--configurations] [--about] [--uninstall]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTabBar>
#include <cstdio>

#include "app/Program.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tpb_screenshots OUTPUT_FOLDER [--tab N] [--check KEY ...] [--splash]\n");
        return 2;
    }
    const QString out = args[1];
    QDir().mkpath(out);

    tpb::qt::QtPlatform platform;
    tpb::Program program(platform);
    tpb::qt::QtSkin skin(program, platform);
    if (program.main.Form_Load() != tpb::StartResult::Run) return 1;
    program.main.Show();
    QApplication::processEvents();
    std::printf("start-up to both windows shown: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);

    for (int i = 2; i < args.size(); ++i) {
        if (args[i] == "--tab" && i + 1 < args.size()) {
            program.main.TabStrip1.UserSelect(args[++i].toInt());
        } else if (args[i] == "--check" && i + 1 < args.size()) {
            program.main.chkKey[static_cast<std::size_t>(args[++i].toInt())].UserClick();
        } else if (args[i] == "--show-all") {
            // Every layout key at its catalogue place, to look at the faces.
            for (tpb::LayoutKey& key : program.doc.keys) key.SetVisible(true);
        } else if (args[i] == "--small") {
            program.doc.KeyCapSize = 2;
            program.main.SetFaces();
        } else if (args[i] == "--size" && i + 2 < args.size()) {
            tpb::Form& layout = program.designer.Me;
            const double w = args[++i].toDouble(), h = args[++i].toDouble();
            layout.MoveWindow(layout.Left(), layout.Top(), w, h);
        } else if (args[i] == "--mode" && i + 1 < args.size()) {
            program.main.chkShow[static_cast<std::size_t>(args[++i].toInt())].UserClick();
        } else if (args[i] == "--shot" && i + 1 < args.size()) {
            QApplication::processEvents();
            const QString name = args[++i];
            skin.MainWindow()->grab().save(out + "/" + name + "-main.png");
            skin.DesignerWindow()->grab().save(out + "/" + name + "-designer.png");
        } else if (args[i] == "--open" && i + 1 < args.size()) {
            program.main.OpenFile(args[++i].toStdString());
        } else if (args[i] == "--configurations") {
            program.main.mnuOptionsLC.UserClick();
        } else if (args[i] == "--about") {
            program.main.mnuHelpAbout.UserClick();
        } else if (args[i] == "--uninstall") {
            // The dialog as "/Uninstall" shows it, without waiting for it.
            program.uninstall.Form_Load();
            program.uninstall.Me.SetVisible(true);
        } else if (args[i] == "--splash") {
            program.splash.ShowCentred();
            program.splash.SetProgress(140);
        }
    }
    QApplication::processEvents();
    skin.MainWindow()->grab().save(out + "/main.png");
    skin.DesignerWindow()->grab().save(out + "/designer.png");
    if (skin.SplashWindow()->isVisible()) skin.SplashWindow()->grab().save(out + "/splash.png");
    if (skin.SelectLCWindow()->isVisible()) skin.SelectLCWindow()->grab().save(out + "/configurations.png");
    if (skin.AboutWindow()->isVisible()) skin.AboutWindow()->grab().save(out + "/about.png");
    if (skin.UninstallWindow()->isVisible()) skin.UninstallWindow()->grab().save(out + "/uninstall.png");
    return 0;
}
