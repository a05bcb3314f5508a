/*
 * Checks ImportOnboard. It reads an Onboard layout's XML, fetches each panel's SVG through an
 * OnboardPanelReader, matches key ids to designer slots and scales the shapes to twips from the
 * given key unit. The results land in an OnboardImport as keys, descriptions of unmatched keys and
 * the names of other layers. Panels serves SVG text from a map, and Svg and Rect build small panel
 * files. Further tests cover failure reasons and the emptied output, PathBounds on SVG path data,
 * and whether OnboardIdForSlot and SlotsForOnboardId lead back to each other.
 */
#include "model/OnboardLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/OnboardKeys.h"
#include "model/OnboardPanel.h"

namespace tpb {
namespace {

// Panels kept in memory by file name.
struct Panels {
    std::map<std::string, std::string> files;
    OnboardPanelReader Reader() const {
        // The lambda captures this, so the Panels must outlive the reader. A missing name fails
        // with a reason that the import puts after the file name, as the missing-panel case
        // expects.
        return [this](const std::string& name, std::string& bytes, std::string& reason) {
            const auto found = files.find(name);
            if (found == files.end()) {
                reason = "No such file or directory";
                return false;
            }
            bytes = found->second;
            return true;
        };
    }
};

std::string Svg(const std::string& shapes) {
    return "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg'>\n" + shapes + "</svg>\n";
}

// std::to_string writes six decimals, such as "20.000000", so the import must read numbers in that
// form.
std::string Rect(const std::string& id, double x, double y, double w = 20, double h = 20) {
    return "<rect id='" + id + "' x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" +
           std::to_string(w) + "' height='" + std::to_string(h) + "'/>\n";
}

// When no key has the slot, records a non-fatal failure and returns a default geometry, letting
// the test go on.
KeyGeometry RectOf(const OnboardImport& import, KeyIndex slot) {
    for (const OnboardImportedKey& key : import.keys) {
        if (key.slot == slot) return key.rect;
    }
    ADD_FAILURE() << "no key for slot " << slot;
    return {};
}

std::vector<KeyIndex> Slots(const OnboardImport& import) {
    std::vector<KeyIndex> slots;
    for (const OnboardImportedKey& key : import.keys) slots.push_back(key.slot);
    return slots;
}

// A layout in the shape of Onboard's own: word suggestions, click buttons,
// alternatives for other keyboards, keys that say what they send, Onboard's
// buttons, and a second layer.
TEST(OnboardImport, ReadsTheFirstLayerAsOnboardShowsIt) {
    Panels panels;
    panels.files["K-Alpha.svg"] = Svg(
        "<g id='frame'><rect id='hidden' x='-20' y='-10' width='300' height='100'/></g>\n" + Rect("AD01", 0, 0) +
        Rect("AD02", 20, 0) + Rect("AC01", 5, 20) + Rect("AC10", 25, 20) + Rect("dot", 45, 20) + Rect("BD01", 65, 20) +
        Rect("AB01", 0, 40) + Rect("hide", 20, 40) + Rect("F1", 40, 40) + Rect("RALT", 60, 40, 40) +
        "<path id='RTRN' d='m 100,0 25,0 0,40 -15,0 0,-20 -10,0 z'/>\n" + Rect("wordlist", 0, -30, 200, 20));
    panels.files["K-Numbers.svg"] = Svg(Rect("KP1", 0, 0));
    const std::string layout = R"(<?xml version="1.0"?>
<keyboard id="K" format="3.2">
  <include file="key_defs.xml"/>
  <key_template id="hide" button="true" label="Hide"/>
  <box>
    <panel filename="K-Alpha.svg"><panel group="wordlist"><key id="wordlist"/></panel></panel>
    <panel>
      <panel layer="alpha" filename="K-Alpha.svg">
        <key id="hidden" svg_id="frame" visible="false"/>
        <key id="AD01"/><key id="AD02"/><key id="AC01"/>
        <key id="AD01"/>
        <key id="AC10" keycode="47" layout="be,fr"/>
        <key id="AC10" char="'"/>
        <key id="dot" keycode="60"/>
        <key id="BD01" keysym="0x31" label="1"/>
        <key id="AB01" char="&#x3b1;" label="&#x3b1;"/>
        <key id="hide"/>
        <box group="click"><key id="F1"/></box>
        <key id="RALT"/>
        <key id="RTRN.wide"/>
        <key id="missing"/>
      </panel>
      <panel layer="numbers" filename="K-Numbers.svg"><key id="KP1"/></panel>
    </panel>
  </box>
  <layout id="popup" filename="K-Alpha.svg"><key id="F1"/></layout>
</keyboard>
)";
    OnboardImport import;
    std::string error;
    ASSERT_TRUE(ImportOnboard(layout, panels.Reader(), 600, import, error)) << error;
    // Q, W, A, then the apostrophe of the US keyboard's choice, the full stop
    // by its keycode, the 1 by its keysym, AltGr and Enter.
    EXPECT_EQ(Slots(import), (std::vector<KeyIndex>{30, 36, 14, 44, 47, 1, 83, 49}));
    // Unmatched keys are listed as the id followed by the quoted label.
    EXPECT_EQ(import.unmatched, (std::vector<std::string>{"AB01 \"\xce\xb1\"", "hide \"Hide\""}));
    // Only the first layer's keys are imported, and later layers appear by name alone.
    EXPECT_EQ(import.otherLayers, (std::vector<std::string>{"numbers"}));
    // A letter key (20 wide) is one unit of 600 twips; the hidden key spans
    // the window from (-20, -10).
    EXPECT_EQ(RectOf(import, 30), (KeyGeometry{600, 300, 600, 600}));
    EXPECT_EQ(RectOf(import, 14), (KeyGeometry{750, 900, 600, 600}));
    // RALT at (60, 40) and 40 units wide gives (80 × 30, 50 × 30) = (2400, 1500) and a width of
    // 1200.
    EXPECT_EQ(RectOf(import, 83), (KeyGeometry{2400, 1500, 1200, 600}));
    // The Enter path spans x 100 to 125 and y 0 to 40. That gives left 120 × 30 = 3600, top 300,
    // width 750 and height 1200.
    EXPECT_EQ(RectOf(import, 49), (KeyGeometry{3600, 300, 750, 1200}));
}

TEST(OnboardImport, TheKeyUnitOfAPanelWinsOverTheKeysWidths) {
    Panels panels;
    // A key unit of 40 means 600 / 40 = 15 twips per unit, so the 20-unit keys come out 300 wide
    // instead of 600.
    panels.files["P.svg"] = "<svg data-key-unit='40'>" + Rect("AD01", 0, 0) + Rect("AD02", 20, 0) + "</svg>";
    OnboardImport import;
    std::string error;
    ASSERT_TRUE(
        ImportOnboard("<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/><key id='AD02'/>"
                      "</panel></keyboard>",
                      panels.Reader(), 600, import, error))
        << error;
    // AD02 at x 20 gives a left of 300, and the origin is (0, 0) because no shape lies further up
    // or left.
    EXPECT_EQ(RectOf(import, 36), (KeyGeometry{300, 0, 300, 300}));
}

TEST(OnboardImport, TheRightHandAltIsAltGrUnlessItActsAsAlt) {
    Panels panels;
    panels.files["P.svg"] =
        Svg(Rect("RALT", 0, 0) + Rect("RALT-alt", 20, 0) + Rect("LFSH", 40, 0) + Rect("LFSH-2", 60, 0));
    const std::string layout =
        "<keyboard format='3.2'><panel filename='P.svg'><key id='RALT' svg_id='RALT-alt' "
        "modifier='mod1'/><key id='RALT'/><key id='LFSH'/><key id='LFSH' svg_id='LFSH-2'/>"
        "</panel></keyboard>";
    OnboardImport import;
    std::string error;
    ASSERT_TRUE(ImportOnboard(layout, panels.Reader(), 600, import, error)) << error;
    // Second Alt, AltGr, Shift, second Shift.
    EXPECT_EQ(Slots(import), (std::vector<KeyIndex>{82, 83, 53, 80}));
}

TEST(OnboardImport, AFileThatIsNoLayoutGivesItsReason) {
    struct Case {
        const char* name;
        const char* layout;
        const char* panel;  // the text of P.svg; nullptr: there is none
        const char* reason;
    };
    const Case cases[] = {
        {"not XML", "<keyboard format='3.2'>\n<panel>\n</keyboard>", nullptr, "line 3: "},
        {"other XML", "<svg/>", nullptr, "the file is no Onboard layout"},
        {"old format", "<keyboard><pane filename='P.svg'/></keyboard>", nullptr, "older than 2.0"},
        {"missing panel", "<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/></panel></keyboard>", nullptr,
         "P.svg: No such file or directory"},
        {"panel not XML", "<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/></panel></keyboard>",
         "<svg>\n<rect", "P.svg: line 2: "},
        {"bad number", "<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/></panel></keyboard>",
         "<svg><rect id='AD01' x='1,5' y='0' width='20' height='20'/></svg>",
         "P.svg: shape \"AD01\": its x is not a number"},
        {"no keys", "<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/></panel></keyboard>",
         "<svg><rect id='AD02' x='0' y='0' width='20' height='20'/></svg>", "the layout holds no keys"},
        {"too far",
         "<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/><key id='AD02'/></panel></keyboard>",
         "<svg><rect id='AD01' x='0' y='0' width='20' height='20'/><rect id='AD02' x='1e7' y='0' width='20' "
         "height='20'/></svg>",
         "the keys lie too far apart"},
        {"not finite", "<keyboard format='3.2'><panel filename='P.svg'><key id='AD01'/></panel></keyboard>",
         "<svg><rect id='AD01' x='0' y='0' width='inf' height='20'/></svg>", "its width is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panels panels;
        if (c.panel != nullptr) panels.files["P.svg"] = c.panel;
        OnboardImport import;
        import.unmatched = {"left from before"};
        std::string error;
        EXPECT_FALSE(ImportOnboard(c.layout, panels.Reader(), 600, import, error));
        // The reason only has to appear somewhere in the error, which may add a file name or a
        // line before it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(import.keys.empty() && import.unmatched.empty());
    }
}

// Bounds cover every point a command reaches, relative and absolute. In "m1e1-5 10-5" the minus
// ends the exponent and starts the next number, so the path runs (10, -5) to (20, -10). Data
// without a leading move, with a missing coordinate or with an unknown command gives no box.
TEST(OnboardPanel, PathBoundsFollowEveryCommand) {
    struct Case {
        const char* data;
        std::optional<PanelBox> box;
    };
    const Case cases[] = {
        // Onboard's own L-shaped Enter key.
        {"m 257.5,59.5 25,0 0,37 -20,0 0,-19 -5,0 z", PanelBox{257.5, 59.5, 25, 37}},
        {"M10 20 L30 25 40 60Z", PanelBox{10, 20, 30, 40}},
        {"M0,0 H50 V10 h-60 v5", PanelBox{-10, 0, 60, 15}},
        // Control points count; a relative move after a close starts at
        // the subpath's start.
        {"M0 0 C 0 -10 20 -10 20 0 z m 5 5 l 1 1", PanelBox{0, -10, 20, 16}},
        {"m1e1-5 10-5", PanelBox{10, -10, 10, 5}},
        {"L 10 10", std::nullopt},
        {"M 10", std::nullopt},
        {"M 0 0 X 1 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const auto box = PathBounds(c.data);
        ASSERT_EQ(box.has_value(), c.box.has_value());
        if (!box) continue;
        EXPECT_DOUBLE_EQ(box->left, c.box->left);
        EXPECT_DOUBLE_EQ(box->top, c.box->top);
        EXPECT_DOUBLE_EQ(box->width, c.box->width);
        EXPECT_DOUBLE_EQ(box->height, c.box->height);
    }
}

// Every slot's Onboard key leads back to the slot; the slots Onboard has no
// key for are the ones the export leaves out.
TEST(OnboardKeys, EveryKeyLeadsBackToItsSlot) {
    const std::set<KeyIndex> leftOut = {78, 79, 84, 107, 109, 110, 111, 112, 113, 114, 115, 116, 117};
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        SCOPED_TRACE(k);
        const char* id = OnboardIdForSlot(k);
        EXPECT_EQ(id == nullptr, leftOut.count(k) == 1);
        if (id == nullptr) continue;
        // The flag is set for slot 82 alone. It must return k as the first slot, so that exporting
        // a slot and importing its id lands on that slot again.
        const std::vector<KeyIndex> slots = SlotsForOnboardId(id, k == 82);
        ASSERT_FALSE(slots.empty());
        EXPECT_EQ(slots.front(), k) << id;
    }
}

}  // namespace
}  // namespace tpb
