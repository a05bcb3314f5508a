// Fuzzes the reader of Onboard's layouts. The input is a layout, a NUL byte
// and the panel that every file name of the layout reads as. Whatever the
// bytes, the import either gives its reason and no keys, or gives keys of
// distinct slots that have check boxes, at whole twips inside what a
// layout file holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/LayoutFileText.h"
#include "model/OnboardLayout.h"

namespace tpb {
namespace {

bool WholeTwips(float value, bool length) {
    return std::isfinite(value) && value == std::round(value) && std::fabs(value) <= LayoutFileMaxLength &&
           (!length || value >= 0);
}

}  // namespace
}  // namespace tpb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view layout = input.substr(0, cut);
    const std::string panel(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));
    const OnboardPanelReader reader = [&panel](const std::string&, std::string& bytes, std::string&) {
        bytes = panel;
        return true;
    };
    OnboardImport import;
    std::string error;
    if (!ImportOnboard(layout, reader, 600, import, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(import.keys.empty() && import.unmatched.empty() && import.otherLayers.empty());
        return 0;
    }
    std::set<KeyIndex> slots;
    for (const OnboardImportedKey& key : import.keys) {
        FUZZ_CHECK(KeyCatalogue::HasCheckBox(key.slot));
        FUZZ_CHECK(slots.insert(key.slot).second);
        FUZZ_CHECK(WholeTwips(key.rect.left, true) && WholeTwips(key.rect.top, true));
        FUZZ_CHECK(WholeTwips(key.rect.width, true) && WholeTwips(key.rect.height, true));
    }
    return 0;
}
