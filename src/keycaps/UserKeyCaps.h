// User key caps: pictures that the user drew for Tapboard, looked up by each
// key's cap name.
#pragma once

#include <string>

#include "model/KeyCatalogue.h"
#include "platform/Picture.h"

namespace tpb {

// The largest user key cap that is loaded, in pixels per side; larger files
// count as not found.
constexpr int MaxUserCapSide = 2048;

// The name of a key's small key cap: its cap name followed by "-s".
inline std::string SmallCapName(const std::string& capName) { return capName + "-s"; }

// The file name prefix of a key-cap set, with Windows separators turned
// into "/".
std::string KeyCapSetPrefix(const std::string& keyCapSet);

}  // namespace tpb
