// Fuzzes the reader of Tapboard's configurations. The input is both the
// "CurrentLC" file and the configuration it names. Whatever the bytes, a
// file is either refused as a whole or read as plain UTF-8 lines, none
// longer than a configuration line, that are exactly the file's lines; the
// current configuration and its key-cap set come from those lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "settings/Configurations.h"
#include "support/FakePlatform.h"
#include "texts/Utf8.h"

namespace tpb {
namespace {

// The lines of a text, found another way than the reader does: every line
// end made a LF, then cut at each LF.
std::vector<std::string> LinesOf(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain += text[i] == '\r' ? '\n' : text[i];
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) end = plain.size();
        lines.push_back(plain.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool PlainLine(const std::string& line) {
    if (line.size() > MaxConfigurationLine || !IsValidUtf8(line)) return false;
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\t') || b == 0x7F) return false;
    }
    return true;
}

}  // namespace
}  // namespace tpb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    test::FakePlatform platform;
    Folders folders;
    folders.KeyboardFolder = "/opt/tapboard/";
    folders.KeyboardDataFolder = "/home/user/.local/share/Tapboard/";
    folders.LookupFolder = folders.KeyboardDataFolder;
    platform.files[folders.KeyboardDataFolder + CurrentConfigurationFile] = bytes;

    const std::vector<std::string> expected = LinesOf(bytes);
    const auto all = ReadConfigurationLines(platform, folders.KeyboardDataFolder + CurrentConfigurationFile,
                                            static_cast<int>(expected.size()) + 2);
    const std::string name = FindCurrentConfigurationName(platform, folders);
    if (!all) {
        FUZZ_CHECK(name.empty());
        FUZZ_CHECK(!ReadConfigurationLines(platform, folders.KeyboardDataFolder + CurrentConfigurationFile, 1));
        return 0;
    }
    FUZZ_CHECK(all->size() == expected.size() + 2);
    for (std::size_t i = 0; i < all->size(); ++i) {
        FUZZ_CHECK(PlainLine((*all)[i]));
        FUZZ_CHECK((*all)[i] == (i < expected.size() ? expected[i] : std::string()));
    }
    const std::string first = expected.empty() ? std::string() : expected[0];
    FUZZ_CHECK(name == (first.empty() ? std::string() : first + ConfigurationEnding));
    if (name.empty()) {
        FUZZ_CHECK(ReadCurrentConfiguration(platform, folders).fileName.empty());
        return 0;
    }

    // The configuration that "CurrentLC" names holds the same bytes.
    platform.files[folders.KeyboardDataFolder + name] = bytes;
    const Configuration c = ReadCurrentConfiguration(platform, folders);
    FUZZ_CHECK(c.fileName == name && c.displayName == first);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        FUZZ_CHECK(c.lines[i] == (i < expected.size() ? expected[i] : std::string()));
    }
    const auto set = ReadConfigurationKeyCapSet(platform, folders, name);
    FUZZ_CHECK(set && *set == c.KeyCapSet());
    return 0;
}
