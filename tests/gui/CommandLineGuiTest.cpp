// The command-line tools, run as a user runs them: the program itself as a
// child process without a display, its exit status and what it prints.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "gui/DesignerProcess.h"
#include "gui/GuiFixture.h"
#include "model/LayoutDocument.h"
#include "platform/Files.h"
#include "support/LayoutFileSamples.h"

namespace tpb {
namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The program with these arguments, with no display and no platform chosen:
// it must pick the offscreen one itself. With `windows`, it has Qt's
// offscreen screen for the windows a command line without a command opens.
// `variables` ("NAME=VALUE") are set for it besides; a bare "NAME" is
// taken out of its environment.
Outcome RunDesigner(const QStringList& arguments, const QString& folder = {}, bool windows = false,
                    const QStringList& variables = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (windows) environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& variable : variables) {
        if (variable.contains('=')) {
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        } else {
            environment.remove(variable);
        }
    }
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(TPB_DESIGNER_EXE, arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ReadBytes(const QString& path) {
    std::string bytes;
    if (!ReadWholeFile(path.toStdString(), 1 << 21, bytes)) return "(cannot read)";
    return bytes;
}

// A layout saved by the designer, with a few keys more than a new one.
std::string MadeLayout(const QString& path) {
    test::Gui maker;
    for (KeyIndex k : {14, 15, 45, 60}) maker.program.main.chkKey[k].SetValue(1);
    EXPECT_TRUE(maker.program.layoutFile.Write(path.toStdString()));
    return ReadBytes(path);
}

TEST(CommandLineGui, VersionAndHelp) {
    const Outcome version = RunDesigner({"--version"});
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "TPBDesigner 2.2.1\n");

    const Outcome help = RunDesigner({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--check", "--upgrade", "--output-dir", "--in-place", "--render", "--size", "--scale"}) {
        EXPECT_TRUE(help.out.contains(option)) << option;
    }

    const Outcome unknown = RunDesigner({"--check", "--frobnicate", "x.cfg"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("frobnicate")) << unknown.err.toStdString();
}

// An option the program does not know is pointed out with the usage's exit
// status, with or without a command, instead of being passed over; after
// "--" every argument is a file, even one whose name begins with "-".
TEST(CommandLineGui, UnknownOptionsAndTheEndOfTheOptions) {
    QTemporaryDir dir;
    const std::string layout = MadeLayout(dir.filePath("-x.cfg"));
    for (const QStringList& arguments : {QStringList{"-x"}, QStringList{"--frobnicate", "a.cfg"}}) {
        const Outcome unknown = RunDesigner(arguments, dir.path(), true);
        EXPECT_EQ(unknown.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(unknown.err.contains("Unknown option '" + arguments[0] + "'")) << unknown.err.toStdString();
        EXPECT_TRUE(unknown.err.contains("\"--\"")) << unknown.err.toStdString();
    }
    const Outcome checked = RunDesigner({"--check", "--", "-x.cfg"}, dir.path());
    EXPECT_EQ(checked.status, 0) << checked.err.toStdString();
    EXPECT_TRUE(checked.out.startsWith("-x.cfg: ok")) << checked.out.toStdString();
    // A command named after "--" is a file's name.
    const Outcome notACommand = RunDesigner({"--check", "x.cfg", "--", "--render"}, dir.path());
    EXPECT_EQ(notACommand.status, 1);
    EXPECT_TRUE(notACommand.out.contains("--render: No such file or directory")) << notACommand.out.toStdString();
}

// Without a display the program cannot open its windows, and says so; but
// an unknown option is a usage error first, told apart from Qt's own options
// (which Qt cannot take out of the command line without a display), and a
// platform chosen with "-platform" needs no display.
TEST(CommandLineGui, WithoutADisplayOptionsAreToldApartAndThePlatformIsHonoured) {
    const QString noDisplay = "needs a graphical display";
    const struct {
        QStringList arguments;
        int status;
        QString error;  // what standard error holds
    } cases[] = {
        {{"--frobnicate"}, 2, "Unknown option '--frobnicate'."},
        {{"-style", "fusion", "--frobnicate", "a.cfg"}, 2, "Unknown option '--frobnicate'."},
        // Qt takes "-platform NAME", not "-platform=NAME".
        {{"-platform=offscreen"}, 2, "Unknown option '-platform=offscreen'."},
        {{"-style", "fusion", "--reverse", "-qwindowtitle", "--x", "a.cfg"}, 1, noDisplay},
        {{"--", "-x.cfg"}, 1, noDisplay},
        {{"-platform", "xcb"}, 1, noDisplay},
        // Options of the commands without a command.
        {{"--size=switch", "a.cfg"}, 2, "give one of --check, --upgrade, --render, --import and --export"},
        // The platform chosen on the command line: the windows open, paint
        // and end.
        {{"-platform", "offscreen"}, 0, ""},
        {{"-platform", "offscreen", "--frobnicate"}, 2, "Unknown option '--frobnicate'."},
    };
    for (const auto& c : cases) {
        const Outcome run = RunDesigner(c.arguments, {}, false, {"TPB_QUIT_AFTER_PAINT=1"});
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err.toStdString();
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(run.err.contains(c.error)) << shown << "\n" << run.err.toStdString();
        }
        EXPECT_EQ(run.err.contains("Unknown option"), c.status == 2 && c.error.startsWith("Unknown"))
            << shown << "\n"
            << run.err.toStdString();
        if (c.status != 1) {
            EXPECT_FALSE(run.err.contains(noDisplay)) << shown;
        }
    }
    // The advice names a platform that the program now honours, and the
    // command as it was started, here the installed command's link.
    QTemporaryDir dir;
    const QString command = dir.filePath("tpbdesigner");
    ASSERT_TRUE(QFile::link(TPB_DESIGNER_EXE, command));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(command, {});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString advice = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(advice.contains("\"xvfb-run " + command + "\"")) << advice.toStdString();
    EXPECT_TRUE(advice.contains("\"" + command + " -platform vnc\"")) << advice.toStdString();
    process.start(command, {"--frobnicate"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString usage = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(usage.contains("Run \"" + command + " --help\"")) << usage.toStdString();
}

// Each command prints its own messages alone: nothing of Qt's (a window
// raised on the offscreen platform, a session without XDG_RUNTIME_DIR, as
// over ssh or from cron).
TEST(CommandLineGui, CommandsPrintOnlyTheirOwnMessages) {
    QTemporaryDir dir;
    MadeLayout(dir.filePath("a.cfg"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("upgraded"));
    const QStringList commands[] = {
        {"--check", "a.cfg"},
        {"--upgrade", "a.cfg", "--output-dir", "upgraded"},
        {"--render", "a.cfg", "-o", "a.png"},
        {"--export", "a.cfg", "-o", "a.json"},
        {"--import", "a.json", "-o", "b.cfg"},
    };
    for (const QStringList& arguments : commands) {
        const Outcome run = RunDesigner(arguments, dir.path(), false, {"XDG_RUNTIME_DIR"});
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "") << arguments.join(' ').toStdString();
    }
}

// "--option=value" is the option with its value; "--check=FILE" and the
// other commands take FILE as the file to work on.
TEST(CommandLineGui, OptionsTakeTheirValueAfterAnEqualsSign) {
    QTemporaryDir dir;
    const QString layout = dir.filePath("made.cfg");
    MadeLayout(layout);
    const Outcome checked = RunDesigner({"--check=" + layout});
    EXPECT_EQ(checked.status, 0) << checked.err.toStdString();
    EXPECT_TRUE(checked.out.startsWith(layout + ": ok")) << checked.out.toStdString();

    const QString spaced = dir.filePath("spaced.png");
    const QString assigned = dir.filePath("assigned.png");
    ASSERT_EQ(RunDesigner({"--render", layout, "-o", spaced, "--size", "default", "--scale", "2"}).status, 0);
    const Outcome rendered = RunDesigner({"--render=" + layout, "-o=" + assigned, "--size=default", "--scale=2"});
    ASSERT_EQ(rendered.status, 0) << rendered.err.toStdString();
    EXPECT_EQ(ReadBytes(assigned), ReadBytes(spaced));

    QDir(dir.path()).mkdir("spaced");
    QDir(dir.path()).mkdir("assigned");
    ASSERT_EQ(RunDesigner({"--upgrade", layout, "--output-dir", dir.filePath("spaced")}).status, 0);
    const Outcome upgraded = RunDesigner({"--upgrade=" + layout, "--output-dir=" + dir.filePath("assigned")});
    EXPECT_EQ(upgraded.status, 0) << upgraded.out.toStdString() << upgraded.err.toStdString();
    EXPECT_EQ(ReadBytes(dir.filePath("assigned/made.cfg")), ReadBytes(dir.filePath("spaced/made.cfg")));

    // A command that takes no value says so.
    const Outcome help = RunDesigner({"--help=yes"});
    EXPECT_EQ(help.status, 2);
    EXPECT_TRUE(help.err.contains("--help")) << help.err.toStdString();
    const Outcome empty = RunDesigner({"--check="});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.err.contains("no layout file given")) << empty.err.toStdString();
}

// The windows open the file named after "--", even one whose name Qt would
// take for one of its own options ("-reverse"): here a file that is no
// layout, whose error waits for an answer until SIGTERM ends the program.
// Only the first file named opens.
TEST(CommandLineGui, TheWindowsOpenTheFileNamedAfterTheEndOfTheOptions) {
    test::DesignerProcess child;
    WriteBytes(child.home.filePath("-reverse"), "not a layout\r\n");
    child.process.setWorkingDirectory(child.home.path());
    child.environment.insert("TPB_QUIT_AFTER_PAINT", "1");
    ASSERT_TRUE(child.Start({"--", "-reverse", "b.cfg"}));
    EXPECT_TRUE(child.Errors().contains("cannot read -reverse")) << child.Errors().toStdString();
    // A second file does not open, and the user is told so.
    EXPECT_TRUE(child.Errors().contains("Only one layout opens at a time: 'b.cfg' is not opened."))
        << child.Errors().toStdString();
    EXPECT_TRUE(child.Running());
    ASSERT_TRUE(child.Signal(SIGTERM));
    ASSERT_TRUE(child.process.waitForFinished(20000));
    EXPECT_EQ(child.process.exitCode(), 0);
}

// One line a file, in the order given; every malformed file names the line
// the reader stopped at.
TEST(CommandLineGui, CheckReportsEachFile) {
    QTemporaryDir dir;
    struct Expected {
        QString file;
        QString line;  // the whole line, or its start
    };
    std::vector<Expected> expected;
    QStringList good;
    auto add = [&](const QString& name, const std::string& text, const QString& line) {
        const QString path = dir.filePath(name);
        WriteBytes(path, text);
        expected.push_back({path, path + line});
        return path;
    };
    // The sample shows every key whose file position is not a multiple of 5.
    good << add("v3.cfg", FormatLayoutFile(test::Sample()), ": ok (version 3, 94 keys)");
    good << add("v2.cfg", test::OlderFile("2", 110, true), ": ok (version 2, 88 keys)");
    good << add("v1c.cfg", test::OlderFile("1C", 81, true), ": ok (version 1C, 64 keys)");
    good << add("v1b.cfg", test::OlderFile("1B", 81, false), ": ok (version 1B, 64 keys)");

    int n = 0;
    for (const test::MalformedLayoutFile& c : test::MalformedLayoutFiles()) {
        const QString name = QString("bad%1.cfg").arg(++n);
        if (c.text.size() > LayoutFileMaxBytes) {
            // Too large to be a layout: not read at all.
            add(name, c.text, ": larger than");
            continue;
        }
        // "line 6, field 2: not a number" is reported as "FILE:6: field 2: not a number".
        const std::string reason = c.error.substr(5);
        const std::size_t end = reason.find_first_of(",:");
        ASSERT_NE(end, std::string::npos) << c.name;
        QString rest = QString::fromStdString(reason.substr(end + 1)).trimmed();
        add(name, c.text,
            ":" + QString::fromStdString(reason.substr(0, end)) + ":" + (rest.isEmpty() ? "" : " " + rest));
    }
    add("empty-window.cfg", test::WithLine(6, "0,4500"), ": the window or design size is empty");
    expected.push_back({dir.filePath("missing.cfg"), dir.filePath("missing.cfg") + ": No such file or directory"});

    QStringList all{"--check"};
    for (const Expected& e : expected) all << e.file;
    const Outcome run = RunDesigner(all);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size())) << run.out.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(lines[static_cast<qsizetype>(i)].startsWith(expected[i].line))
            << lines[static_cast<qsizetype>(i)].toStdString() << "\n  expected " << expected[i].line.toStdString();
    }

    const Outcome allGood = RunDesigner(QStringList{"--check"} + good);
    EXPECT_EQ(allGood.status, 0) << allGood.out.toStdString();
    EXPECT_EQ(allGood.out.count('\n'), good.size());
}

// Upgrading gives the bytes that Open and then Save give in the designer,
// and never touches the input unless asked to.
TEST(CommandLineGui, UpgradeWritesWhatOpenAndSaveWrite) {
    QTemporaryDir dir;
    const std::string v3 = MadeLayout(dir.filePath("made.cfg"));
    ASSERT_EQ(test::Lines(v3).size(), 132u);
    const struct {
        const char* name;
        std::string text;
    } inputs[] = {
        // A file of the latest version first: the older ones after it in
        // the same batch start afresh all the same.
        {"v3.cfg", v3},
        {"v2.cfg", test::AsOlderVersion(v3, "2", 110, false)},
        {"v1c.cfg", test::AsOlderVersion(v3, "1C", 81, true)},
        {"v1b.cfg", test::AsOlderVersion(v3, "1B", 81, false)},
    };
    QDir(dir.path()).mkdir("in");
    QDir(dir.path()).mkdir("out");
    QStringList arguments{"--upgrade"};
    for (const auto& input : inputs) {
        WriteBytes(dir.filePath(QString("in/") + input.name), input.text);
        arguments << dir.filePath(QString("in/") + input.name);
    }

    const Outcome run = RunDesigner(arguments + QStringList{"--output-dir", dir.filePath("out")});
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    for (const auto& input : inputs) {
        const QString in = dir.filePath(QString("in/") + input.name);
        const QString saved = dir.filePath(QString("saved-") + input.name);
        {
            test::Gui gui;
            gui.program.main.OpenFile(in.toStdString());
            ASSERT_TRUE(gui.program.layoutFile.Write(saved.toStdString()));
        }
        const std::string upgraded = ReadBytes(dir.filePath(QString("out/") + input.name));
        EXPECT_EQ(test::Lines(upgraded).front(), "3") << input.name;
        EXPECT_EQ(upgraded, ReadBytes(saved)) << input.name;
        EXPECT_EQ(ReadBytes(in), input.text) << input.name;
    }

    // In place: the file itself becomes version 3.
    const QString v2 = dir.filePath("in/v2.cfg");
    const Outcome inPlace = RunDesigner({"--upgrade", "--in-place", v2});
    EXPECT_EQ(inPlace.status, 0) << inPlace.out.toStdString();
    EXPECT_EQ(ReadBytes(v2), ReadBytes(dir.filePath("saved-v2.cfg")));
}

TEST(CommandLineGui, UpgradeRefusesToLoseOrOverwrite) {
    QTemporaryDir dir;
    const std::string v3 = MadeLayout(dir.filePath("made.cfg"));
    const std::string v2 = test::AsOlderVersion(v3, "2", 110, false);
    const QString input = dir.filePath("v2.cfg");
    WriteBytes(input, v2);

    // Neither a folder nor --in-place: nothing is written.
    const Outcome noTarget = RunDesigner({"--upgrade", input});
    EXPECT_EQ(noTarget.status, 2);
    EXPECT_EQ(ReadBytes(input), v2);

    // The output folder is the input's own.
    const Outcome sameFolder = RunDesigner({"--upgrade", input, "--output-dir", dir.path()});
    EXPECT_EQ(sameFolder.status, 1);
    EXPECT_TRUE(sameFolder.out.contains("replace the input")) << sameFolder.out.toStdString();
    EXPECT_EQ(ReadBytes(input), v2);

    // The output cannot be written: a folder stands where the file would go.
    QDir(dir.path()).mkpath("out/v2.cfg");
    const Outcome blocked = RunDesigner({"--upgrade", input, "--output-dir", dir.filePath("out")});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_TRUE(blocked.out.contains("cannot write")) << blocked.out.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("out/v2.cfg")).isDir());

    // A malformed file is reported with its line and left alone.
    const std::string bad = test::WithLine(6, "11880,45x0");
    WriteBytes(dir.filePath("bad.cfg"), bad);
    QDir(dir.path()).mkdir("out2");
    const Outcome malformed = RunDesigner({"--upgrade", dir.filePath("bad.cfg"), "--output-dir", dir.filePath("out2")});
    EXPECT_EQ(malformed.status, 1);
    EXPECT_TRUE(malformed.out.startsWith(dir.filePath("bad.cfg") + ":6: field 2: not a number"))
        << malformed.out.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out2/bad.cfg")));

    // A layout larger than any screen keeps its sizes: a file does not
    // depend on the screen it was upgraded on.
    std::vector<std::string> lines = test::Lines(v3);
    lines[0] = "2";
    lines[5] = "29880,8550";
    lines[6] = "750,600,30000,9000";
    lines[129] = "1,0,0,0";
    lines[7] = "0,0,29880,8550";
    lines[128] = "30000,9000";
    lines.erase(lines.begin() + 120, lines.begin() + 128);
    WriteBytes(dir.filePath("large.cfg"), test::Join(lines));
    const Outcome large = RunDesigner({"--upgrade", dir.filePath("large.cfg"), "--output-dir", dir.filePath("out2")});
    EXPECT_EQ(large.status, 0) << large.out.toStdString();
    const std::vector<std::string> upgraded = test::Lines(ReadBytes(dir.filePath("out2/large.cfg")));
    ASSERT_EQ(upgraded.size(), 132u);
    // Where the file put the window, although it is wider than the screen
    // the commands measure on.
    EXPECT_EQ(upgraded[6].rfind("750,600,30000,", 0), 0u) << upgraded[6];
}

// A file that is already what Save writes is said to be so, and left alone
// in place.
TEST(CommandLineGui, UpgradeLeavesACurrentFileAlone) {
    QTemporaryDir dir;
    const std::string v3 = MadeLayout(dir.filePath("made.cfg"));
    const Outcome first = RunDesigner({"--upgrade", "--in-place", dir.filePath("made.cfg")});
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.out.contains("left as it is")) << first.out.toStdString();
    EXPECT_EQ(ReadBytes(dir.filePath("made.cfg")), v3);
    QDir(dir.path()).mkdir("out");
    const Outcome copied = RunDesigner({"--upgrade", dir.filePath("made.cfg"), "--output-dir", dir.filePath("out")});
    EXPECT_EQ(copied.status, 0);
    EXPECT_TRUE(copied.out.contains("copied to")) << copied.out.toStdString();
    EXPECT_EQ(ReadBytes(dir.filePath("out/made.cfg")), v3);
}

// The picture shows the layout window's client area at the size asked for.
TEST(CommandLineGui, RenderDrawsTheLayoutAtEachSize) {
    QTemporaryDir dir;
    const QString layout = dir.filePath("made.cfg");
    MadeLayout(layout);

    test::Gui gui;
    gui.program.main.OpenFile(layout.toStdString());
    gui.program.main.chkShow[1].UserClick();
    QApplication::processEvents();
    QWidget* client = gui.skin.DesignerWindow()->Client();
    const QSize clientSize = client->size();
    const QRect key = gui.skin.KeyWidget(45)->geometry();
    ASSERT_TRUE(gui.skin.KeyWidget(45)->isVisible());
    const QColor surface = gui.skin.Surface()->palette().color(gui.skin.Surface()->backgroundRole());

    for (const double scale : {1.0, 1.5, 2.0}) {
        const QString png = dir.filePath(QString("default-%1.png").arg(scale));
        const Outcome run =
            RunDesigner({"--render", layout, "-o", png, "--size", "default", "--scale", QString::number(scale)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage image(png);
        ASSERT_FALSE(image.isNull()) << scale;
        EXPECT_EQ(image.size(), QSize(static_cast<int>(std::lround(clientSize.width() * scale)),
                                      static_cast<int>(std::lround(clientSize.height() * scale))))
            << scale;
        // The key is drawn: its edges and face differ from the bare surface
        // beside the keys.
        const QRect scaledKey(static_cast<int>(key.left() * scale), static_cast<int>(key.top() * scale),
                              static_cast<int>(key.width() * scale), static_cast<int>(key.height() * scale));
        int marked = 0;
        for (int y = scaledKey.top(); y <= scaledKey.bottom(); ++y) {
            for (int x = scaledKey.left(); x <= scaledKey.right(); ++x) {
                marked += image.pixelColor(x, y).rgb() != surface.rgb() ? 1 : 0;
            }
        }
        EXPECT_GT(marked, scaledKey.width() + scaledKey.height()) << scale;
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).rgb(), surface.rgb()) << scale;
    }

    // The design size is another size.
    const QString design = dir.filePath("design.png");
    ASSERT_EQ(RunDesigner({"--render", layout, "-o", design}).status, 0);
    gui.program.main.SwitchDisplayMode(0);
    QApplication::processEvents();
    EXPECT_EQ(QImage(design).size(), client->size());
    EXPECT_NE(QImage(design).size(), clientSize);

    // SVG: every caption is text.
    gui.program.main.chkShow[1].UserClick();
    QApplication::processEvents();
    const QString svg = dir.filePath("default.svg");
    ASSERT_EQ(RunDesigner({"--render", layout, "-o", svg, "--size", "default"}).status, 0);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    int captions = 0;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& shown = gui.program.doc.keys[k];
        if (!shown.Visible() || shown.Caption().empty()) continue;
        ++captions;
        const QString caption = QString::fromStdString(shown.Caption()).toHtmlEscaped();
        EXPECT_TRUE(text.contains(">" + caption + "</text>")) << shown.Caption();
    }
    EXPECT_GT(captions, 0);
    const QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), clientSize));
}

TEST(CommandLineGui, RenderRefusesWhatItCannotDraw) {
    QTemporaryDir dir;
    const QString layout = dir.filePath("made.cfg");
    MadeLayout(layout);
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{"--render", layout, "-o", dir.filePath("x.jpg")}, 2},
        {{"--render", layout, "-o", dir.filePath("x.png"), "--size", "huge"}, 2},
        {{"--render", layout, "-o", dir.filePath("x.png"), "--scale", "0"}, 2},
        {{"--render", layout}, 2},
        {{"--render", dir.filePath("missing.cfg"), "-o", dir.filePath("x.png")}, 1},
        {{"--render", layout, "-o", dir.filePath("no/such/folder/x.png")}, 1},
    };
    for (const auto& c : cases) {
        const Outcome run = RunDesigner(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString() << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.jpg")));
}

// A size the layout does not have, which its preview does not offer, is not
// drawn: the message names the size and the option that takes it away.
TEST(CommandLineGui, RenderRefusesASizeTheLayoutDoesNotHave) {
    QTemporaryDir dir;
    const QString noLarge = dir.filePath("no-large.cfg");
    const QString noShrink = dir.filePath("no-shrink.cfg");
    {
        test::Gui maker;
        maker.program.main.mnuOptionsAllowLarge.UserClick();
        ASSERT_FALSE(maker.program.doc.AllowLargeKeyCaps);
        ASSERT_TRUE(maker.program.layoutFile.Write(noLarge.toStdString()));
    }
    {
        test::Gui maker;
        maker.program.main.mnuOptionsAllowResize.UserClick();
        ASSERT_FALSE(maker.program.doc.AllowShrink);
        ASSERT_TRUE(maker.program.layoutFile.Write(noShrink.toStdString()));
    }
    // The file keeps the mark of a switch size that is not allowed.
    EXPECT_NE(ReadBytes(noLarge).find(std::to_string(SwitchSizeNotAllowed)), std::string::npos);

    const struct {
        QString layout;
        const char* size;
        int status;
        QString error;
    } cases[] = {
        {noLarge, "switch", 1, "no switch size to draw: the layout does not allow Tapboard to use large key caps"},
        {noShrink, "minimum", 1, "no minimum size to draw: the layout does not allow Tapboard to shrink the keyboard"},
        {noLarge, "minimum", 0, ""},
        {noLarge, "default", 0, ""},
        {noShrink, "switch", 0, ""},
        {noShrink, "design", 0, ""},
    };
    for (const auto& c : cases) {
        const QString png = dir.filePath(QFileInfo(c.layout).baseName() + "-" + c.size + ".png");
        const Outcome run = RunDesigner({"--render", c.layout, "-o", png, "--size", c.size});
        EXPECT_EQ(run.status, c.status) << c.size << run.err.toStdString();
        EXPECT_EQ(QFile::exists(png), c.status == 0) << c.size;
        if (c.status != 0) {
            EXPECT_TRUE(run.err.contains(c.layout + ": " + c.error + "\n")) << c.size << run.err.toStdString();
        }
    }
}

}  // namespace
}  // namespace tpb
