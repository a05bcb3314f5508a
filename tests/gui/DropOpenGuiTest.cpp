// Layout files dropped from a file manager onto either window, layouts of
// the web editors dropped to be imported, and the recent files in the real
// File menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"

namespace tpb {
namespace {

using test::AnswerFileDialog;
using test::AnswerMessageBox;

// Sends a drag of the files onto the window's centre and drops them when the
// window takes the drag; true when it did.
bool DropFiles(QWidget* window, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls.push_back(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPointF centre(window->width() / 2.0, window->height() / 2.0);
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // The file opens once the drop is over.
    QApplication::processEvents();
    return drop.isAccepted();
}

struct Saved {
    QTemporaryDir dir;
    test::Gui gui;
    QString a = dir.filePath("a.cfg"), b = dir.filePath("b.cfg");
    Saved() {
        // The settings outlive a test: start from an empty list.
        gui.program.main.mnuFileRecentClear.UserClick();
        // a.cfg holds key 14, b.cfg keys 14 and 15.
        QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
        AnswerFileDialog(a);
        gui.program.main.mnuFileSaveAs.UserClick();
        QTest::mouseClick(gui.skin.CheckBoxWidget(15), Qt::LeftButton);
        AnswerFileDialog(b);
        gui.program.main.mnuFileSaveAs.UserClick();
        QApplication::processEvents();
    }
    Program& p() { return gui.program; }
};

TEST(DropOpenGui, ALayoutDroppedOnEitherWindowOpens) {
    Saved s;
    ASSERT_TRUE(s.gui.started);
    ASSERT_EQ(s.p().doc.FileName, s.b.toStdString());
    // The layout window, over its keys.
    EXPECT_TRUE(DropFiles(s.gui.skin.DesignerWindow(), {s.a}));
    EXPECT_EQ(s.p().doc.FileName, s.a.toStdString());
    EXPECT_FALSE(s.gui.skin.KeyWidget(15)->isVisible());
    // The main window; something else dropped is refused and changes nothing.
    QFile picture(s.dir.filePath("cat.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    EXPECT_FALSE(DropFiles(s.gui.skin.MainWindow(), {picture.fileName()}));
    EXPECT_EQ(s.p().doc.FileName, s.a.toStdString());
    EXPECT_TRUE(DropFiles(s.gui.skin.MainWindow(), {picture.fileName(), s.b}));
    EXPECT_EQ(s.p().doc.FileName, s.b.toStdString());
    EXPECT_TRUE(s.gui.skin.KeyWidget(15)->isVisible());
}

TEST(DropOpenGui, UnsavedChangesAreAskedAboutFirst) {
    Saved s;
    QTest::mouseClick(s.gui.skin.CheckBoxWidget(16), Qt::LeftButton);
    QString question;
    AnswerMessageBox(QMessageBox::Cancel, &question);
    EXPECT_TRUE(DropFiles(s.gui.skin.DesignerWindow(), {s.a}));
    EXPECT_EQ(question, "Save changes?");
    EXPECT_EQ(s.p().doc.FileName, s.b.toStdString());
    EXPECT_TRUE(s.gui.skin.KeyWidget(16)->isVisible());
}

// A layout of the web keyboard editors dropped onto a window is imported,
// after the question about unsaved changes, and reported.
TEST(DropOpenGui, ADroppedJsonLayoutIsImported) {
    Saved s;
    QFile json(s.dir.filePath("board.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write("[\"Esc\",{x:1},\"F1\"],\n[\"Q\",\"W\"]");
    json.close();
    QTest::mouseClick(s.gui.skin.CheckBoxWidget(16), Qt::LeftButton);
    QString question, report;
    AnswerMessageBox(QMessageBox::No, &question);
    test::WhenModal([&report](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || box->text() == "Save changes?") return false;
        report = box->text();
        box->done(0);
        return true;
    });
    EXPECT_TRUE(DropFiles(s.gui.skin.DesignerWindow(), {json.fileName()}));
    EXPECT_EQ(question, "Save changes?");
    EXPECT_EQ(report, "Keys imported: 4");
    EXPECT_TRUE(s.p().doc.FileName.empty());
    for (KeyIndex k : {50, 56, 30, 36}) EXPECT_TRUE(s.gui.skin.KeyWidget(k)->isVisible()) << k;
    EXPECT_FALSE(s.gui.skin.KeyWidget(16)->isVisible());
}

// The import and export dialogs say which they are.
TEST(DropOpenGui, TheExchangeDialogsHaveTheirOwnCaptions) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QStringList captions;
    auto caption = [&captions](MenuItem& item) {
        test::WhenModal([&captions](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (dialog == nullptr) return false;
            captions << dialog->windowTitle();
            dialog->reject();
            return true;
        });
        item.UserClick();
        QApplication::processEvents();
    };
    frmSelectKeys& main = gui.program.main;
    caption(main.mnuFileImport);
    // A layout with a key, which asks nothing before it is exported.
    QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
    caption(main.mnuFileExport);
    caption(main.mnuFileSaveTemplate);
    EXPECT_EQ(captions, (QStringList{"Import", "Export", "Save As Template"}));
}

TEST(DropOpenGui, TheFileMenuListsRecentFilesAndDropsMissingOnes) {
    Saved s;
    QMenu* fileMenu = s.gui.skin.MainWindow()->MenuBar()->actions().at(0)->menu();
    ASSERT_NE(fileMenu, nullptr);
    auto recentActions = [&] {
        QStringList shown;
        for (QAction* action : fileMenu->actions()) {
            if (action->isVisible() && action->text().startsWith('&') && action->text().at(1).isDigit()) {
                shown << action->text() + " | " + action->statusTip();
            }
        }
        return shown;
    };
    EXPECT_EQ(recentActions(), (QStringList{"&1 b.cfg | " + s.b, "&2 a.cfg | " + s.a}));
    EXPECT_TRUE(fileMenu->toolTipsVisible());
    ASSERT_TRUE(QFile::remove(s.b));
    emit fileMenu->aboutToShow();
    EXPECT_EQ(recentActions(), QStringList{"&1 a.cfg | " + s.a});
}

}  // namespace
}  // namespace tpb
