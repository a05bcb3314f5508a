#include "texts/Messages.h"

namespace tpb {

std::string MessageTable::LookupMessage(const std::string& key, const std::string& defaultText) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? defaultText : it->second;
}

}  // namespace tpb
