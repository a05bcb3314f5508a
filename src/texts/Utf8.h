// UTF-8 text as characters: checking, decoding and encoding, and the letter
// case folding that the messages file's keys are compared with.
#pragma once

#include <string>
#include <string_view>

namespace tpb {

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view bytes);

// The characters of a UTF-8 text. A byte that does not start a well-formed
// sequence stands for itself (U+0080..U+00FF), so nothing is ever lost.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// UTF-16 bytes (without their byte-order mark) as UTF-8. A surrogate without
// its partner becomes U+FFFD; an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// One character with its letter case folded: the simple case folding of the
// Latin, Greek, Cyrillic and Armenian letters and the full-width Latin
// letters. Every other character stays as it is.
char32_t FoldCase(char32_t c);

// A UTF-8 text with every character folded, for comparisons that ignore
// letter case.
std::string FoldCase(std::string_view text);

}  // namespace tpb
