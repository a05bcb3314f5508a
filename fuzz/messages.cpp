// Fuzzes the reader of the messages file, read through the platform as at
// start-up. Whatever the bytes, the table is either not loaded (every lookup
// gives its default, and the reason is logged) or holds UTF-8 entries whose
// lookups give the first entry of their key in any letter case.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "support/FakePlatform.h"
#include "texts/Messages.h"
#include "texts/Utf8.h"

namespace tpb {
namespace {

const std::string MessagesPath = "/opt/tpbdesigner/Messages-TPBD.txt";
const std::string Default = "the default";

// A text whose only line ends are the CR LF that join an entry's lines.
bool OnlyJoinedLines(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return false;
        if (text[i] != '\r') continue;
        if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
        ++i;
    }
    return true;
}

void CheckEntries(const MessageTable& table) {
    std::map<std::string, std::size_t> firstOfKey;
    for (std::size_t i = 0; i < table.Entries().size(); ++i) {
        const MessageTable::Entry& entry = table.Entries()[i];
        firstOfKey.emplace(entry.folded, i);
        FUZZ_CHECK(IsValidUtf8(entry.key) && IsValidUtf8(entry.text));
        FUZZ_CHECK(entry.key.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(OnlyJoinedLines(entry.text));
        FUZZ_CHECK(entry.folded == FoldCase(entry.key));
        // Folding is done once: a folded key finds the same entry.
        FUZZ_CHECK(FoldCase(entry.folded) == entry.folded);
        const std::string found = table.LookupMessage(entry.key, Default);
        FUZZ_CHECK(table.LookupMessage(entry.folded, Default) == found);
        // The first entry of the key decides.
        const std::string& text = table.Entries()[firstOfKey.at(entry.folded)].text;
        FUZZ_CHECK(found == (text.empty() ? Default : TrimSpaces(text)));
    }
}

}  // namespace
}  // namespace tpb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(IsValidUtf8(MessagesFileText(bytes)));

    test::FakePlatform platform;
    platform.files[MessagesPath] = std::string(bytes);
    MessageTable table;
    table.LoadMessages(platform, MessagesPath);
    if (!table.Loaded()) {
        FUZZ_CHECK(table.Entries().empty());
        FUZZ_CHECK(table.LookupMessage("Message.Read", Default) == Default);
        FUZZ_CHECK(platform.errors.size() == 1);
        return 0;
    }
    FUZZ_CHECK(platform.errors.empty());
    CheckEntries(table);
    return 0;
}
