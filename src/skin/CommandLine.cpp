#include "skin/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSvgGenerator>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "model/KleLayout.h"
#include "model/LayoutFileText.h"
#include "model/OnboardLayout.h"
#include "skin/CommandLineMessages.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"
#include "skin/QtViews.h"

namespace tpb::qt {

namespace {

// The options that make the program a command-line tool: the commands,
// then the options of the commands. The long ones take "=VALUE" as well.
constexpr const char* CommandSwitches[] = {
    "--check",    "--upgrade", "--render", "--import",     "--export",   "--help", "-h",     "-?",
    "--help-all", "--version", "-v",       "--output-dir", "--in-place", "-o",     "--size", "--scale"};

// The commands that take their files as plain arguments: "--check=FILE"
// reads as "--check FILE".
constexpr const char* FileCommands[] = {"--check", "--upgrade", "--render", "--import", "--export"};

// The options that Qt's application objects take out of the command line,
// written with one dash or two: those that take the next argument as their
// value, then those that stand alone. The X11 platform's are last.
constexpr const char* QtValueOptions[] = {"platform",        "platformpluginpath",
                                          "platformtheme",   "plugin",
                                          "qwindowgeometry", "geometry",
                                          "qwindowtitle",    "title",
                                          "qwindowicon",     "icon",
                                          "session",         "style",
                                          "stylesheet",      "qmljsdebugger",
                                          "display",         "name",
                                          "visual"};
constexpr const char* QtSwitches[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};
// Qt takes these also as "-style=NAME".
constexpr const char* QtAssignedOptions[] = {"style", "stylesheet", "qmljsdebugger"};

// The argument's name as Qt reads its options: without one or two leading
// dashes; empty for an argument that is no option, and for "--".
std::string_view QtOptionName(const char* argument) {
    if (argument == nullptr || argument[0] != '-') return {};
    return std::string_view(argument + (argument[1] == '-' ? 2 : 1));
}

// How many arguments from argv[i] on are one of Qt's options with its value:
// 0 when argv[i] is none.
int QtOptionLength(int argc, char** argv, int i) {
    const std::string_view name = QtOptionName(argv[i]);
    if (name.empty()) return 0;
    for (std::string_view option : QtValueOptions) {
        if (name == option) return i + 1 < argc ? 2 : 1;
    }
    for (std::string_view option : QtSwitches) {
        if (name == option) return 1;
    }
    for (std::string_view option : QtAssignedOptions) {
        if (name.size() > option.size() && name.substr(0, option.size()) == option && name[option.size()] == '=') {
            return 1;
        }
    }
    return 0;
}

// The value of the last of Qt's options `name` before any "--".
std::string QtOptionValue(int argc, char** argv, std::string_view name) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        if (std::strcmp(argv[i], "--") == 0) break;
        const int length = QtOptionLength(argc, argv, i);
        if (length == 2 && QtOptionName(argv[i]) == name && argv[i + 1] != nullptr) value = argv[i + 1];
        if (length > 0) i += length - 1;
    }
    return value;
}

bool IsCommandSwitch(std::string_view argument) {
    for (std::string_view name : CommandSwitches) {
        if (argument == name) return true;
        if (name.substr(0, 2) == "--" && argument.size() > name.size() && argument.substr(0, name.size()) == name &&
            argument[name.size()] == '=') {
            return true;
        }
    }
    return false;
}

// The display modes that --size names, by their number.
constexpr const char* SizeNames[] = {"design", "default", "switch", "minimum"};

void Print(std::FILE* stream, const std::string& line) {
    std::fputs(line.c_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void PrintQ(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// "FILE:LINE: what" from the reader's "line LINE, field F: what" or
// "line LINE: what"; "FILE: what" for any other reason.
std::string Located(const std::string& file, const std::string& reason) {
    constexpr std::string_view prefix = "line ";
    if (reason.rfind(prefix, 0) == 0) {
        std::size_t end = prefix.size();
        while (end < reason.size() && reason[end] >= '0' && reason[end] <= '9') ++end;
        if (end > prefix.size() && end < reason.size()) {
            const std::string line = reason.substr(prefix.size(), end - prefix.size());
            std::size_t rest = end;
            if (reason[rest] == ',' || reason[rest] == ':') ++rest;
            while (rest < reason.size() && reason[rest] == ' ') ++rest;
            return file + ":" + line + ": " + reason.substr(rest);
        }
    }
    return file + ": " + reason;
}

// The file names of the command line as the system passed them: bytes, so
// that a name that is not valid text still names its file.
class RawArguments {
public:
    explicit RawArguments(const std::vector<std::string>& arguments) {
        for (const std::string& argument : arguments) bytes_.insert(QString::fromLocal8Bit(argument.c_str()), argument);
    }
    std::string Bytes(const QString& argument) const {
        const auto found = bytes_.constFind(argument);
        if (found != bytes_.constEnd()) return found.value();
        const QByteArray encoded = QFile::encodeName(argument);
        return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }

private:
    QMap<QString, std::string> bytes_;
};

QString FromBytes(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// The program as it starts for the user, without windows on a screen and
// with no one to answer its message boxes.
// Its windows show only to be drawn: a file is computed, never shown.
struct Designer {
    explicit Designer(bool shown = false) : platform(1, programOnly), program(platform), skin(program, platform) {
        platform.SetUnattended(true);
        started = program.main.Form_Load() == StartResult::Run;
        if (started && shown) program.main.Show();
        QApplication::processEvents();
    }
    // Takes the keys as start-up leaves them, so that each file of a batch
    // starts from them: a file of an older version leaves the keys it does
    // not know as the layout before had them.
    void KeepStartingKeys() {
        startingKeyCapSet = program.doc.ConfigKeyCapSet;
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            const LayoutKey& key = program.doc.keys[static_cast<std::size_t>(k)];
            startingKeys[static_cast<std::size_t>(k)] = {KeyGeometry::Of(key), key.TabIndex(), key.TabStop(),
                                                         key.Font()};
        }
    }
    // A new layout, with the keys where start-up left them: as when the next
    // file is the first one this program opens.
    void StartAfresh() {
        LayoutDocument& doc = program.doc;
        // A file of version "1C" names its key-cap set, which becomes the
        // configuration's.
        if (doc.ConfigKeyCapSet != startingKeyCapSet) {
            doc.ConfigKeyCapSet = startingKeyCapSet;
            if (!doc.IgnoreUserKeyCaps) program.main.LoadUserFaces(false);
        }
        program.main.NewLayout();
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            LayoutKey& key = program.doc.keys[static_cast<std::size_t>(k)];
            const StartingKey& start = startingKeys[static_cast<std::size_t>(k)];
            start.rect.ApplyTo(key);
            key.SetTabIndex(start.tabIndex);
            key.SetTabStop(start.tabStop);
            key.SetFont(start.font);
        }
        program.designer.RecordAllKeysDesign();
        program.designer.ClearHistory();
    }
    // Reads a layout as Open does; the reason when it cannot.
    std::optional<std::string> Open(const std::string& path) {
        program.main.ResetKeys(false);
        const IoStatus read = program.layoutFile.Read(path);
        QApplication::processEvents();
        if (!read) return read.reason;
        program.doc.FileName = path;
        return std::nullopt;
    }
    char name[12] = "TPBDesigner";
    char* programOnly[2] = {name, nullptr};
    QtPlatform platform;
    Program program;
    QtSkin skin;
    bool started = false;
    struct StartingKey {
        KeyGeometry rect;
        int tabIndex = 0;
        bool tabStop = false;
        FontSpec font;
    };
    std::array<StartingKey, KeyCount> startingKeys;
    std::string startingKeyCapSet;
};

int Check(const QStringList& files, const RawArguments& raw) {
    QtPlatform platform;
    bool allGood = true;
    for (const QString& name : files) {
        const std::string path = raw.Bytes(name);
        const std::string shown = name.toStdString();
        std::string bytes;
        if (const IoStatus read = platform.ReadFile(path, LayoutFileMaxBytes, bytes); !read) {
            Print(stdout, shown + ": " + read.reason);
            allGood = false;
            continue;
        }
        const LayoutFileParse parse = ParseLayoutFile(bytes);
        if (!parse.ok) {
            Print(stdout, Located(shown, parse.error));
            allGood = false;
            continue;
        }
        if (const std::string unusable = LayoutFileUnusable(parse.data); !unusable.empty()) {
            Print(stdout, shown + ": " + unusable);
            allGood = false;
            continue;
        }
        int visible = 0;
        for (const FileKeyLine& key : parse.data.keys) visible += key.visible ? 1 : 0;
        Print(stdout, shown + ": ok (version " + parse.data.version + ", " + std::to_string(visible) + " keys)");
    }
    return allGood ? 0 : 1;
}

int Upgrade(const QStringList& files, const RawArguments& raw, const QString& outputDir, bool inPlace) {
    if (outputDir.isEmpty() == !inPlace) {
        Print(stderr, "--upgrade needs either --output-dir DIR or --in-place");
        return 2;
    }
    if (!inPlace && !QFileInfo(outputDir).isDir()) {
        Print(stderr, outputDir.toStdString() + ": no such folder");
        return 1;
    }
    bool allGood = true;
    // One program for the whole batch.
    std::unique_ptr<Designer> designer;
    for (const QString& name : files) {
        const std::string path = raw.Bytes(name);
        const std::string shown = name.toStdString();
        std::string target = path;
        if (!inPlace) {
            target = raw.Bytes(outputDir) + "/" + path.substr(path.rfind('/') + 1);
            // Never over the input.
            const QString from = QFileInfo(FromBytes(path)).canonicalFilePath();
            if (!from.isEmpty() && from == QFileInfo(FromBytes(target)).canonicalFilePath()) {
                Print(stdout, shown + ": the output would replace the input; not upgraded (use --in-place)");
                allGood = false;
                continue;
            }
        }
        // Each file starts as when it is the first one opened.
        if (!designer) {
            designer = std::make_unique<Designer>();
            if (!designer->started) return 1;
            designer->KeepStartingKeys();
        } else {
            designer->StartAfresh();
        }
        if (const std::optional<std::string> why = designer->Open(path)) {
            Print(stdout, Located(shown, *why));
            allGood = false;
            continue;
        }
        std::string before, after;
        (void)designer->platform.ReadFile(path, LayoutFileMaxBytes, before);
        (void)designer->program.layoutFile.WriteWith([&after](const std::string& bytes) {
            after = bytes;
            return IoStatus::Success();
        });
        // A file that is already as Save writes it is left alone in place.
        const bool same = after == before;
        if (same && inPlace) {
            Print(stdout, shown + ": already a version 3 file as Save writes it; left as it is");
            continue;
        }
        if (const IoStatus written = designer->platform.WriteFile(target, after); !written) {
            Print(stdout, FromBytes(target).toStdString() + ": cannot write: " + written.reason);
            allGood = false;
            continue;
        }
        Print(stdout, shown + (same ? ": already a version 3 file as Save writes it; copied to " : ": upgraded to ") +
                          FromBytes(target).toStdString());
    }
    return allGood ? 0 : 1;
}

// --import and --export of Onboard's layouts: the first layer of the layout
// FILE written as OUT.cfg, or the open layout written as OUT.onboard and its
// panel beside it; the report on standard output.
int ImportOnboardCommand(Designer& designer, const QString& file, const RawArguments& raw, const QString& output) {
    std::string report;
    if (const std::optional<std::string> why = designer.program.main.ImportOnboardLayout(raw.Bytes(file), report)) {
        Print(stderr, Located(file.toStdString(), *why));
        return 1;
    }
    QApplication::processEvents();
    if (const IoStatus written = designer.program.layoutFile.Write(raw.Bytes(output)); !written) {
        Print(stderr, output.toStdString() + ": cannot write: " + written.reason);
        return 1;
    }
    Print(stdout, report);
    return 0;
}

int ExportOnboardCommand(Designer& designer, const QString& output, const RawArguments& raw) {
    std::vector<KeyIndex> leftOut;
    if (const std::optional<std::string> why = designer.program.main.ExportOnboardLayout(raw.Bytes(output), leftOut)) {
        Print(stderr, "cannot write " + *why);
        return 1;
    }
    if (!leftOut.empty()) Print(stdout, designer.program.main.OnboardLeftOutReport(leftOut));
    return 0;
}

// Reads a keyboard-layout-editor JSON file and writes it as a layout file,
// as File > Import and Save do; the report of the import on standard output.
int ImportJson(const QString& file, const RawArguments& raw, const QString& output) {
    if (QFileInfo(output).suffix().toLower() != "cfg") {
        Print(stderr, "-o takes a layout file name ending in .cfg");
        return 2;
    }
    Designer designer;
    if (!designer.started) return 1;
    if (IsOnboardFileName(raw.Bytes(file))) return ImportOnboardCommand(designer, file, raw, output);
    std::string bytes;
    if (const IoStatus read = designer.platform.ReadFile(raw.Bytes(file), 4 * 1024 * 1024, bytes); !read) {
        Print(stderr, file.toStdString() + ": " + read.reason);
        return 1;
    }
    KleImport import;
    KleImportError error;
    if (!ImportKle(bytes, designer.program.main.KleUnitTwips(), import, error)) {
        const std::string where =
            error.line > 0 ? std::to_string(error.line) + ":" + std::to_string(error.column) + ": " : "";
        Print(stderr, file.toStdString() + ":" + (where.empty() ? " " : where) + error.reason.English());
        return 1;
    }
    designer.program.main.ApplyImportedLayout(import);
    QApplication::processEvents();
    const std::string target = raw.Bytes(output);
    if (const IoStatus written = designer.program.layoutFile.Write(target); !written) {
        Print(stderr, output.toStdString() + ": cannot write: " + written.reason);
        return 1;
    }
    Print(stdout, designer.program.main.ImportReport(import));
    return 0;
}

// Writes the layout FILE as keyboard-layout-editor JSON, as File > Export does.
int ExportJson(const QString& file, const RawArguments& raw, const QString& output) {
    Designer designer;
    if (!designer.started) return 1;
    if (const std::optional<std::string> why = designer.Open(raw.Bytes(file))) {
        Print(stderr, Located(file.toStdString(), *why));
        return 1;
    }
    if (IsOnboardFileName(raw.Bytes(output))) return ExportOnboardCommand(designer, output, raw);
    const std::string json = ExportKle(designer.program.doc, designer.program.main.KleUnitTwips());
    if (const IoStatus written = designer.platform.WriteFile(raw.Bytes(output), json); !written) {
        Print(stderr, output.toStdString() + ": cannot write: " + written.reason);
        return 1;
    }
    return 0;
}

// Why a layout has no switch or minimum size, in the words of the Tapboard
// menu that decides it.
std::string MissingSizeReason(const LayoutDocument& doc, int mode) {
    if (mode == 2 && !doc.AllowLargeKeyCaps) return "the layout does not allow Tapboard to use large key caps";
    if (mode == 2 && !doc.AllowSmallKeyCaps) return "the layout does not allow Tapboard to use small key caps";
    if (mode == 3 && !doc.AllowShrink) return "the layout does not allow Tapboard to shrink the keyboard";
    return "the layout does not have it";
}

int Render(const QString& file, const RawArguments& raw, const QString& output, const QString& sizeName, double scale) {
    int mode = -1;
    for (int i = 0; i < 4; ++i) {
        if (sizeName == QLatin1String(SizeNames[i])) mode = i;
    }
    if (mode < 0) {
        Print(stderr, "--size takes design, default, switch or minimum");
        return 2;
    }
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != "png" && suffix != "svg") {
        Print(stderr, "-o takes a file name ending in .png or .svg");
        return 2;
    }
    if (!(scale > 0 && scale <= 16)) {
        Print(stderr, "--scale takes a number above 0 and up to 16");
        return 2;
    }
    Designer designer(true);
    if (!designer.started) return 1;
    if (const std::optional<std::string> why = designer.Open(raw.Bytes(file))) {
        Print(stderr, Located(file.toStdString(), *why));
        return 1;
    }
    // A size that the layout's own preview does not offer is one it does
    // not have: its stored size is no size to draw.
    if (!designer.program.main.chkShow[static_cast<std::size_t>(mode)].Enabled()) {
        Print(stderr, file.toStdString() + ": no " + SizeNames[mode] +
                          " size to draw: " + MissingSizeReason(designer.program.doc, mode));
        return 1;
    }
    // The size Tapboard would show; design size is where reading left it.
    if (mode != 0) {
        designer.program.displayModes.ForceDisplayRefresh = true;
        designer.program.main.SwitchDisplayMode(mode);
    }
    QApplication::processEvents();
    QWidget* client = designer.skin.DesignerWindow()->Client();
    const QSize size = client->size();
    if (suffix == "svg") {
        QSvgGenerator svg;
        svg.setFileName(output);
        svg.setSize(size);
        svg.setResolution(static_cast<int>(std::lround(client->logicalDpiX())));
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(FromBytes(designer.program.doc.FileName));
        QPainter painter;
        if (!painter.begin(&svg)) {
            Print(stderr, output.toStdString() + ": cannot write");
            return 1;
        }
        client->render(&painter);
        painter.end();
        if (!QFileInfo(output).isFile()) {
            Print(stderr, output.toStdString() + ": cannot write");
            return 1;
        }
        return 0;
    }
    const QSize pixels(static_cast<int>(std::lround(size.width() * scale)),
                       static_cast<int>(std::lround(size.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        client->render(&painter);
    }
    image.setDevicePixelRatio(1);
    if (!image.save(output, "PNG")) {
        Print(stderr, output.toStdString() + ": cannot write");
        return 1;
    }
    return 0;
}

// The command line as the commands read it, program name first: bytes,
// with "--check=FILE" as "--check FILE" (a bare "--check=" as "--check").
std::vector<std::string> CommandArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        std::string argument = argv[i];
        if (i > 0 && options) {
            if (argument == "--") options = false;
            for (const std::string_view command : FileCommands) {
                if (argument.size() > command.size() && argument.compare(0, command.size(), command) == 0 &&
                    argument[command.size()] == '=') {
                    arguments.emplace_back(command);
                    argument.erase(0, command.size() + 1);
                    break;
                }
            }
            if (argument.empty()) continue;
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace

bool WantsCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        // What follows "--" are files, whatever their names.
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (IsCommandSwitch(argv[i])) return true;
        // The value of one of Qt's options is Qt's, whatever it looks like.
        if (const int length = QtOptionLength(argc, argv, i); length > 0) i += length - 1;
    }
    return false;
}

std::string ChosenPlatform(int argc, char** argv) {
    std::string platform = QtOptionValue(argc, argv, "platform");
    if (platform.empty()) {
        const char* variable = std::getenv("QT_QPA_PLATFORM");
        if (variable != nullptr) platform = variable;
    }
    return platform;
}

std::string DisplayArgument(int argc, char** argv) { return QtOptionValue(argc, argv, "display"); }

std::optional<int> CheckWindowArguments(int argc, char** argv, bool qtOptionsLeft) {
    std::vector<std::string> arguments;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        if (std::strcmp(argv[i], "--") == 0) options = false;
        if (options && qtOptionsLeft) {
            if (const int length = QtOptionLength(argc, argv, i); length > 0) {
                i += length - 1;
                continue;
            }
        }
        arguments.emplace_back(argv[i]);
    }
    // A file that begins with "-" goes after "--"; the uninstall switch
    // wins over everything.
    const StartArguments start = ParseStartArguments(arguments);
    const std::string self = CommandAsStarted(argc > 0 ? argv[0] : nullptr);
    if (start.uninstall) return std::nullopt;
    if (start.unknownOptions.empty()) {
        // Said once the display is known to be there, as the windows open.
        if (qtOptionsLeft) return std::nullopt;
        for (const std::string& file : start.ignoredFiles) {
            Print(stderr, "Only one layout opens at a time: '" + file + "' is not opened.");
        }
        return std::nullopt;
    }
    for (const std::string& option : start.unknownOptions) Print(stderr, "Unknown option '" + option + "'.");
    Print(stderr, "Run \"" + self + " --help\" for the options; put a file whose name begins with \"-\" after \"--\".");
    return 2;
}

void UseOffscreenPlatform() {
    // Texts and menus are measured at the standard screen's 96 dots per
    // inch, whatever the desktop's setting.
    setenv("QT_FONT_DPI", "96", 1);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && std::strncmp(platform, "offscreen", 9) == 0) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::optional<int> RunCommand(int argc, char** argv) {
    if (!WantsCommand(argc, argv)) return CheckWindowArguments(argc, argv, false);
    // The file a command writes is the same on every screen.
    QtPlatform::UseStandardScreen();
    QCommandLineParser parser;
    parser.setApplicationDescription("Designs keyboard layouts for the Tapboard on-screen keyboard.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption check("check", "Read each layout FILE and tell whether it is good.");
    const QCommandLineOption upgrade("upgrade", "Write each layout FILE as a version 3 file, as Save does.");
    const QCommandLineOption outputDir("output-dir", "The folder --upgrade writes into.", "DIR");
    const QCommandLineOption inPlace("in-place", "Let --upgrade replace each FILE.");
    const QCommandLineOption render("render", "Draw the layout FILE as Tapboard shows it.");
    const QCommandLineOption import("import",
                                    "Read the keyboard-layout-editor JSON FILE (or Onboard layout FILE.onboard) and "
                                    "write it -o OUT.cfg.");
    const QCommandLineOption exportJson("export",
                                        "Write the layout FILE as keyboard-layout-editor JSON -o OUT.json (or as an "
                                        "Onboard layout -o OUT.onboard, with its OUT-Keys.svg).");
    const QCommandLineOption output("o",
                                    "The file a command writes: the picture of --render (.png or .svg), the layout of "
                                    "--import, the JSON or Onboard layout of --export.",
                                    "OUT");
    const QCommandLineOption size("size", "The size --render draws: design, default, switch or minimum.", "SIZE",
                                  "design");
    const QCommandLineOption scale("scale", "Device pixels per screen pixel of the PNG --render writes.", "N", "1");
    parser.addOptions({check, upgrade, outputDir, inPlace, render, import, exportJson, output, size, scale});
    parser.addPositionalArgument("FILE",
                                 "A layout file (.cfg); without a command, the designer opens it. Every argument "
                                 "after \"--\" is a file, even one whose name begins with \"-\".",
                                 "[--] [FILE...]");

    const std::vector<std::string> bytes = CommandArguments(argc, argv);
    QStringList arguments;
    for (const std::string& argument : bytes) arguments.append(QString::fromLocal8Bit(argument.c_str()));
    if (!parser.parse(arguments)) {
        Print(stderr, parser.errorText().toStdString());
        return 2;
    }
    if (parser.isSet(help) || parser.isSet("help-all")) {
        PrintQ(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        PrintQ(stdout, QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n");
        return 0;
    }
    int commands = 0;
    for (const QCommandLineOption* command : {&check, &upgrade, &render, &import, &exportJson}) {
        commands += parser.isSet(*command) ? 1 : 0;
    }
    if (commands != 1) {
        Print(stderr, "give one of --check, --upgrade, --render, --import and --export");
        return 2;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        Print(stderr, "no layout file given");
        return 2;
    }
    const RawArguments raw(bytes);
    if (parser.isSet(check)) return Check(files, raw);
    if (parser.isSet(upgrade)) return Upgrade(files, raw, parser.value(outputDir), parser.isSet(inPlace));
    if (parser.isSet(import) || parser.isSet(exportJson)) {
        if (files.size() != 1 || !parser.isSet(output)) {
            Print(stderr, "--import and --export take one file and -o OUT");
            return 2;
        }
        return parser.isSet(import) ? ImportJson(files.front(), raw, parser.value(output))
                                    : ExportJson(files.front(), raw, parser.value(output));
    }
    if (files.size() != 1 || !parser.isSet(output)) {
        Print(stderr, "--render takes one layout file and -o OUT.png or -o OUT.svg");
        return 2;
    }
    bool isNumber = false;
    const double factor = parser.value(scale).toDouble(&isNumber);
    return Render(files.front(), raw, parser.value(output), parser.value(size), isNumber ? factor : 0);
}

}  // namespace tpb::qt
