// A started designer with three keys in a row, and the mouse gestures the
// selection and undo tests use on them.
#pragma once

#include "support/ProgramFixture.h"

namespace tpb::test {

constexpr KeyIndex KeyA = 20, KeyB = 21, KeyC = 22;

struct ThreeKeys : StartedProgram {
    ThreeKeys() {
        program->designer.Me.SetClientSize(9000, 4500);
        Place(KeyA, 300, 300, 900, 420);
        Place(KeyB, 1500, 300, 900, 420);
        Place(KeyC, 2700, 300, 900, 420);
    }
    LayoutDocument& doc() { return program->doc; }
    // A left press on a key's middle.
    void Press(KeyIndex k) { program->designer.ctlcmdkeys_MouseDown(k, MouseButton::Left, 0, 450, 210); }
    // Drops the pressed key with its grip at (x, y) of the surface.
    void DropAt(KeyIndex k, float x, float y) {
        program->designer.Frame_DragDrop(k, x, y);
        program->designer.State().EndDrag();
    }
    // A left click on a key: the press, and the drop where it stands.
    void Click(KeyIndex k) {
        Press(k);
        DropAt(k, doc().keys[k].Left() + 450, doc().keys[k].Top() + 210);
    }
};

}  // namespace tpb::test
