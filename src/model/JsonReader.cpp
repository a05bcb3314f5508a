/*
 * Reads JSON text in one pass and tells a JsonHandler each part in text order: begins, names,
 * values and ends. The walk is a recursive descent from a single position. The first failure fixes
 * a reason and a byte position, whether it is the reader's own or a handler returning false, and
 * Report turns that position into a line and column. TreeBuilder is the handler ParseJson uses to
 * build a JsonValue tree, and Write with JsonQuote turns a tree back into compact text.
 */
#include "model/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace tpb {

namespace {

// The reasons of the reader, under their keys in the messages file.
ReaderReason Reason(const char* name, const char* text) { return {std::string("Reason.Json.") + name, text, {}}; }

// Unquoted names start with an ASCII letter, '_' or '$'; digits may follow but not lead, so a1 is
// a name and 1a is not.
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
bool IsNamePart(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Whether a JSON number (well formed) is less than 1 in size, told from
// its digits and exponent alone, so that one too small for a double can be
// told from one too large.
bool BelowOne(std::string_view number) {
    // power ends at the place of the first nonzero digit: 2 for "123", and -4 for "0.00012", since
    // each zero after the point before that digit lowers it by one. With the exponent added,
    // "1e-400" comes out below one and "1e400" does not.
    std::size_t i = number[0] == '-' ? 1 : 0;
    // The power of ten of the first digit that is not 0.
    long long power = -1;
    bool found = false;
    const std::size_t point = number.find('.');
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') continue;
        if (!found && number[i] != '0') found = true;
        if (found && point > i) ++power;
        if (!found && point < i) --power;
    }
    if (!found) return true;
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
        // Exponent digits stop being added once the value reaches 10^9, which prevents overflow
        // and still lies far past any double's range.
        for (; i < number.size() && exponent < 1000000000; ++i) exponent = exponent * 10 + (number[i] - '0');
    }
    return power + (negative ? -exponent : exponent) < 0;
}

class Parser {
public:
    // The handler, limits and syntax are held by reference and must outlive the parser.
    Parser(std::string_view text, JsonHandler& handler, const JsonLimits& limits, const JsonSyntax& syntax)
        : text_(text), handler_(handler), limits_(limits), syntax_(syntax) {}

    bool Parse(JsonError& error) {
        if (text_.size() > limits_.maxBytes) {
            Fail(Reason("TooLarge", "the file is too large"));
            return Report(error);
        }
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipSpace();
        while (true) {
            if (!Value(0)) return Report(error);
            SkipSpace();
            // With valueList, top-level values may be separated by commas, as in 1, 2, 3; a
            // trailing comma makes the next Value fail at the end. Without it, a comma after the
            // value is text after the end.
            if (syntax_.valueList && Peek() == ',') {
                ++pos_;
                SkipSpace();
                continue;
            }
            break;
        }
        if (pos_ != text_.size()) {
            Fail(Reason("AfterTheEnd", "unexpected text after the end"));
            return Report(error);
        }
        return true;
    }

private:
    std::string_view text_;
    JsonHandler& handler_;
    const JsonLimits& limits_;
    const JsonSyntax& syntax_;
    std::size_t pos_ = 0;
    // failPos_ and reason_ are set by the first failure only, so the error points where reading
    // first went wrong even as callers unwind.
    std::size_t failPos_ = 0;
    bool failed_ = false;
    ReaderReason reason_;
    // The text of the string or name being read; kept between them so that
    // reading a large file allocates once.
    std::string buffer_;

    // Once the text has run out, the reason says so instead of naming what was expected. For
    // example, "[1" fails with End rather than ExpectedArrayEnd.
    bool Fail(ReaderReason reason) {
        if (!failed_) {
            // Whatever was expected, a text that simply stops says so.
            reason_ = AtEnd() && pos_ > 0 ? Reason("End", "unexpected end of the text") : std::move(reason);
            failPos_ = pos_;
            failed_ = true;
        }
        return false;
    }

    // The handler said stop: no reason of the reader's own.
    bool Stopped() {
        if (!failed_) {
            failPos_ = pos_;
            failed_ = true;
        }
        return false;
    }

    bool Report(JsonError& error) const {
        error = {1, 1, reason_};
        for (std::size_t i = 0; i < failPos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++error.line;
                error.column = 1;
            } else {
                ++error.column;
            }
        }
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }

    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return Fail(Reason("UnknownWord", "unknown word"));
        pos_ += word.size();
        return true;
    }

    bool Value(int depth) {
        // Every nesting level adds one and scalars count too: with maxDepth 1, "[1]" and "[[]]"
        // pass but "[[1]]" fails at the 1, which is read at depth 2.
        if (depth > limits_.maxDepth) return Fail(Reason("TooDeep", "nested too deeply"));
        if (AtEnd()) return Fail(Reason("End", "unexpected end of the text"));
        switch (Peek()) {
            case '{': return Object(depth);
            case '[': return Array(depth);
            // A handler that returns false ends the read through Stopped, which records the
            // position but no reason of the reader's own.
            case '"': return String() && (handler_.String(buffer_) || Stopped());
            case 't': return Literal("true") && (handler_.Bool(true) || Stopped());
            case 'f': return Literal("false") && (handler_.Bool(false) || Stopped());
            case 'n': return Literal("null") && (handler_.Null() || Stopped());
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number();
                return Fail(Reason("UnexpectedCharacter", "unexpected character"));
        }
    }

    bool Digits() {
        const std::size_t from = pos_;
        while (Peek() >= '0' && Peek() <= '9') ++pos_;
        return pos_ > from;
    }

    // Follows JSON's number grammar. A lone 0 cannot be followed by more digits, so "01" stops
    // after the 0 and the 1 fails as unexpected text. "1." and "1e" fail for lack of digits.
    bool Number() {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        if (Peek() == '0') {
            ++pos_;
        } else if (!Digits()) {
            return Fail(Reason("NumberDigits", "a number needs digits"));
        }
        if (Peek() == '.') {
            ++pos_;
            if (!Digits()) return Fail(Reason("NumberFraction", "a number needs digits after the point"));
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!Digits()) return Fail(Reason("NumberExponent", "a number needs digits in its exponent"));
        }
        double value = 0;
        const std::string_view number = text_.substr(start, pos_ - start);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // from_chars gives a range error for both tiny and huge values, and BelowOne tells them
        // apart. "1e-400" reads as 0 and "-1e-400" as -0.0, while "1e400" fails with pos_ moved
        // back so the error points at the number's start.
        if (ec == std::errc::result_out_of_range && BelowOne(number)) {
            // Too small for a double: it is read as the zero it rounds to.
            value = number[0] == '-' ? -0.0 : 0.0;
        } else if (ec != std::errc() || end != number.data() + number.size()) {
            pos_ = start;
            return Fail(Reason("NumberRange", "a number out of range"));
        }
        return handler_.Number(value) || Stopped();
    }

    // Reads exactly four hex digits and moves past them; past the end Peek gives '\0', which
    // fails.
    bool Hex4(std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            const char c = Peek();
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return Fail(Reason("Hex", "a \\u escape needs four hex digits"));
        }
        return true;
    }

    // Encodes one code point as UTF-8 of one to four bytes, e.g. U+00E9 as C3 A9. Callers pass at
    // most 0x10FFFF, the largest a surrogate pair yields.
    static void AppendUtf8(std::string& s, std::uint32_t code) {
        if (code < 0x80) {
            s += static_cast<char>(code);
        } else if (code < 0x800) {
            s += static_cast<char>(0xC0 | (code >> 6));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            s += static_cast<char>(0xE0 | (code >> 12));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (code >> 18));
            s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Called just past the backslash; for an unknown escape pos_ steps back so the error points at
    // the escape letter.
    bool Escape(std::string& s) {
        const char c = Peek();
        ++pos_;
        switch (c) {
            case '"': s += '"'; return true;
            case '\\': s += '\\'; return true;
            case '/': s += '/'; return true;
            case 'b': s += '\b'; return true;
            case 'f': s += '\f'; return true;
            case 'n': s += '\n'; return true;
            case 'r': s += '\r'; return true;
            case 't': s += '\t'; return true;
            case 'u': break;
            default: --pos_; return Fail(Reason("UnknownEscape", "unknown escape in a string"));
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            std::uint32_t low = 0;
            if (!Hex4(low)) return false;
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else {
                AppendUtf8(s, 0xFFFD);
                code = low;
            }
        }
        // Any surrogate still unpaired here, high or low, is written as U+FFFD.
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;  // an unpaired surrogate
        AppendUtf8(s, code);
        return true;
    }

    // Reads a quoted string into buffer_.
    bool String() {
        buffer_.clear();
        ++pos_;  // the opening quote
        while (true) {
            if (AtEnd()) return Fail(Reason("StringNotClosed", "a string is not closed"));
            // The plain run up to the next quote, escape or control character
            // goes in at once.
            std::size_t run = pos_;
            // Bytes from 0x80 up are copied as they stand, without checking their UTF-8.
            while (run < text_.size() && text_[run] != '"' && text_[run] != '\\' &&
                   static_cast<unsigned char>(text_[run]) >= 0x20) {
                ++run;
            }
            buffer_.append(text_.substr(pos_, run - pos_));
            pos_ = run;
            if (AtEnd()) continue;
            const char c = Peek();
            if (c == '"') break;
            if (c != '\\') return Fail(Reason("ControlCharacter", "a control character in a string"));
            ++pos_;
            if (!Escape(buffer_)) return false;
        }
        ++pos_;
        return true;
    }

    // Unquoted names run to the first byte that is not a name part and go into buffer_ as quoted
    // ones do, so {a1: 2} names its member a1.
    bool MemberName() {
        if (Peek() == '"') return String();
        if (!syntax_.unquotedNames || !IsNameStart(Peek())) {
            return Fail(syntax_.unquotedNames ? Reason("ExpectedName", "expected a name")
                                              : Reason("ExpectedQuotedName", "expected a quoted name"));
        }
        const std::size_t start = pos_;
        while (IsNamePart(Peek())) ++pos_;
        buffer_.assign(text_.substr(start, pos_ - start));
        return true;
    }

    bool Array(int depth) {
        ++pos_;
        if (!handler_.BeginArray()) return Stopped();
        SkipSpace();
        // An empty array closes before the loop; inside the loop a comma must be followed by a
        // value, so "[1,]" fails at the ']'.
        if (Peek() == ']') {
            ++pos_;
            return handler_.EndArray() || Stopped();
        }
        while (true) {
            if (!Value(depth + 1)) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                SkipSpace();
            } else if (Peek() == ']') {
                ++pos_;
                return handler_.EndArray() || Stopped();
            } else {
                return Fail(Reason("ExpectedArrayEnd", "expected ',' or ']'"));
            }
        }
    }

    bool Object(int depth) {
        ++pos_;
        if (!handler_.BeginObject()) return Stopped();
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return handler_.EndObject() || Stopped();
        }
        while (true) {
            if (!MemberName()) return false;
            // The name reaches the handler before the member's value, so TreeBuilder has a member
            // ready for Next to fill.
            if (!handler_.Name(buffer_)) return Stopped();
            SkipSpace();
            if (Peek() != ':') return Fail(Reason("ExpectedColon", "expected ':'"));
            ++pos_;
            SkipSpace();
            if (!Value(depth + 1)) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                SkipSpace();
            } else if (Peek() == '}') {
                ++pos_;
                return handler_.EndObject() || Stopped();
            } else {
                return Fail(Reason("ExpectedObjectEnd", "expected ',' or '}'"));
            }
        }
    }
};

// Builds the tree of what it is told.
class TreeBuilder : public JsonHandler {
public:
    // With valueList the root is itself an open array, so every top-level value becomes one of its
    // items.
    TreeBuilder(JsonValue& root, bool valueList) : root_(root) {
        if (valueList) {
            root_.kind = JsonValue::Kind::Array;
            open_.push_back(&root_);
        }
    }

    bool BeginArray() override {
        Next().kind = JsonValue::Kind::Array;
        open_.push_back(current_);
        return true;
    }
    bool BeginObject() override {
        Next().kind = JsonValue::Kind::Object;
        open_.push_back(current_);
        return true;
    }
    bool EndArray() override { return Close(); }
    bool EndObject() override { return Close(); }
    bool Name(std::string_view name) override {
        open_.back()->members.push_back(JsonMember{std::string(name), JsonValue{}});
        return true;
    }
    bool String(std::string_view text) override {
        JsonValue& v = Next();
        v.kind = JsonValue::Kind::String;
        v.text = text;
        return true;
    }
    bool Number(double value) override {
        JsonValue& v = Next();
        v.kind = JsonValue::Kind::Number;
        v.number = value;
        return true;
    }
    bool Bool(bool value) override {
        JsonValue& v = Next();
        v.kind = JsonValue::Kind::Bool;
        v.boolean = value;
        return true;
    }
    bool Null() override {
        Next().kind = JsonValue::Kind::Null;
        return true;
    }

private:
    JsonValue& root_;
    // The arrays and objects being filled, outermost first.
    std::vector<JsonValue*> open_;
    JsonValue* current_ = nullptr;

    // The place of the value that comes next.
    JsonValue& Next() {
        // Only the innermost open container gains items or members. The outer ones that open_
        // points to live in vectors that do not grow while they are open, so those pointers stay
        // valid. Inside an object, the value fills the member that Name just added.
        if (open_.empty()) {
            current_ = &root_;
        } else if (JsonValue* parent = open_.back(); parent->IsArray()) {
            current_ = &parent->items.emplace_back();
        } else {
            current_ = &parent->members.back().value;
        }
        return *current_;
    }
    // Closing only pops, since each value was filled in place as it was read.
    bool Close() {
        open_.pop_back();
        return true;
    }
};

void Write(const JsonValue& value, std::string& out) {
    switch (value.kind) {
        case JsonValue::Kind::Null: out += "null"; return;
        case JsonValue::Kind::Bool: out += value.boolean ? "true" : "false"; return;
        case JsonValue::Kind::Number: {
            // The shortest text that reads back as the same number.
            char buf[32];
            // to_chars gives the shortest text that reads back as the same double; if it fails,
            // nothing is written for the number.
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value.number);
            out.append(buf, ec == std::errc() ? end : buf);
            return;
        }
        case JsonValue::Kind::String: out += JsonQuote(value.text); return;
        case JsonValue::Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                if (i > 0) out += ',';
                Write(value.items[i], out);
            }
            out += ']';
            return;
        case JsonValue::Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < value.members.size(); ++i) {
                if (i > 0) out += ',';
                out += JsonQuote(value.members[i].name);
                out += ':';
                Write(value.members[i].value, out);
            }
            out += '}';
            return;
    }
}

}  // namespace

// Every field is compared whatever the kind, and members are compared in order, so the same
// members in another order are unequal. Numbers compare as doubles, so 0.0 equals -0.0.
bool JsonValue::operator==(const JsonValue& other) const {
    if (kind != other.kind || boolean != other.boolean || number != other.number || text != other.text ||
        items.size() != other.items.size() || members.size() != other.members.size()) {
        return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!(items[i] == other.items[i])) return false;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name != other.members[i].name || !(members[i].value == other.members[i].value)) return false;
    }
    return true;
}

bool ReadJson(std::string_view text, JsonHandler& handler, JsonError& error, const JsonLimits& limits,
              const JsonSyntax& syntax) {
    // The error is reset first, so a successful read leaves it at its default.
    error = JsonError{};
    Parser parser(text, handler, limits, syntax);
    return parser.Parse(error);
}

bool ParseJson(std::string_view text, JsonValue& out, JsonError& error, const JsonLimits& limits,
               const JsonSyntax& syntax) {
    // out is reset before the read and again after a failure, so a failed parse never leaves a
    // partial tree.
    out = JsonValue{};
    TreeBuilder builder(out, syntax.valueList);
    if (ReadJson(text, builder, error, limits, syntax)) return true;
    out = JsonValue{};
    return false;
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace tpb
