// Reading and replacing real files, including the cases users hit: a full
// disk, links, FIFOs, folders and names that are not UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace tpb {
namespace {

using test::Contents;
using test::Names;
using test::Put;
using test::TempFolder;

// A folder listed whole gives its regular files with the ending, links
// counting as what they point to; one that cannot be listed gives nothing,
// which differs from an empty folder.
TEST(Files, AWholeListingOfAFolder) {
    TempFolder dir;
    Put(dir / "K-A.gif", "x");
    Put(dir / "K-B.GIF", "x");
    Put(dir / "K-C.bmp", "x");
    Put(dir / ".K-D.gif", "x");
    ASSERT_EQ(::mkdir((dir / "K-E.gif").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("K-A.gif", (dir / "K-F.gif").c_str()), 0);
    ASSERT_EQ(::symlink("missing.gif", (dir / "K-G.gif").c_str()), 0);
    const std::optional<std::vector<std::string>> gifs = ListWholeFolder(dir.Path(), ".gif");
    ASSERT_TRUE(gifs);
    EXPECT_EQ(std::set<std::string>(gifs->begin(), gifs->end()), (std::set<std::string>{"K-A.gif", "K-F.gif"}));
    EXPECT_EQ(ListWholeFolder(dir.Path() + "/", ".bmp"), std::vector<std::string>{"K-C.bmp"});

    ASSERT_EQ(::mkdir((dir / "empty").c_str(), 0700), 0);
    EXPECT_EQ(ListWholeFolder(dir / "empty", ".gif"), std::vector<std::string>{});
    EXPECT_FALSE(ListWholeFolder(dir / "missing", ".gif"));
    EXPECT_FALSE(ListWholeFolder(dir / "K-C.bmp", ".gif"));
    EXPECT_FALSE(ListWholeFolder("", ".gif"));
}

TEST(Files, ReplaceWritesAndKeepsTheFilesPermissions) {
    TempFolder dir;
    const std::string path = dir / "a.cfg";
    ASSERT_TRUE(ReplaceFile(path, "old"));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(path, "new\r\n"));
    EXPECT_EQ(Contents(path), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"a.cfg"});  // no temporary file left
}

TEST(Files, ASymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    TempFolder dir;
    Put(dir / "real.cfg", "old");
    ASSERT_EQ(::symlink("real.cfg", (dir / "link.cfg").c_str()), 0);
    ASSERT_TRUE(ReplaceFile(dir / "link.cfg", "new"));
    struct stat info {};
    ASSERT_EQ(::lstat((dir / "link.cfg").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(Contents(dir / "real.cfg"), "new");
}

TEST(Files, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    Put(dir / "file", "x");
    struct Case {
        std::string path;
    } cases[] = {{dir / "folder"}, {dir / "fifo"}, {dir / "missing/x.cfg"}, {dir / "file/x.cfg"}, {""}};
    for (const Case& t : cases) {
        const IoStatus written = ReplaceFile(t.path, "3\r\n");
        EXPECT_FALSE(written) << t.path;
        EXPECT_FALSE(written.reason.empty()) << t.path;
        std::string bytes;
        // Reading a FIFO must not wait for a writer.
        EXPECT_FALSE(ReadWholeFile(t.path, 100, bytes)) << t.path;
    }
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"fifo", "file", "folder"}));
}

TEST(Files, ReadingStopsAtTheLimit) {
    TempFolder dir;
    Put(dir / "ten", "0123456789");
    std::string bytes = "untouched";
    const IoStatus tooLarge = ReadWholeFile(dir / "ten", 9, bytes);
    EXPECT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.reason.find("larger"), std::string::npos);
    EXPECT_EQ(bytes, "untouched");
    ASSERT_TRUE(ReadWholeFile(dir / "ten", 10, bytes));
    EXPECT_EQ(bytes, "0123456789");
    const IoStatus missing = ReadWholeFile(dir / "none", 10, bytes);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason, "No such file or directory");
}

// File names are bytes: Latin-1 "é" and bytes that are no text at all.
TEST(Files, NamesThatAreNotUtf8AreUsedAsTheyAre) {
    TempFolder dir;
    for (const std::string& name : {std::string("lat\xe9.cfg"), std::string("\xff\xfe.cfg")}) {
        const std::string path = dir / name;
        ASSERT_TRUE(ReplaceFile(path, "one")) << name;
        ASSERT_TRUE(ReplaceFile(path, "two")) << name;
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path, 10, bytes)) << name;
        EXPECT_EQ(bytes, "two");
        EXPECT_EQ(Names(dir.Path()).count(name), 1u);
    }
    EXPECT_EQ(Names(dir.Path()).size(), 2u);
}

TEST(Files, MakeFoldersMakesTheMissingOnes) {
    TempFolder dir;
    ASSERT_TRUE(MakeFolders(dir / "a/b/c/"));
    ASSERT_TRUE(MakeFolders(dir / "a/b/c"));
    struct stat info {};
    ASSERT_EQ(::stat((dir / "a/b/c").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    Put(dir / "plain", "x");
    EXPECT_FALSE(MakeFolders(dir / "plain"));
    EXPECT_FALSE(MakeFolders(dir / "plain/sub"));
}

// A full disk fails the write itself, before anything is renamed: the old
// file keeps every byte, and no temporary file stays behind.
TEST(Files, AFullDiskLeavesTheOldFileWhole) {
    test::SmallDisk disk;
    if (!disk.Ready()) GTEST_SKIP() << disk.WhyNot();
    const std::string path = disk.Path() + "/l.cfg";
    const std::string old = "3\r\nMS Sans Serif\r\n";
    ASSERT_TRUE(ReplaceFile(path, old));
    disk.Fill();
    const std::string large(20000, 'x');
    for (const std::string& target : {path, disk.Path() + "/new.cfg"}) {
        const IoStatus written = ReplaceFile(target, large);
        ASSERT_FALSE(written) << target;
        EXPECT_EQ(written.reason, "No space left on device");
    }
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Names(disk.Path()), (std::set<std::string>{"filler", "l.cfg"}));
}

}  // namespace
}  // namespace tpb
