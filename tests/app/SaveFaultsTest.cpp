// Saving onto real files when the disk or the name is not what the program
// hopes for: a full disk, a read-only folder, links, a FIFO or a folder under
// the name, and a save killed at a random moment. Save and Save As run as the
// user runs them; the files are written by the real platform's file code.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>

#include "support/FullDisk.h"
#include "support/OrdinaryUser.h"
#include "support/ProgramFixture.h"
#include "support/TempFolder.h"

namespace tpb {
namespace {

using test::Contents;
using test::Names;
using test::Put;
using test::TempFolder;

// A designer that saves to the disk, with a layout of three keys.
struct OnDisk : test::StartedProgram {
    OnDisk() {
        platform.realFiles = true;
        for (KeyIndex k : {14, 15, 16}) program->main.chkKey[k].SetValue(1);
    }
    frmSelectKeys& m() { return program->main; }
    void SaveAs(const std::string& path) {
        platform.dialogAnswers.push_back(path);
        m().mnuFileSaveAs.UserClick();
    }
};

bool IsRoot() { return ::geteuid() == 0; }

// Where a failing save happens: a small tmpfs of its own when the case needs
// a whole file system (a full or a read-only one), else a plain folder.
struct Place {
    explicit Place(bool ownDisk) {
        if (ownDisk) {
            disk.emplace();
        } else {
            folder.emplace();
        }
    }
    std::string Path() const { return disk ? disk->Path() : folder->Path(); }
    std::string operator/(const std::string& name) const { return Path() + "/" + name; }
    std::optional<test::SmallDisk> disk;
    std::optional<TempFolder> folder;
    std::optional<test::FileSizeLimit> limit;  // lifted when the case ends
};

// Puts the fault in place once the open file is saved and changed; gives the
// reason the user is told, or sets `skip` when this system cannot make it.
using Arrange = std::string (*)(Place&, std::string& skip);

struct SaveFault {
    const char* name;
    bool ownDisk;
    Arrange arrange;
    const char* target;  // the name Save As writes to; null: Save over the open file
};

// Names the case in test messages.
void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.name; }

std::string FillDisk(Place& place, std::string&) {
    place.disk->Fill();
    return "No space left on device";
}

// Root writes into any folder whatever its permission bits say: only a
// read-only file system stops it.
std::string MakeFolderReadOnly(Place& place, std::string& skip) {
    if (place.disk) {
        if (!place.disk->MakeReadOnly()) skip = std::string("cannot mount read-only: ") + std::strerror(errno);
        return "Read-only file system";
    }
    ::chmod(place.Path().c_str(), 0555);
    return "Permission denied";
}

// Every developer's run sees a write fail halfway, root or not.
std::string LimitFileSize(Place& place, std::string& skip) {
    place.limit.emplace(1024);
    if (!place.limit->Set()) skip = std::string("cannot limit the file size: ") + std::strerror(errno);
    return "File too large";
}

std::string MakeFifo(Place& place, std::string&) {
    ::mkfifo((place / "fifo").c_str(), 0644);
    return "not a regular file";
}

std::string MakeFolder(Place& place, std::string&) {
    ::mkdir((place / "folder").c_str(), 0755);
    Put(place / "folder/inside.txt", "x");
    return "is a folder";
}

std::string MakeLinkToFifo(Place& place, std::string&) {
    ::mkfifo((place / "fifo").c_str(), 0644);
    ::symlink("fifo", (place / "link.cfg").c_str());
    return "not a regular file";
}

std::string MakeLinkIntoMissingFolder(Place& place, std::string&) {
    ::symlink("missing/l.cfg", (place / "link.cfg").c_str());
    return "No such file or directory";
}

std::string MakeLinkToItself(Place& place, std::string&) {
    ::symlink("loop.cfg", (place / "loop.cfg").c_str());
    return "Too many levels of symbolic links";
}

class SavingFails : public ::testing::TestWithParam<SaveFault> {};

// The open layout l.cfg is saved, then changed; with the fault in place the
// save fails. The user is told why, the layout stays unsaved under its own
// name, and nothing on the disk changes: not the open file, not the name
// saved onto, and no temporary file is left.
TEST_P(SavingFails, KeepsTheOldFileAndTheChanges) {
    const SaveFault& t = GetParam();
    Place place(t.ownDisk);
    if (place.disk && !place.disk->Ready()) GTEST_SKIP() << place.disk->WhyNot();
    OnDisk c;
    const std::string open = place / "l.cfg";
    c.SaveAs(open);
    ASSERT_EQ(c.p().doc.FileName, open);
    const std::string old = Contents(open);
    ASSERT_FALSE(old.empty());
    c.m().chkKey[20].SetValue(1);
    ASSERT_TRUE(c.p().doc.Changed);

    std::string skip;
    const std::string reason = t.arrange(place, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    const std::string target = t.target ? place / t.target : open;
    struct stat before {};
    const bool existed = ::lstat(target.c_str(), &before) == 0;
    const std::set<std::string> names = Names(place.Path());
    const std::string caption = c.m().Me.Caption();
    c.platform.messages.clear();

    if (t.target) {
        c.SaveAs(target);
    } else {
        c.m().mnuFileSave.UserClick();
    }

    ASSERT_EQ(c.platform.messages.size(), 1u);
    EXPECT_EQ(c.platform.messages[0].text, "Error writing User Configuration file.\n\n" + target + "\n" + reason);
    EXPECT_EQ(c.platform.messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(c.p().doc.Changed);
    EXPECT_EQ(c.p().doc.FileName, open);
    EXPECT_EQ(c.m().Me.Caption(), caption);
    EXPECT_EQ(Contents(open), old);
    EXPECT_EQ(Names(place.Path()), names);
    struct stat after {};
    EXPECT_EQ(::lstat(target.c_str(), &after) == 0, existed);
    if (existed) {
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveFaults, SavingFails,
    ::testing::Values(SaveFault{"FullDiskSave", true, FillDisk, nullptr},
                      SaveFault{"FullDiskSaveAsNewFile", true, FillDisk, "new.cfg"},
                      SaveFault{"FileSizeLimit", false, LimitFileSize, nullptr},
                      SaveFault{"FileSizeLimitSaveAsNewFile", false, LimitFileSize, "new.cfg"},
                      SaveFault{"ReadOnlyFolder", IsRoot(), MakeFolderReadOnly, nullptr},
                      SaveFault{"Fifo", false, MakeFifo, "fifo"}, SaveFault{"Folder", false, MakeFolder, "folder"},
                      SaveFault{"LinkToFifo", false, MakeLinkToFifo, "link.cfg"},
                      SaveFault{"LinkIntoMissingFolder", false, MakeLinkIntoMissingFolder, "link.cfg"},
                      SaveFault{"LinkToItself", false, MakeLinkToItself, "loop.cfg"}),
    [](const ::testing::TestParamInfo<SaveFault>& which) { return std::string(which.param.name); });

// A read-only layout file in a folder the user may write is refused as a
// failed save, not replaced behind the user's back: the user is told, the
// layout stays unsaved, and the file keeps its bytes, mode and inode. Root
// may write any file, so the save runs as an ordinary user.
TEST(SaveFaults, AReadOnlyFileIsRefused) {
    TempFolder dir;
    ASSERT_TRUE(test::GiveToOrdinaryUser(dir.Path()));
    const std::string open = dir / "l.cfg";
    OnDisk c;
    c.SaveAs(open);
    ASSERT_TRUE(test::GiveToOrdinaryUser(open));
    ASSERT_EQ(::chmod(open.c_str(), 0444), 0);
    const std::string old = Contents(open);
    struct stat before {};
    ASSERT_EQ(::stat(open.c_str(), &before), 0);
    c.m().chkKey[20].SetValue(1);
    c.platform.messages.clear();

    const int result = test::AsOrdinaryUser([&] {
        c.m().mnuFileSave.UserClick();
        const bool told = c.platform.messages.size() == 1 &&
                          c.platform.messages[0].text ==
                              "Error writing User Configuration file.\n\n" + open + "\nPermission denied" &&
                          c.platform.messages[0].icon == MsgIcon::Error;
        return told && c.p().doc.Changed && c.p().doc.FileName == open ? 0 : 1;
    });
    ASSERT_NE(result, 126) << "cannot run as an ordinary user";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Contents(open), old);
    struct stat after {};
    ASSERT_EQ(::stat(open.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0444u);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"l.cfg"});
}

// Saving onto a link writes the file at its end, made there when missing;
// the link stays a link, pointing where it pointed.
TEST(SaveFaults, SavingOntoALinkReplacesItsTarget) {
    struct Link {
        const char* name;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Link> links;  // made in this order; the first is saved onto
        const char* written;      // the file that gets the layout
    };
    const Case cases[] = {
        {"relative", {{"l.cfg", "real.cfg"}}, "real.cfg"},
        {"absolute", {{"l.cfg", ""}}, "real.cfg"},
        {"to a missing file", {{"l.cfg", "made.cfg"}}, "made.cfg"},
        {"from another folder", {{"sub/l.cfg", "../real.cfg"}}, "real.cfg"},
        {"to a file in another folder", {{"l.cfg", "other/real.cfg"}}, "other/real.cfg"},
        {"through another link", {{"l.cfg", "mid.cfg"}, {"mid.cfg", "real.cfg"}}, "real.cfg"},
    };
    for (const Case& t : cases) {
        TempFolder dir;
        ::mkdir((dir / "sub").c_str(), 0755);
        ::mkdir((dir / "other").c_str(), 0755);
        Put(dir / "real.cfg", "old");
        Put(dir / "other/real.cfg", "old");
        for (const Link& link : t.links) {
            const std::string text = *link.text ? link.text : dir / "real.cfg";
            ASSERT_EQ(::symlink(text.c_str(), (dir / link.name).c_str()), 0) << t.name;
        }
        const std::string path = dir / t.links[0].name;
        const std::set<std::string> names = Names(dir.Path());
        OnDisk c;
        for (bool saveAs : {true, false}) {
            c.m().chkKey[saveAs ? 20 : 21].SetValue(1);
            if (saveAs) {
                c.SaveAs(path);
            } else {
                c.m().mnuFileSave.UserClick();
            }
            EXPECT_TRUE(c.platform.messages.empty()) << t.name << ": " << c.platform.messages[0].text;
            EXPECT_FALSE(c.p().doc.Changed) << t.name;
            EXPECT_EQ(c.p().doc.FileName, path) << t.name;
            const std::string reference = dir / "other/reference.cfg";
            ASSERT_TRUE(c.program->layoutFile.Write(reference)) << t.name;
            EXPECT_TRUE(Contents(dir / t.written) == Contents(reference)) << t.name << (saveAs ? ", Save As" : ", Save");
            ::unlink(reference.c_str());
        }
        for (const Link& link : t.links) {
            struct stat info {};
            ASSERT_EQ(::lstat((dir / link.name).c_str(), &info), 0) << t.name;
            EXPECT_TRUE(S_ISLNK(info.st_mode)) << t.name << ": " << link.name;
        }
        // Nothing else is made: no temporary file anywhere.
        std::set<std::string> expected = names;
        if (std::strchr(t.written, '/') == nullptr) expected.insert(t.written);
        EXPECT_EQ(Names(dir.Path()), expected) << t.name;
        for (const char* sub : {"sub", "other"}) {
            for (const std::string& name : Names(dir / sub)) EXPECT_NE(name[0], '.') << t.name << ": " << sub << "/" << name;
        }
    }
}

// A save killed at any moment leaves the file whole: the old layout or the
// new one, never a mix, a part or nothing, and with its permissions. Each
// round a child process saves the changed layout over the old file and is
// killed after a random delay from the moment the file's writing begins,
// spread over the time the rest of a whole save takes. The delays are
// seeded; TPB_KILL_SEED=<seed> repeats a run.
class KilledSave {
public:
    explicit KilledSave(OnDisk& program) : program_(program) {}

    struct Outcome {
        std::chrono::microseconds ran;  // from the start of the writing to the save's end or the kill
        bool finished = false;          // the save ended before the kill
    };

    // Starts the child's save and kills it `delay` after the writing begins;
    // with no delay, waits for the save to end.
    Outcome Run(std::optional<std::chrono::microseconds> delay) {
        int ready[2];
        if (::pipe(ready) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            program_.platform.beforeWrite = [&ready] {
                const char go = 'g';
                if (::write(ready[1], &go, 1) != 1) ::_exit(2);
            };
            program_.m().mnuFileSave.UserClick();
            ::_exit(program_.p().doc.Changed ? 1 : 0);
        }
        ::close(ready[1]);
        if (child < 0) {
            ::close(ready[0]);
            return {};
        }
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ::close(ready[0]);
        const auto start = std::chrono::steady_clock::now();
        if (started && delay) {
            // A sleep would round short delays up to the timer's slack.
            while (std::chrono::steady_clock::now() - start < *delay) {
            }
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        Outcome outcome;
        outcome.ran = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return outcome;
    }

private:
    OnDisk& program_;
};

TEST(SaveFaults, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    const char* given = std::getenv("TPB_KILL_SEED");
    const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::cout << "kill delays seeded with " << seed << " (TPB_KILL_SEED=" << seed << " repeats them)\n";
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("TPB_KILL_SEED=" + std::to_string(seed));

    // A kill ends the process, not the machine: what the file system holds
    // afterwards is what the process had handed it, on any file system. A
    // folder in memory gives the same answer without waiting for a disk.
    struct stat shm {};
    TempFolder dir(::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) ? "/dev/shm" : "/tmp");
    const std::string path = dir / "l.cfg";
    OnDisk c;
    c.SaveAs(path);
    ::chmod(path.c_str(), 0640);
    const std::string old = Contents(path);
    for (KeyIndex k = 20; k < 60; ++k) c.m().chkKey[k].SetValue(1);
    KilledSave save(c);

    // A whole save, as long as the slowest of a few, sets the span of the
    // delays; it also gives the new file.
    std::chrono::microseconds span{0};
    for (int i = 0; i < 3; ++i) {
        Put(path, old);
        const KilledSave::Outcome whole = save.Run(std::nullopt);
        ASSERT_TRUE(whole.finished);
        span = std::max(span, whole.ran);
    }
    const std::string fresh = Contents(path);
    ASSERT_NE(fresh, old);
    std::cout << "a whole save takes up to " << span.count() << " us\n";

    // Short delays as often as long ones, from a microsecond to twice a
    // whole save: the writing itself is over in a small part of the save.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> delays(0, std::log(2.0 * static_cast<double>(span.count())));
    const std::string tempPrefix = ".l.cfg.";
    int olds = 0, news = 0, finished = 0, leftBehind = 0;
    for (int round = 0; round < 200; ++round) {
        Put(path, old);
        const std::chrono::microseconds delay{std::lround(std::exp(delays(random)))};
        const KilledSave::Outcome outcome = save.Run(delay);
        finished += outcome.finished ? 1 : 0;
        const std::string now = Contents(path);
        const bool whole = now == old || now == fresh;
        ASSERT_TRUE(whole) << "round " << round << ", killed after " << delay.count() << " us: " << now.size()
                           << " bytes";
        (now == old ? olds : news) += 1;
        struct stat info {};
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0640u) << "round " << round;
        // A save killed between making its temporary file and renaming it
        // leaves that file; the test removes it for the next round.
        for (const std::string& name : Names(dir.Path())) {
            if (name == "l.cfg") continue;
            ASSERT_EQ(name.size(), tempPrefix.size() + 6) << name;
            ASSERT_EQ(name.compare(0, tempPrefix.size(), tempPrefix), 0) << name;
            ++leftBehind;
            ::unlink((dir / name).c_str());
        }
    }
    std::cout << "200 kills: " << olds << " left the old file, " << news << " the new one (" << finished
              << " saves had ended), " << leftBehind << " left a temporary file\n";
    // The kills must land before and after the save's rename, or the rounds
    // showed nothing.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
}

}  // namespace
}  // namespace tpb
