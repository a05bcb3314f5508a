// Fuzzes the check of BMP files that comes before any decoding. Whatever
// the bytes, a picture is taken only at a size within the largest side, and
// bytes after a file that was taken never change the verdict: the check
// reads no further than the picture's own data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "keycaps/BmpCheck.h"
#include "keycaps/UserKeyCaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::optional<BmpSize> taken = CheckBmp(file, MaxUserCapSide);
    if (!taken) return 0;
    FUZZ_CHECK(taken->width >= 1 && taken->width <= MaxUserCapSide);
    FUZZ_CHECK(taken->height >= 1 && taken->height <= MaxUserCapSide);
    for (const char junk : {'\0', '\1', '\xFF'}) {
        const std::optional<BmpSize> again = CheckBmp(std::string(file) + std::string(16, junk), MaxUserCapSide);
        FUZZ_CHECK(again && again->width == taken->width && again->height == taken->height);
    }
    return 0;
}
