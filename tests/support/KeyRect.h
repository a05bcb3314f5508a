// A key's rectangle for assertions: compared whole and printed readably.
#pragma once

#include <ostream>

#include "model/KeyGeometry.h"

namespace tpb::test {

// A key's rectangle, to compare whole rectangles in one assertion.
using Rect = KeyGeometry;
inline Rect RectOf(const Control& k) { return KeyGeometry::Of(k); }

}  // namespace tpb::test

namespace tpb {
// Prints a key's rectangle in assertion messages.
inline std::ostream& operator<<(std::ostream& o, const KeyGeometry& r) {
    return o << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
}  // namespace tpb
