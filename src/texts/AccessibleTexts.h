// What assistive technology (a screen reader, switch access) is told about
// the keys: their names, their state and what just happened to them, in the
// language of the messages file.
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
// one for the key: what a screen reader calls the key, on the layout window
// and on its check box alike. Two keys that show the same caption ("Ctrl")
// still have names of their own ("Ctrl", "Second Ctrl").
std::string KeyName(const MessageTable& messages, KeyIndex key);

// A key's position and size in pixels on the layout surface.
struct PixelPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a key shows, when that is not its name already: "shows PgUp" for
// Page Up; empty for a picture, an empty face or the caption "A" of A.
std::string KeyCaptionText(const MessageTable& messages, KeyIndex key, const std::string& caption);

// The key's place and size: "left 251, top 7, 100 by 53".
std::string KeyPlaceText(const MessageTable& messages, const PixelPlace& place);

// The word for a mark: "template key", "selected", "critical key", or for
// no mark "not selected".
std::string KeyMarkText(const MessageTable& messages, KeyMark mark);

// A key's description: what it shows when that is not its name, its mark if
// it has one, its place, and then the hint (how the keyboard moves it):
// "shows PgUp, selected, left 60, top 40, 120 by 28. Ctrl or Shift ...".
std::string KeyAccessibleDescription(const MessageTable& messages, KeyIndex key, const std::string& caption,
                                     KeyMark mark, const PixelPlace& place, const std::string& hint);

// What a screen reader says when the focused key has moved or changed size:
// its name and where it is now ("A, left 251, top 7, 100 by 53").
std::string KeyMovedAnnouncement(const MessageTable& messages, KeyIndex key, const PixelPlace& place);

// The names of the layout window's parts that show no text of their own.
std::string LayoutSurfaceName(const MessageTable& messages);
std::string SelectBoxName(const MessageTable& messages);

}  // namespace tpb
