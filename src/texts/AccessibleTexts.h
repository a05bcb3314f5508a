// What assistive technology (a screen reader, switch access) is told about
// the keys: their names and their state, in the language of the messages
// file.
#pragma once

#include <string>

#include "model/KeyCatalogue.h"
#include "platform/controls/Color.h"
#include "texts/Messages.h"

namespace tpb {

// The mark a key carries on the layout window, as its colour shows it.
enum class KeyMark { None, Template, Selected, Critical };

KeyMark MarkOfColor(Color backColor);

// The key's name from the catalogue, or from the messages file when it has
// one for the key.
std::string KeyName(const MessageTable& messages, KeyIndex key);

// What a key is called: the caption it shows, or its name when it shows a
// picture or nothing.
std::string KeyAccessibleName(const MessageTable& messages, KeyIndex key, const std::string& caption);

// A key's position and size in pixels on the layout surface.
struct PixelPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A key's description: its mark, if it has one, then its position and size
// ("Selected, 60, 40, 120 x 28").
std::string KeyAccessibleDescription(const MessageTable& messages, KeyMark mark, const PixelPlace& place);

// The names of the layout window's parts that show no text of their own.
std::string LayoutSurfaceName(const MessageTable& messages);
std::string SelectBoxName(const MessageTable& messages);

}  // namespace tpb
