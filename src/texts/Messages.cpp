#include "texts/Messages.h"

#include "model/LayoutFileText.h"
#include "platform/Platform.h"
#include "texts/Utf8.h"

namespace tpb {

namespace {

constexpr std::size_t FirstRoom = 121;
constexpr std::size_t MoreRoom = 25;

// Splits a text into lines at CR LF, a lone CR or a lone LF. A line end at
// the very end of the text starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool IsKeyLine(std::string_view line) { return !line.empty() && line.front() == ':'; }

}  // namespace

std::string TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string MessagesFileText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return Windows1252ToUtf8(bytes);
}

void MessageTable::LoadMessages(Platform& platform, const std::string& path) {
    entries_.clear();
    loaded_ = false;
    std::string bytes;
    const IoStatus status = platform.ReadFile(path, MaxMessagesFileBytes, bytes);
    if (!status.ok) return;  // most often there is simply no such file
    if (!Parse(bytes)) platform.LogError("The messages file " + path + " was not used: it holds no messages.");
}

bool MessageTable::Parse(std::string_view bytes) {
    entries_.clear();
    entries_.reserve(FirstRoom);
    loaded_ = false;
    // A file with NUL bytes is binary, whatever else it holds.
    if (bytes.empty() || bytes.size() > MaxMessagesFileBytes || bytes.find('\0') != std::string_view::npos)
        return false;
    const std::string text = MessagesFileText(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::string_view line : lines) {
        if (line.size() > MaxMessagesLineBytes) return false;
    }
    std::size_t i = 0;
    while (i < lines.size() && !IsKeyLine(lines[i])) ++i;
    if (i == lines.size()) return false;

    // lines[i] is a key line; one that is the file's last line starts no
    // entry.
    while (i + 1 < lines.size()) {
        std::string key(lines[i].substr(1));
        ++i;
        std::string entryText;
        if (!IsKeyLine(lines[i])) {
            entryText = TrimSpaces(lines[i]);
            ++i;
            while (i < lines.size() && !IsKeyLine(lines[i])) {
                entryText += "\r\n";
                entryText += TrimSpaces(lines[i]);
                ++i;
            }
        }
        Store(std::move(key), std::move(entryText));
    }
    loaded_ = true;
    return true;
}

void MessageTable::Store(std::string key, std::string text) {
    if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.capacity() + MoreRoom);
    std::string folded = FoldCase(key);
    entries_.push_back({std::move(key), std::move(text), std::move(folded)});
}

std::string MessageTable::LookupMessage(const std::string& key, const std::string& defaultText) const {
    if (!loaded_) return defaultText;
    const std::string folded = FoldCase(key);
    for (const Entry& entry : entries_) {
        if (entry.folded != folded) continue;
        // The first entry decides, even when it is empty.
        if (entry.text.empty()) return defaultText;
        return TrimSpaces(entry.text);
    }
    return defaultText;
}

}  // namespace tpb
