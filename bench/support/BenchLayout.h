// A designer on the fake platform with a layout of a chosen number of keys,
// put on the layout window through their check boxes as a user does, then
// arranged in rows so that keys do not cover one another.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "support/ProgramFixture.h"

namespace tpb::bench {

inline int VisibleKeys(const Program& program) {
    int n = 0;
    for (const LayoutKey& key : program.doc.keys) n += key.Visible() ? 1 : 0;
    return n;
}

// The keys of a layout of `count` keys: the first slots, through their
// check boxes. Slot 117, the Buffer display box, has no check box: it comes
// with the Buffer key, which is left out when there is no room for both.
inline void CheckFirstKeys(Program& program, int count) {
    for (KeyIndex k = 0; k < CheckBoxCount && VisibleKeys(program) < count; ++k) {
        if (k == BufferKey && VisibleKeys(program) + 2 > count) continue;
        program.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
    }
}

// Rows of keys of three widths (540, 600, 660 twips) and two heights (390,
// 420), as many to a row as the layout window is wide, each in a cell of the
// widest and highest key plus the document's spacing; so rows and columns
// are uneven, as in a real layout, and the group tools have work to do.
// Each key's design is recorded.
inline void ArrangeInRows(Program& program) {
    LayoutDocument& doc = program.doc;
    const float stepX = 660 + doc.SpaceX, stepY = 420 + doc.SpaceY;
    const int perRow = std::max(1, static_cast<int>((program.designer.Me.ClientWidth() - doc.SpaceX) / stepX));
    int placed = 0;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        LayoutKey& key = doc.keys[static_cast<std::size_t>(k)];
        if (!key.Visible()) continue;
        key.Move(doc.SpaceX + static_cast<float>(placed % perRow) * stepX,
                 doc.SpaceY + static_cast<float>(placed / perRow) * stepY, static_cast<float>(540 + 60 * (k % 3)),
                 static_cast<float>(k % 2 == 0 ? 420 : 390));
        program.designer.RecordKeyDesign(k);
        ++placed;
    }
}

// A started designer with `count` keys on its layout, arranged in rows, on
// a screen of 1024 x 768 pixels: a layout written there opens on the start-up
// benchmark's larger screen as it is, without the warning and rescaling of a
// layout made for a larger screen.
struct LaidOutProgram : test::ProgramHarness {
    explicit LaidOutProgram(int count, ScreenMetrics screen = test::ScreenOf(1024, 768))
        : test::ProgramHarness(screen) {
        if (Start() != StartResult::Run) throw std::runtime_error("the designer did not start");
        CheckFirstKeys(*program, count);
        ArrangeInRows(*program);
        if (VisibleKeys(*program) != count) {
            throw std::runtime_error("the layout has " + std::to_string(VisibleKeys(*program)) + " keys, not " +
                                     std::to_string(count));
        }
        program->doc.Changed = false;
    }
};

}  // namespace tpb::bench
