// New, Open and Save As with the real dialogs, answered by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "platform/Files.h"
#include "support/FullDisk.h"

namespace tpb {
namespace {

using test::AnswerFileDialog;
using test::AnswerMessageBox;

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
    EXPECT_EQ(gui.skin.MainWindow()->windowTitle().remove("[*]"), "TPBDesigner (" + path + ")");

    // New after a change asks first; "No" goes on.
    QTest::mouseClick(gui.skin.CheckBoxWidget(16), Qt::LeftButton);
    QString question;
    AnswerMessageBox(QMessageBox::No, &question);
    p.main.mnuFileNew.UserClick();
    EXPECT_EQ(question, "Save changes?");
    EXPECT_FALSE(gui.skin.KeyWidget(14)->isVisible());
    EXPECT_EQ(gui.skin.MainWindow()->windowTitle().remove("[*]"), "TPBDesigner");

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

// A save onto a full disk says so, keeps the layout unsaved and the file on
// the disk as it was, for Save and for Save As.
TEST(FileCommandsGui, SavingOntoAFullDiskReportsAndLosesNothing) {
    test::SmallDisk disk;
    if (!disk.Ready()) GTEST_SKIP() << disk.WhyNot();
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    for (KeyIndex k : {14, 15}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    const std::string path = disk.Path() + "/l.cfg";
    AnswerFileDialog(QString::fromStdString(path));
    p.main.mnuFileSaveAs.UserClick();
    ASSERT_EQ(p.doc.FileName, path);
    std::string old;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, old));
    disk.Fill();

    QTest::mouseClick(gui.skin.CheckBoxWidget(16), Qt::LeftButton);
    ASSERT_TRUE(p.doc.Changed);
    QString error;
    AnswerMessageBox(QMessageBox::Ok, &error);
    p.main.mnuFileSave.UserClick();
    EXPECT_TRUE(error.contains("Error writing User Configuration file.")) << error.toStdString();
    EXPECT_TRUE(error.contains("No space left on device")) << error.toStdString();
    EXPECT_TRUE(p.doc.Changed);

    error.clear();
    AnswerFileDialog(QString::fromStdString(disk.Path() + "/new.cfg"),
                     [&error] { AnswerMessageBox(QMessageBox::Ok, &error); });
    p.main.mnuFileSaveAs.UserClick();
    EXPECT_TRUE(error.contains("No space left on device")) << error.toStdString();
    EXPECT_TRUE(p.doc.Changed);
    EXPECT_EQ(p.doc.FileName, path);
    EXPECT_EQ(gui.skin.MainWindow()->windowTitle().remove("[*]"), "TPBDesigner (" + QString::fromStdString(path) + ")");

    std::string now;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, now));
    EXPECT_EQ(now, old);
    EXPECT_EQ(
        QDir(QString::fromStdString(disk.Path())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"filler", "l.cfg"}));
}

// File names are bytes: a name in Latin-1, and one that is no text at all,
// open from the command line and from Open, and Save writes to that name.
TEST(FileCommandsGui, NamesThatAreNotUtf8OpenAndSaveUnderTheirOwnName) {
    QTemporaryDir dir;
    for (const std::string& name : {std::string("lat\xe9.cfg"), std::string("\xff\xfe.cfg")}) {
        const std::string path = dir.path().toStdString() + "/" + name;
        {
            test::Gui maker;
            maker.program.main.chkKey[14].SetValue(1);
            ASSERT_TRUE(maker.program.layoutFile.Write(path));
        }
        test::MessageBoxRecorder boxes;
        test::Gui gui({path});
        ASSERT_TRUE(gui.started);
        gui.OpenFileArgument();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
        EXPECT_EQ(gui.program.doc.FileName, path);
        EXPECT_TRUE(gui.skin.KeyWidget(14)->isVisible());
        // The caption shows what it can of the name.
        EXPECT_TRUE(gui.skin.MainWindow()->windowTitle().remove("[*]").contains(QChar(0xFFFD)));

        QTest::mouseClick(gui.skin.CheckBoxWidget(20), Qt::LeftButton);
        gui.program.main.mnuFileSave.UserClick();
        EXPECT_FALSE(gui.program.doc.Changed);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();

        // Open shows the name as Qt can show it; the program still finds the
        // file it stands for.
        gui.program.main.mnuFileNew.UserClick();
        ASSERT_FALSE(gui.skin.KeyWidget(20)->isVisible());
        AnswerFileDialog(dir.path() + "/" + QFile::decodeName(QByteArray::fromStdString(name)));
        gui.program.main.mnuFileOpen.UserClick();
        QApplication::processEvents();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
        EXPECT_EQ(gui.program.doc.FileName, path);
        EXPECT_TRUE(gui.skin.KeyWidget(20)->isVisible());
    }
    // Qt itself cannot list or remove such names; the standard library can.
    const std::filesystem::path folder(dir.path().toStdString());
    const auto count =
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    EXPECT_EQ(count, 2);
    std::filesystem::remove_all(folder);
}

// The file dialogs start in the Documents folder, or in the home folder
// when the system names a Documents folder that does not exist, never in
// the folder the program was started from.
TEST(FileCommandsGui, TheSaveDialogStartsInDocumentsOrElseHome) {
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString documents =
        QDir::home().filePath("tpb-documents-" + QString::number(QCoreApplication::applicationPid()));
    QFile dirs(config.filePath("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    dirs.close();
    for (bool exists : {false, true}) {
        if (exists) {
            ASSERT_TRUE(QDir().mkpath(documents));
        }
        test::Gui gui;
        QString shown;
        test::WhenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (dialog == nullptr) return false;
            shown = dialog->directory().absolutePath();
            dialog->reject();
            return true;
        });
        gui.program.main.mnuFileSaveAs.UserClick();
        EXPECT_EQ(shown, exists ? documents : QDir::homePath()) << (exists ? "with" : "without") << " Documents";
    }
    QDir(documents).removeRecursively();
    if (oldConfig.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
}

}  // namespace
}  // namespace tpb
