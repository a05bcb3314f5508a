// Fuzzes the import of the web keyboard-layout editors' JSON. Whatever the
// bytes, the import either gives a reason and no keys, or keys each on a
// slot of its own with a finite rectangle inside the surface; the export of
// those keys imports as the same keys (up to where the layout starts), and
// exporting those gives the same file again. At two key units: one written
// to three decimals, one to four.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "model/KleLayout.h"
#include "model/LayoutDocument.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

bool Finite(const KeyGeometry& r) {
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The keys moved so that the top left key edge is at 0, 0.
std::vector<KleImportedKey> FromTopLeft(std::vector<KleImportedKey> keys) {
    float left = 0, top = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        left = i == 0 ? keys[i].rect.left : std::min(left, keys[i].rect.left);
        top = i == 0 ? keys[i].rect.top : std::min(top, keys[i].rect.top);
    }
    for (KleImportedKey& k : keys) {
        k.rect.left -= left;
        k.rect.top -= top;
    }
    return keys;
}

void CheckKeys(const KleImport& import, double unit) {
    std::array<bool, KeyCount> seen{};
    for (const KleImportedKey& k : import.keys) {
        FUZZ_CHECK(KeyCatalogue::HasCheckBox(k.slot));
        FUZZ_CHECK(!seen[static_cast<std::size_t>(k.slot)]);
        seen[static_cast<std::size_t>(k.slot)] = true;
        FUZZ_CHECK(Finite(k.rect));
        FUZZ_CHECK(k.rect.left >= 0 && k.rect.top >= 0);
        FUZZ_CHECK(k.rect.width >= std::round(KleSmallestKeyUnits * unit));
        FUZZ_CHECK(k.rect.height >= std::round(KleSmallestKeyUnits * unit));
    }
}

std::string ExportOf(const KleImport& import, double unit) {
    LayoutDocument doc;
    int tab = 0;
    for (const KleImportedKey& k : import.keys) {
        LayoutKey& key = doc.keys[static_cast<std::size_t>(k.slot)];
        key.SetVisible(true);
        key.SetTabIndex(tab++);
        k.rect.ApplyTo(key);
    }
    return ExportKle(doc, unit);
}

void Check(std::string_view text, double unit) {
    KleImport first;
    KleImportError error;
    if (!ImportKle(text, unit, first, error)) {
        FUZZ_CHECK(!error.reason.Empty());
        FUZZ_CHECK(first.keys.empty() && first.unmatched.empty());
        return;
    }
    FUZZ_CHECK(error.reason.Empty());
    CheckKeys(first, unit);
    if (first.keys.empty()) return;
    const std::string exported = ExportOf(first, unit);
    KleImport second;
    FUZZ_CHECK(ImportKle(exported, unit, second, error));
    CheckKeys(second, unit);
    FUZZ_CHECK(second.unmatched.empty());
    FUZZ_CHECK(second.rotated == 0 && second.secondRectangles == 0 && second.widened == 0);
    FUZZ_CHECK(second.ignoredProperties == 0 && second.decorations == 0);
    FUZZ_CHECK(FromTopLeft(second.keys) == FromTopLeft(first.keys));
    FUZZ_CHECK(ExportOf(second, unit) == exported);
}

}  // namespace
}  // namespace tpb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    // Whole twips, so that the layout holds exactly what the import gave.
    SetScreenPixel({1, 1});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, DefaultKleUnitTwips);
    Check(text, 2400);
    return 0;
}
