// The core steps of the designer on the fake platform, with layouts of 30,
// 60 and 118 keys: each step should stay well under a millisecond and grow
// linearly with the number of keys (the BigO line of each family says
// how it fits N).
//
// Every step is driven as a user drives it, through the same handlers as the
// tests, and is seen to do its work once before it is timed; a step that the
// program refuses (a beep) or that does nothing ends the whole run with an
// error instead of timing nothing.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/BenchLayout.h"

namespace tpb::bench {
namespace {

constexpr int Keys = KeyCount;

// A designer with the layout of state.range(0) keys.
std::unique_ptr<LaidOutProgram> FreshLayout(benchmark::State& state) {
    return std::make_unique<LaidOutProgram>(static_cast<int>(state.range(0)));
}

// Layouts of 30, 60 and 118 keys, timed in microseconds, fitted against N.
void KeyCounts(benchmark::internal::Benchmark* b) {
    b->Arg(30)->Arg(60)->Arg(Keys)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

void SetKeys(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.counters["keys"] = static_cast<double>(state.range(0));
}

// Ends the run: a step that does not work has no time worth showing.
[[noreturn]] void Fail(const benchmark::State& state, const std::string& what) {
    std::fprintf(stderr, "tpb_core_bench: with %d keys: %s\n", static_cast<int>(state.range(0)), what.c_str());
    std::exit(1);
}

// The program beeped since `beepsBefore`: the step was refused.
void CheckNotRefused(const benchmark::State& state, const test::FakePlatform& platform, int beepsBefore,
                     const char* step) {
    if (platform.beeps != beepsBefore) Fail(state, std::string(step) + " was refused with a beep");
}

// "Layout Sizing": default size, switch size, minimum size, and back to the
// design, through the option buttons.
void DisplayModeRoundTrip(benchmark::State& state) {
    auto p = FreshLayout(state);
    frmSelectKeys& m = p->program->main;
    const int beeps = p->platform.beeps;
    m.chkShow[1].UserClick();
    if (p->program->doc.DisplayMode != 1) Fail(state, "the default size was not shown");
    m.chkShow[0].UserClick();
    for (auto _ : state) {
        for (int mode : {1, 2, 3, 0}) m.chkShow[static_cast<std::size_t>(mode)].UserClick();
    }
    CheckNotRefused(state, p->platform, beeps, "a display mode");
    if (p->program->doc.DisplayMode != 0) Fail(state, "the layout did not return to design mode");
    SetKeys(state);
}
BENCHMARK(DisplayModeRoundTrip)->Apply(KeyCounts);

// Writing the layout file and reading it back, as Save and Open do.
void WriteAndRead(benchmark::State& state) {
    auto p = FreshLayout(state);
    const std::string path = "/bench/layout.cfg";
    for (auto _ : state) {
        if (!p->program->layoutFile.Write(path)) Fail(state, "writing failed");
        if (!p->program->layoutFile.Read(path)) Fail(state, "reading failed");
    }
    if (VisibleKeys(*p->program) != state.range(0)) Fail(state, "the layout read back has other keys");
    SetKeys(state);
}
BENCHMARK(WriteAndRead)->Apply(KeyCounts);

// A key check box clicked off and on again: the key leaves the layout and
// comes back where the program places a new key.
void CheckBoxClick(benchmark::State& state) {
    auto p = FreshLayout(state);
    const int last = std::min(static_cast<int>(state.range(0)), CheckBoxCount) - 1;
    CheckBox& box = p->program->main.chkKey[static_cast<std::size_t>(last)];
    const int beeps = p->platform.beeps;
    box.UserClick();
    if (VisibleKeys(*p->program) != state.range(0) - 1) Fail(state, "the click did not take the key off");
    box.UserClick();
    for (auto _ : state) {
        box.UserClick();
        box.UserClick();
    }
    CheckNotRefused(state, p->platform, beeps, "a check box click");
    if (VisibleKeys(*p->program) != state.range(0)) Fail(state, "the key did not come back");
    SetKeys(state);
}
BENCHMARK(CheckBoxClick)->Apply(KeyCounts);

// A key dragged from its row to a place just below the rows and dropped,
// left and right by turns, with automatic alignment (option 0) or with row
// and column protection too (option 2).
void DropWithAlignment(benchmark::State& state, int option) {
    auto p = FreshLayout(state);
    Program& program = *p->program;
    program.main.AutoSpace[static_cast<std::size_t>(option)].UserClick();
    if (!program.spacing.AutoAlign) Fail(state, "automatic alignment is off");
    // The last key with a check box.
    KeyIndex moved = -1;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (program.doc.keys[static_cast<std::size_t>(k)].Visible()) moved = k;
    }
    const LayoutKey& key = program.doc.keys[static_cast<std::size_t>(moved)];
    float bottom = 0;
    for (const LayoutKey& k : program.doc.keys) {
        if (k.Visible() && &k != &key) bottom = std::max(bottom, k.Top() + k.Height());
    }
    const float gripX = key.Width() / 2, gripY = key.Height() / 2;
    const std::array<float, 2> lefts = {700, 2500};
    auto drop = [&](float left) {
        program.designer.ctlcmdkeys_MouseDown(moved, MouseButton::Left, 0, gripX, gripY);
        program.designer.Frame_DragDrop(moved, left + gripX, bottom + 60 + gripY);
        program.designer.State().EndDrag();
    };
    const int beeps = p->platform.beeps;
    const float rowTop = key.Top();
    drop(lefts[0]);
    if (key.Top() <= rowTop) Fail(state, "the key did not leave its row");
    int turn = 0;
    for (auto _ : state) drop(lefts[static_cast<std::size_t>(++turn % 2)]);
    CheckNotRefused(state, p->platform, beeps, "the drop");
    SetKeys(state);
}
BENCHMARK_CAPTURE(DropWithAlignment, automatic, 0)->Apply(KeyCounts);
BENCHMARK_CAPTURE(DropWithAlignment, protected, 2)->Apply(KeyCounts);

// Undo and Redo of a key drag with a full history of 100 drags. The
// counters give the memory of the full history: what it holds by its own
// count, and what the heap grew by while it filled.
void UndoRedoFullHistory(benchmark::State& state) {
    auto p = FreshLayout(state);
    Program& program = *p->program;
    frmDesigner& designer = program.designer;
    KeyIndex moved = -1;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (program.doc.keys[static_cast<std::size_t>(k)].Visible()) moved = k;
    }
    const LayoutKey& key = program.doc.keys[static_cast<std::size_t>(moved)];
    const float gripX = key.Width() / 2, gripY = key.Height() / 2;
    designer.ClearHistory();
    const int levels = designer.History().Levels();
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (int i = 0; i < levels; ++i) {
        designer.ctlcmdkeys_MouseDown(moved, MouseButton::Left, 0, gripX, gripY);
        designer.Frame_DragDrop(moved, 600 + 30.0f * static_cast<float>(i % 50) + gripX, 6000 + gripY);
        designer.State().EndDrag();
    }
    const std::size_t heapAfter = mallinfo2().uordblks;
    if (designer.History().UndoCount() != static_cast<std::size_t>(levels)) Fail(state, "the history is not full");
    const int beeps = p->platform.beeps;
    const float left = key.Left();
    designer.mnuUndo.UserClick();
    if (key.Left() == left) Fail(state, "undo moved nothing");
    designer.mnuRedo.UserClick();
    for (auto _ : state) {
        designer.mnuUndo.UserClick();
        designer.mnuRedo.UserClick();
    }
    CheckNotRefused(state, p->platform, beeps, "undo and redo");
    if (key.Left() != left) Fail(state, "redo did not put the drag back");
    SetKeys(state);
    state.counters["entries"] = static_cast<double>(levels);
    state.counters["history_kB"] = static_cast<double>(designer.History().MemoryBytes()) / 1024.0;
    state.counters["heap_kB"] = static_cast<double>(heapAfter - heapBefore) / 1024.0;
}
BENCHMARK(UndoRedoFullHistory)->Apply(KeyCounts);

// The keyboard sizes Tapboard uses, from the layout as designed.
void ComputeKeyboardSizes(benchmark::State& state) {
    auto p = FreshLayout(state);
    for (auto _ : state) {
        p->program->sizing.ComputeKeyboardSizes();
        benchmark::DoNotOptimize(p->program->doc.DefaultKeyboardSize);
    }
    SetKeys(state);
}
BENCHMARK(ComputeKeyboardSizes)->Apply(KeyCounts);

// A group tool of "Select and Modify Keys" on every key of the layout,
// picked one by one in Select Keys mode, the first one the template. The
// layout as arranged is put back between clicks, outside the timing, so
// that every click has the same work to do.
enum class Tool { Align, Adjust, SpaceAlign, SpaceFill };

CommandButton& ToolButton(frmSelectKeys& m, Tool tool, int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (tool) {
        case Tool::Align: return m.Align[i];
        case Tool::Adjust: return m.Adjust[i];
        case Tool::SpaceAlign: return m.SpaceAlign[i];
        case Tool::SpaceFill: return m.SpaceFill[i];
    }
    return m.Align[i];
}

// Every key back where the layout was arranged.
void PutBack(Program& program, const std::vector<KeyGeometry>& arranged) {
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        LayoutKey& key = program.doc.keys[static_cast<std::size_t>(k)];
        if (!key.Visible()) continue;
        const KeyGeometry& g = arranged[static_cast<std::size_t>(k)];
        key.Move(g.left, g.top, g.width, g.height);
        program.designer.RecordKeyDesign(k);
    }
}

void GroupTool(benchmark::State& state, Tool tool, int index, int expandMethod) {
    auto p = FreshLayout(state);
    Program& program = *p->program;
    frmSelectKeys& m = program.main;
    std::vector<KeyGeometry> arranged;
    for (const LayoutKey& k : program.doc.keys) arranged.push_back(KeyGeometry::Of(k));
    m.optFillRow[static_cast<std::size_t>(expandMethod)].UserClick();
    // "Select Keys", then a click on each key: a press on its middle and the
    // drop where it stands.
    m.Selection.UserClick();
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = program.doc.keys[static_cast<std::size_t>(k)];
        if (!key.Visible()) continue;
        const float gripX = key.Width() / 2, gripY = key.Height() / 2;
        program.designer.ctlcmdkeys_MouseDown(k, MouseButton::Left, 0, gripX, gripY);
        program.designer.Frame_DragDrop(k, key.Left() + gripX, key.Top() + gripY);
        program.designer.State().EndDrag();
    }
    if (static_cast<int>(program.selection.SelectedKeys.size()) != state.range(0)) {
        Fail(state, "not every key was selected");
    }
    PutBack(program, arranged);
    CommandButton& button = ToolButton(m, tool, index);
    const int beeps = p->platform.beeps;
    // The tool is seen to change the layout.
    button.UserClick();
    bool changed = false;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        changed = changed || !(KeyGeometry::Of(program.doc.keys[static_cast<std::size_t>(k)]) ==
                               arranged[static_cast<std::size_t>(k)]);
    }
    PutBack(program, arranged);
    CheckNotRefused(state, p->platform, beeps, "the tool");
    if (!changed) Fail(state, "the tool changed nothing");
    for (auto _ : state) {
        button.UserClick();
        state.PauseTiming();
        PutBack(program, arranged);
        state.ResumeTiming();
    }
    CheckNotRefused(state, p->platform, beeps, "the tool");
    SetKeys(state);
}

#define TPB_GROUP_TOOL(name, tool, index, method) \
    BENCHMARK_CAPTURE(GroupTool, name, tool, index, method)->Apply(KeyCounts)
TPB_GROUP_TOOL(AlignLeft, Tool::Align, Edge::Left, 0);
TPB_GROUP_TOOL(AlignRight, Tool::Align, Edge::Right, 0);
TPB_GROUP_TOOL(AlignTop, Tool::Align, Edge::Top, 0);
TPB_GROUP_TOOL(AlignBottom, Tool::Align, Edge::Bottom, 0);
TPB_GROUP_TOOL(AdjustHeight, Tool::Adjust, 0, 0);
TPB_GROUP_TOOL(AdjustWidth, Tool::Adjust, 1, 0);
TPB_GROUP_TOOL(AdjustBoth, Tool::Adjust, 2, 0);
TPB_GROUP_TOOL(RowAlignTop, Tool::SpaceAlign, Edge::Top, 0);
TPB_GROUP_TOOL(RowAlignBottom, Tool::SpaceAlign, Edge::Bottom, 0);
TPB_GROUP_TOOL(ColumnAlignLeft, Tool::SpaceAlign, Edge::Left, 0);
TPB_GROUP_TOOL(ColumnAlignRight, Tool::SpaceAlign, Edge::Right, 0);
TPB_GROUP_TOOL(FillRowAlignTop, Tool::SpaceFill, Edge::Top, 0);
TPB_GROUP_TOOL(FillRowAlignBottom, Tool::SpaceFill, Edge::Bottom, 0);
TPB_GROUP_TOOL(FillColumnAlignLeft, Tool::SpaceFill, Edge::Left, 0);
TPB_GROUP_TOOL(FillColumnAlignRight, Tool::SpaceFill, Edge::Right, 0);
// The other two methods of Expand Keys.
TPB_GROUP_TOOL(FillRowAlignTop_method1, Tool::SpaceFill, Edge::Top, 1);
TPB_GROUP_TOOL(FillRowAlignTop_method2, Tool::SpaceFill, Edge::Top, 2);

}  // namespace
}  // namespace tpb::bench

BENCHMARK_MAIN();
