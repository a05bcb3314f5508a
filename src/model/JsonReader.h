// A small JSON reader for the layouts that other keyboard editors exchange.
//
// It reads the whole grammar (objects, arrays, strings with their escapes,
// numbers, true, false, null) into a tree, and stops at the first fault with
// its line, column and reason. Limits on the text's size and on nesting keep
// a hostile file from exhausting memory or the stack.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tpb {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;                 // a string's value, UTF-8
    std::vector<JsonValue> items;     // an array's elements
    std::vector<JsonMember> members;  // an object's members, in order

    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }
    bool IsString() const { return kind == Kind::String; }
    bool IsNumber() const { return kind == Kind::Number; }
};

// One member of an object: its name and its value.
struct JsonMember {
    std::string name;
    JsonValue value;
};

struct JsonError {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in bytes
    std::string reason;
};

struct JsonLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
};

// Parses the text; on failure returns false and fills `error`.
bool ParseJson(std::string_view text, JsonValue& out, JsonError& error, const JsonLimits& limits = {});

// Writes a string as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace tpb
