// Fuzzes the JSON reader, strict and with the editors' raw data. Whatever the
// bytes, it either gives a reason or a tree; a tree written out reads back
// as the same tree, strictly, and writing it again gives the same text. The
// raw reading takes everything the strict one takes, as a list of one value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue strict, raw;
    JsonError strictError, rawError;
    const bool strictOk = ParseJson(text, strict, strictError);
    const bool rawOk = ParseJson(text, raw, rawError, {}, JsonSyntax{true, true});
    FUZZ_CHECK(strictOk == strictError.reason.Empty());
    FUZZ_CHECK(rawOk == rawError.reason.Empty());
    FUZZ_CHECK(strictOk || strict == JsonValue{});
    FUZZ_CHECK(!strictOk || rawOk);
    if (strictOk) FUZZ_CHECK(raw.items.size() == 1 && raw.items[0] == strict);
    for (const JsonValue* tree : {&strict, &raw}) {
        if (tree == &strict ? !strictOk : !rawOk) continue;
        const std::string written = WriteJson(*tree);
        JsonValue again;
        JsonError error;
        FUZZ_CHECK(ParseJson(written, again, error, JsonLimits{written.size(), 64}));
        FUZZ_CHECK(again == *tree);
        FUZZ_CHECK(WriteJson(again) == written);
    }
    return 0;
}
