#include "texts/AccessibleTexts.h"

#include <string_view>
#include <utility>

namespace tpb {

namespace {

// Replaces every "{name}" in text with its value.
std::string Fill(std::string text, std::initializer_list<std::pair<std::string_view, int>> values) {
    for (const auto& [name, value] : values) {
        const std::string field = "{" + std::string(name) + "}";
        const std::string number = std::to_string(value);
        for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + number.size())) {
            text.replace(at, field.size(), number);
        }
    }
    return text;
}

}  // namespace

KeyMark MarkOfColor(Color backColor) {
    switch (backColor) {
        case Colors::Template: return KeyMark::Template;
        case Colors::Selected: return KeyMark::Selected;
        case Colors::Critical: return KeyMark::Critical;
        default: return KeyMark::None;
    }
}

std::string KeyName(const MessageTable& messages, KeyIndex key) {
    return messages.LookupMessage(KeyCatalogue::NameMessageKey(key), KeyCatalogue::Name(key));
}

std::string KeyAccessibleName(const MessageTable& messages, KeyIndex key, const std::string& caption) {
    std::string shown = TrimSpaces(caption);
    return shown.empty() ? KeyName(messages, key) : shown;
}

std::string KeyAccessibleDescription(const MessageTable& messages, KeyMark mark, const PixelPlace& place) {
    std::string text;
    switch (mark) {
        case KeyMark::Template: text = messages.LookupMessage("Accessible.Template", "Template key"); break;
        case KeyMark::Selected: text = messages.LookupMessage("Accessible.Selected", "Selected"); break;
        case KeyMark::Critical: text = messages.LookupMessage("Accessible.Critical", "Critical key"); break;
        case KeyMark::None: break;
    }
    if (!text.empty()) text += ", ";
    text += Fill(messages.LookupMessage("Accessible.KeyPlace", "{x}, {y}, {width} x {height}"),
                 {{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}});
    return text;
}

std::string LayoutSurfaceName(const MessageTable& messages) {
    return messages.LookupMessage("Accessible.Surface", "Layout surface");
}

std::string SelectBoxName(const MessageTable& messages) {
    return messages.LookupMessage("Accessible.SelectBox", "Selection rectangle");
}

}  // namespace tpb
