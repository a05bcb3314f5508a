// Import of a web keyboard-layout editors' JSON layout: the keys of the file
// in twips, each on the slot its legends name.
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/KleSource.h"

namespace tpb {

bool ImportKle(std::string_view text, double unitTwips, KleImport& out, KleImportError& error) {
    out = KleImport{};
    kle::Source source;
    if (!kle::ReadKleSource(text, source, error)) return false;
    const kle::Match match = kle::MatchKleSlots(source.keys);
    KleImport result;
    result.rotated = source.rotated;
    result.secondRectangles = source.secondRectangles;
    result.ignoredProperties = source.ignoredProperties;
    result.decorations = source.decorations;
    result.blankSpace = match.blankSpace;
    result.blankExtended = match.blankExtended;
    // Keys left of or above the surface move in, keeping their spacing.
    double minLeft = 0, minTop = 0;
    for (const kle::SourceKey& k : source.keys) {
        minLeft = std::min(minLeft, k.left);
        minTop = std::min(minTop, k.top);
    }
    auto twips = [unitTwips](double units) { return static_cast<float>(std::round(units * unitTwips)); };
    for (std::size_t i = 0; i < source.keys.size(); ++i) {
        const kle::SourceKey& k = source.keys[i];
        result.widened += k.widened ? 1 : 0;
        if (match.slots[i] < 0) {
            std::string legends;
            for (const std::string_view legend : kle::Legends(k.label)) {
                legends += (legends.empty() ? "" : " ") + std::string(legend);
            }
            result.unmatched.push_back(std::move(legends));
            continue;
        }
        result.keys.push_back(
            {match.slots[i], {twips(k.left - minLeft), twips(k.top - minTop), twips(k.width), twips(k.height)}});
    }
    out = std::move(result);
    return true;
}

}  // namespace tpb
