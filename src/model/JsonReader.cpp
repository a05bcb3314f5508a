#include "model/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace tpb {

namespace {

class Parser {
public:
    Parser(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

    bool Parse(JsonValue& out, JsonError& error) {
        if (text_.size() > limits_.maxBytes) {
            Fail("the file is too large");
            return Report(error);
        }
        SkipSpace();
        if (!Value(out, 0)) return Report(error);
        SkipSpace();
        if (pos_ != text_.size()) {
            Fail("unexpected text after the end");
            return Report(error);
        }
        return true;
    }

private:
    std::string_view text_;
    const JsonLimits& limits_;
    std::size_t pos_ = 0;
    std::size_t failPos_ = 0;
    std::string reason_;

    bool Fail(std::string reason) {
        if (reason_.empty()) {
            // Whatever was expected, a text that simply stops says so.
            reason_ = AtEnd() && pos_ > 0 ? "unexpected end of the text" : std::move(reason);
            failPos_ = pos_;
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
        if (text_.substr(pos_, word.size()) != word) return Fail("unknown word");
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        if (depth > limits_.maxDepth) return Fail("nested too deeply");
        switch (Peek()) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': out.kind = JsonValue::Kind::String; return String(out.text);
            case 't':
                out.kind = JsonValue::Kind::Bool;
                out.boolean = true;
                return Literal("true");
            case 'f': out.kind = JsonValue::Kind::Bool; return Literal("false");
            case 'n': out.kind = JsonValue::Kind::Null; return Literal("null");
            case '\0':
                if (AtEnd()) return Fail("unexpected end of the text");
                [[fallthrough]];
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number(out);
                return Fail("unexpected character");
        }
    }

    bool Number(JsonValue& out) {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        auto digits = [&] {
            const std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            return pos_ > from;
        };
        if (Peek() == '0') {
            ++pos_;
        } else if (!digits()) {
            return Fail("a number needs digits");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!digits()) return Fail("a number needs digits after the point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!digits()) return Fail("a number needs digits in its exponent");
        }
        out.kind = JsonValue::Kind::Number;
        const auto* first = text_.data() + start;
        const auto [end, ec] = std::from_chars(first, text_.data() + pos_, out.number);
        if (ec != std::errc() || end != text_.data() + pos_) {
            pos_ = start;
            return Fail("a number out of range");
        }
        return true;
    }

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
                return Fail("a \\u escape needs four hex digits");
        }
        return true;
    }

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
            default: --pos_; return Fail("unknown escape in a string");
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
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;  // an unpaired surrogate
        AppendUtf8(s, code);
        return true;
    }

    bool String(std::string& s) {
        ++pos_;  // the opening quote
        while (true) {
            if (AtEnd()) return Fail("a string is not closed");
            const char c = Peek();
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
            ++pos_;
            if (c == '\\') {
                if (!Escape(s)) return false;
            } else {
                s += c;
            }
        }
        ++pos_;
        return true;
    }

    bool Array(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Array;
        ++pos_;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            out.items.emplace_back();
            if (!Value(out.items.back(), depth + 1)) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                SkipSpace();
            } else if (Peek() == ']') {
                ++pos_;
                return true;
            } else {
                return Fail("expected ',' or ']'");
            }
        }
    }

    bool Object(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Object;
        ++pos_;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            if (Peek() != '"') return Fail("expected a quoted name");
            std::string name;
            if (!String(name)) return false;
            SkipSpace();
            if (Peek() != ':') return Fail("expected ':'");
            ++pos_;
            SkipSpace();
            out.members.push_back(JsonMember{std::move(name), JsonValue{}});
            if (!Value(out.members.back().value, depth + 1)) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                SkipSpace();
            } else if (Peek() == '}') {
                ++pos_;
                return true;
            } else {
                return Fail("expected ',' or '}'");
            }
        }
    }
};

}  // namespace

bool ParseJson(std::string_view text, JsonValue& out, JsonError& error, const JsonLimits& limits) {
    out = JsonValue{};
    Parser parser(text, limits);
    return parser.Parse(out, error);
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
