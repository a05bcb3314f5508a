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

}  // namespace tpb
