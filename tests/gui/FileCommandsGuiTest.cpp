// New, Open and Save As with the real dialogs, answered by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/GuiFixture.h"

namespace tpb {
namespace {

// Answers the next modal dialog as soon as it shows.
void WhenModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

void AnswerFileDialog(const QString& path) {
    WhenModal([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Typed into the name field, as a user does.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

void AnswerMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    WhenModal([button, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        if (text != nullptr) *text = box->text();
        box->button(button)->click();
    });
}

TEST(FileCommandsGui, SaveAsNewAndOpenWithTheRealDialogs) {
    QTemporaryDir dir;
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    for (KeyIndex k : {14, 15, 45}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    const QString path = dir.filePath("mine.cfg");

    AnswerFileDialog(path);
    p.main.mnuFileSaveAs.UserClick();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(p.doc.FileName, path.toStdString());
    EXPECT_EQ(gui.skin.MainWindow()->windowTitle(), "TPBDesigner (" + path + ")");

    // New after a change asks first; "No" goes on.
    QTest::mouseClick(gui.skin.CheckBoxWidget(16), Qt::LeftButton);
    QString question;
    AnswerMessageBox(QMessageBox::No, &question);
    p.main.mnuFileNew.UserClick();
    EXPECT_EQ(question, "Save changes?");
    EXPECT_FALSE(gui.skin.KeyWidget(14)->isVisible());
    EXPECT_EQ(gui.skin.MainWindow()->windowTitle(), "TPBDesigner");

    AnswerFileDialog(path);
    p.main.mnuFileOpen.UserClick();
    QApplication::processEvents();
    EXPECT_TRUE(gui.skin.KeyWidget(14)->isVisible());
    EXPECT_TRUE(gui.skin.KeyWidget(45)->isVisible());
    EXPECT_FALSE(gui.skin.KeyWidget(16)->isVisible());
    EXPECT_TRUE(qobject_cast<QPushButton*>(gui.skin.CheckBoxWidget(45))->isChecked());
    EXPECT_FALSE(p.doc.Changed);
}

TEST(FileCommandsGui, RealWritesThatCannotHappenAreRefused) {
    QTemporaryDir dir;
    qt::QtPlatform platform;
    QFile file(dir.filePath("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder that does not exist, a "folder" that is a file, and a folder.
    for (const QString& target : {dir.filePath("missing/x.cfg"), dir.filePath("a-file/x.cfg"), dir.path()}) {
        EXPECT_FALSE(platform.WriteFile(target.toStdString(), "3\r\n")) << target.toStdString();
    }
    // A whole write replaces the file.
    const std::string path = dir.filePath("ok.cfg").toStdString();
    ASSERT_TRUE(platform.WriteFile(path, "old"));
    ASSERT_TRUE(platform.WriteFile(path, "new"));
    std::string bytes;
    ASSERT_TRUE(platform.ReadFile(path, 100, bytes));
    EXPECT_EQ(bytes, "new");
    // Reading refuses folders and files over the limit.
    EXPECT_FALSE(platform.ReadFile(dir.path().toStdString(), 100, bytes));
    EXPECT_FALSE(platform.ReadFile(path, 2, bytes));
}

}  // namespace
}  // namespace tpb
