/*
 * Converts between the bytes of a layout file and LayoutFileData. ParseLayoutFile runs a Reader
 * over the bytes, and ParseLayoutLines pulls the lines in their fixed order. It splits comma lines
 * with NextFields and checks every number text with ReadNumberText before from_chars reads it. The
 * first failure stops reading, with a message that names the line and field. FormatLayoutFile
 * writes the same order as version "3", clamping each number into the range the reader takes. Text
 * fields go through Windows1252ToUtf8 and Utf8ToWindows1252, which run iconv through Convert with
 * a replacement callback for each direction.
 */
#include "model/LayoutFileText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Numbers.h"

namespace tpb {

namespace {

// ---------------------------------------------------------------------------
// Character sets

// iconv descriptor owned for the time of one conversion.
class Iconv {
public:
    // iconv_open gives (iconv_t)-1 when it fails; ok() tests for that, and the destructor closes
    // only a descriptor that opened.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence at the start of text, 0 if none.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Callers pass non-empty text, because the lead byte is read unchecked. Lead bytes 0xC2..0xDF,
    // 0xE0..0xEF and 0xF0..0xF4 give lengths 2, 3 and 4, and any other byte at or above 0x80 gives
    // 0. Example: "\xC3\xA9" has lead 0xC3, so the length is 2, and 0xA9 & 0xC0 is 0x80, so 2 is
    // returned.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    // A sequence cut short by the end of the text counts as malformed.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

// The five bytes Windows-1252 leaves undefined. They stand for the control
// characters of the same number (U+0081 ...), so that no byte of a file is
// lost between reading and writing.
bool IsUndefined1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Runs iconv over text. Where it cannot convert, `replace` appends a
// replacement and says how many input bytes it stands for.
template <typename Replace>
std::string Convert(std::string_view text, const char* to, const char* from, std::size_t growth,
                    Replace replace) {
    // Plain ASCII reads the same in both character sets. Most texts are, and
    // they need no converter: opening one loads the system's conversion
    // module for the character set.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // A copy of the input is returned unchanged; no converter is opened and the callback is
        // never called.
        return std::string(text);
    }
    std::string result;
    Iconv cd(to, from);
    if (!cd.ok()) {
        // No converter: ASCII passes, everything else is replaced.
        while (!text.empty()) {
            if (static_cast<unsigned char>(text[0]) < 0x80) {
                result += text[0];
                text.remove_prefix(1);
            } else {
                // The callback's count is capped at what is left, so the view never shrinks past
                // its end.
                text.remove_prefix(std::min(text.size(), replace(result, text)));
            }
        }
        return result;
    }
    // The buffer is scratch space reused on every round. Windows-1252 to UTF-8 passes growth 3
    // because one byte becomes at most three UTF-8 bytes, and UTF-8 to Windows-1252 passes 1
    // because it never grows. The extra 16 bytes keep a tiny input from giving a near-empty
    // buffer.
    std::string buffer(text.size() * growth + 16, '\0');
    while (!text.empty()) {
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        // iconv moves in and out forward past what it converted, even when it stops with an error.
        // errno is saved at once so that the appends that follow cannot change it.
        const std::size_t done = iconv(cd.get(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        result.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        // Only the bytes iconv took are dropped, so an error leaves text starting at the offending
        // byte, which is what the callback inspects.
        text.remove_prefix(static_cast<std::size_t>(in - text.data()));
        // A result other than (size_t)-1 means all the input was converted.
        if (done != static_cast<std::size_t>(-1) || text.empty()) break;
        // Any other error goes to the callback, and its count is raised to at least 1 so that each
        // round moves forward.
        if (error == E2BIG) continue;  // the buffer is emptied on every round
        // EILSEQ or EINVAL: a byte or character that has no conversion.
        text.remove_prefix(std::max<std::size_t>(1, std::min(text.size(), replace(result, text))));
    }
    return result;
}

// ---------------------------------------------------------------------------
// Numbers

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed; a line can never hold CR or LF, because NextLine cuts lines
// there.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// nonZero ignores the exponent, so "0e5" reads as false in ReadBoolean and "1e-30" as true.
struct NumberText {
    std::string_view text;  // without blanks and without a leading "+"
    bool nonZero = false;   // some digit of the mantissa is not 0
};

// Checks that field is a decimal number text:
// blanks [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits] blanks.
std::optional<NumberText> ReadNumberText(std::string_view field) {
    // Trace of " -1.5e3 ": trimming gives "-1.5e3", the sign is skipped, and the digits 1 and 5
    // count 2. Then "e3" is taken, i reaches the end, and the text kept is "-1.5e3". "." alone has
    // no digits and fails; "1e" has no exponent digits and fails; "1.5x" fails because i stops
    // before the end.
    field = TrimBlanks(field);
    NumberText number;
    std::size_t i = 0;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    std::size_t digits = 0;
    auto mantissaDigits = [&] {
        while (i < field.size() && IsDigit(field[i])) {
            if (field[i] != '0') number.nonZero = true;
            ++i;
            ++digits;
        }
    };
    mantissaDigits();
    if (i < field.size() && field[i] == '.') {
        ++i;
        mantissaDigits();
    }
    if (digits == 0) return std::nullopt;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        ++i;
        if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < field.size() && IsDigit(field[i])) ++i;
        if (i == exponentStart) return std::nullopt;
    }
    if (i != field.size()) return std::nullopt;
    // The plus sign is dropped because std::from_chars does not accept a leading "+"; "+.5" is
    // kept as ".5".
    if (field.front() == '+') field.remove_prefix(1);
    number.text = field;
    return number;
}

// Only an exact "true" in any case, or a non-zero number, gives true. " TRUE " and "1" are true;
// "-0.0", "yes" and "" are false.
bool ReadBoolean(std::string_view field) {
    field = TrimBlanks(field);
    constexpr std::string_view kTrue = "true";
    if (field.size() == kTrue.size() &&
        std::equal(field.begin(), field.end(), kTrue.begin(), [](char a, char b) {
            // Only ASCII capitals are folded, and the result is compared with the lower-case
            // "true".
            return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        }))
        return true;
    const auto number = ReadNumberText(field);
    return number && number->nonZero;
}

// ---------------------------------------------------------------------------
// Reading

enum class Sign { Any, NotNegative };

// Holds the unread rest of the bytes, plus the line and field that Fail reports. lineNumber_
// counts each NextLine call, including a failing one, so a message names the line that was being
// read.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    const std::string& error() const { return error_; }

    // The next line, without its line end.
    bool NextLine(std::string_view& line) {
        ++lineNumber_;
        // The field is cleared so that a failure of the whole line does not name a field of the
        // line before.
        field_ = 0;
        if (rest_.empty()) return Fail("missing");
        // At most MaxLineLength + 1 bytes are scanned, so an overlong line fails without searching
        // the rest of the file. A 5000-byte line stops the scan at 4097 and fails.
        const std::size_t window = std::min(rest_.size(), LayoutFileMaxLineLength + 1);
        std::size_t end = 0;
        while (end < window && rest_[end] != '\r' && rest_[end] != '\n') ++end;
        if (end > LayoutFileMaxLineLength) return Fail("longer than " + std::to_string(LayoutFileMaxLineLength) + " bytes");
        line = rest_.substr(0, end);
        std::size_t next = end;
        if (next < rest_.size()) {
            // CR LF is taken as one line end, and a lone CR or LF as one each. "a\r\rb" therefore
            // gives "a", then "", then "b".
            next += (rest_[next] == '\r' && next + 1 < rest_.size() && rest_[next + 1] == '\n') ? 2 : 1;
        }
        rest_.remove_prefix(next);
        // The rest has already moved past this line, but a failure ends all reading anyway.
        if (line.find('\0') != std::string_view::npos) return Fail("contains a NUL byte");
        return true;
    }

    // Splits the next line into exactly `count` comma-separated fields.
    template <std::size_t N>
    bool NextFields(std::string_view (&fields)[N]) {
        std::string_view line;
        if (!NextLine(line)) return false;
        // Fields are one more than the commas. "1,2" has 2 fields, and an empty line has 1 empty
        // field, which then fails as "not a number".
        const auto found = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
        if (found != N)
            return Fail("expected " + std::to_string(N) + " fields, found " + std::to_string(found));
        for (std::size_t i = 0; i < N; ++i) {
            const std::size_t comma = line.find(',');
            fields[i] = line.substr(0, comma);
            // The last field has no comma after it: find gives npos, substr takes the rest, and
            // the line is emptied.
            line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
        }
        return true;
    }

    // A single-precision field. `fieldNumber` 0 means a whole line.
    bool Single(std::string_view field, int fieldNumber, Sign sign, float& out) {
        // The field number is set before the check so that any failure below names it; 0 names
        // only the line.
        field_ = fieldNumber;
        const auto number = ReadNumberText(field);
        if (!number) return Fail("not a number");
        float value = 0;
        const char* end = number->text.data() + number->text.size();
        const auto result = std::from_chars(number->text.data(), end, value);
        // Values beyond float, such as "1e40", fail in from_chars or the isfinite test. Values
        // within float but past 10,000,000 fail on the next line.
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
            return Fail("number out of range");
        if (std::fabs(value) > LayoutFileMaxLength) return Fail("number out of range");
        if (sign == Sign::NotNegative && value < 0) return Fail("negative length");
        // -0 compares equal to 0, so it is stored as +0.
        out = value == 0 ? 0.0f : value;  // no -0
        return true;
    }

    // An integer field: rounded half to even, then held to lowest..highest.
    template <typename Int>
    bool Integer(std::string_view field, int fieldNumber, double lowest, double highest, Int& out) {
        field_ = fieldNumber;
        const auto number = ReadNumberText(field);
        if (!number) return Fail("not a number");
        double value = 0;
        const char* end = number->text.data() + number->text.size();
        const auto result = std::from_chars(number->text.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
            return Fail("number out of range");
        // Rounding comes before the range check. For a 16-bit field, "32767.4" becomes 32767 and
        // passes. "32767.5" goes to the even 32768 and fails, and "0.5" becomes 0.
        value = RoundHalfEven(value);
        if (!(value >= lowest && value <= highest)) return Fail("number out of range");
        out = static_cast<Int>(value);
        return true;
    }

    bool Fail(const std::string& message) {
        error_ = "line " + std::to_string(lineNumber_);
        if (field_ > 0) error_ += ", field " + std::to_string(field_);
        error_ += ": " + message;
        return false;
    }

private:
    std::string_view rest_;
    int lineNumber_ = 0;
    int field_ = 0;
    std::string error_;
};

constexpr double kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr double kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kMaxKeyboard = LayoutFileMaxKeyboardSize;

// Reads the lines in file order and stops at the first failure. The version line comes first,
// because it decides how many key lines follow and whether the key-cap set line is read.
bool ParseLayoutLines(Reader& in, LayoutFileData& d) {
    std::string_view line;
    if (!in.NextLine(line)) return false;
    // KeyLineCount doubles as the version check: only "3", "2", "1C" and "1B" give a count other
    // than 0.
    if (KeyLineCount(line) == 0) return in.Fail("unknown version");
    d.version = std::string(line);

    if (!in.NextLine(line)) return false;
    // The font name is kept whole, blanks included, and converted to UTF-8.
    d.fontName = Windows1252ToUtf8(line);
    if (!in.NextLine(line)) return false;
    d.fontBold = ReadBoolean(line);
    if (!in.NextLine(line)) return false;
    d.fontItalic = ReadBoolean(line);
    if (!in.NextLine(line)) return false;
    // The font size must round into 1..32767, so "0.4" fails.
    if (!in.Integer(line, 0, 1, kInt16Max, d.fontSize)) return false;

    // Positions may be negative, and lengths (widths and heights) may not.
    const Sign pos = Sign::Any;
    const Sign len = Sign::NotNegative;
    // These arrays are reused for each line, and NextFields overwrites every slot.
    std::string_view two[2];
    std::string_view four[4];
    if (!in.NextFields(two) || !in.Single(two[0], 1, len, d.clientWidth) ||
        !in.Single(two[1], 2, len, d.clientHeight))
        return false;
    if (!in.NextFields(four) || !in.Single(four[0], 1, pos, d.windowLeft) ||
        !in.Single(four[1], 2, pos, d.windowTop) || !in.Single(four[2], 3, len, d.windowWidth) ||
        !in.Single(four[3], 4, len, d.windowHeight))
        return false;
    if (!in.NextFields(four) || !in.Single(four[0], 1, pos, d.surfaceLeft) ||
        !in.Single(four[1], 2, pos, d.surfaceTop) || !in.Single(four[2], 3, len, d.surfaceWidth) ||
        !in.Single(four[3], 4, len, d.surfaceHeight))
        return false;
    if (!in.NextFields(two) || !in.Integer(two[0], 1, 0, kMaxKeyboard, d.minimumWidth) ||
        !in.Integer(two[1], 2, 0, kMaxKeyboard, d.minimumHeight))
        return false;
    if (!in.NextFields(two) || !in.Integer(two[0], 1, 0, kMaxKeyboard, d.switchWidth) ||
        !in.Integer(two[1], 2, 0, kMaxKeyboard, d.switchHeight))
        return false;

    const int keyLines = KeyLineCount(d.version);
    // The keys are reassigned fresh: 118, 110 or 81 default key lines, by version.
    d.keys.assign(static_cast<std::size_t>(keyLines), FileKeyLine{});
    for (FileKeyLine& key : d.keys) {
        std::string_view six[6];
        if (!in.NextFields(six) || !in.Single(six[0], 1, pos, key.left) || !in.Single(six[1], 2, pos, key.top) ||
            !in.Single(six[2], 3, len, key.width) || !in.Single(six[3], 4, len, key.height) ||
            !in.Integer(six[5], 6, 0, kInt16Max, key.tabIndex))
            return false;
        // Visibility is read as a boolean, which never fails, so only fields 1 to 4 and 6 of a key
        // line can fail.
        key.visible = ReadBoolean(six[4]);
    }

    if (!in.NextFields(two) || !in.Integer(two[0], 1, 0, kMaxKeyboard, d.designWidth) ||
        !in.Integer(two[1], 2, 0, kMaxKeyboard, d.designHeight))
        return false;
    // keyCapSize may be any 16-bit value. The three automatic flags may be any 32-bit value and
    // are reduced to 0 or 1 just below, so "5" reads as 1.
    if (!in.NextFields(four) || !in.Integer(four[0], 1, kInt16Min, kInt16Max, d.keyCapSize) ||
        !in.Integer(four[1], 2, kInt32Min, kInt32Max, d.autoDefault) ||
        !in.Integer(four[2], 3, kInt32Min, kInt32Max, d.autoMinimum) ||
        !in.Integer(four[3], 4, kInt32Min, kInt32Max, d.autoSwitch))
        return false;
    d.autoDefault = d.autoDefault != 0 ? 1 : 0;
    d.autoMinimum = d.autoMinimum != 0 ? 1 : 0;
    d.autoSwitch = d.autoSwitch != 0 ? 1 : 0;
    std::string_view three[3];
    if (!in.NextFields(three)) return false;
    d.allowShrink = ReadBoolean(three[0]);
    d.allowSmall = ReadBoolean(three[1]);
    d.allowLarge = ReadBoolean(three[2]);

    d.keyCapSet.clear();
    d.hasKeyCapSet = false;
    // Only version "1C" reads the key-cap set line, up to its first comma. Version "3" files also
    // hold one, which LayoutFileKeyCapSetLine reads separately.
    if (d.version == "1C") {
        if (!in.NextLine(line)) return false;
        d.keyCapSet = Windows1252ToUtf8(line.substr(0, line.find(',')));
        d.hasKeyCapSet = true;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Writing

// Windows-1252 text that cannot break the line structure.
std::string LineText(std::string_view utf8) {
    // Text is converted first and then cleaned, so the length cut counts Windows-1252 bytes.
    // Dropping CR, LF and NUL keeps a text field from splitting a line or failing the NUL check on
    // reading.
    std::string text = Utf8ToWindows1252(utf8);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    if (text.size() > LayoutFileMaxLineLength) text.resize(LayoutFileMaxLineLength);
    return text;
}

// Booleans are written capitalised; the reader accepts any case.
const char* BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

// Trace of 1234.5f: it is not whole, so precisions 0 to 3 do not read back, and precision 4 gives
// "1.2345e+03". That yields digits "12345" and exponent 3, so 4 digits come before the point:
// "1234.5". For 0.5f, "5e-01" reads back, 0 digits come before the point, and the result is "0.5".
std::string FormatSingle(float value) {
    // -0 compares equal to 0, so it too is written as "0".
    if (!std::isfinite(value) || value == 0) return "0";
    // Most values are whole twips: a whole number of up to seven digits is
    // written as it is.
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) return std::to_string(static_cast<long>(value));
    // Scientific digits "d.ddd" and exponent, with the fewest digits (1..7)
    // that read back as the value.
    char buffer[64];
    std::to_chars_result written{};
    // Precision p gives p + 1 significant digits. If none of 1 to 7 reads back, the last one
    // written, with 7 digits, is used.
    for (int precision = 0; precision < 7; ++precision) {
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
        float back = 0;
        std::from_chars(buffer, written.ptr, back);
        if (back == value) break;
    }
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (IsDigit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    // The exponent text may be "+03" or "-01"; the plus is removed first because from_chars does
    // not accept it.
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // digits holds no sign, since only digit characters were copied, so the sign is added here.
    std::string result = value < 0 ? "-" : "";
    const int whole = exponent + 1;  // digits before the decimal point
    const int count = static_cast<int>(digits.size());
    // Three cases: every digit before the point, padded with zeros as needed; a point inside the
    // digits; or the value below 1, written "0." followed by -whole zeros and the digits. 0.0012
    // has exponent -3, so whole is -2 and the text is "0.0012".
    if (whole >= count) {
        result += digits;
        result.append(static_cast<std::size_t>(whole - count), '0');
    } else if (whole > 0) {
        result += digits.substr(0, static_cast<std::size_t>(whole));
        result += '.';
        result += digits.substr(static_cast<std::size_t>(whole));
    } else {
        result += "0.";
        result.append(static_cast<std::size_t>(-whole), '0');
        result += digits;
    }
    return result;
}

int KeyLineCount(std::string_view version) {
    if (version == "3") return 118;
    if (version == "2") return 110;
    if (version == "1C" || version == "1B") return 81;
    return 0;
}

std::string Windows1252ToUtf8(std::string_view text) {
    // A byte that Windows-1252 leaves undefined, such as 0x81, becomes "\xC2\x81"; any other
    // rejected byte becomes U+FFFD. Each takes one input byte.
    return Convert(text, "UTF-8", "WINDOWS-1252", 3, [](std::string& out, std::string_view rest) {
        const char byte = rest[0];
        if (IsUndefined1252(byte)) {
            // In UTF-8, U+0080..U+00BF are 0xC2 followed by the byte of the same value, and all
            // five undefined bytes lie in that range.
            out += '\xC2';  // U+0080..U+009F in UTF-8
            out += byte;
        } else {
            out += kReplacementUtf8;
        }
        return std::size_t{1};
    });
}

std::string Utf8ToWindows1252(std::string_view text) {
    return Convert(text, "WINDOWS-1252", "UTF-8", 1, [](std::string& out, std::string_view rest) {
        // The reverse of the mapping above: "\xC2\x81" gives the byte 0x81 back and consumes both
        // bytes.
        if (rest.size() >= 2 && rest[0] == '\xC2' && IsUndefined1252(rest[1])) {
            out += rest[1];
            return std::size_t{2};
        }
        out += '?';
        // A well-formed character that Windows-1252 lacks becomes one "?" for its whole sequence,
        // a three-byte one included. A malformed byte has length 0 and becomes one "?" for that
        // byte.
        return std::max<std::size_t>(1, Utf8SequenceLength(rest));
    });
}

// On failure, the data is reset to its defaults so that no half-read values reach the caller.
LayoutFileParse ParseLayoutFile(std::string_view bytes) {
    LayoutFileParse parse;
    Reader reader(bytes);
    parse.ok = ParseLayoutLines(reader, parse.data);
    if (!parse.ok) {
        parse.error = reader.error();
        parse.data = LayoutFileData{};
    }
    return parse;
}

std::string FormatLayoutFile(const LayoutFileData& d) {
    std::string out;
    out.reserve(4096 + d.fontName.size() + d.keyCapSet.size());
    // Joins the fields with commas and ends the line with CR LF.
    auto line = [&out](std::initializer_list<std::string> fields) {
        bool first = true;
        for (const std::string& field : fields) {
            if (!first) out += ',';
            out += field;
            first = false;
        }
        out += "\r\n";
    };
    // Every number is written inside the range that the reader takes, so
    // that a file this writes always opens again: a key dragged or scaled
    // far past the window is written at the largest length a file holds.
    auto single = [](float value) {
        return FormatSingle(std::clamp(value, -LayoutFileMaxLength, LayoutFileMaxLength));
    };
    auto length = [](float value) { return FormatSingle(std::clamp(value, 0.0f, LayoutFileMaxLength)); };
    // Clamping is done in 64 bits, so any 16- or 32-bit value and its limits compare without
    // overflow.
    auto integer = [](std::int64_t value, std::int64_t lowest, std::int64_t highest) {
        return std::to_string(std::clamp(value, lowest, highest));
    };
    auto size = [&integer](std::int32_t value) { return integer(value, 0, LayoutFileMaxKeyboardSize); };
    // The automatic flags are written as 0 or 1: any value other than 0 writes 1.
    auto flag = [](int value) { return std::string(value != 0 ? "1" : "0"); };
    constexpr std::int64_t int16Max = std::numeric_limits<std::int16_t>::max();

    // 132 lines follow: 5 whole lines, 5 size lines, 118 key lines, the design, options and allow
    // lines, and the key-cap set line.
    line({"3"});
    line({LineText(d.fontName)});
    line({BooleanText(d.fontBold)});
    line({BooleanText(d.fontItalic)});
    line({integer(d.fontSize, 1, int16Max)});
    line({length(d.clientWidth), length(d.clientHeight)});
    line({single(d.windowLeft), single(d.windowTop), length(d.windowWidth), length(d.windowHeight)});
    line({single(d.surfaceLeft), single(d.surfaceTop), length(d.surfaceWidth), length(d.surfaceHeight)});
    line({size(d.minimumWidth), size(d.minimumHeight)});
    line({size(d.switchWidth), size(d.switchHeight)});
    for (std::size_t i = 0; i < static_cast<std::size_t>(LayoutFileKeyLines); ++i) {
        // Slots past the end of keys are written from a default FileKeyLine, and keys past 118 are
        // never reached.
        const FileKeyLine key = i < d.keys.size() ? d.keys[i] : FileKeyLine{};
        line({single(key.left), single(key.top), length(key.width), length(key.height), BooleanText(key.visible),
              integer(key.tabIndex, 0, int16Max)});
    }
    line({size(d.designWidth), size(d.designHeight)});
    // keyCapSize is written unclamped, because the reader takes any 16-bit value for it.
    line({std::to_string(d.keyCapSize), flag(d.autoDefault), flag(d.autoMinimum), flag(d.autoSwitch)});
    line({BooleanText(d.allowShrink), BooleanText(d.allowSmall), BooleanText(d.allowLarge)});
    line({LineText(d.keyCapSet)});
    return out;
}

std::string LayoutFileKeyCapSetLine(std::string_view bytes) {
    // Line 132: after 131 line ends, of any of the three kinds.
    std::size_t at = 0;
    for (int ends = 0; ends < LayoutFileLineCount - 1; ++ends) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos) return {};
        at = end + 1;
        if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
    }
    // When the last line has no end, it runs to the end of the bytes.
    const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    return Windows1252ToUtf8(bytes.substr(at, end - at));
}

// A zero client, window or design size blocks opening. Minimum and switch sizes may be 0, which
// means "not set".
std::string LayoutFileUnusable(const LayoutFileData& data) {
    if (data.clientWidth <= 0 || data.clientHeight <= 0 || data.windowWidth <= 0 || data.windowHeight <= 0 ||
        data.designWidth <= 0 || data.designHeight <= 0) {
        return "the window or design size is empty";
    }
    return {};
}

}  // namespace tpb
