// Writes the layout files of the seed corpora: the sample layout of the
// tests in every version, the malformed files of the reader's tests, and
// layouts that the designer itself saved. The corpora in fuzz/corpus were
// made with it; run it again after the file format changes:
//
//   build-fuzz/fuzz/fuzz_write_seeds fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/LayoutFileSamples.h"
#include "support/ProgramHarness.h"

namespace {

namespace fs = std::filesystem;
using namespace tpb;

// Files larger than this are left out: the fuzzers read no longer input.
constexpr std::size_t MaxSeedBytes = 64 * 1024;

void Write(const fs::path& folder, std::string name, const std::string& bytes) {
    if (bytes.size() > MaxSeedBytes) return;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    }
    fs::create_directories(folder);
    std::ofstream(folder / (name + ".cfg"), std::ios::binary) << bytes;
}

// A layout the designer saved after the user checked `keys`.
std::string Saved(std::initializer_list<KeyIndex> keys, bool automatic) {
    test::ProgramHarness h;
    h.Start();
    Program& p = *h.program;
    for (KeyIndex k : keys) p.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
    if (!automatic) {
        for (std::size_t i = 1; i <= 3; ++i) p.main.chkOptionsSize[i].SetValue(0);
    }
    h.platform.dialogAnswers.push_back("/saved.cfg");
    p.main.mnuFileSaveAs.UserClick();
    return h.platform.files.at("/saved.cfg");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    const std::string sample = FormatLayoutFile(test::Sample());
    const std::string saved = Saved({14, 15, 16, 50, 56, 57, 67, 90, 110}, true);
    for (const char* target : {"layout_file", "open_layout"}) {
        const fs::path folder = corpus / target;
        Write(folder, "sample-3", sample);
        Write(folder, "sample-2", test::OlderFile("2", 110, false));
        Write(folder, "sample-1C", test::OlderFile("1C", 81, true));
        Write(folder, "sample-1B", test::OlderFile("1B", 81, false));
        Write(folder, "sample-lf", test::Join(test::Lines(sample), "\n"));
        Write(folder, "sample-cr", test::Join(test::Lines(sample), "\r"));
        Write(folder, "saved-automatic", saved);
        Write(folder, "saved-fixed", Saved({1, 2, 3, 14, 20, 40, 41, 78, 79, 100}, false));
        Write(folder, "saved-empty", Saved({}, true));
        // Made on a screen twice as large as the fake one.
        std::vector<std::string> large = test::Lines(saved);
        large[5] = "30000,9000";
        large[6] = "0,0,30090,9615";
        large[128] = "30090,9615";
        Write(folder, "saved-larger-screen", test::Join(large));
        for (const test::MalformedLayoutFile& c : test::MalformedLayoutFiles()) {
            Write(folder, std::string("malformed-") + c.name, c.text);
        }
    }
    return 0;
}
