// The table of interface texts that the messages file can replace.
//
// The messages file ("Messages-TPBD.txt" beside the program) is plain text.
// Lines before the first line that starts with ":" are comments. A line that
// starts with ":" names a key (the rest of the line, untrimmed); the lines
// after it, up to the next key line, are its text, each trimmed of spaces
// and joined by CR LF. A file that is valid UTF-8 is read as UTF-8, any other
// as Windows-1252; lines end at CR LF, a lone CR or a lone LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tpb {

class Platform;

// The most of a messages file that is read; a larger file is not one.
inline constexpr std::size_t MaxMessagesFileBytes = 4 * 1024 * 1024;
// The longest line a messages file may hold; a file with a longer one is not
// a messages file either.
inline constexpr std::size_t MaxMessagesLineBytes = 64 * 1024;

class MessageTable {
public:
    struct Entry {
        std::string key;     // as written after the colon
        std::string text;    // UTF-8, lines joined by CR LF
        std::string folded;  // the key with its letter case folded
    };

    // Reads the messages file once at start-up. A missing, empty or
    // unreadable file, or one that is no messages file (too large, binary,
    // a line too long, no key line), leaves the table unloaded: every
    // lookup then gives its default.
    void LoadMessages(Platform& platform, const std::string& path);
    // The same from the file's bytes; false when they make no table.
    bool Parse(std::string_view bytes);

    // The text of the first entry whose key equals key in any letter case,
    // trimmed of spaces; defaultText when there is none, when that entry's
    // text is empty, or when the table is not loaded.
    std::string LookupMessage(const std::string& key, const std::string& defaultText) const;

    bool Loaded() const { return loaded_; }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Store(std::string key, std::string text);

    std::vector<Entry> entries_;
    bool loaded_ = false;
};

// The file's bytes as UTF-8 text: unchanged when they are valid UTF-8 (a
// leading byte-order mark dropped), else read as Windows-1252.
std::string MessagesFileText(std::string_view bytes);

// The text without leading and trailing spaces (only U+0020: tabs stay).
std::string TrimSpaces(std::string_view text);

}  // namespace tpb
