// The command-line tools write the same files whatever screen they run on:
// a small one, a large one, at 96 or at 120 dots per inch.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "model/LayoutFileText.h"

namespace tpb {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Screen {
    const char* name;
    int width, height, dpi;  // 0: the offscreen platform's own screen
};

// Runs the program on `screen` with `arguments`; its standard output.
QByteArray RunOn(const QTemporaryDir& dir, const Screen& screen, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    environment.insert("XDG_DATA_HOME", dir.filePath("data"));
    if (screen.width == 0) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        const QString config = dir.filePath(QString("screen-%1.json").arg(screen.name));
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":%3}]})")
                       .arg(screen.width)
                       .arg(screen.height)
                       .arg(screen.dpi)
                       .toUtf8());
        file.close();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        environment.insert("QT_FONT_DPI", QString::number(screen.dpi));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(TPB_DESIGNER_EXE, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << screen.name;
    EXPECT_EQ(process.exitCode(), 0) << screen.name << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// A keyboard 23 key units wide: wider than the offscreen platform's screen
// of 800 pixels at 600 twips a unit.
const char WideKeyboard[] =
    R"([["Q","W","E","R","T","Y","U","I","O","P","A","S","D","F","G","H","J","K","L","Z","X","C","V"],)"
    R"(["1","2","3","4","5","6","7","8","9","0"]])";

TEST(BatchScreensGui, EveryCommandWritesTheSameFilesOnEveryScreen) {
    const Screen screens[] = {{"offscreen", 0, 0, 96}, {"large", 1920, 1080, 96}, {"large120", 1920, 1080, 120}};
    struct Results {
        QByteArray imported, checked, upgraded, exported;
        QImage rendered;
    };
    std::vector<Results> results;
    for (const Screen& screen : screens) {
        QTemporaryDir dir;
        QFile json(dir.filePath("wide.json"));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(WideKeyboard);
        json.close();
        Results r;
        // Names relative to the folder the program runs in, so that what it
        // prints is the same for every screen.
        RunOn(dir, screen, {"--import", "wide.json", "-o", "wide.cfg"});
        r.imported = ReadAll(dir.filePath("wide.cfg"));
        r.checked = RunOn(dir, screen, {"--check", "wide.cfg"});
        QDir(dir.path()).mkdir("up");
        RunOn(dir, screen, {"--upgrade", "wide.cfg", "--output-dir", "up"});
        r.upgraded = ReadAll(dir.filePath("up/wide.cfg"));
        RunOn(dir, screen, {"--export", "wide.cfg", "-o", "wide-out.json"});
        r.exported = ReadAll(dir.filePath("wide-out.json"));
        RunOn(dir, screen, {"--render", "wide.cfg", "-o", "wide.png"});
        r.rendered = QImage(dir.filePath("wide.png"));
        results.push_back(r);
    }
    const Results& first = results.front();
    ASSERT_FALSE(first.imported.isEmpty());
    // Every key is whole, inside the window, and as wide as the others.
    const LayoutFileParse parse = ParseLayoutFile(first.imported.toStdString());
    ASSERT_TRUE(parse.ok) << parse.error;
    int visible = 0;
    float width = -1;
    for (const FileKeyLine& key : parse.data.keys) {
        if (!key.visible) continue;
        ++visible;
        if (width < 0) width = key.width;
        EXPECT_FLOAT_EQ(key.width, width);
        EXPECT_LE(key.left + key.width, parse.data.clientWidth);
        EXPECT_LE(key.top + key.height, parse.data.clientHeight);
    }
    EXPECT_EQ(visible, 33);
    // The window keeps its place: nothing moved it to fit a screen.
    EXPECT_EQ(first.upgraded, first.imported);
    for (std::size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(results[i].imported, first.imported) << screens[i].name;
        EXPECT_EQ(results[i].checked, first.checked) << screens[i].name;
        EXPECT_EQ(results[i].upgraded, first.upgraded) << screens[i].name;
        EXPECT_EQ(results[i].exported, first.exported) << screens[i].name;
        EXPECT_EQ(results[i].rendered, first.rendered) << screens[i].name;
    }
    EXPECT_FALSE(first.rendered.isNull());
}

}  // namespace
}  // namespace tpb
