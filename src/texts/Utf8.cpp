/*
 * Converts between UTF-8 bytes, code points and UTF-16 bytes, and folds letter case one code point
 * at a time. SequenceLength is the single decoder. IsValidUtf8 rejects the text at the first
 * sequence that SequenceLength refuses, while DecodeUtf8 keeps a refused byte as a code point of
 * the same value. Utf16ToUtf8 pairs surrogates into code points and hands them to EncodeUtf8. The
 * string FoldCase decodes, folds each code point and encodes again.
 */
#include "texts/Utf8.h"

namespace tpb {

namespace {

// The length of the well-formed sequence at the start of bytes, or 0.
std::size_t SequenceLength(std::string_view bytes, char32_t& c) {
    // Reads a byte as unsigned so the range tests below hold where char is signed. The caller must
    // pass at least one byte, since byte(0) is read without a size check.
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    // 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form, and
    // leads from 0xF5 up would exceed U+10FFFF. The lead's payload bits start the code point.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is refused rather than read past the end.
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // Rejects overlong three- and four-byte forms (E0 80 80 decodes to 0, below 0x800), the values
    // past U+10FFFF that an F4 lead can reach, and the UTF-16 surrogates.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

// Upper-case letters in a range whose lower-case partner is the next code
// (even upper, odd lower, or the other way round).
bool PairedUpper(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last && (c - first) % 2 == 0; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    // An empty text is valid.
    while (!bytes.empty()) {
        char32_t c = 0;
        const std::size_t length = SequenceLength(bytes, c);
        if (length == 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    // No text has more code points than bytes, so this reserve is always enough.
    result.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t length = SequenceLength(text, c);
        if (length == 0) {
            // A refused byte becomes the code point of the same value, and only that one byte is
            // used up: C3 28 decodes to U+00C3, U+0028.
            c = static_cast<unsigned char>(text[0]);
            length = 1;
        }
        result.push_back(c);
        text.remove_prefix(length);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    // Each code point takes at least one byte, so this is a lower bound.
    result.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // Two-byte form: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        // Builds one code unit from two bytes in the chosen byte order. The loop guarantees that
        // byte i + 1 exists.
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string characters;
    characters.reserve(bytes.size() / 2);
    // The condition i + 1 < size stops before an odd last byte, which is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t c = unit(i);
        // A high surrogate is paired only when a whole second unit follows, which i + 3 < size
        // checks.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. i then moves two extra
                // bytes to skip the low unit.
                characters.push_back(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Any surrogate left here, high or low, had no partner.
        characters.push_back(c >= 0xD800 && c <= 0xDFFF ? Replacement : c);
    }
    return EncodeUtf8(characters);
}

char32_t FoldCase(char32_t c) {
    // Basic Latin and Latin-1.
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // Everything below U+00B5 except A..Z has no folding, so it returns early.
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x3BC;  // micro sign: Greek small mu
    // U+00C0..U+00DE fold by 0x20, except U+00D7, the multiplication sign. U+00DF is already lower
    // case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c < 0x100) return c;
    // Latin Extended-A.
    if (c == 0x130) return c;  // capital I with dot: no simple folding
    // Each range starts on an upper-case letter, so only even offsets from its start fold, to the
    // next code.
    if (PairedUpper(c, 0x100, 0x136) || PairedUpper(c, 0x139, 0x147) || PairedUpper(c, 0x14A, 0x176) ||
        PairedUpper(c, 0x179, 0x17D))
        return c + 1;
    if (c == 0x178) return 0xFF;
    if (c == 0x17F) return U's';
    // Latin Extended-B: the digraphs and the regular pairs.
    if (c == 0x1C4 || c == 0x1C5) return 0x1C6;
    if (c == 0x1C7 || c == 0x1C8) return 0x1C9;
    if (c == 0x1CA || c == 0x1CB) return 0x1CC;
    if (c == 0x1F1 || c == 0x1F2) return 0x1F3;
    if (PairedUpper(c, 0x1CD, 0x1DB) || PairedUpper(c, 0x1DE, 0x1EE) || PairedUpper(c, 0x1F8, 0x21E) ||
        PairedUpper(c, 0x222, 0x232))
        return c + 1;
    // Greek.
    if (c == 0x386) return 0x3AC;
    // U+0388..U+038A fold to U+03AD..U+03AF. U+038E and U+038F add 63 to reach U+03CD and U+03CE.
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    // U+03A2 is unassigned, so the capital range is split around it.
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 0x20;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    if (PairedUpper(c, 0x3D8, 0x3EE)) return c + 1;
    // Cyrillic.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (PairedUpper(c, 0x460, 0x480) || PairedUpper(c, 0x48A, 0x4BE)) return c + 1;
    // U+04C0 folds far away, to U+04CF, so it sits outside the pair ranges.
    if (c == 0x4C0) return 0x4CF;
    if (PairedUpper(c, 0x4C1, 0x4CD)) return c + 1;
    if (PairedUpper(c, 0x4D0, 0x52E)) return c + 1;
    // Armenian.
    if (c >= 0x531 && c <= 0x556) return c + 0x30;
    // Latin Extended Additional.
    if (PairedUpper(c, 0x1E00, 0x1E94) || PairedUpper(c, 0x1EA0, 0x1EFE)) return c + 1;
    if (c == 0x1E9E) return 0xDF;  // capital sharp s
    // Full-width Latin letters.
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

std::string FoldCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Bytes that are not UTF-8 are folded as Latin-1 code points: a stray C9 decodes to U+00C9,
    // folds to U+00E9 and comes back as C3 A9.
    for (char32_t& c : characters) c = FoldCase(c);
    return EncodeUtf8(characters);
}

}  // namespace tpb
