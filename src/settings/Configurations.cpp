/*
 * Reads keyboard configuration files through Platform. Each file is read up to a size limit, loses
 * a leading byte-order mark, must be plain UTF-8 text, and is split into lines of bounded length.
 * The current configuration's name is the first line of CurrentConfigurationFile, from the
 * keyboard data folder, else the keyboard folder. Its lines come from the data folder, else
 * LookupFolder. Any failed read gives empty results, not errors.
 */
#include "settings/Configurations.h"

#include <string_view>

#include "platform/Platform.h"

namespace tpb {

namespace {

// Whether text is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // ASCII takes one byte.
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        // Leads 0xC0 and 0xC1 would only make overlong forms; leads above 0xF4 and continuation
        // bytes as leads fail below.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 needs a second byte from A0 against overlong forms; ED stops at 9F, so ED A0 80,
            // U+D800, fails as a surrogate.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs 90 or more against overlong forms; F4 stops at 8F, keeping the value at or
            // below U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut short at the end fails before any byte past the end is read.
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// Plain text has no control bytes but tab and the line ends.
bool IsPlainText(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // DEL counts as a control byte too; bytes from 0x80 up are left to IsUtf8.
        if ((b < 0x20 && c != '\t' && c != '\r' && c != '\n') || b == 0x7F) return false;
    }
    return IsUtf8(text);
}

// Splits text into lines ending with CR LF, LF or CR; false when a line is
// longer than a configuration line can be.
bool SplitLines(std::string_view text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        // The limit applies to the line without its end.
        if (end - start > MaxConfigurationLine) return false;
        lines.emplace_back(text.substr(start, end - start));
        // CR LF counts as one end: "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", "", "b".
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        // A final line end adds no empty last line: "a\n" gives one line, and empty text gives
        // none.
        start = end + 1;
    }
    return true;
}

// Whether a file name ends in ".lc" in any letter case.
bool HasConfigurationEnding(std::string_view fileName) {
    const std::string_view ending = ConfigurationEnding;
    if (fileName.size() < ending.size()) return false;
    const std::string_view tail = fileName.substr(fileName.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        // Only the name's tail is lowered, so ConfigurationEnding must be written in lower case.
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
        if (c != ending[i]) return false;
    }
    return true;
}

std::string WithoutEnding(const std::string& fileName) {
    const std::size_t ending = std::string_view(ConfigurationEnding).size();
    // A name shorter than the ending gives an empty string.
    return fileName.size() >= ending ? fileName.substr(0, fileName.size() - ending) : std::string();
}

}  // namespace

std::optional<std::vector<std::string>> ReadConfigurationLines(Platform& platform, const std::string& path,
                                                               int count) {
    std::string bytes;
    // A false from ReadFile gives nothing.
    if (!platform.ReadFile(path, MaxConfigurationBytes, bytes)) return std::nullopt;
    std::string_view text = bytes;
    // A byte-order mark that an editor put first is not part of line 1.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> lines;
    if (!IsPlainText(text) || !SplitLines(text, lines)) return std::nullopt;
    // Pads with empty lines or drops extra ones: two lines with a count of 5 get three empty
    // lines, and an empty file with a count of 1 gives one empty line.
    lines.resize(static_cast<std::size_t>(count));
    return lines;
}

std::string FindCurrentConfigurationName(Platform& platform, const Folders& folders) {
    std::optional<std::vector<std::string>> line;
    if (!folders.KeyboardDataFolder.empty()) {
        line = ReadConfigurationLines(platform, folders.KeyboardDataFolder + CurrentConfigurationFile, 1);
    }
    if (!line && !folders.KeyboardFolder.empty()) {
        line = ReadConfigurationLines(platform, folders.KeyboardFolder + CurrentConfigurationFile, 1);
    }
    // No file or an empty first line means no current configuration.
    if (!line || line->front().empty()) return {};
    // The file stores the name without its ending.
    return line->front() + ConfigurationEnding;
}

Configuration ReadCurrentConfiguration(Platform& platform, const Folders& folders) {
    Configuration c;
    c.fileName = FindCurrentConfigurationName(platform, folders);
    if (c.fileName.empty()) return c;
    c.displayName = WithoutEnding(c.fileName);
    std::optional<std::vector<std::string>> lines;
    if (!folders.KeyboardDataFolder.empty()) {
        lines = ReadConfigurationLines(platform, folders.KeyboardDataFolder + c.fileName, ConfigurationLineCount);
    }
    // LookupFolder is tried whatever the data folder held.
    if (!lines) lines = ReadConfigurationLines(platform, folders.LookupFolder + c.fileName, ConfigurationLineCount);
    if (lines) {
        // When neither file could be read, the lines keep their defaults.
        for (std::size_t i = 0; i < c.lines.size(); ++i) c.lines[i] = (*lines)[i];
    }
    return c;
}

std::vector<ConfigurationChoice> ListConfigurations(Platform& platform, const Folders& folders) {
    std::vector<ConfigurationChoice> choices;
    if (folders.KeyboardFolder.empty()) return choices;
    for (const std::string& file : platform.ListFiles(folders.KeyboardFolder, "")) {
        // Each choice pairs the name without ending with the file name as listed.
        if (HasConfigurationEnding(file)) choices.push_back({WithoutEnding(file), file});
    }
    return choices;
}

std::optional<std::string> ReadConfigurationKeyCapSet(Platform& platform, const Folders& folders,
                                                      const std::string& fileName) {
    // The first line of the file in LookupFolder, empty when the file has no lines.
    const auto lines = ReadConfigurationLines(platform, folders.LookupFolder + fileName, 1);
    if (!lines) return std::nullopt;
    return lines->front();
}

}  // namespace tpb
