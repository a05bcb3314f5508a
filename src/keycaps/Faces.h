// The faces of the keys: which picture or caption each slot shows, in which
// font.
#pragma once

#include <array>

#include "keycaps/KeyCheckBoxes.h"
#include "model/KeyCatalogue.h"
#include "model/LayoutDocument.h"
#include "platform/Picture.h"

namespace tpb {

// The pictures each check box can show, by slot 0..116.
struct FaceTable {
    std::array<Picture, CheckBoxCount> builtinLarge;
    std::array<Picture, CheckBoxCount> builtinSmall;
    std::array<Picture, CheckBoxCount> userLarge;
    std::array<Picture, CheckBoxCount> userSmall;
    std::array<bool, CheckBoxCount> userLargeFound{};
    std::array<bool, CheckBoxCount> userSmallFound{};
    // The slot shows a user picture.
    std::array<bool, CheckBoxCount> UserFace{};
};

// The slots whose face falls back to a caption text, after the letters and
// the function keys, in the order faces are applied.
struct NamedCaption {
    KeyIndex key;
    const char* caption;
};
inline constexpr NamedCaption NamedCaptions[] = {
    {45, "Space"}, {50, "Esc"},  {51, "Del"},  {54, "Ctrl"},   {81, "Ctrl"},    {55, "Alt"},
    {82, "Alt"},   {72, "Ins"},  {73, "Home"}, {74, "End"},    {75, "PgUp"},    {76, "PgDn"},
    {78, "Buffer"}, {79, "ClipBrd"}, {83, "AltGr"}, {84, "Macro"}, {88, "ScLk"}, {89, "Pause"},
};

struct FaceFont {
    float size;
    bool bold;
};

// The font of a layout key that shows a caption under large key caps. Letter
// keys take the key font's size and boldness.
FaceFont FaceFontFor(KeyIndex key, const KeyFontSpec& keyFont);

// Picks every key's face (picture, caption, font) for the key-cap size in
// use; with apply the check boxes show it, without it only the design
// records take it.
void ChooseFaces(LayoutDocument& doc, FaceTable& faces, KeyCheckBoxes& boxes, bool apply);
// Applies every key's face to its check box and its layout key.
void SetFaces(LayoutDocument& doc, FaceTable& faces, KeyCheckBoxes& boxes);

}  // namespace tpb
