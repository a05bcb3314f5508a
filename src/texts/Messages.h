// The table of interface texts that the messages file can replace.
//
// The messages file ("Messages-TPBD.txt" beside the program) is plain text.
// Lines before the first line that starts with ":" are comments. A line that
// starts with ":" names a key (the rest of the line, untrimmed); the lines
// after it, up to the next key line, are its text, each trimmed of spaces
// and joined by CR LF. A file that starts with a UTF-16 byte-order mark is
// read as UTF-16; otherwise NUL bytes are skipped, and the rest is read as
// UTF-8 when it is valid UTF-8, else as Windows-1252. Lines end at CR LF, a
// lone CR or a lone LF. Neither the file nor its lines have a size limit
// beyond the memory the system gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tpb {

class Platform;

class MessageTable {
public:
    struct Entry {
        std::string key;     // as written after the colon
        std::string text;    // UTF-8, lines joined by CR LF
        std::string folded;  // the key with its letter case folded
    };

    // Reads the messages file once at start-up. A missing, empty or
    // unreadable file, one too large for the memory, or one without a key
    // line leaves the table unloaded: every lookup then gives its default.
    // Why a file that is there was not used goes to standard error.
    void LoadMessages(Platform& platform, const std::string& path);
    // The same from the file's bytes; false, and why in `why`, when they
    // make no table.
    bool Parse(std::string_view bytes, std::string* why = nullptr);

    // The text of the first entry whose key equals key in any letter case,
    // trimmed of spaces; defaultText when there is none, when that entry's
    // text is empty, or when the table is not loaded.
    std::string LookupMessage(const std::string& key, const std::string& defaultText) const;

    bool Loaded() const { return loaded_; }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Clear();
    void Store(std::string key, std::string text);

    std::vector<Entry> entries_;
    // The first entry of every folded key: a lookup finds its entry at once,
    // however long the file.
    std::unordered_map<std::string, std::size_t> firstOfKey_;
    bool loaded_ = false;
};

// The file's bytes as UTF-8 text: decoded from UTF-16 after its byte-order
// mark; else, without NUL bytes, unchanged when they are valid UTF-8 (a
// leading byte-order mark dropped), or read as Windows-1252.
std::string MessagesFileText(std::string_view bytes);

// The text without leading and trailing spaces (only U+0020: tabs stay).
std::string TrimSpaces(std::string_view text);

}  // namespace tpb
