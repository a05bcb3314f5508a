/*
 * Tests that each control runs its handler (Click, Change or Resize) only when something really
 * changes. Each test sets the handler as a lambda that counts or records calls, then drives the
 * control through setters or the User* calls and checks the count. A setter that repeats the
 * current value runs nothing. A view attached with AttachView hears one Aspect per real change.
 */
#include <gtest/gtest.h>

#include "platform/Controls.h"

namespace tpb {
namespace {

TEST(Controls, CheckBoxRunsClickOnlyWhenItsValueChanges) {
    CheckBox box;
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.SetValue(1);
    // Repeating the value 1 is no change, so the count stays at 1.
    box.SetValue(1);
    EXPECT_EQ(clicks, 1);
    // A user click on a checked box clears it to 0 and runs Click a second time.
    box.UserClick();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, CheckBoxHandlerSeesTheNewValueAndMayPutItBack) {
    // A handler that refuses the change sets the old value again; that nested
    // change runs the handler once more, which must see the restored value.
    CheckBox box;
    std::vector<int> seen;
    bool refuse = true;
    box.Click = [&] {
        seen.push_back(box.Value());
        if (refuse) {
            refuse = false;
            box.SetValue(0);
        }
    };
    // Trace: the click sets 1 and the handler records 1, then sets 0. That nested change records 0
    // with refuse now false, so it stops.
    box.UserClick();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST(Controls, OptionButtonsSelectOneAndRunClickOnlyWhenNewlySelected) {
    OptionButton a, b, c;
    OptionButton::Group({&a, &b, &c});
    int clicksA = 0, clicksB = 0;
    a.Click = [&] { ++clicksA; };
    b.Click = [&] { ++clicksB; };
    a.SetValue(true);
    a.SetValue(true);
    EXPECT_EQ(clicksA, 1);
    // Selecting b clears a without running a's Click, so clicksA stays 1.
    b.UserClick();
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(c.Value());
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
}

TEST(Controls, MenuCheckMarkRunsNothingAndDisabledItemIgnoresClicks) {
    MenuItem item;
    int clicks = 0;
    item.Click = [&] { ++clicks; };
    // Setting the check mark from code runs no Click.
    item.SetChecked(true);
    EXPECT_EQ(clicks, 0);
    item.UserClick();
    EXPECT_EQ(clicks, 1);
    item.SetEnabled(false);
    item.UserClick();
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, ScrollBarClampsAndRunsChangeOnlyOnChange) {
    ScrollBar bar;
    bar.SetRange(3, 200);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    bar.SetValue(15);
    bar.SetValue(15);
    EXPECT_EQ(changes, 1);
    // With the range 3 to 200, 500 is clamped to 200 and -4 to 3, and each clamped value still
    // counts as a change.
    bar.SetValue(500);
    EXPECT_EQ(bar.Value(), 200);
    bar.SetValue(-4);
    EXPECT_EQ(bar.Value(), 3);
    EXPECT_EQ(changes, 3);
}

TEST(Controls, TabStripRunsClickOnEveryUserSelection) {
    TabStrip strip;
    strip.tabs = {"a", "b", "c"};
    int clicks = 0;
    strip.Click = [&] { ++clicks; };
    strip.UserSelect(2);
    strip.UserSelect(2);
    // Index 9 is past the three tabs, so the selection stays at 2.
    strip.UserSelect(9);
    EXPECT_EQ(strip.SelectedIndex(), 2);
    EXPECT_EQ(clicks, 2);
}

struct RecordingView : IControlView {
    void OnChanged(Aspect a) override { aspects.push_back(a); }
    std::vector<Aspect> aspects;
};

TEST(Controls, ViewHearsOnlyRealChanges) {
    CommandButton key;
    RecordingView view;
    key.AttachView(&view);
    key.Move(105, 105, 900, 420);
    // These coordinates differ, but they give the same pixels, so the view hears no second
    // Geometry.
    key.Move(100, 100, 900, 420);  // the same pixels
    key.SetBackColor(Colors::Selected);
    key.SetBackColor(Colors::Selected);
    EXPECT_EQ(view.aspects, (std::vector<Aspect>{Aspect::Geometry, Aspect::BackColor}));
}

TEST(Controls, FormWithoutWindowSystemKeepsItsFrame) {
    Form form;
    int resizes = 0;
    form.Resize = [&] { ++resizes; };
    form.SetClientSize(3000, 2000);
    EXPECT_EQ(resizes, 1);
    form.MoveWindow(150, 150, form.Width(), form.Height());
    EXPECT_EQ(resizes, 1);  // moving alone is no resize
    form.SetWindowState(WindowState::Minimized);
    // Minimizing counts as a resize, unlike moving.
    EXPECT_EQ(resizes, 2);
}

}  // namespace
}  // namespace tpb
