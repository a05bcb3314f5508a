// The layout window at 100 %, 150 % and 200 %: keys on whole device pixels
// with sharp edges, and the same saved file whatever the scale.
//
// Qt takes its scale from the environment when the application starts, so
// the test runs this test binary again at each scale and looks at what the
// run saw and saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "model/LayoutFileText.h"
#include "skin/QtSkin.h"
#include "support/LayoutFileSamples.h"

namespace tpb {
namespace {

constexpr const char* kScaleVariable = "TPB_TEST_SCALE";
constexpr const char* kOutputVariable = "TPB_TEST_OUTPUT";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The colour of a device pixel, without alpha.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }

// How many pixels of a run of device pixels have the colour.
int Count(const QImage& image, QPoint from, QPoint step, int length, QRgb colour) {
    int n = 0;
    for (int i = 0; i < length; ++i, from += step) n += At(image, from.x(), from.y()) == colour ? 1 : 0;
    return n;
}

// What is wrong with the key's edges in the window's picture; empty when
// every edge is `width` device pixels of its colour: light above and left,
// dark below and right with a shadow inside. Captions may cover the middle of
// the left and right edges, so those are looked at near the corners.
std::string EdgeFaults(const QImage& image, const QRect& d, int width) {
    const QRgb light = 0xffffff, dark = 0x404040, shadow = 0x808080;
    std::string faults;
    const auto expect = [&faults](bool ok, const char* what) {
        if (!ok) faults += std::string(what) + "; ";
    };
    const int w = d.width(), h = d.height(), quarter = h / 4;
    for (int i = 0; i < width; ++i) {
        expect(Count(image, {d.left(), d.top() + i}, {1, 0}, w - width, light) == w - width, "top edge");
        expect(Count(image, {d.left() + i, d.top()}, {0, 1}, quarter, light) == quarter, "left edge");
        expect(Count(image, {d.left(), d.bottom() - i}, {1, 0}, w, dark) == w, "bottom edge");
        expect(Count(image, {d.right() - i, d.top()}, {0, 1}, quarter, dark) == quarter, "right edge");
        expect(Count(image, {d.left() + width, d.bottom() - width - i}, {1, 0}, w - 3 * width, shadow) ==
                   w - 3 * width,
               "bottom shadow");
        expect(Count(image, {d.right() - width - i, d.bottom() - quarter}, {0, 1}, quarter - 2 * width, shadow) ==
                   quarter - 2 * width,
               "right shadow");
    }
    // One line wide, not more: the face begins right inside.
    const int span = w - 6 * width;
    expect(Count(image, {d.left() + 3 * width, d.top() + width}, {1, 0}, span, light) < span / 2, "top edge too wide");
    expect(Count(image, {d.left() + width, d.top() + 2 * width}, {0, 1}, quarter, light) < quarter / 2,
           "left edge too wide");
    expect(Count(image, {d.left() + 3 * width, d.bottom() - 2 * width}, {1, 0}, span, shadow) < span / 2,
           "bottom edge too wide");
    return faults;
}

// The checks at the scale this run has: every key that no other key covers
// has its edges on whole device pixels; the layout saved as it is.
void CheckAtThisScale(double scale, const QString& output) {
    QTemporaryDir dir;
    const QString sample = dir.filePath("sample.cfg");
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sample's layout window lies a little off the screen, where the
    // desktop moves it back by the width of its frame: here it lies within.
    LayoutFileData layout = test::Sample();
    layout.windowLeft = 300;
    file.write(QByteArray::fromStdString(FormatLayoutFile(layout)));
    file.close();

    // Nothing asks anything: the screen is as large as it is at 100 %.
    test::MessageBoxRecorder boxes;
    test::Gui gui({sample.toStdString()});
    ASSERT_TRUE(gui.started);
    gui.OpenFileArgument();
    QWidget* window = gui.skin.Surface()->window();
    ASSERT_DOUBLE_EQ(window->devicePixelRatioF(), scale);
    gui.program.doc.FileName = (output + "/opened.cfg").toStdString();
    ASSERT_TRUE(gui.program.main.Save());

    // A new layout with every key shown, at its own place.
    gui.program.main.mnuFileNew.UserClick();
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!gui.program.main.chkKey[static_cast<std::size_t>(k)].Checked()) {
            gui.program.main.chkKey[static_cast<std::size_t>(k)].UserClick();
        }
    }
    QApplication::processEvents();
    gui.program.doc.FileName = (output + "/full.cfg").toStdString();
    ASSERT_TRUE(gui.program.main.Save());
    QApplication::processEvents();

    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int width = std::max(1, static_cast<int>(std::floor(scale)));
    std::vector<QRect> keys;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        QWidget* key = gui.skin.KeyWidget(k);
        if (key != nullptr && key->isVisible()) keys.emplace_back(key->mapTo(window, QPoint(0, 0)), key->size());
    }
    ASSERT_GT(keys.size(), 100u);
    int checked = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < keys.size(); ++j) covered = covered || (i != j && keys[i].intersects(keys[j]));
        if (covered) continue;
        // Whole device pixels: each logical edge to the nearest device edge.
        const auto edge = [scale](int logical) { return static_cast<int>(std::floor(logical * scale + 0.5)); };
        const QRect& k = keys[i];
        const QRect d(QPoint(edge(k.left()), edge(k.top())),
                      QPoint(edge(k.left() + k.width()) - 1, edge(k.top() + k.height()) - 1));
        ASSERT_TRUE(image.rect().contains(d));
        EXPECT_EQ(EdgeFaults(image, d, width), "") << "key at " << k.x() << "," << k.y() << " " << k.width() << "x"
                                                    << k.height() << " scale " << scale;
        ++checked;
    }
    EXPECT_GT(checked, 50);
    image.save(output + "/layout.png");
    EXPECT_EQ(boxes.texts, QStringList());
}

// Runs this test again at the scale and tells what it printed.
// The screen is 1280 x 1024 pixels of the desktop at every scale, as a
// desktop that scales its screen shows it.
QString RunAtScale(const QString& scale, const QString& output) {
    const double factor = scale.toDouble();
    QFile screen(output + "/screen.json");
    if (!screen.open(QIODevice::WriteOnly)) return "cannot write " + screen.fileName();
    screen.write(QString(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":96}]})")
                     .arg(qRound(1280 * factor))
                     .arg(qRound(1024 * factor))
                     .toUtf8());
    screen.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName());
    environment.insert("QT_SCALE_FACTOR", scale);
    environment.insert(kScaleVariable, scale);
    environment.insert(kOutputVariable, output);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=HiDpiGui.KeysAreSharpAndFilesTheSameAtEveryScale"});
    if (!child.waitForFinished(120000)) child.kill();
    child.waitForFinished();
    const QString printed = QString::fromLocal8Bit(child.readAll());
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? QString() : printed;
}

TEST(HiDpiGui, KeysAreSharpAndFilesTheSameAtEveryScale) {
    if (qEnvironmentVariableIsSet(kScaleVariable)) {
        CheckAtThisScale(qEnvironmentVariable(kScaleVariable).toDouble(), qEnvironmentVariable(kOutputVariable));
        return;
    }
    QTemporaryDir dir;
    for (const QString scale : {"1", "1.5", "2"}) {
        const QString output = dir.filePath(scale);
        ASSERT_TRUE(QDir().mkpath(output));
        const QString failure = RunAtScale(scale, output);
        EXPECT_TRUE(failure.isEmpty()) << "at scale " << scale.toStdString() << ":\n" << failure.toStdString();
    }
    // The same file whatever the scale.
    const QByteArray opened = ReadAll(dir.filePath("1/opened.cfg"));
    EXPECT_FALSE(opened.isEmpty());
    EXPECT_EQ(ReadAll(dir.filePath("1.5/opened.cfg")), opened);
    EXPECT_EQ(ReadAll(dir.filePath("2/opened.cfg")), opened);
    // A new layout window goes below the main window, whose frame the
    // desktop draws in device pixels: its place may differ by that frame's
    // rounding, and nothing else may.
    const auto withoutPlace = [](QByteArray text) {
        QList<QByteArray> lines = text.split('\n');
        if (lines.size() > 6) lines[6] = lines[6].mid(lines[6].indexOf(',', lines[6].indexOf(',') + 1));
        return lines.join('\n');
    };
    const QByteArray full = ReadAll(dir.filePath("1/full.cfg"));
    EXPECT_FALSE(full.isEmpty());
    EXPECT_EQ(withoutPlace(ReadAll(dir.filePath("1.5/full.cfg"))), withoutPlace(full));
    EXPECT_EQ(withoutPlace(ReadAll(dir.filePath("2/full.cfg"))), withoutPlace(full));
    // The pictures at 150 % and 200 % are 1.5 and 2 times as large.
    const QImage one(dir.filePath("1/layout.png")), half(dir.filePath("1.5/layout.png")),
        two(dir.filePath("2/layout.png"));
    EXPECT_NEAR(half.width(), one.width() * 1.5, 1);
    EXPECT_EQ(two.width(), one.width() * 2);
}

}  // namespace
}  // namespace tpb
