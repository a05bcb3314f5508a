/*
 * Builds the texts that a screen reader hears about keys and the layout window's parts. Each text
 * comes from the message table by its key, with an English default. Small pieces (caption, mark,
 * place) are filled from templates with "{name}" fields. Listed then joins them and drops the
 * empty ones, so a description holds only the pieces that say something.
 */
#include "texts/AccessibleTexts.h"

#include <string_view>
#include <utility>

namespace tpb {

namespace {

// Replaces every "{name}" in text with its value.
std::string Fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    for (const auto& [name, value] : values) {
        const std::string field = "{" + std::string(name) + "}";
        // The search resumes after the inserted value, so a value that itself contains the field
        // is not replaced again. For name "x" and value "{x}", restarting at `at` would find the
        // same field forever.
        for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
            text.replace(at, field.size(), value);
        }
    }
    return text;
}

// Joins the parts that are not empty with ", ".
std::string Listed(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Skipping empty parts keeps the separators single: {"", "selected", "left 1, top 2, 3 by
        // 4"} gives "selected, left 1, top 2, 3 by 4", with no leading ", ".
        if (part.empty()) continue;
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

}  // namespace

KeyMark MarkOfColor(Color backColor) {
    switch (backColor) {
        case Colors::Template: return KeyMark::Template;
        case Colors::Selected: return KeyMark::Selected;
        case Colors::Critical: return KeyMark::Critical;
        // Any other background colour, including a plain key's, carries no mark.
        default: return KeyMark::None;
    }
}

std::string KeyName(const MessageTable& messages, KeyIndex key) {
    return messages.LookupMessage(KeyCatalogue::NameMessageKey(key), KeyCatalogue::Name(key));
}

std::string KeyCaptionText(const MessageTable& messages, KeyIndex key, const std::string& caption) {
    const std::string shown = TrimSpaces(caption);
    // The comparison is exact after trimming the spaces, so a caption that differs from the name
    // only in letter case is still spoken.
    if (shown.empty() || shown == KeyName(messages, key)) return {};
    return Fill(messages.LookupMessage("Accessible.Caption", "shows {caption}"), {{"caption", shown}});
}

std::string KeyPlaceText(const MessageTable& messages, const PixelPlace& place) {
    return Fill(messages.LookupMessage("Accessible.KeyPlace", "left {x}, top {y}, {width} by {height}"),
                {{"x", std::to_string(place.x)},
                 {"y", std::to_string(place.y)},
                 {"width", std::to_string(place.width)},
                 {"height", std::to_string(place.height)}});
}

std::string KeyMarkText(const MessageTable& messages, KeyMark mark) {
    switch (mark) {
        case KeyMark::Template: return messages.LookupMessage("Accessible.Template", "template key");
        case KeyMark::Selected: return messages.LookupMessage("Accessible.Selected", "selected");
        case KeyMark::Critical: return messages.LookupMessage("Accessible.Critical", "critical key");
        case KeyMark::None: break;
    }
    // KeyMark::None, and any value outside the enum, falls through to here.
    return messages.LookupMessage("Accessible.NotSelected", "not selected");
}

std::string KeyAccessibleDescription(const MessageTable& messages, KeyIndex key, const std::string& caption,
                                     KeyMark mark, const PixelPlace& place, const std::string& hint) {
    std::string text =
        Listed({KeyCaptionText(messages, key, caption),
                mark == KeyMark::None ? std::string() : KeyMarkText(messages, mark), KeyPlaceText(messages, place)});
    const std::string more = TrimSpaces(hint);
    // The hint follows after ". " only when it has text after trimming, so an empty hint leaves no
    // trailing period.
    if (!more.empty()) text += ". " + more;
    return text;
}

std::string KeyMovedAnnouncement(const MessageTable& messages, KeyIndex key, const PixelPlace& place) {
    return Listed({KeyName(messages, key), KeyPlaceText(messages, place)});
}

std::string LayoutSurfaceName(const MessageTable& messages) {
    return messages.LookupMessage("Accessible.Surface", "Layout surface");
}

std::string SelectBoxName(const MessageTable& messages) {
    return messages.LookupMessage("Accessible.SelectBox", "Selection rectangle");
}

}  // namespace tpb
