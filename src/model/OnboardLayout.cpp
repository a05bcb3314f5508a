#include "model/OnboardLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "model/LayoutFileText.h"
#include "model/OnboardKeys.h"
#include "model/OnboardPanel.h"

namespace tpb {

namespace {

// Past these the file is not a keyboard: it would only exhaust memory or
// the stack.
constexpr std::size_t MaxKeys = 2000;
constexpr std::size_t MaxPanels = 64;
constexpr int MaxDepth = 64;
// Onboard hides these groups unless the user turns on its click buttons or
// word suggestions.
constexpr std::string_view HiddenGroups[] = {"click", "wordlist"};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Onboard picks among items of the same id by the system's keyboard layout
// ("ru,ua,cm(azerty)"); an import reads the layout as on a US keyboard, whose
// layout is "us" with no variant.
bool MatchesUsKeyboard(std::string_view list) {
    while (true) {
        const auto comma = list.find(',');
        // "us(intl)" does not fit: a variant never matches the system's
        // empty one.
        if (Trim(list.substr(0, comma)) == "us") return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

// The short id of a key: Onboard's "DELE.next-to-backspace" is key DELE.
std::string_view ShortId(std::string_view id) { return id.substr(0, id.find('.')); }

// A keysym or keycode as a layout writes it: "0x31" or "49"; 0 for any
// other text.
long ParseCode(std::string_view text) {
    text = Trim(text);
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) text.remove_prefix(2);
    long value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (digit < 0 || value > 0x7ffffff) return 0;
        value = value * (hex ? 16 : 10) + digit;
    }
    return value;
}

// A key of the first layer as the layout places it.
struct FoundKey {
    std::string name;             // its id, and its label when it has one
    std::vector<KeyIndex> slots;  // the slots it may take, best first
    PanelBox box;
    bool visible = true;
    double panelUnit = 0;  // the key unit its panel names, 0 for none
};

// The attributes of a key that tell what it does: its own over those of the
// template of its id.
class KeyAttributes {
public:
    KeyAttributes(const pugi::xml_node& key, const pugi::xml_node& keyTemplate) : key_(key), template_(keyTemplate) {}
    bool Has(const char* name) const { return key_.attribute(name) || template_.attribute(name); }
    std::string_view Get(const char* name) const {
        const pugi::xml_attribute own = key_.attribute(name);
        return own ? own.value() : template_.attribute(name).value();
    }

private:
    pugi::xml_node key_, template_;
};

// The slots of a key by what it sends, as Onboard decides it: a character
// before a keysym before a keycode; snippets, scripts and Onboard's own
// buttons have none; a key that says nothing sends what its id stands for.
std::vector<KeyIndex> SlotsOf(std::string_view id, const KeyAttributes& a) {
    const bool alt = a.Get("modifier") == OnboardAltModifier;
    if (a.Has("char")) return SlotsForCharacter(a.Get("char"));
    if (a.Has("keysym")) return SlotsForKeysym(ParseCode(a.Get("keysym")));
    if (a.Has("keypress_name") || a.Has("macro") || a.Has("script")) return {};
    if (a.Has("keycode")) {
        const char* known = OnboardIdForKeycode(ParseCode(a.Get("keycode")));
        return known ? SlotsForOnboardId(known, alt) : std::vector<KeyIndex>{};
    }
    if (a.Has("button")) return {};
    return SlotsForOnboardId(ShortId(id), alt);
}

// Walks the layout tree as Onboard loads it and gathers the keys of the
// first layer with their boxes.
class LayoutWalker {
public:
    explicit LayoutWalker(const OnboardPanelReader& readPanel) : readPanel_(readPanel) {}

    std::vector<FoundKey> keys;
    std::vector<std::string> otherLayers;
    std::string error;

    bool Walk(const pugi::xml_node& parent, const std::string& file, int depth) {
        if (depth > MaxDepth) return Fail("the layout is nested too deeply");
        // Of the items with the same id, the first that fits the keyboard
        // layout wins; an item that names no keyboard layout always loads.
        std::set<std::string> loadedIds;
        for (const pugi::xml_node& node : parent.children()) {
            if (node.type() != pugi::node_element) continue;
            const std::string id = node.attribute("id").value();
            if (node.attribute("id") && loadedIds.count(id) > 0) continue;
            if (node.attribute("layout")) {
                if (!MatchesUsKeyboard(node.attribute("layout").value())) continue;
                loadedIds.insert(id);
            }
            if (!Item(node, file, depth)) return false;
        }
        return true;
    }

private:
    const OnboardPanelReader& readPanel_;
    std::string firstLayer_;
    std::map<std::string, pugi::xml_node> templates_;
    std::map<std::string, OnboardPanel> panels_;
    std::set<std::pair<std::string, std::string>> usedShapes_;

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    bool Item(const pugi::xml_node& node, const std::string& inheritedFile, int depth) {
        const std::string_view tag = node.name();
        if (tag == "key_template") {
            templates_[node.attribute("id").value()] = node;
            return true;
        }
        // Includes bring Onboard's key definitions and word suggestions;
        // popups (sub-layouts) are not part of the keyboard.
        if (tag != "box" && tag != "panel" && tag != "key") return true;
        const std::string_view group = node.attribute("group").value();
        if (std::find(std::begin(HiddenGroups), std::end(HiddenGroups), group) != std::end(HiddenGroups)) return true;
        if (const std::string layer = node.attribute("layer").value(); !layer.empty()) {
            if (firstLayer_.empty()) firstLayer_ = layer;
            if (layer != firstLayer_) {
                if (std::find(otherLayers.begin(), otherLayers.end(), layer) == otherLayers.end()) {
                    otherLayers.push_back(layer);
                }
                return true;
            }
        }
        const std::string file = node.attribute("filename") ? node.attribute("filename").value() : inheritedFile;
        if (tag == "key") return Key(node, file);
        return Walk(node, file, depth + 1);
    }

    const OnboardPanel* Panel(const std::string& file) {
        if (const auto found = panels_.find(file); found != panels_.end()) return &found->second;
        if (panels_.size() >= MaxPanels) {
            Fail("the layout names too many panels");
            return nullptr;
        }
        std::string bytes, reason;
        OnboardPanel panel;
        if (!readPanel_(file, bytes, reason) || !ReadOnboardPanel(bytes, panel, reason)) {
            Fail(file + ": " + reason);
            return nullptr;
        }
        return &panels_.emplace(file, std::move(panel)).first->second;
    }

    bool Key(const pugi::xml_node& node, const std::string& file) {
        const std::string id = node.attribute("id").value();
        // Onboard leaves out a key without a picture or a shape.
        if (id.empty() || file.empty()) return true;
        const auto found = templates_.find(std::string(ShortId(id)));
        const KeyAttributes attributes(node, found == templates_.end() ? pugi::xml_node() : found->second);
        const std::string svgId =
            attributes.Has("svg_id") ? std::string(attributes.Get("svg_id")) : std::string(ShortId(id));
        const OnboardPanel* panel = Panel(file);
        if (panel == nullptr) return false;
        const auto shape = panel->shapes.find(svgId);
        if (shape == panel->shapes.end()) return true;
        if (!shape->second) return Fail(file + ": shape \"" + svgId + "\": " + panel->faults.at(svgId));
        // The same shape named again is the same key.
        if (!usedShapes_.insert({file, svgId}).second) return true;
        if (keys.size() >= MaxKeys) return Fail("the layout holds too many keys");
        FoundKey key;
        key.name = id;
        if (const std::string_view label = attributes.Get("label"); !label.empty())
            key.name += " \"" + std::string(label) + "\"";
        key.slots = SlotsOf(id, attributes);
        key.box = *shape->second;
        key.visible = !attributes.Has("visible") || attributes.Get("visible") == "true";
        key.panelUnit = panel->keyUnit;
        keys.push_back(std::move(key));
        return true;
    }
};

bool IsCharacterSlot(KeyIndex slot) {
    return (slot >= 0 && slot <= 12) || KeyCatalogue::IsLetter(slot) || (slot >= 40 && slot <= 48 && slot != SpaceKey);
}

// The width of a standard key in the panels' units: the unit a panel names,
// else the width most character keys have (any key's when there is none).
double StandardKeyWidth(const std::vector<FoundKey>& keys) {
    for (const FoundKey& key : keys) {
        if (key.visible && key.panelUnit > 0) return key.panelUnit;
    }
    for (const bool charactersOnly : {true, false}) {
        // Widths to 1/100, with how many keys have them and the first such
        // key's own width.
        struct Width {
            double rounded, exact;
            int keys;
        };
        std::vector<Width> widths;
        for (const FoundKey& key : keys) {
            const bool character = !key.slots.empty() && IsCharacterSlot(key.slots.front());
            if (!key.visible || key.box.width <= 0 || (charactersOnly && !character)) continue;
            const double rounded = std::round(key.box.width * 100) / 100;
            auto same =
                std::find_if(widths.begin(), widths.end(), [rounded](const Width& w) { return w.rounded == rounded; });
            if (same == widths.end()) {
                widths.push_back({rounded, key.box.width, 1});
            } else {
                ++same->keys;
            }
        }
        // The first of the most frequent widths, in the layout's order.
        const auto most = std::max_element(widths.begin(), widths.end(),
                                           [](const Width& a, const Width& b) { return a.keys < b.keys; });
        if (most != widths.end()) return most->exact;
    }
    return 0;
}

}  // namespace

bool ImportOnboard(std::string_view layout, const OnboardPanelReader& readPanel, double unitTwips, OnboardImport& out,
                   std::string& error) {
    out = OnboardImport{};
    error.clear();
    pugi::xml_document doc;
    if (!ReadXmlDocument(layout, "keyboard", "the file is no Onboard layout", doc, error)) return false;
    const pugi::xml_node root = doc.document_element();
    // Before format 2.0 a layout was a list of panes, which Onboard itself
    // only reads for old times' sake.
    if (const auto format = ParseXmlNumber(root.attribute("format").value()); !format || *format < 2) {
        error = "the layout's format is older than 2.0";
        return false;
    }
    LayoutWalker walker(readPanel);
    if (!walker.Walk(root, "", 0)) {
        error = walker.error;
        return false;
    }
    const double standard = StandardKeyWidth(walker.keys);
    if (standard <= 0) {
        error = "the layout holds no keys";
        return false;
    }
    double left = walker.keys.front().box.left, top = walker.keys.front().box.top;
    for (const FoundKey& key : walker.keys) {
        left = std::min(left, key.box.left);
        top = std::min(top, key.box.top);
    }
    const double scale = unitTwips / standard;
    const auto twips = [scale](double value) { return static_cast<float>(std::round(value * scale)); };
    // Keys beyond what a layout file holds are no keyboard's.
    for (const FoundKey& key : walker.keys) {
        const double extent = std::max(key.box.left - left + key.box.width, key.box.top - top + key.box.height);
        if (!(extent * scale <= LayoutFileMaxLength) || key.box.width < 0 || key.box.height < 0) {
            error = "the keys lie too far apart, or are too large, for a layout";
            return false;
        }
    }
    std::array<bool, KeyCount> taken{};
    for (const FoundKey& key : walker.keys) {
        if (!key.visible) continue;
        const auto slot = std::find_if(key.slots.begin(), key.slots.end(), [&taken](KeyIndex s) { return !taken[s]; });
        if (slot == key.slots.end()) {
            out.unmatched.push_back(key.name);
            continue;
        }
        taken[*slot] = true;
        out.keys.push_back(
            {*slot,
             {twips(key.box.left - left), twips(key.box.top - top), twips(key.box.width), twips(key.box.height)}});
    }
    out.otherLayers = walker.otherLayers;
    return true;
}

std::string OnboardLayoutName(const std::string& layoutPath) {
    std::string name = layoutPath.substr(layoutPath.rfind('/') + 1);
    if (IsOnboardFileName(name)) name.erase(name.size() - 8);
    return name;
}

std::string OnboardPanelFileName(const std::string& layoutPath) { return OnboardLayoutName(layoutPath) + "-Keys.svg"; }

bool IsOnboardFileName(const std::string& path) {
    constexpr std::string_view ending = ".onboard";
    if (path.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = path[path.size() - ending.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace tpb
