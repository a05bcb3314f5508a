// The uninstall on real folders through the Qt platform: which files of the
// user survive, by where the program lies. The home folder and the user's
// folders come from the environment and the desktop's user-dirs.dirs, as
// they do for the user.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "platform/Installation.h"
#include "skin/QtPlatform.h"
#include "support/TempFolder.h"
#include "uninstall/frmUninstall.h"

namespace tpb {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable and puts the old value back.
class ScopedEnvironment {
public:
    // Reads the variable's current value before applying the new one, so the destructor can
    // restore it. A variable that was unset is kept as no value and is unset again at the end
    // rather than left empty. name_ keeps the pointer, so the name must outlive the object; every
    // caller here passes a string literal.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    // Copying is deleted because a copy would restore the variable a second time, possibly after a
    // later object had set it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // A value sets the variable, replacing any existing value (the third argument is 1); no value
    // removes the variable.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

// The real platform, with message boxes written down instead of shown and
// no program ever started.
struct RecordingPlatform : qt::QtPlatform {
    // Every message text is recorded and answered with OK, so the uninstall runs through without
    // anyone there. The title, buttons and icon are ignored.
    MsgResult MessageBox(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
        messages.push_back(text);
        return MsgResult::OK;
    }
    // Reports that nothing could be started, so the uninstall never launches a program from the
    // scratch folders.
    bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&) override {
        return false;
    }
    std::vector<std::string> messages;
};

// Creates any missing parent folders first, so a file can be placed at any depth. Its content is
// "x" unless text is given.
void Write(const fs::path& path, const std::string& text = "x") {
    fs::create_directories(path.parent_path());
    test::Put(path.string(), text);
}

// A scratch folder with a home in it; everything goes at the end.
struct Scratch {
    // mkdtemp fills in the XXXXXX of the pattern in place and creates a folder with that unique
    // name. The home and config folders are made so that each case can point HOME and
    // XDG_CONFIG_HOME into this tree.
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tpb-uninstall-XXXXXX").string();
        root = fs::path(::mkdtemp(pattern.data())).lexically_normal();
        home = root / "home";
        fs::create_directories(home);
        fs::create_directories(root / "config");
    }
    // The error_code overload keeps the destructor from throwing if part of the tree cannot be
    // removed.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
    fs::path home;
};

// A manifest in PREFIX/lib/tpbdesigner/ for the two programs, saying that
// the installation made the folder or not.
void WriteManifest(const fs::path& prefix, bool madeTheFolder) {
    // For prefix P the text reads "prefix P/", then one "file" line for each program in
    // P/lib/tpbdesigner. A "folder" line naming that folder is added only when madeTheFolder is
    // set. The manifest is written inside the program folder itself.
    const fs::path program = prefix / "lib" / "tpbdesigner";
    std::string text = "prefix " + prefix.string() + "/\nfile " + (program / "TPBDesigner").string() + "\nfile " +
                       (program / "UnInstallTPBDesigner").string() + "\n";
    if (madeTheFolder) text += "folder " + program.string() + "\n";
    Write(program / ManifestName, text);
}

TEST(UninstallFoldersGui, UserFilesSurviveEverywhereButInAFolderTheInstallationMade) {
    // The first list holds the files that go only from a folder the installation made. The second
    // holds files that are left in every case. withPrograms adds the two program files to both
    // lists.
    const std::vector<std::string> users = {".tool.cfg", "K-x.bmp", "Messages-TPBD.txt", "MyLayout.cfg", "UKeys.txt"};
    const std::vector<std::string> others = {"K-Enter.gif", "STOCK1.CFG", "notes.txt"};
    std::vector<std::string> everything = users;
    everything.insert(everything.end(), others.begin(), others.end());
    std::sort(everything.begin(), everything.end());
    std::vector<std::string> withPrograms = everything;
    withPrograms.insert(withPrograms.end(), {"TPBDesigner", "UnInstallTPBDesigner"});
    std::sort(withPrograms.begin(), withPrograms.end());

    // arrange returns (program folder, home). left is the set of names expected to remain in the
    // program folder.
    struct Case {
        const char* name;
        // Lays out the scratch folder; gives the program folder and the home.
        std::function<std::pair<fs::path, fs::path>(Scratch&)> arrange;
        std::vector<std::string> left;
        const char* why;  // a phrase of the message that says why nothing went
    };
    // Program folders inside the home folder, and the build folder, keep every file, the programs
    // included. A folder the installation made keeps only the second list. A folder that was there
    // before loses just the two programs.
    const Case cases[] = {
        {"home reached through a link",
         [](Scratch& s) {
             // The program lies in the real home folder while HOME names a link to it. The folder
             // must still count as inside home although the two paths differ.
             fs::create_directory_symlink(s.home, s.root / "homelink");
             return std::pair{s.home, s.root / "homelink"};
         },
         withPrograms, "other programs and your own files share"},
        {"Documents",
         [](Scratch& s) {
             return std::pair{s.home / "Documents", s.home};
         },
         withPrograms, "other programs and your own files share"},
        {"a translated Downloads folder",
         [](Scratch& s) {
             // The file sits where XDG_CONFIG_HOME will point. Its $HOME is resolved against the
             // HOME set for the case.
             Write(s.root / "config" / "user-dirs.dirs",
                   "XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9"
                   "chargements\"\n");
             return std::pair{s.home /
                                  "T\xc3\xa9l\xc3\xa9"
                                  "chargements",
                              s.home};
         },
         withPrograms, "other programs and your own files share"},
        // Bytes that are not UTF-8 ("Téléchargements" in Latin-1) name the
        // folder all the same.
        {"a translated Downloads folder named in Latin-1",
         [](Scratch& s) {
             // The comment line ahead of the entry has to be passed over to reach the folder name.
             Write(s.root / "config" / "user-dirs.dirs",
                   "# written by hand\nXDG_DOWNLOAD_DIR=\"$HOME/T\xe9l\xe9"
                   "chargements\"\n");
             return std::pair{s.home /
                                  "T\xe9l\xe9"
                                  "chargements",
                              s.home};
         },
         withPrograms, "other programs and your own files share"},
        {"a program folder the installation made",
         [](Scratch& s) {
             WriteManifest(s.root / "prefix", true);
             return std::pair{s.root / "prefix" / "lib" / "tpbdesigner", s.home};
         },
         others, nullptr},
        {"a program folder that was there before the installation",
         [](Scratch& s) {
             WriteManifest(s.root / "prefix", false);
             return std::pair{s.root / "prefix" / "lib" / "tpbdesigner", s.home};
         },
         everything, "its installation did not make"},
        {"a build folder",
         [](Scratch& s) {
             return std::pair{s.root / "work" / "build", s.home};
         },
         withPrograms, "its installation did not make"},
    };
    // Each case gets a fresh scratch tree and fresh environment settings, all undone at the end of
    // the iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch s;
        const auto [program, home] = c.arrange(s);
        for (const std::string& name : withPrograms) Write(program / name);
        // XDG_DOWNLOAD_DIR and XDG_DOCUMENTS_DIR are cleared so that values from the environment
        // the tests run in cannot change where the user's folders are.
        ScopedEnvironment homeVariable("HOME", home.string());
        ScopedEnvironment config("XDG_CONFIG_HOME", (s.root / "config").string());
        ScopedEnvironment download("XDG_DOWNLOAD_DIR", std::nullopt);
        ScopedEnvironment documents("XDG_DOCUMENTS_DIR", std::nullopt);

        RecordingPlatform platform;
        Folders folders;
        // Folder paths are given with a trailing slash.
        folders.ProgramFolder = program.string() + "/";
        // The function passed returns its second argument as it is, so the phrases searched for
        // below appear unchanged in the messages.
        frmUninstall dialog(
            platform, [](const std::string&, const std::string& text) { return text; }, folders, "TPBDesigner");
        dialog.Form_Load();
        dialog.cmdRemove.UserClick();

        // Compared as sets, so the order of the listing does not matter.
        EXPECT_EQ(test::Names(program.string()), std::set<std::string>(c.left.begin(), c.left.end()));
        if (c.why == nullptr) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        ASSERT_FALSE(platform.messages.empty());
        // The first message must give the case's reason. For folders shared with other files, no
        // message at all may suggest deleting the folder.
        EXPECT_NE(platform.messages[0].find(c.why), std::string::npos) << platform.messages[0];
        for (const std::string& text : platform.messages) {
            if (std::string(c.why).find("share") != std::string::npos) {
                EXPECT_EQ(text.find("delete its folder"), std::string::npos) << text;
            }
        }
    }
}

// With no uninstaller, the user is told which files to delete from a
// shared folder, never to delete the folder itself.
TEST(UninstallFoldersGui, ByHandRemovalNeverSuggestsDeletingASharedFolder) {
    Scratch s;
    Write(s.home / "TPBDesigner");
    Write(s.home / "UnInstallTPBDesigner");
    Write(s.home / "notes.txt");
    ScopedEnvironment homeVariable("HOME", s.home.string());
    // Both the home folder and a system folder count as shared. Only the home folder holds the
    // program files, so only there is the list of files to delete checked.
    for (const std::string& folder : {s.home.string() + "/", std::string("/usr/bin/")}) {
        SCOPED_TRACE(folder);
        RecordingPlatform platform;
        Folders folders;
        folders.ProgramFolder = folder;
        frmUninstall dialog(
            platform, [](const std::string&, const std::string& text) { return text; }, folders, "TPBDesigner");
        dialog.Form_Load();
        // The will-be-back box is clicked before Remove; exactly one message is then expected.
        dialog.chkWillBeBack.UserClick();
        dialog.cmdRemove.UserClick();
        ASSERT_EQ(platform.messages.size(), 1u);
        const std::string& text = platform.messages[0];
        EXPECT_EQ(text.find("delete its folder"), std::string::npos) << text;
        EXPECT_NE(text.find("delete only its own files from that folder"), std::string::npos) << text;
        if (folder != "/usr/bin/") {
            EXPECT_NE(text.find(": TPBDesigner, UnInstallTPBDesigner"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace tpb
