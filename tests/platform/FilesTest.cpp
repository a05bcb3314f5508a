// Reading and replacing real files, including the cases users hit: a full
// disk, links, FIFOs, folders and names that are not UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/OrdinaryUser.h"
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

// A name as long as the folder allows is saved and saved again: the
// temporary name beside it gives up the end of the name instead of passing
// the limit, and never splits a character.
TEST(Files, NamesUpToTheLengthLimitAreSaved) {
    const std::string e = "\xc3\xa9";  // "é" in UTF-8
    struct Case {
        const char* name;
        std::string fileName;
    } cases[] = {
        {"250 bytes", std::string(246, 'a') + ".cfg"},
        {"255 bytes", std::string(251, 'b') + ".cfg"},
        {"255 bytes, mostly two-byte characters", "cc" +
                                                      [&] {
                                                          std::string text;
                                                          for (int i = 0; i < 124; ++i) text += e;
                                                          return text;
                                                      }() +
                                                      "d.cfg"},
    };
    for (const Case& t : cases) {
        ASSERT_LE(t.fileName.size(), static_cast<std::size_t>(NAME_MAX)) << t.name;
        TempFolder dir;
        const std::string path = dir / t.fileName;
        ASSERT_TRUE(ReplaceFile(path, "one")) << t.name;
        const IoStatus again = ReplaceFile(path, "two");
        ASSERT_TRUE(again) << t.name << ": " << again.reason;
        EXPECT_EQ(Contents(path), "two") << t.name;
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{t.fileName}) << t.name;
    }
}

// A file the user may not write is refused, as the system refuses writing
// into it, even in a folder the user may write: its bytes, mode and inode
// stay. A file the user may write is replaced and keeps its mode. Root may
// write any file, so the saves run as an ordinary user.
TEST(Files, AFileTheUserMayNotWriteIsRefused) {
    struct Case {
        const char* name;
        mode_t mode;
        bool own;      // the ordinary user's file, or root's
        bool written;  // saving replaces it
    } cases[] = {
        {"own read-only file", 0444, true, false},
        {"own file without any permission", 0000, true, false},
        {"own writable file", 0640, true, true},
        {"root's file, writable by all", 0666, false, true},
        {"root's file, read-only for others", 0644, false, false},
    };
    for (const Case& t : cases) {
        if (!t.own && ::geteuid() != 0) continue;  // only root can make another user's file
        TempFolder dir;
        ASSERT_TRUE(test::GiveToOrdinaryUser(dir.Path())) << t.name;
        const std::string path = dir / "l.cfg";
        Put(path, "old");
        if (t.own) {
            ASSERT_TRUE(test::GiveToOrdinaryUser(path)) << t.name;
        }
        ASSERT_EQ(::chmod(path.c_str(), t.mode), 0) << t.name;
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const int result = test::AsOrdinaryUser([&] {
            const IoStatus written = ReplaceFile(path, "new");
            if (written) return 0;
            return written.reason == "Permission denied" ? 1 : 2;
        });
        ASSERT_NE(result, 126) << "cannot run as an ordinary user";
        EXPECT_EQ(result, t.written ? 0 : 1) << t.name;
        EXPECT_EQ(Contents(path), t.written ? "new" : "old") << t.name;
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, t.mode) << t.name;
        if (!t.written) {
            EXPECT_EQ(after.st_ino, before.st_ino) << t.name;
        }
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"l.cfg"}) << t.name;
    }
}

// A limit on the size of files fails a write halfway, as a full disk does,
// and needs no root: the old file keeps every byte, and no temporary file
// stays behind.
TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    TempFolder dir;
    const std::string path = dir / "l.cfg";
    const std::string old = "3\r\nMS Sans Serif\r\n";
    ASSERT_TRUE(ReplaceFile(path, old));
    const std::string large(20000, 'x');
    {
        test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        for (const std::string& target : {path, dir / "new.cfg"}) {
            const IoStatus written = ReplaceFile(target, large);
            ASSERT_FALSE(written) << target;
            EXPECT_EQ(written.reason, "File too large");
        }
    }
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"l.cfg"});
}

// A private file is new, readable by the user alone whatever the umask, and
// named by its stem, a random part and its ending; nothing is made when the
// folder is missing or the write fails.
TEST(Files, APrivateFileIsNewAndTheUsersAlone) {
    TempFolder dir;
    const mode_t oldMask = ::umask(0);
    std::string first, second;
    const IoStatus one = WritePrivateFile(dir.Path(), "copy", ".cfg", "one", first);
    const IoStatus two = WritePrivateFile(dir.Path() + "/", "copy", ".cfg", "two", second);
    ::umask(oldMask);
    ASSERT_TRUE(one) << one.reason;
    ASSERT_TRUE(two) << two.reason;
    EXPECT_NE(first, second);
    for (const std::string& path : {first, second}) {
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_EQ(path, dir / name);
        EXPECT_EQ(name.size(), std::string("copy-XXXXXX.cfg").size()) << name;
        EXPECT_EQ(name.rfind("copy-", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".cfg") << name;
        struct stat info {};
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
    }
    EXPECT_EQ(Contents(first), "one");
    EXPECT_EQ(Contents(second), "two");

    std::string none = "untouched";
    EXPECT_FALSE(WritePrivateFile(dir / "missing", "copy", ".cfg", "x", none));
    EXPECT_FALSE(WritePrivateFile("", "copy", ".cfg", "x", none));
    {
        test::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Set());
        const IoStatus tooLarge = WritePrivateFile(dir.Path(), "big", ".cfg", std::string(4096, 'x'), none);
        EXPECT_FALSE(tooLarge);
        EXPECT_EQ(tooLarge.reason, "File too large");
    }
    EXPECT_EQ(none, "untouched");
    EXPECT_EQ(Names(dir.Path()).size(), 2u);
}

}  // namespace
}  // namespace tpb
