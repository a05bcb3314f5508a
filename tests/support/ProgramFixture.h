// A designer past start-up on the fake platform, for GoogleTest tests.
#pragma once

#include <memory>

#include "support/KeyRect.h"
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

}  // namespace tpb::test
