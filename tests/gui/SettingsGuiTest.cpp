// The settings file on the disk, through the Qt platform.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <string>

#include "skin/QtPlatform.h"

namespace tpb {
namespace {

struct FileStamp {
    ino_t inode;
    timespec modified;
};

FileStamp Stamp(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_ino, info.st_mtim};
}

bool Same(const FileStamp& a, const FileStamp& b) {
    return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// The event loop runs for longer than changed settings wait to be written.
void RunEventLoopAWhile() {
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Start-up saves the folders each time; a value the file already holds must
// not rewrite the file, and every other value must.
TEST(SettingsGui, SavingTheValueTheFileHoldsLeavesTheFileAlone) {
    const std::string app = "TPBDesignerSettingsTest";
    const std::string file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "TPBDesignerSettingsTest", "TPBDesignerSettingsTest")
            .fileName()
            .toStdString();
    QFile::remove(QString::fromStdString(file));
    qt::QtPlatform platform;

    // Changes reach the file a moment after the command is over, not while
    // the window shows its result.
    platform.SaveSetting(app, "Folders", "Program", "/opt/tpb/");
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
    RunEventLoopAWhile();
    const FileStamp written = Stamp(file);
    platform.SaveSetting(app, "Folders", "Program", "/opt/tpb/");
    RunEventLoopAWhile();
    EXPECT_TRUE(Same(written, Stamp(file)));

    platform.SaveSetting(app, "Folders", "Program", "/opt/other/");
    RunEventLoopAWhile();
    EXPECT_FALSE(Same(written, Stamp(file)));
    EXPECT_EQ(platform.GetSetting(app, "Folders", "Program", ""), "/opt/other/");

    // An empty value is a value too: a missing key is written.
    const FileStamp before = Stamp(file);
    platform.SaveSetting(app, "Folders", "Empty", "");
    RunEventLoopAWhile();
    EXPECT_FALSE(Same(before, Stamp(file)));
    EXPECT_EQ(platform.GetSetting(app, "Folders", "Empty", "missing"), "");

    // Several changes of one command: read back at once, written together.
    const FileStamp beforeCommand = Stamp(file);
    platform.SaveSetting(app, "Recent", "Recent1", "/b.cfg");
    platform.SaveSetting(app, "Recent", "Recent2", "/a.cfg");
    EXPECT_EQ(platform.GetSetting(app, "Recent", "Recent2", ""), "/a.cfg");
    QCoreApplication::processEvents();
    EXPECT_TRUE(Same(beforeCommand, Stamp(file)));
    RunEventLoopAWhile();
    EXPECT_FALSE(Same(beforeCommand, Stamp(file)));
    QFile onDisk(QString::fromStdString(file));
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    const QByteArray text = onDisk.readAll();
    EXPECT_TRUE(text.contains("Recent1=/b.cfg") && text.contains("Recent2=/a.cfg")) << text.toStdString();
    QFile::remove(QString::fromStdString(file));
}

// The uninstall removes the program's settings while a change may still
// wait to be written; the change must not bring them back.
TEST(SettingsGui, ASectionDeletedWhileAChangeWaitsStaysDeleted) {
    const std::string app = "TPBDesignerSettingsTest";
    const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "TPBDesignerSettingsTest", "TPBDesignerSettingsTest")
            .fileName();
    QFile::remove(file);
    qt::QtPlatform platform;
    platform.SaveSetting(app, "Folders", "Program", "/opt/tpb/");
    RunEventLoopAWhile();
    platform.SaveSetting(app, "Folders", "Data", "/home/user/");
    platform.SaveSetting(app, "Other", "Kept", "yes");
    platform.DeleteSettingsSection(app, "Folders");
    EXPECT_EQ(platform.GetSetting(app, "Folders", "Data", "gone"), "gone");
    RunEventLoopAWhile();
    QFile onDisk(file);
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    const QByteArray text = onDisk.readAll();
    EXPECT_FALSE(text.contains("Folders")) << text.toStdString();
    EXPECT_TRUE(text.contains("Kept=yes")) << text.toStdString();
    QFile::remove(file);
}

}  // namespace
}  // namespace tpb
