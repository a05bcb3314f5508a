// Open then Save in the real windows gives the file back byte for byte from
// the first save on, and saving draws nothing: the layout window keeps its
// size and its keys their places on the screen while the file is computed.
// The same tests run again on other screens (see tests/CMakeLists.txt).
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens `from` and saves it as `to`, as File > Open and Save As do.
QByteArray OpenAndSave(test::Gui& gui, const QString& from, const QString& to) {
    gui.program.main.OpenFile(from.toStdString());
    QApplication::processEvents();
    EXPECT_EQ(gui.program.doc.FileName, from.toStdString());
    EXPECT_TRUE(gui.program.layoutFile.Write(to.toStdString()));
    return ReadAll(to);
}

QStringList Layouts() {
    QStringList paths;
    const QDir templates(TPB_TEST_DATA "/../../resources/templates");
    for (const QString& name : templates.entryList({"*.cfg"}, QDir::Files)) paths << templates.filePath(name);
    const QDir data(TPB_TEST_DATA);
    for (const QString& name : data.entryList({"*.cfg"}, QDir::Files)) paths << data.filePath(name);
    return paths;
}

TEST(SaveFixedPointGui, EveryTemplateAndFixtureComesBackExactly) {
    const QStringList layouts = Layouts();
    ASSERT_GE(layouts.size(), 4);
    QTemporaryDir dir;
    for (const QString& path : layouts) {
        test::Gui gui;
        const QByteArray first = OpenAndSave(gui, path, dir.filePath("first.cfg"));
        ASSERT_FALSE(first.isEmpty()) << path.toStdString();
        const QByteArray second = OpenAndSave(gui, dir.filePath("first.cfg"), dir.filePath("second.cfg"));
        EXPECT_EQ(second, first) << path.toStdString();
        test::Gui fresh;
        EXPECT_EQ(OpenAndSave(fresh, dir.filePath("second.cfg"), dir.filePath("third.cfg")), first)
            << path.toStdString();
    }
}

TEST(SaveFixedPointGui, SavingMovesNothingOnTheScreen) {
    QTemporaryDir dir;
    test::Gui gui;
    gui.program.main.OpenFile(TPB_TEST_DATA "/../../resources/templates/full-keyboard.cfg");
    // A key moved by hand: the file is computed afresh, not kept.
    LayoutKey& a = gui.program.doc.keys[FirstLetterKey];
    a.Move(a.Left() + 150, a.Top(), a.Width(), a.Height());
    gui.program.designer.RecordKeyDesign(FirstLetterKey);
    QApplication::processEvents();
    QWidget* window = gui.skin.DesignerWindow();
    const QRect windowBefore = window->geometry();
    QList<QRect> keysBefore;
    const QList<QPushButton*> keys = window->findChildren<QPushButton*>();
    for (const QPushButton* key : keys) keysBefore << key->geometry();
    // Every resize or move of the window or a key while the file is written
    // would be seen here.
    struct Watch : QObject {
        int events = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Move) ++events;
            return false;
        }
    } watch;
    window->installEventFilter(&watch);
    for (QPushButton* key : keys) key->installEventFilter(&watch);
    ASSERT_TRUE(gui.program.layoutFile.Write(dir.filePath("moved.cfg").toStdString()));
    QApplication::processEvents();
    EXPECT_EQ(watch.events, 0);
    EXPECT_EQ(window->geometry(), windowBefore);
    for (int i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i]->geometry(), keysBefore[i]) << i;
    // And the file holds the layout at its default size, as reading it shows.
    test::Gui other;
    other.program.main.OpenFile(dir.filePath("moved.cfg").toStdString());
    EXPECT_EQ(other.program.doc.FileName, dir.filePath("moved.cfg").toStdString());
    EXPECT_NEAR(other.program.doc.keys[FirstLetterKey].Left(), a.Left(), 2 * ScreenPixel().x);
}

}  // namespace
}  // namespace tpb
