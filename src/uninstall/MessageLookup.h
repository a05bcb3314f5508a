// How the about box and the uninstall dialog find their interface texts: a
// key and the text to use when the messages file has none.
#pragma once

#include <functional>
#include <string>

namespace tpb {

using MessageLookup = std::function<std::string(const std::string& key, const std::string& defaultText)>;

}  // namespace tpb
