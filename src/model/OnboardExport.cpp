// Writing a layout as an Onboard layout and its SVG panel.
#include <algorithm>
#include <charconv>

#include "model/LayoutDocument.h"
#include "model/OnboardKeys.h"
#include "model/OnboardLayout.h"

namespace tpb {

namespace {

// The panel is drawn in CSS pixels, 96 to the inch.
constexpr double TwipsPerCssPixel = 1440.0 / 96;
// The id of the invisible key that spans the client area: Onboard fits the
// box of all keys, hidden ones included, into its window, so the keys keep
// their places in the window.
constexpr const char* ClientAreaId = "client-area";
// The second Alt takes Onboard's right-hand Alt key, which AltGr takes too:
// its shape has an id of its own.
constexpr KeyIndex SecondAlt = 82;
constexpr const char* SecondAltShape = "RALT-alt";

// A number of the panel, to 1/10000 of a pixel, without trailing zeros and
// whatever the locale.
std::string Number(double value) {
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    std::string text(buffer, result.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// Text in a double-quoted attribute. Line breaks and tabs stay as
// character references; other control characters cannot be in XML 1.0.
std::string Attribute(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            case '\t': out += "&#9;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

// The size group Onboard fits a key's label in.
const char* Group(KeyIndex slot) {
    if (KeyGroups::IsFunction(slot)) return "fkeys";
    if (KeyGroups::IsKeypad(slot) || slot == NumLockKey) return "keypad";
    if (KeyCatalogue::IsLetter(slot) || (slot <= 12) || (slot >= 40 && slot <= 48 && slot != SpaceKey)) {
        return "alphanumeric";
    }
    return "misc";
}

struct Frame {
    double left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace

OnboardExport ExportOnboard(const LayoutDocument& doc, double unitTwips, const std::string& name,
                            const std::string& panelFileName) {
    std::vector<KeyIndex> order;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (doc.keys[k].Visible()) order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](KeyIndex a, KeyIndex b) { return doc.keys[a].TabIndex() < doc.keys[b].TabIndex(); });
    // The client area, grown over any key that reaches beyond it.
    Frame frame{0, 0, doc.surface.Width(), doc.surface.Height()};
    for (const KeyIndex k : order) {
        const KeyGeometry g = KeyGeometry::Of(doc.keys[k]);
        frame = {std::min<double>(frame.left, g.left), std::min<double>(frame.top, g.top),
                 std::max<double>(frame.right, g.left + g.width), std::max<double>(frame.bottom, g.top + g.height)};
    }
    const auto px = [](double twips) { return Number(twips / TwipsPerCssPixel); };
    const std::string width = px(frame.right - frame.left), height = px(frame.bottom - frame.top);

    OnboardExport out;
    out.widthTwips = frame.right - frame.left;
    out.heightTwips = frame.bottom - frame.top;
    std::string keys = "    <key id=\"" + std::string(ClientAreaId) + "\" visible=\"false\"/>\n";
    std::string shapes = "  <rect id=\"" + std::string(ClientAreaId) + "\" x=\"0\" y=\"0\" width=\"" + width +
                         "\" height=\"" + height + "\" fill=\"none\"/>\n";
    for (const KeyIndex k : order) {
        const char* id = OnboardIdForSlot(k);
        if (id == nullptr) {
            out.leftOut.push_back(k);
            continue;
        }
        const LayoutKey& key = doc.keys[k];
        const std::string shape = k == SecondAlt ? SecondAltShape : id;
        keys += "    <key id=\"" + std::string(id) + "\" group=\"" + Group(k) + "\"";
        if (shape != id) keys += " svg_id=\"" + shape + "\"";
        if (k == SecondAlt) keys += " modifier=\"" + std::string(OnboardAltModifier) + "\"";
        // A caption shows alone, without the picture Onboard gives the key.
        if (!key.Caption().empty()) keys += " label=\"" + Attribute(key.Caption()) + "\" image=\"\"";
        keys += "/>\n";
        shapes += "  <rect id=\"" + shape + "\" x=\"" + px(key.Left() - frame.left) + "\" y=\"" +
                  px(key.Top() - frame.top) + "\" width=\"" + px(key.Width()) + "\" height=\"" + px(key.Height()) +
                  "\" fill=\"#e8e8e8\" stroke=\"#404040\" stroke-width=\"0.5\"/>\n";
    }
    out.layout =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- Made with TPBDesigner. Each key takes the rectangle of its id in the panel. -->\n"
        "<keyboard id=\"" +
        Attribute(name) +
        "\" format=\"3.2\" section=\"user\" summary=\"Made with TPBDesigner\">\n"
        "  <include file=\"key_defs.xml\"/>\n"
        "  <panel filename=\"" +
        Attribute(panelFileName) + "\">\n" + keys +
        "  </panel>\n"
        "</keyboard>\n";
    // The panel names the key unit, so that an import gives every key back
    // its size.
    out.panel =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\" data-key-unit=\"" +
        px(unitTwips) +
        "\">\n"
        "  <title>" +
        Attribute(name) + "</title>\n" + shapes + "</svg>\n";
    return out;
}

}  // namespace tpb
