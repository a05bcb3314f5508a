#include "texts/Messages.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>

#include "model/LayoutFileText.h"
#include "platform/Platform.h"
#include "texts/Utf8.h"

namespace tpb {

namespace {

constexpr std::size_t FirstRoom = 121;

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

// NUL bytes stand for nothing in a text file; an editor may have left one in
// a comment.
std::string WithoutNul(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != '\0') kept.push_back(c);
    }
    return kept;
}

}  // namespace

std::string TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string MessagesFileText(std::string_view bytes) {
    // What editors save as "Unicode": UTF-16 after its byte-order mark.
    if (bytes.substr(0, 2) == "\xFF\xFE") return WithoutNul(Utf16ToUtf8(bytes.substr(2), false));
    if (bytes.substr(0, 2) == "\xFE\xFF") return WithoutNul(Utf16ToUtf8(bytes.substr(2), true));
    std::string text = WithoutNul(bytes);
    if (!IsValidUtf8(text)) return Windows1252ToUtf8(text);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

void MessageTable::LoadMessages(Platform& platform, const std::string& path) {
    Clear();
    const std::string notUsed = "The messages file " + path + " was not used: ";
    try {
        std::string bytes;
        const IoStatus status = platform.ReadFile(path, std::numeric_limits<std::size_t>::max(), bytes);
        // Most often there is simply no such file, and nothing to say.
        if (!status.ok && status.systemError == ENOENT) return;
        if (!status.ok) {
            platform.LogError(notUsed + "it could not be read (" + status.reason + ").");
            return;
        }
        std::string why;
        if (!Parse(bytes, &why)) platform.LogError(notUsed + why + ".");
    } catch (const std::bad_alloc&) {
        Clear();
        platform.LogError(notUsed + "it is too large to read into memory.");
    }
}

bool MessageTable::Parse(std::string_view bytes, std::string* why) {
    Clear();
    entries_.reserve(FirstRoom);
    auto fail = [why](const char* reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    if (bytes.empty()) return fail("it is empty");
    const std::string text = MessagesFileText(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    std::size_t i = 0;
    while (i < lines.size() && !IsKeyLine(lines[i])) ++i;
    if (i == lines.size()) return fail("no line starts with \":\", so it holds no messages");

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

void MessageTable::Clear() {
    // Swapping with empty containers gives their memory back as well.
    std::vector<Entry>().swap(entries_);
    std::unordered_map<std::string, std::size_t>().swap(firstOfKey_);
    loaded_ = false;
}

void MessageTable::Store(std::string key, std::string text) {
    // The room doubles when it is full, so that a file of many entries
    // is copied a few times, not once for every few entries.
    if (entries_.size() == entries_.capacity()) entries_.reserve(std::max(FirstRoom, 2 * entries_.capacity()));
    std::string folded = FoldCase(key);
    firstOfKey_.emplace(folded, entries_.size());
    entries_.push_back({std::move(key), std::move(text), std::move(folded)});
}

std::string MessageTable::LookupMessage(const std::string& key, const std::string& defaultText) const {
    if (!loaded_) return defaultText;
    const auto first = firstOfKey_.find(FoldCase(key));
    if (first == firstOfKey_.end()) return defaultText;
    // The first entry decides, even when it is empty.
    const Entry& entry = entries_[first->second];
    if (entry.text.empty()) return defaultText;
    return TrimSpaces(entry.text);
}

}  // namespace tpb
