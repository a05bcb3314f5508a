// Removing files on a real file system: the uninstall's deletions in a
// program folder, the Debian package lookup, and the install manifest.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/FolderIdentity.h"
#include "platform/Installation.h"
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
    std::vector<FileIdentity> SharedFolders() override { return FoldersAndThoseAbove(sharedFolders); }
    std::vector<FileIdentity> FoldersOwnedBy(const InstalledProduct& product) override {
        return product.kind == ProductKind::Manifest ? FoldersMadeByManifest(product.identifier)
                                                     : std::vector<FileIdentity>{};
    }
};

// A manifest in PREFIX/lib/tpbdesigner/ that says the installation made
// that folder.
void WriteManifestMaking(const fs::path& prefix) {
    Write(prefix / "lib" / "tpbdesigner" / ManifestName,
          "prefix " + prefix.string() + "/\nfolder " + (prefix / "lib" / "tpbdesigner").string() + "\n");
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
        platform.installedProduct = InstalledProduct{ProductKind::Manifest, (program / ManifestName).string(), ""};
        Folders folders;
        folders.ProgramFolder = program.string() + "/";
        frmUninstall dialog(platform, [](const std::string&, const std::string& t) { return t; }, folders, "TPBDesigner");
        platform.WindowFor(dialog.Me, 0, 0);
        dialog.Form_Load();
        if (willBeBack) dialog.chkWillBeBack.UserClick();
        dialog.cmdRemove.UserClick();

        EXPECT_EQ(Names(program), willBeBack ? all : kept) << willBeBack;
        EXPECT_EQ(Names(program / "Saved.cfg"), std::vector<std::string>{"inner.cfg"});
        std::ifstream outside(s.root / "elsewhere" / "Mine.cfg");
        std::string text;
        std::getline(outside, text);
        EXPECT_EQ(text, "outside");
    }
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

// The package that owns the program file, from a database laid out as
// dpkg's: the package's name and its description's first line.
TEST(Installation, DebianPackageOwningTheProgramFile) {
    Scratch s;
    const fs::path db = s.root / "dpkg";
    Write(db / "info" / "coreutils.list", "/.\n/usr\n/usr/bin/ls\n");
    Write(db / "info" / "tpbdesigner:amd64.list", "/.\n/usr/lib/tpbdesigner\n/usr/lib/tpbdesigner/TPBDesigner\n/usr/bin/tpbdesigner\n");
    Write(db / "info" / "tpbdesigner-extra.list", "/usr/lib/tpbdesigner/TPBDesigner.html\n");
    Write(db / "status",
          "Package: coreutils\nStatus: install ok installed\nDescription: GNU core utilities\n\n"
          "Package: tpbdesigner\nStatus: install ok installed\nArchitecture: amd64\n"
          "Description: TPBDesigner\n Designs keyboard layouts.\n");
    const auto product = FindDebianPackage(db.string(), "/usr/lib/tpbdesigner/TPBDesigner");
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->kind, ProductKind::DebianPackage);
    EXPECT_EQ(product->identifier, "tpbdesigner");
    EXPECT_EQ(product->displayName, "TPBDesigner");
    // A file of no package, and a name that is only part of a listed one.
    EXPECT_FALSE(FindDebianPackage(db.string(), "/opt/tpbdesigner/TPBDesigner").has_value());
    EXPECT_FALSE(FindDebianPackage(db.string(), "/usr/lib/tpbdesigner/TPBDesign").has_value());
    EXPECT_FALSE(FindDebianPackage((s.root / "none").string(), "/usr/bin/ls").has_value());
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
    const fs::path db = s.root / "dpkg";
    Write(db / "info" / "tpbdesigner.list", r + "/usr\n" + r + "/usr/lib\n" + r + "/usr/lib/tpbdesigner\n" + r +
                                                "/usr/lib/tpbdesigner/TPBDesigner\n" + r + "/usr/lib/common\n" + r +
                                                "/usr/lib/tpbdesigner-bin\n");
    Write(db / "info" / "other:i386.list", r + "/usr\n" + r + "/usr/lib\n" + r + "/lib/common\n");
    const std::vector<FileIdentity> owned = FoldersOwnedByPackage(db.string(), "tpbdesigner");
    EXPECT_EQ(owned.size(), 1u);
    EXPECT_TRUE(Holds(owned, root / "usr" / "lib" / "tpbdesigner"));
    EXPECT_TRUE(FoldersOwnedByPackage(db.string(), "absent").empty());
}

// An installation in a scratch prefix, as "cmake --install" lays it out,
// with a manifest that also names things that are not the installation's.
struct Installed {
    Installed() {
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
        const std::string p = prefix.string();
        manifest = "# made by cmake --install\nprefix " + p + "/\n"
                   "file " + p + "/lib/tpbdesigner/TPBDesigner\n"
                   "file " + p + "/lib/tpbdesigner/UnInstallTPBDesigner\n"
                   "file " + p + "/bin/tpbdesigner\n"
                   "file " + p + "/share/applications/tpbdesigner.desktop\n"
                   "file " + p + "/share/escape/victim.txt\n"
                   "file " + p + "/../outside/victim.txt\n"
                   "file " + (s.root / "outside" / "victim.txt").string() + "\n"
                   "file " + p + "/share/icons\n"
                   "folder " + p + "/lib/tpbdesigner\n"
                   "folder " + p + "/lib\n"
                   "folder " + p + "/bin\n"
                   "folder " + p + "/share/applications\n";
        Write(program / ManifestName, manifest);
    }
    std::string ManifestPath() const { return (program / ManifestName).string(); }
    Scratch s;
    fs::path prefix, program;
    std::string manifest;
};

TEST(Installation, ManifestRemovesItsFilesAndFoldersAndNothingOutside) {
    Installed i;
    std::vector<std::string> problems;
    EXPECT_TRUE(RemoveManifestInstall(i.ManifestPath(), &problems));
    EXPECT_FALSE(fs::exists(i.prefix / "lib"));
    EXPECT_FALSE(fs::exists(i.prefix / "bin"));
    EXPECT_FALSE(fs::exists(i.prefix / "share" / "applications"));
    // What the manifest named outside the prefix or behind a link stays,
    // and so does a folder it calls a file.
    EXPECT_TRUE(fs::exists(i.s.root / "outside" / "victim.txt"));
    EXPECT_TRUE(fs::is_directory(i.prefix / "share" / "icons"));
    EXPECT_EQ(problems.size(), 4u);
}

TEST(Installation, ManifestKeepsFoldersThatHoldTheUsersFiles) {
    Installed i;
    Write(i.program / "MyLayout.cfg");
    EXPECT_TRUE(RemoveManifestInstall(i.ManifestPath()));
    EXPECT_EQ(Names(i.program), std::vector<std::string>{"MyLayout.cfg"});
    EXPECT_FALSE(fs::exists(i.prefix / "bin"));
}

// A manifest whose prefix is not the one its place gives, or that lies
// elsewhere than in PREFIX/lib/tpbdesigner, removes nothing.
TEST(Installation, MisplacedManifestRemovesNothing) {
    {
        Installed i;
        std::string edited = i.manifest;
        edited.replace(edited.find("prefix " + i.prefix.string() + "/"), 7 + i.prefix.string().size() + 1, "prefix /");
        Write(i.program / ManifestName, edited);
        EXPECT_FALSE(RemoveManifestInstall(i.ManifestPath()));
        EXPECT_TRUE(fs::exists(i.program / "TPBDesigner"));
        EXPECT_TRUE(fs::exists(i.program / ManifestName));
    }
    {
        Installed i;
        Write(i.s.root / "copy" / ManifestName, i.manifest);
        EXPECT_FALSE(RemoveManifestInstall((i.s.root / "copy" / ManifestName).string()));
        EXPECT_TRUE(fs::exists(i.program / "TPBDesigner"));
    }
    EXPECT_FALSE(ParseManifest("file /x\n").has_value());
    EXPECT_FALSE(ParseManifest("prefix /p/\nremove /x\n").has_value());
}

// Only a manifest that describes the installation it lies in says which
// folders were made, and only folders below its prefix count.
TEST(Installation, ManifestNamesTheFoldersItsInstallationMade) {
    Installed i;
    Write(i.program / ManifestName, i.manifest + "folder " + (i.s.root / "outside").string() + "\n");
    const std::vector<FileIdentity> made = FoldersMadeByManifest(i.ManifestPath());
    EXPECT_EQ(made.size(), 4u);
    EXPECT_TRUE(Holds(made, i.program));
    EXPECT_TRUE(Holds(made, i.prefix / "share" / "applications"));
    EXPECT_FALSE(Holds(made, i.s.root / "outside"));
    Write(i.s.root / "copy" / ManifestName, i.manifest);
    EXPECT_TRUE(FoldersMadeByManifest((i.s.root / "copy" / ManifestName).string()).empty());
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
