#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "keycaps/BuiltinPictureSizes.h"
#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;

constexpr const char* KeyboardDir = "/opt/tapboard/";

// Runs start-up with the given key-cap files (path -> size) and Tapboard folder.
struct KeyCapsHarness : ProgramHarness {
    explicit KeyCapsHarness(std::map<std::string, std::pair<int, int>> files, std::string keyboardFolder = KeyboardDir,
                            std::string keyCapSet = "Set1/", bool listsFolders = false) {
        platform.pictureFiles = std::move(files);
        platform.listsFolders = listsFolders;
        if (!keyboardFolder.empty()) platform.settings[{"Tapboard", "Settings", "TPBPath"}] = keyboardFolder;
        EXPECT_EQ(Start(), StartResult::Run);
        // The configuration's key-cap set comes with configurations; set it
        // and load again as choosing a configuration does.
        program->doc.ConfigKeyCapSet = keyCapSet;
        platform.opened.clear();
        program->main.LoadUserFaces(false);
        program->main.SetFaces();
    }
    std::vector<std::string> OpenedFor(const std::string& name) const {
        std::vector<std::string> paths;
        for (const std::string& p : platform.opened) {
            const std::size_t slash = p.find_last_of('/');
            const std::string file = p.substr(slash + 1);
            if (file == name + ".gif" || file == name + ".bmp") paths.push_back(p);
        }
        return paths;
    }
    const FaceTable& Faces() const { return program->faces; }
};

TEST(UserKeyCaps, LookupOrderGifBeforeBmpSetUnderKeyboardFolderOnly) {
    KeyCapsHarness h({});
    EXPECT_EQ(h.OpenedFor("K-A"), (std::vector<std::string>{
                                       "/opt/tapboard/Set1/K-A.gif", "/opt/tapboard/Set1/K-A.bmp",
                                       "/opt/tpbdesigner/K-A.gif", "/opt/tpbdesigner/K-A.bmp"}));
    EXPECT_EQ(h.OpenedFor("K-A-s").size(), 4u);
    EXPECT_EQ(h.OpenedFor("K-64-On"), (std::vector<std::string>{
                                           "/opt/tapboard/Set1/K-64-On.gif", "/opt/tapboard/Set1/K-64-On.bmp",
                                           "/opt/tpbdesigner/K-64-On.gif", "/opt/tpbdesigner/K-64-On.bmp"}));
    EXPECT_EQ(h.OpenedFor("K-82-On-s").size(), 4u);
    EXPECT_TRUE(h.OpenedFor("K-30").size() == 4u);  // Buffer, key 78
    // 117 slots x 2 names x 4 paths: the Buffer display box is never looked up.
    EXPECT_EQ(h.platform.opened.size(), 117u * 2 * 4);
}

TEST(UserKeyCaps, EqualFoldersTryOnlyTheTwoNamesWithTheSet) {
    KeyCapsHarness h({}, "", "Set1/");  // no Tapboard: the program folder is the lookup folder
    EXPECT_EQ(h.OpenedFor("K-B"),
              (std::vector<std::string>{"/opt/tpbdesigner/Set1/K-B.gif", "/opt/tpbdesigner/Set1/K-B.bmp"}));
}

TEST(UserKeyCaps, WindowsSeparatorsInTheSetBecomeSlashes) {
    KeyCapsHarness h({}, KeyboardDir, "Caps\\Big\\");
    EXPECT_EQ(h.OpenedFor("K-C").front(), "/opt/tapboard/Caps/Big/K-C.gif");
}

TEST(UserKeyCaps, WhichFileWins) {
    KeyCapsHarness h({
        {"/opt/tapboard/Set1/K-A.gif", {60, 39}},  // large only: small made from it
        {"/opt/tapboard/Set1/K-B.gif", {30, 30}},  // .gif wins over .bmp
        {"/opt/tapboard/Set1/K-B.bmp", {31, 31}},
        {"/opt/tapboard/Set1/K-C.bmp", {48, 36}},  // both given: used as they are
        {"/opt/tapboard/Set1/K-C-s.bmp", {20, 20}},
        {"/opt/tpbdesigner/K-D.bmp", {45, 45}},  // program folder, without the set
        {"/opt/tpbdesigner/Set1/K-E.gif", {45, 45}},  // the set is not used under the program folder
        {"/opt/tapboard/Set1/K-64-On.gif", {61, 40}},
    });
    const FaceTable& f = h.Faces();
    auto size = [](const Picture& p) { return p ? std::make_pair(p->WidthPixels(), p->HeightPixels()) : std::make_pair(0, 0); };
    EXPECT_EQ(size(f.userLarge[14]), std::make_pair(60, 39));
    EXPECT_EQ(size(f.userSmall[14]), std::make_pair(40, 26));
    EXPECT_TRUE(f.userSmallFound[14]);
    EXPECT_EQ(f.userLarge[15]->Source(), "/opt/tapboard/Set1/K-B.gif");
    EXPECT_EQ(size(f.userSmall[15]), std::make_pair(20, 20));
    EXPECT_EQ(f.userSmall[16]->Source(), "/opt/tapboard/Set1/K-C-s.bmp");
    EXPECT_EQ(f.userLarge[17]->Source(), "/opt/tpbdesigner/K-D.bmp");
    EXPECT_FALSE(f.userLargeFound[18]);
    EXPECT_EQ(size(f.userSmall[90]), std::make_pair(40, 26));  // 61 x 40 also gives 40 x 26
    EXPECT_FALSE(f.userLargeFound[19]);
}

// Folders that can be listed give the same key caps, and only the files
// that are there are opened.
TEST(UserKeyCaps, ListedFoldersGiveTheSameKeyCapsAndOpenOnlyTheFilesThatAreThere) {
    const std::map<std::string, std::pair<int, int>> files = {
        {"/opt/tapboard/Set1/K-A.gif", {60, 39}},    {"/opt/tapboard/Set1/K-B.gif", {30, 30}},
        {"/opt/tapboard/Set1/K-B.bmp", {31, 31}},    {"/opt/tapboard/Set1/K-C.bmp", {48, 36}},
        {"/opt/tapboard/Set1/K-C-s.bmp", {20, 20}},  {"/opt/tpbdesigner/K-D.bmp", {45, 45}},
        {"/opt/tpbdesigner/Set1/K-E.gif", {45, 45}}, {"/opt/tapboard/Set1/K-64-On.gif", {61, 40}},
        {"/opt/tapboard/K-F.gif", {45, 45}},
    };
    for (const std::string& keyboard : {std::string(KeyboardDir), std::string()}) {
        KeyCapsHarness asked(files, keyboard);
        KeyCapsHarness listed(files, keyboard, "Set1/", true);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            for (bool large : {true, false}) {
                const Picture& a = large ? asked.Faces().userLarge[k] : asked.Faces().userSmall[k];
                const Picture& b = large ? listed.Faces().userLarge[k] : listed.Faces().userSmall[k];
                ASSERT_EQ(a == nullptr, b == nullptr) << k;
                if (a) {
                    EXPECT_EQ(a->Source(), b->Source()) << k;
                }
            }
        }
        EXPECT_EQ(asked.Faces().userLargeFound, listed.Faces().userLargeFound);
        EXPECT_EQ(asked.Faces().userSmallFound, listed.Faces().userSmallFound);
        ASSERT_FALSE(listed.platform.opened.empty());
        for (const std::string& path : listed.platform.opened) EXPECT_EQ(files.count(path), 1u) << path;
        EXPECT_GT(asked.platform.opened.size(), 117u * 2);
    }
}

TEST(UserKeyCaps, IgnoringUserKeyCapsOpensNoFileAndBringsBuiltinFacesBack) {
    KeyCapsHarness h({{"/opt/tapboard/Set1/K-19.gif", {90, 30}}, {"/opt/tapboard/Set1/K-0.gif", {20, 24}}});
    Program& p = *h.program;
    // A user picture on Space clears its caption and sets 8 points.
    EXPECT_EQ(p.main.chkKey[45].Caption(), "");
    EXPECT_EQ(p.doc.keys[45].Caption(), "");
    EXPECT_EQ(p.doc.keys[45].Font().size, 8);
    EXPECT_EQ(p.doc.keys[45].Image()->Source(), "/opt/tapboard/Set1/K-19.gif");
    EXPECT_EQ(p.doc.keys[0].Image()->Source(), "/opt/tapboard/Set1/K-0.gif");
    EXPECT_TRUE(p.faces.UserFace[45]);

    h.platform.opened.clear();
    p.main.mnuOptionsNoKaps.UserClick();
    EXPECT_TRUE(p.main.mnuOptionsNoKaps.Checked());
    EXPECT_TRUE(p.doc.IgnoreUserKeyCaps);
    EXPECT_TRUE(h.platform.opened.empty());
    EXPECT_EQ(p.main.chkKey[45].Caption(), "Space");
    EXPECT_EQ(p.doc.keys[45].Caption(), "Space");
    EXPECT_EQ(p.doc.keys[45].Font().size, 12);
    EXPECT_FALSE(p.doc.keys[45].Image());
    EXPECT_EQ(p.doc.keys[0].Image()->Source(), "builtin-large-0");
    EXPECT_FALSE(p.faces.UserFace[0]);

    p.main.mnuOptionsNoKaps.UserClick();
    EXPECT_EQ(p.doc.keys[45].Caption(), "");
}

TEST(UserKeyCaps, EveryPictureFaceHasBothBuiltinPicturesAndNoOtherKeyHasOne) {
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        const bool picture = KeyCatalogue::Face(k) == FaceKind::BuiltinPicture;
        const BuiltinPictureSize large = BuiltinPicture(k, true);
        const BuiltinPictureSize small = BuiltinPicture(k, false);
        EXPECT_EQ(large.height, picture ? 24 : 0) << k;
        EXPECT_EQ(small.height, picture ? 16 : 0) << k;
        EXPECT_EQ(large.width > 0, picture) << k;
        EXPECT_EQ(small.width > 0, picture) << k;
    }
    EXPECT_EQ(BuiltinPicture(117, true).width, 0);
}

TEST(UserKeyCaps, StartUpStepsTheSplash) {
    ProgramHarness h;
    std::vector<int> steps;
    struct Recorder : IControlView {
        Recorder(ProgressBar& progress, std::vector<int>& seen) : bar(progress), steps(seen) {}
        void OnChanged(Aspect) override { steps.push_back(bar.Value()); }
        ProgressBar& bar;
        std::vector<int>& steps;
    } recorder(h.program->splash.ProgressBar1, steps);
    h.program->splash.ProgressBar1.AttachView(&recorder);
    ASSERT_EQ(h.Start(), StartResult::Run);
    h.program->splash.ProgressBar1.AttachView(nullptr);
    const std::vector<int> expected{265, 266, 267, 268, 269, 278, 275, 278};
    EXPECT_TRUE(std::search(steps.begin(), steps.end(), expected.begin(), expected.end()) != steps.end());
}


// A designer that opens `layout` from its command line as the program does,
// with Tapboard's folder as the lookup folder; platform.opened holds every
// key-cap file name looked up.
struct StartWithFile : ProgramHarness {
    explicit StartWithFile(const std::string& layout) : ProgramHarness(test::ScreenOf(1024, 768), {"/layouts/s.cfg"}) {
        platform.files["/layouts/s.cfg"] = layout;
        platform.pictureFiles = {{"/opt/tapboard/K-A.gif", {60, 39}}, {"/opt/tapboard/Set2/K-B.gif", {45, 45}}};
        platform.settings[{"Tapboard", "Settings", "TPBPath"}] = KeyboardDir;
        EXPECT_EQ(Start(), StartResult::Run);
        program->main.OpenFileArgument();
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(program->doc.FileName, "/layouts/s.cfg");
    }
    long Lookups(const std::string& path) const { return std::count(platform.opened.begin(), platform.opened.end(), path); }
    // How often the name looked up most often was looked up.
    long MostLookups() const {
        std::map<std::string, long> counts;
        for (const std::string& path : platform.opened) ++counts[path];
        long most = 0;
        for (const auto& [path, n] : counts) most = std::max(most, n);
        return most;
    }
    Picture ImageOf(KeyIndex k) const { return program->doc.keys[static_cast<std::size_t>(k)].Image(); }
};

// A version "3" layout with key A on it, and the same as version "1C" naming
// the key-cap set "Set2/".
std::pair<std::string, std::string> LayoutFiles() {
    test::StartedProgram maker;
    maker.p().main.chkKey[14].SetValue(1);
    maker.p().main.chkKey[15].SetValue(1);
    EXPECT_TRUE(maker.p().layoutFile.Write("/layouts/a.cfg"));
    const std::string v3 = maker.platform.files["/layouts/a.cfg"];
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < v3.size();) {
        const std::size_t end = v3.find("\r\n", start);
        lines.push_back(v3.substr(start, end - start));
        start = end + 2;
    }
    std::string v1c = "1C\r\n";
    for (std::size_t i = 1; i < 10 + 81; ++i) v1c += lines[i] + "\r\n";
    for (std::size_t i = 128; i < 131; ++i) v1c += lines[i] + "\r\n";
    v1c += "Set2/,Set3/\r\n";
    return {v3, v1c};
}

TEST(UserKeyCaps, TheFileOfTheCommandLineLooksNoKeyCapUpAgain) {
    StartWithFile h(LayoutFiles().first);
    // Every name once in each of its four places, up to the place it is found.
    EXPECT_EQ(h.Lookups("/opt/tapboard/K-A.gif"), 1);
    EXPECT_EQ(h.Lookups("/opt/tpbdesigner/K-A-s.bmp"), 1);
    EXPECT_EQ(h.Lookups("/opt/tpbdesigner/K-B.bmp"), 1);
    EXPECT_EQ(h.MostLookups(), 1);
    // The layout shows the key caps that start-up found.
    ASSERT_TRUE(h.ImageOf(14));
    EXPECT_EQ(h.ImageOf(14)->Source(), "/opt/tapboard/K-A.gif");
    EXPECT_TRUE(h.program->faces.UserFace[14]);
}

TEST(UserKeyCaps, AFileNamingAnotherSetLooksTheKeyCapsUpInIt) {
    StartWithFile h(LayoutFiles().second);
    EXPECT_EQ(h.program->doc.KeyCapSet, "Set2/");
    EXPECT_EQ(h.Lookups("/opt/tapboard/K-B.gif"), 1);
    EXPECT_EQ(h.Lookups("/opt/tapboard/Set2/K-B.gif"), 1);
    EXPECT_EQ(h.Lookups("/opt/tapboard/Set2/K-C-s.bmp"), 1);
    // The program folder has no set: its names are looked up for each set.
    EXPECT_EQ(h.Lookups("/opt/tpbdesigner/K-C.gif"), 2);
    ASSERT_TRUE(h.ImageOf(15));
    EXPECT_EQ(h.ImageOf(15)->Source(), "/opt/tapboard/Set2/K-B.gif");
    EXPECT_FALSE(h.program->faces.UserFace[14]);
}

// Once the program runs, the files may change: Open looks every key cap up.
TEST(UserKeyCaps, OpenAfterTheStartLooksTheKeyCapsUpAgain) {
    StartWithFile h(LayoutFiles().first);
    h.platform.pictureFiles.erase("/opt/tapboard/K-A.gif");
    h.platform.dialogAnswers.push_back("/layouts/s.cfg");
    h.program->main.mnuFileOpen.UserClick();
    EXPECT_EQ(h.Lookups("/opt/tapboard/K-A.gif"), 2);
    EXPECT_EQ(h.Lookups("/opt/tpbdesigner/K-B-s.bmp"), 2);
    EXPECT_FALSE(h.program->faces.UserFace[14]);
}

}  // namespace
}  // namespace tpb
