// Small text helpers shared by the whole program.
#pragma once

#include <string>
#include <string_view>

namespace tpb {

// The text with the ASCII letters A to Z in lower case; every other byte,
// UTF-8 sequences included, stays as it is.
inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// A text shown inside a menu caption, such as a file name: its "&" stays a
// character instead of marking the access key.
inline std::string MenuLiteral(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

// Puts a value in place of each of its markers in a message. A translated
// text that lost the marker still shows the value, after the text.
inline std::string FillIn(std::string text, const std::string& value, const std::string& marker = "%1") {
    std::size_t at = text.find(marker);
    if (at == std::string::npos) return text + "\n" + value;
    while (at != std::string::npos) {
        text.replace(at, marker.size(), value);
        at = text.find(marker, at + value.size());
    }
    return text;
}

}  // namespace tpb
