#include "settings/RecentFiles.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace tpb {
namespace {

using Files = std::vector<std::string>;

std::string Stored(test::FakePlatform& platform, int slot) {
    return platform.GetSetting("TPBDesigner", "Settings", "Recent" + std::to_string(slot), "<none>");
}

TEST(RecentFiles, MostRecentFirstWithoutRepeats) {
    test::FakePlatform platform;
    RecentFiles recent(platform);
    recent.Add("/a/one.cfg");
    recent.Add("/a/two.cfg");
    recent.Add("/a/three.cfg");
    recent.Add("/a/one.cfg");  // opened again: moves to the top, once
    recent.Add("");            // an untitled layout is never listed
    EXPECT_EQ(recent.Files(), (Files{"/a/one.cfg", "/a/three.cfg", "/a/two.cfg"}));
    // Stored as it changes, every slot written: an unused slot is empty.
    EXPECT_EQ(Stored(platform, 1), "/a/one.cfg");
    EXPECT_EQ(Stored(platform, 3), "/a/two.cfg");
    EXPECT_EQ(Stored(platform, 4), "");
    EXPECT_EQ(Stored(platform, 8), "");
}

TEST(RecentFiles, KeepsTheEightNewest) {
    test::FakePlatform platform;
    RecentFiles recent(platform);
    for (int i = 1; i <= 10; ++i) recent.Add("/l/" + std::to_string(i) + ".cfg");
    ASSERT_EQ(recent.Files().size(), RecentFiles::Capacity);
    EXPECT_EQ(recent.Files().front(), "/l/10.cfg");
    EXPECT_EQ(recent.Files().back(), "/l/3.cfg");
    EXPECT_EQ(Stored(platform, 8), "/l/3.cfg");
    EXPECT_EQ(Stored(platform, 9), "<none>");
    // A full list that takes a listed file again loses nothing else.
    recent.Add("/l/5.cfg");
    EXPECT_EQ(recent.Files().size(), RecentFiles::Capacity);
    EXPECT_EQ(recent.Files().front(), "/l/5.cfg");
    EXPECT_EQ(recent.Files().back(), "/l/3.cfg");
}

TEST(RecentFiles, ReadBackFromTheSettings) {
    test::FakePlatform platform;
    // As another run left them; hand-edited gaps and repeats are skipped.
    platform.settings[{"TPBDesigner", "Settings", "Recent1"}] = "/x/b.cfg";
    platform.settings[{"TPBDesigner", "Settings", "Recent2"}] = "";
    platform.settings[{"TPBDesigner", "Settings", "Recent3"}] = "/x/a.cfg";
    platform.settings[{"TPBDesigner", "Settings", "Recent4"}] = "/x/b.cfg";
    platform.settings[{"TPBDesigner", "Settings", "Recent8"}] = "/x/c.cfg";
    platform.settings[{"TPBDesigner", "Settings", "Recent9"}] = "/x/beyond.cfg";
    RecentFiles recent(platform);
    recent.Load();
    EXPECT_EQ(recent.Files(), (Files{"/x/b.cfg", "/x/a.cfg", "/x/c.cfg"}));
    // A second list on the same settings reads what the first stored.
    recent.Add("/x/new.cfg");
    RecentFiles again(platform);
    again.Load();
    EXPECT_EQ(again.Files(), (Files{"/x/new.cfg", "/x/b.cfg", "/x/a.cfg", "/x/c.cfg"}));
}

TEST(RecentFiles, MissingFilesAreDroppedAndClearEmpties) {
    test::FakePlatform platform;
    RecentFiles recent(platform);
    for (const char* path : {"/k/gone.cfg", "/k/here.cfg", "/k/also-gone.cfg"}) recent.Add(path);
    platform.files["/k/here.cfg"] = "3";
    EXPECT_TRUE(recent.DropMissing());
    EXPECT_EQ(recent.Files(), Files{"/k/here.cfg"});
    EXPECT_EQ(Stored(platform, 1), "/k/here.cfg");
    EXPECT_EQ(Stored(platform, 2), "");
    EXPECT_FALSE(recent.DropMissing());  // nothing more to drop
    recent.Clear();
    EXPECT_TRUE(recent.Files().empty());
    EXPECT_EQ(Stored(platform, 1), "");
}

TEST(RecentFiles, DisplayNameIsTheFileName) {
    EXPECT_EQ(RecentFiles::DisplayName("/home/u/My Layouts/big.cfg"), "big.cfg");
    EXPECT_EQ(RecentFiles::DisplayName("relative.cfg"), "relative.cfg");
}

// Files of the same name show as much of their folders as tells them apart.
TEST(RecentFiles, RepeatedNamesShowTheirFolders) {
    struct Case {
        Files paths;
        Files shown;
    };
    const Case cases[] = {
        {{"/h/a/layout.cfg", "/h/b/layout.cfg", "/h/b/other.cfg"}, {"layout.cfg (a)", "layout.cfg (b)", "other.cfg"}},
        {{"/h/work/a/layout.cfg", "/h/home/a/layout.cfg", "/h/x/layout.cfg"},
         {"layout.cfg (work/a)", "layout.cfg (home/a)", "layout.cfg (x)"}},
        // A folder at the top shows whole.
        {{"/h/a/layout.cfg", "/a/layout.cfg"}, {"layout.cfg (a)", "layout.cfg (/a)"}},
        {{"/h/a/layout.cfg", "/g/a/layout.cfg"}, {"layout.cfg (/h/a)", "layout.cfg (/g/a)"}},
        {{"/layout.cfg", "/a/layout.cfg"}, {"layout.cfg (/)", "layout.cfg (/a)"}},
        {{"layout.cfg", "a/layout.cfg"}, {"layout.cfg (.)", "layout.cfg (a)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RecentFiles::DisplayNames(c.paths), c.shown) << c.paths.front();
}

}  // namespace
}  // namespace tpb
