// A designer past start-up on the fake platform, for GoogleTest tests.
#pragma once

#include <memory>
#include <ostream>

#include "support/ProgramHarness.h"

namespace tpb::test {

// A designer past start-up, with the helpers most tests share.
struct StartedProgram : ProgramHarness {
    explicit StartedProgram(ScreenMetrics screen = ScreenOf(1024, 768), std::vector<std::string> arguments = {})
        : ProgramHarness(screen, std::move(arguments)) {
        EXPECT_EQ(Start(), StartResult::Run);
    }
    Program& p() { return *program; }
    frmDesigner& d() { return program->designer; }
    // Checks key k's box and puts the key where the test wants it, as designed.
    LayoutKey& Place(KeyIndex k, float left, float top, float width, float height) {
        program->main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
        LayoutKey& key = program->doc.keys[static_cast<std::size_t>(k)];
        key.Move(left, top, width, height);
        program->designer.RecordKeyDesign(k);
        return key;
    }
};

// A key's rectangle, to compare whole rectangles in one assertion.
using Rect = KeyGeometry;
inline Rect RectOf(const LayoutKey& k) { return KeyGeometry::Of(k); }

}  // namespace tpb::test

namespace tpb {
// Prints a key's rectangle in assertion messages.
inline std::ostream& operator<<(std::ostream& o, const KeyGeometry& r) {
    return o << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
}  // namespace tpb
