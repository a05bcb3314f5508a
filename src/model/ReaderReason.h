// Why a reader refused a file, in a form that a messages file can translate:
// the key of the text, its English words with "%1" and "%2" standing for the
// values, and the values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace tpb {

struct ReaderReason {
    std::string key;   // "Reason." and a name, as in the messages file
    std::string text;  // English, with %1, %2 for the values
    std::vector<std::string> values;

    bool Empty() const { return key.empty(); }
    // The text with the values filled in; `translated` in place of the
    // English text when a messages file gives one.
    std::string Filled(std::string translated) const {
        for (std::size_t i = 0; i < values.size(); ++i) {
            translated = FillIn(std::move(translated), values[i], "%" + std::to_string(i + 1));
        }
        return translated;
    }
    std::string English() const { return Filled(text); }
};

}  // namespace tpb
