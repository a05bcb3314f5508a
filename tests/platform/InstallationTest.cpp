// Removing files on a real file system: the uninstall's deletions in a
// program folder, the Debian package lookup, and the install manifest.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "platform/FolderIdentity.h"
#include "platform/Installation.h"
#include "platform/PackageDatabase.h"
#include "support/FakePlatform.h"
#include "uninstall/frmUninstall.h"

namespace tpb {
namespace {

namespace fs = std::filesystem;

// A scratch folder, removed with everything in it at the end.
struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tpb-install-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
};

void Write(const fs::path& path, const std::string& text = "x") {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The fake platform with the real folder listing, removal and folder
// identities; the shared folders are the ones a test names.
struct DiskPlatform : test::FakePlatform {
    std::vector<FolderEntry> ListFolder(const std::string& folder) override { return ListFolderEntries(folder); }
    bool RemoveFolderEntry(const std::string& folder, const std::string& name) override {
        return RemoveEntryInFolder(folder, name);
    }
    std::optional<FileIdentity> IdentifyFolder(const std::string& folder) override { return FolderIdentityOf(folder); }
    std::vector<std::string> RemoveChosenFiles(const std::string& folder, const FileChooser& choose) override {
        return RemoveChosenInFolder(folder, choose, betweenJudgingAndRemoving);
    }
    std::vector<FileIdentity> SharedFolders() override { return FoldersAndThoseAbove(sharedFolders); }
    std::vector<FileIdentity> FoldersOwnedBy(const InstalledProduct& product) override {
        return product.kind == ProductKind::Manifest ? FoldersMadeByManifest(product.identifier)
                                                     : std::vector<FileIdentity>{};
    }
    std::function<void()> betweenJudgingAndRemoving;
};

// A manifest in PREFIX/lib/tpbdesigner/ that says the installation made
// that folder.
void WriteManifestMaking(const fs::path& prefix) {
    Write(prefix / "lib" / "tpbdesigner" / ManifestName,
          "prefix " + prefix.string() + "/\nfolder " + (prefix / "lib" / "tpbdesigner").string() + "\n");
}

// Remove in the uninstall of the installation whose manifest lies in the
// program folder.
void RemoveUserFilesOf(DiskPlatform& platform, const fs::path& program, bool willBeBack = false) {
    platform.installedProduct = InstalledProduct{ProductKind::Manifest, (program / ManifestName).string(), ""};
    Folders folders;
    folders.ProgramFolder = program.string() + "/";
    frmUninstall dialog(
        platform, [](const std::string&, const std::string& t) { return t; }, folders, "TPBDesigner");
    platform.WindowFor(dialog.Me, 0, 0);
    dialog.Form_Load();
    if (willBeBack) dialog.chkWillBeBack.UserClick();
    dialog.cmdRemove.UserClick();
}

// A program folder with stock layouts in several letter cases, user
// layouts, key caps, the user-keys list, the messages file, a layout that
// is a link to a file outside and a folder named like a layout. Remove
// deletes exactly the user's files, or nothing when the user will
// reinstall; the file outside stays whole.
TEST(Installation, RemoveDeletesExactlyTheUserFilesOfTheProgramFolder) {
    const std::vector<std::string> all = {
        "K-Enter.gif", "K-Space.bmp", "Messages-TPBD.txt", "MyLayout.cfg", "Outside.cfg", "STOCK1.CFG", "Saved.cfg",
        "Stock2.cfg",  "TPBDesigner", "UKeys.txt",         ManifestName,   "k-tab.BMP",   "stock8.cfg"};
    const std::vector<std::string> kept = {"K-Enter.gif", "STOCK1.CFG", "Saved.cfg", "Stock2.cfg",
                                           "TPBDesigner", ManifestName, "stock8.cfg"};
    for (const bool willBeBack : {false, true}) {
        Scratch s;
        const fs::path program = s.root / "lib" / "tpbdesigner";
        for (const std::string& name : all) {
            if (name != "Outside.cfg" && name != "Saved.cfg" && name != ManifestName) Write(program / name);
        }
        Write(s.root / "elsewhere" / "Mine.cfg", "outside");
        fs::create_symlink(s.root / "elsewhere" / "Mine.cfg", program / "Outside.cfg");
        Write(program / "Saved.cfg" / "inner.cfg");

        WriteManifestMaking(s.root);

        DiskPlatform platform;
        platform.sharedFolders = {};
        RemoveUserFilesOf(platform, program, willBeBack);

        EXPECT_EQ(Names(program), willBeBack ? all : kept) << willBeBack;
        EXPECT_EQ(Names(program / "Saved.cfg"), std::vector<std::string>{"inner.cfg"});
        std::ifstream outside(s.root / "elsewhere" / "Mine.cfg");
        std::string text;
        std::getline(outside, text);
        EXPECT_EQ(text, "outside");
    }
}

// Between judging the program folder and deleting in it, a folder on its
// way (or the program folder itself) is renamed and replaced by a link to
// the user's documents, which hold a folder of the same name. The files
// are deleted from the folder that was judged, and nothing of the
// documents is touched.
TEST(Installation, AFolderSwappedForALinkAfterJudgingLeadsNowhereElse) {
    struct Case {
        const char* swapped;  // below the scratch root
        const char* linkTarget;
    };
    for (const Case c : {Case{"lib", "Documents"}, Case{"lib/tpbdesigner", "Documents/tpbdesigner"}}) {
        Scratch s;
        const fs::path program = s.root / "lib" / "tpbdesigner";
        Write(program / "MyLayout.cfg");
        Write(program / "UKeys.txt");
        Write(s.root / "Documents" / "tpbdesigner" / "MyLayout.cfg", "thesis");
        Write(s.root / "Documents" / "tpbdesigner" / "UKeys.txt", "thesis");
        WriteManifestMaking(s.root);
        DiskPlatform platform;
        platform.betweenJudgingAndRemoving = [&] {
            fs::rename(s.root / c.swapped, s.root / (std::string(c.swapped) + ".real"));
            fs::create_directory_symlink(s.root / c.linkTarget, s.root / c.swapped);
        };
        RemoveUserFilesOf(platform, program);

        const std::vector<std::string> documents = {"MyLayout.cfg", "UKeys.txt"};
        EXPECT_EQ(Names(s.root / "Documents" / "tpbdesigner"), documents) << c.swapped;
        const fs::path moved =
            std::string(c.swapped) == "lib" ? s.root / "lib.real" / "tpbdesigner" : s.root / "lib" / "tpbdesigner.real";
        EXPECT_EQ(Names(moved), std::vector<std::string>{ManifestName}) << c.swapped;
    }
}

// A program folder reached through a link on its way is never entered: its
// identity is not known, and nothing is deleted.
TEST(Installation, AProgramFolderBehindALinkIsNotEmptied) {
    Scratch s;
    const fs::path program = s.root / "real" / "lib" / "tpbdesigner";
    Write(program / "MyLayout.cfg");
    WriteManifestMaking(s.root / "real");
    fs::create_directory_symlink(s.root / "real", s.root / "prefix");
    DiskPlatform platform;
    RemoveUserFilesOf(platform, s.root / "prefix" / "lib" / "tpbdesigner");
    EXPECT_TRUE(fs::exists(program / "MyLayout.cfg"));
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Information);
}

// The folders of user-dirs.dirs come back as the bytes of the file, in any
// encoding; lines that name no absolute folder name nothing.
TEST(Installation, UserDirsNameTheirFoldersByteForByte) {
    const std::string text =
        "# comment\n"
        "XDG_DOWNLOAD_DIR=\"$HOME/T\xe9l\xe9"
        "chargements\"\n"
        "XDG_DESKTOP_DIR=\"$HOME\"\n"
        "XDG_MUSIC_DIR=\"/srv/M\\\"usik\"\n"
        "XDG_VIDEOS_DIR=\"Videos\"\n"
        "XDG_PICTURES_DIR=\"$HOME/unclosed\n"
        "PATH=\"/bin\"\n";
    EXPECT_EQ(UserDirsFolders(text, "/home/u/"), (std::vector<std::string>{"/home/u/T\xe9l\xe9"
                                                                           "chargements",
                                                                           "/home/u", "/srv/M\"usik"}));
}

TEST(Installation, RemovingAnEntryNeverLeavesTheFolder) {
    Scratch s;
    Write(s.root / "a" / "keep.cfg");
    Write(s.root / "b" / "x.cfg");
    const std::string folder = (s.root / "b").string();
    for (const char* name : {"", ".", "..", "../a/keep.cfg", "sub/x.cfg", "/etc/passwd"}) {
        EXPECT_FALSE(RemoveEntryInFolder(folder, name)) << name;
    }
    fs::create_directory(s.root / "b" / "dir.cfg");
    EXPECT_FALSE(RemoveEntryInFolder(folder, "dir.cfg"));
    // A program folder that is itself a link is not entered, however its
    // name ends.
    fs::create_directory_symlink(s.root / "a", s.root / "c");
    for (const char* ending : {"", "/", "//"}) {
        EXPECT_FALSE(RemoveEntryInFolder((s.root / "c").string() + ending, "keep.cfg")) << '"' << ending << '"';
        EXPECT_TRUE(fs::exists(s.root / "a" / "keep.cfg")) << '"' << ending << '"';
    }
    EXPECT_TRUE(RemoveEntryInFolder(folder, "x.cfg"));
    EXPECT_FALSE(fs::exists(s.root / "b" / "x.cfg"));
}

bool Holds(const std::vector<FileIdentity>& list, const fs::path& folder) {
    const std::optional<FileIdentity> identity = FolderIdentityOf(folder.string());
    return identity && std::find(list.begin(), list.end(), *identity) != list.end();
}

// The folders above a folder reached through a link are the ones that
// really hold it, not the ones its name passes through.
TEST(Installation, FoldersAboveAreTheOnesThatHoldTheFolder) {
    Scratch s;
    fs::create_directories(s.root / "real" / "home" / "Documents");
    fs::create_directories(s.root / "links");
    fs::create_directories(s.root / "other");
    fs::create_directory_symlink(s.root / "real" / "home", s.root / "links" / "home");
    const std::vector<FileIdentity> above = FoldersAndThoseAbove({(s.root / "links" / "home" / "Documents/").string()});
    for (const fs::path& folder :
         {s.root / "real" / "home" / "Documents", s.root / "real" / "home", s.root / "real", s.root, fs::path("/")}) {
        EXPECT_TRUE(Holds(above, folder)) << folder;
    }
    EXPECT_FALSE(Holds(above, s.root / "links"));
    EXPECT_FALSE(Holds(above, s.root / "other"));
    EXPECT_TRUE(FoldersAndThoseAbove({(s.root / "missing").string(), ""}).empty());
}

// Folders are the same when their identities are, however they are named:
// the device counts as much as the inode.
TEST(Installation, FolderIdentitiesTellFoldersApart) {
    Scratch s;
    fs::create_directories(s.root / "a");
    fs::create_directories(s.root / "b");
    fs::create_directory_symlink(s.root / "a", s.root / "link");
    const struct {
        const char* name;
        std::string one, other;
        bool same;
    } cases[] = {
        {"one folder, two spellings", (s.root / "a").string(), (s.root / "a" / ".." / "a/").string(), true},
        {"a link and its folder", (s.root / "link").string(), (s.root / "a").string(), true},
        {"two folders on one device", (s.root / "a").string(), (s.root / "b").string(), false},
        // Both have inode 1, on devices of their own.
        {"two devices, one inode", "/proc", "/sys", false},
    };
    for (const auto& c : cases) {
        const std::optional<FileIdentity> one = FolderIdentityOf(c.one), other = FolderIdentityOf(c.other);
        ASSERT_TRUE(one && other) << c.name;
        EXPECT_EQ(*one == *other, c.same) << c.name;
    }
}

// The package database as lists of paths by package, the way dpkg keeps
// them; the same lists make a scratch database that the real dpkg-query
// reads.
struct Packages {
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, std::string> summaries;
};

struct FakePackages : PackageDatabase {
    explicit FakePackages(Packages p) : packages(std::move(p)) {}
    std::vector<std::string> PackagesListing(const std::string& path) override {
        std::vector<std::string> owners;
        for (const auto& [package, paths] : packages.lists) {
            if (std::find(paths.begin(), paths.end(), path) != paths.end()) owners.push_back(package);
        }
        return owners;
    }
    std::vector<ListedPath> PathsNamed(const std::vector<std::string>& names) override {
        std::vector<ListedPath> listed;
        for (const auto& [package, paths] : packages.lists) {
            for (const std::string& path : paths) {
                const std::string last = path.substr(path.rfind('/') + 1);
                if (std::find(names.begin(), names.end(), last) != names.end()) listed.push_back({path, {package}});
            }
        }
        return listed;
    }
    std::vector<std::string> PathsOf(const std::string& package) override {
        auto it = packages.lists.find(package);
        return it == packages.lists.end() ? std::vector<std::string>{} : it->second;
    }
    std::string Summary(const std::string& package) override {
        auto it = packages.summaries.find(package);
        return it == packages.summaries.end() ? std::string() : it->second;
    }
    Packages packages;
};

// A dpkg database in a folder, for dpkg-query --admindir: a file list per
// package and the status of each (of the architecture amd64, so the file
// lists are named without it).
std::string WriteDpkgDatabase(const fs::path& folder, const Packages& packages) {
    std::string status;
    for (const auto& [package, paths] : packages.lists) {
        std::string list;
        for (const std::string& path : paths) list += path + "\n";
        Write(folder / "info" / (package + ".list"), list);
        auto summary = packages.summaries.find(package);
        status += "Package: " + package + "\nStatus: install ok installed\nVersion: 1.0\nArchitecture: amd64\n" +
                  "Maintainer: Someone <someone@example.org>\nDescription: " +
                  (summary != packages.summaries.end() ? summary->second : package) + "\n A package.\n\n";
    }
    Write(folder / "status", status);
    fs::create_directories(folder / "updates");
    return "--admindir=" + folder.string();
}

bool HaveDpkgQuery() { return ProgramOutput("dpkg-query", {"--version"}, 4096).has_value(); }

// The lookups run on the fake database and through the real dpkg-query on
// the same lists.
template <typename Check>
void OnEachDatabase(const Packages& packages, const fs::path& scratch, Check check) {
    {
        SCOPED_TRACE("fake database");
        FakePackages fake(packages);
        check(static_cast<PackageDatabase&>(fake));
    }
    if (!HaveDpkgQuery()) {
        std::cout << "dpkg-query is missing: only the fake database was asked\n";
        return;
    }
    SCOPED_TRACE("dpkg-query");
    DpkgQuery real("dpkg-query", {WriteDpkgDatabase(scratch / "dpkg", packages)});
    check(static_cast<PackageDatabase&>(real));
}

// The package that lists the program file: its name and its description's
// first line. A name that is only part of a listed one, or that holds
// wildcards, names no file.
TEST(Installation, DebianPackageOwningTheProgramFile) {
    Scratch s;
    const Packages packages{
        {{"coreutils", {"/.", "/usr", "/usr/bin/ls"}},
         {"tpbdesigner", {"/.", "/usr/lib/tpbdesigner", "/usr/lib/tpbdesigner/TPBDesigner", "/usr/bin/tpbdesigner"}},
         {"tpbdesigner-extra", {"/usr/lib/tpbdesigner/TPBDesigner.html"}}},
        {{"tpbdesigner", "designer of keyboard layouts"}}};
    OnEachDatabase(packages, s.root, [](PackageDatabase& db) {
        const auto product = FindDebianPackage(db, "/usr/lib/tpbdesigner/TPBDesigner");
        ASSERT_TRUE(product.has_value());
        EXPECT_EQ(product->kind, ProductKind::DebianPackage);
        EXPECT_EQ(product->identifier, "tpbdesigner");
        EXPECT_EQ(product->displayName, "designer of keyboard layouts");
        for (const char* path : {"/opt/tpbdesigner/TPBDesigner", "/usr/lib/tpbdesigner/TPBDesign",
                                 "/usr/lib/tpbdesigner/TPBDesigne?", "/usr/lib/tpbdesigner/*", "usr/bin/ls"}) {
            EXPECT_FALSE(FindDebianPackage(db, path).has_value()) << path;
        }
    });
}

// A program's arguments reach it as they are, with no shell to read them,
// and it runs in the C locale; its answer may be cut short.
TEST(Installation, ProgramOutputPassesArgumentsAsTheyAre) {
    EXPECT_EQ(ProgramOutput("printf", {"%s|", "a b", "$(echo x)", "*", "'"}, 4096), "a b|$(echo x)|*|'|");
    ::setenv("LANGUAGE", "de", 1);
    const std::optional<std::string> environment = ProgramOutput("env", {}, 1 << 20);
    ::unsetenv("LANGUAGE");
    ASSERT_TRUE(environment.has_value());
    EXPECT_NE(("\n" + *environment).find("\nLC_ALL=C\n"), std::string::npos) << *environment;
    EXPECT_EQ(("\n" + *environment).find("\nLANGUAGE="), std::string::npos) << *environment;
    EXPECT_EQ(ProgramOutput("printf", {"abcdef"}, 3), "abc");
    EXPECT_FALSE(ProgramOutput("/nonexistent/program", {}, 4096).has_value());
}

// Without dpkg-query no package lists anything.
TEST(Installation, NoPackageWithoutDpkgQuery) {
    Scratch s;
    DpkgQuery missing((s.root / "dpkg-query").string());
    EXPECT_FALSE(FindDebianPackage(missing, "/usr/bin/ls").has_value());
    EXPECT_FALSE(FindDebianPackage(missing, "/bin/ls").has_value());
    EXPECT_TRUE(FoldersOwnedByPackage(missing, "coreutils").empty());
}

// What dpkg-query --search prints: packages of an architecture, several
// packages for one path, and lines about diversions, which name no owner.
TEST(Installation, SearchOutputOfDpkgQuery) {
    const std::vector<ListedPath> listed = ParseSearchOutput(
        "diversion by dash from: /bin/sh\ndiversion by dash to: /bin/sh.distrib\n"
        "local diversion from: /etc/x\nlibc6:amd64: /lib/x86_64-linux-gnu/libc.so.6\n"
        "tpbdesigner, coreutils, libc6:i386: /usr\nnot a line\n");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, "/lib/x86_64-linux-gnu/libc.so.6");
    EXPECT_EQ(listed[0].packages, std::vector<std::string>{"libc6"});
    EXPECT_EQ(listed[1].path, "/usr");
    EXPECT_EQ(listed[1].packages, (std::vector<std::string>{"tpbdesigner", "coreutils", "libc6"}));
}

// A package owns the folders it alone lists: not those another package
// lists too, under the same name or through a link, and not a link it
// holds itself.
TEST(Installation, DebianPackageOwnsTheFoldersNoOtherPackageLists) {
    Scratch s;
    const fs::path root = s.root / "root";
    const std::string r = root.string();
    fs::create_directories(root / "usr" / "lib" / "tpbdesigner");
    fs::create_directories(root / "usr" / "lib" / "common");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directory_symlink("usr/lib", root / "lib");
    fs::create_directory_symlink(root / "usr" / "bin", root / "usr" / "lib" / "tpbdesigner-bin");
    const Packages packages{
        {{"tpbdesigner",
          {r + "/usr", r + "/usr/lib", r + "/usr/lib/tpbdesigner", r + "/usr/lib/tpbdesigner/TPBDesigner",
           r + "/usr/lib/common", r + "/usr/lib/tpbdesigner-bin"}},
         {"other", {r + "/usr", r + "/usr/lib", r + "/lib/common"}}},
        {}};
    OnEachDatabase(packages, s.root, [&](PackageDatabase& db) {
        const std::vector<FileIdentity> owned = FoldersOwnedByPackage(db, "tpbdesigner");
        EXPECT_EQ(owned.size(), 1u);
        EXPECT_TRUE(Holds(owned, root / "usr" / "lib" / "tpbdesigner"));
        EXPECT_TRUE(FoldersOwnedByPackage(db, "absent").empty());
    });
}

// An installation in a scratch prefix, as "cmake --install" lays it out,
// with a manifest that also names things that are not the installation's:
// relative, as installations write it now, or absolute, as earlier ones did.
struct Installed {
    explicit Installed(bool relative = true) {
        prefix = s.root / "prefix";
        program = prefix / "lib" / "tpbdesigner";
        Write(program / "TPBDesigner");
        Write(program / "UnInstallTPBDesigner");
        Write(prefix / "share" / "applications" / "tpbdesigner.desktop");
        fs::create_directories(prefix / "bin");
        fs::create_symlink("../lib/tpbdesigner/TPBDesigner", prefix / "bin" / "tpbdesigner");
        Write(s.root / "outside" / "victim.txt", "keep");
        // A folder inside the prefix that leads outside.
        fs::create_directory_symlink(s.root / "outside", prefix / "share" / "escape");
        fs::create_directories(prefix / "share" / "icons");
        const std::string p = relative ? "" : prefix.string() + "/";
        manifest = "# made by cmake --install\nprefix " + (relative ? "../../" : p) +
                   "\n"
                   "file " +
                   p +
                   "lib/tpbdesigner/TPBDesigner\n"
                   "file " +
                   p +
                   "lib/tpbdesigner/UnInstallTPBDesigner\n"
                   "file " +
                   p +
                   "bin/tpbdesigner\n"
                   "file " +
                   p +
                   "share/applications/tpbdesigner.desktop\n"
                   "file " +
                   p +
                   "share/escape/victim.txt\n"
                   "file " +
                   p +
                   "../outside/victim.txt\n"
                   "file " +
                   (s.root / "outside" / "victim.txt").string() +
                   "\n"
                   "file " +
                   p +
                   "share/icons\n"
                   "folder " +
                   p +
                   "lib/tpbdesigner\n"
                   "folder " +
                   p +
                   "lib\n"
                   "folder " +
                   p +
                   "bin\n"
                   "folder " +
                   p + "share/applications\n";
        Write(program / ManifestName, manifest);
    }
    std::string ManifestPath() const { return (program / ManifestName).string(); }
    Scratch s;
    fs::path prefix, program;
    std::string manifest;
};

TEST(Installation, ManifestRemovesItsFilesAndFoldersAndNothingOutside) {
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative" : "absolute");
        Installed i(relative);
        const ManifestRemoval removal = RemoveManifestInstall(i.ManifestPath());
        EXPECT_FALSE(fs::exists(i.prefix / "lib"));
        EXPECT_FALSE(fs::exists(i.prefix / "bin"));
        EXPECT_FALSE(fs::exists(i.prefix / "share" / "applications"));
        // What the manifest named outside the prefix or behind a link stays,
        // and so does a folder it calls a file: each is named as left.
        EXPECT_TRUE(fs::exists(i.s.root / "outside" / "victim.txt"));
        EXPECT_TRUE(fs::is_directory(i.prefix / "share" / "icons"));
        ASSERT_EQ(removal.left.size(), 4u);
        EXPECT_NE(removal.left[0].find("share/escape/victim.txt: "), std::string::npos) << removal.left[0];
        EXPECT_NE(removal.left[3].find("share/icons: not a file"), std::string::npos) << removal.left[3];
        EXPECT_TRUE(removal.kept.empty());
    }
}

// A folder the installation made that holds the user's files stays, and is
// named as kept, which is no failure.
TEST(Installation, ManifestKeepsFoldersThatHoldTheUsersFiles) {
    Installed i;
    Write(i.program / ManifestName,
          "prefix ../../\nfile lib/tpbdesigner/TPBDesigner\nfolder lib/tpbdesigner\n"
          "folder lib\nfolder bin\n");
    Write(i.program / "MyLayout.cfg");
    ManifestRemoval removal = RemoveManifestInstall(i.ManifestPath());
    EXPECT_TRUE(removal.left.empty());
    std::sort(removal.kept.begin(), removal.kept.end());
    EXPECT_EQ(removal.kept,
              (std::vector<std::string>{(i.prefix / "bin").string(), (i.prefix / "lib").string(), i.program.string()}));
    EXPECT_EQ(Names(i.program), (std::vector<std::string>{"MyLayout.cfg", "UnInstallTPBDesigner"}));
}

// Whatever a manifest says, the uninstall stays below the prefix its place
// gives: a path with "..", "." or "//", a path through a link, and an
// absolute path elsewhere are left alone and named; a manifest naming
// another prefix removes nothing.
TEST(Installation, ManifestPathsLeadOnlyBelowThePrefix) {
    struct Case {
        std::string prefix;  // "{P}" stands for the absolute prefix
        std::string line;    // "{P}" and "{O}" (the folder outside) stand for absolute paths
        std::string target;  // what the line names, below the scratch root
        bool removed;
    };
    const Case cases[] = {
        {"../../", "file bin/tpbdesigner", "prefix/bin/tpbdesigner", true},
        {"../..", "file bin/tpbdesigner", "prefix/bin/tpbdesigner", true},
        {"../../", "file {P}/bin/tpbdesigner", "prefix/bin/tpbdesigner", true},
        {"{P}/", "file {P}/bin/tpbdesigner", "prefix/bin/tpbdesigner", true},
        {"{P}/", "file bin/tpbdesigner", "prefix/bin/tpbdesigner", true},
        {"../../", "file ../outside/victim.txt", "outside/victim.txt", false},
        {"../../", "file lib/../../outside/victim.txt", "outside/victim.txt", false},
        {"../../", "file ./bin/tpbdesigner", "prefix/bin/tpbdesigner", false},
        {"../../", "file bin//tpbdesigner", "prefix/bin/tpbdesigner", false},
        {"../../", "file share/escape/victim.txt", "outside/victim.txt", false},
        {"../../", "file {O}/victim.txt", "outside/victim.txt", false},
        {"{P}/", "file {P}/../outside/victim.txt", "outside/victim.txt", false},
        {"../../", "folder ../outside/empty", "outside/empty", false},
        {"../../", "folder share/escape/empty", "outside/empty", false},
        {"../", "file bin/tpbdesigner", "prefix/bin/tpbdesigner", false},
        {"../../../", "file prefix/bin/tpbdesigner", "prefix/bin/tpbdesigner", false},
        {"/", "file {P}/bin/tpbdesigner", "prefix/bin/tpbdesigner", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix + " / " + c.line);
        Installed i;
        fs::create_directories(i.s.root / "outside" / "empty");
        auto spelled = [&](std::string text) {
            for (const auto& [mark, path] : {std::pair{"{P}", i.prefix}, std::pair{"{O}", i.s.root / "outside"}}) {
                if (text.find(mark) != std::string::npos) text.replace(text.find(mark), 3, path.string());
            }
            return text;
        };
        Write(i.program / ManifestName, "prefix " + spelled(c.prefix) + "\n" + spelled(c.line) + "\n");
        const ManifestRemoval removal = RemoveManifestInstall(i.ManifestPath());
        EXPECT_EQ(!fs::exists(fs::symlink_status(i.s.root / c.target)), c.removed);
        EXPECT_EQ(removal.left.empty(), c.removed);
        EXPECT_TRUE(fs::exists(i.s.root / "outside" / "victim.txt"));
    }
}

// A manifest with relative paths goes with its installation when that
// moves; one with absolute paths no longer describes it, removes nothing
// and says why.
TEST(Installation, MovedInstallationUninstallsWithARelativeManifest) {
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative" : "absolute");
        Installed i(relative);
        const std::string p = relative ? "" : i.prefix.string() + "/";
        Write(i.program / ManifestName,
              "prefix " + (relative ? "../../" : p) + "\nfile " + p + "lib/tpbdesigner/TPBDesigner\nfile " + p +
                  "lib/tpbdesigner/UnInstallTPBDesigner\nfile " + p + "bin/tpbdesigner\nfile " + p +
                  "share/applications/tpbdesigner.desktop\nfolder " + p + "lib/tpbdesigner\nfolder " + p +
                  "lib\nfolder " + p + "bin\nfolder " + p + "share/applications\n");
        const fs::path moved = i.s.root / "moved";
        fs::rename(i.prefix, moved);
        const ManifestRemoval removal = RemoveManifestInstall((moved / "lib" / "tpbdesigner" / ManifestName).string());
        EXPECT_EQ(removal.left.empty(), relative);
        EXPECT_EQ(Names(moved),
                  relative ? std::vector<std::string>{"share"} : (std::vector<std::string>{"bin", "lib", "share"}));
        if (!relative) {
            ASSERT_EQ(removal.left.size(), 1u);
            EXPECT_NE(removal.left[0].find("not a manifest of an installation in " + moved.string() + "/"),
                      std::string::npos)
                << removal.left[0];
        }
    }
}

// A manifest that lies elsewhere than in PREFIX/lib/tpbdesigner removes
// nothing, as does one that is not a manifest.
TEST(Installation, MisplacedManifestRemovesNothing) {
    for (const bool relative : {true, false}) {
        Installed i(relative);
        Write(i.s.root / "copy" / ManifestName, i.manifest);
        EXPECT_FALSE(RemoveManifestInstall((i.s.root / "copy" / ManifestName).string()).left.empty());
        EXPECT_TRUE(fs::exists(i.program / "TPBDesigner"));
        EXPECT_TRUE(FoldersMadeByManifest((i.s.root / "copy" / ManifestName).string()).empty());
    }
    EXPECT_FALSE(ParseManifest("file /x\n").has_value());
    EXPECT_FALSE(ParseManifest("prefix /p/\nremove /x\n").has_value());
}

// Only a manifest that describes the installation it lies in says which
// folders were made, and only folders below its prefix count.
TEST(Installation, ManifestNamesTheFoldersItsInstallationMade) {
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative" : "absolute");
        Installed i(relative);
        Write(i.program / ManifestName,
              i.manifest + "folder " + (i.s.root / "outside").string() + "\nfolder ../outside\nfolder share/escape\n");
        const std::vector<FileIdentity> made = FoldersMadeByManifest(i.ManifestPath());
        EXPECT_EQ(made.size(), 4u);
        EXPECT_TRUE(Holds(made, i.program));
        EXPECT_TRUE(Holds(made, i.prefix / "share" / "applications"));
        EXPECT_FALSE(Holds(made, i.s.root / "outside"));
    }
}

TEST(Installation, ManifestBesideTheProgramFile) {
    Installed i;
    const auto product = FindManifest((i.program / "TPBDesigner").string());
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->kind, ProductKind::Manifest);
    EXPECT_EQ(product->identifier, i.ManifestPath());
    EXPECT_FALSE(FindManifest((i.prefix / "bin" / "TPBDesigner").string()).has_value());
}

}  // namespace
}  // namespace tpb
