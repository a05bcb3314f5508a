// A small JSON reader for the layouts that other keyboard editors exchange.
//
// It reads the whole grammar (objects, arrays, strings with their escapes,
// numbers, true, false, null) and stops at the first fault with its line,
// column and reason. Limits on the text's size and on nesting keep a hostile
// file from exhausting memory or the stack. A UTF-8 byte-order mark before
// the text is passed over.
//
// The web editors' "raw data" is looser JSON: property names without quotes
// ({x:1}) and several values in a row without a list around them
// (["Esc"],["Tab"]). JsonSyntax says whether those are taken.
//
// ReadJson hands each piece to a JsonHandler as it is read, so that a large
// file never stands in memory as a tree; ParseJson builds the tree for the
// callers that want one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/ReaderReason.h"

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
    bool operator==(const JsonValue&) const;
};

// One member of an object: its name and its value.
struct JsonMember {
    std::string name;
    JsonValue value;
};

struct JsonError {
    int line = 0;         // 1-based
    int column = 0;       // 1-based, in bytes
    ReaderReason reason;  // empty when the handler stopped the reading
};

struct JsonLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
};

struct JsonSyntax {
    // Names of object members may stand without quotes when they are
    // identifiers (letters, digits, "_" and "$", not starting with a digit).
    bool unquotedNames = false;
    // The text may hold several values separated by commas; ParseJson puts
    // them into one array.
    bool valueList = false;
};

// What a reader is told, in the order of the text. Each call returns false
// to stop the reading at that point. Strings and names are UTF-8 and stand
// only until the call returns.
class JsonHandler {
public:
    virtual ~JsonHandler() = default;
    virtual bool BeginArray() = 0;
    virtual bool EndArray() = 0;
    virtual bool BeginObject() = 0;
    virtual bool Name(std::string_view name) = 0;
    virtual bool EndObject() = 0;
    virtual bool String(std::string_view text) = 0;
    virtual bool Number(double value) = 0;
    virtual bool Bool(bool value) = 0;
    virtual bool Null() = 0;
};

// Reads the text into the handler. On a fault of the text returns false and
// fills `error`; when the handler stopped it, returns false with the place
// where it stopped and an empty reason.
bool ReadJson(std::string_view text, JsonHandler& handler, JsonError& error, const JsonLimits& limits = {},
              const JsonSyntax& syntax = {});

// Parses the text into a tree; on failure returns false and fills `error`.
bool ParseJson(std::string_view text, JsonValue& out, JsonError& error, const JsonLimits& limits = {},
               const JsonSyntax& syntax = {});

// Writes a tree as strict JSON that ParseJson reads back as the same tree.
std::string WriteJson(const JsonValue& value);

// Writes a string as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace tpb
