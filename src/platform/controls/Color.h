// Colours of the controls, and the desktop's button face.
#pragma once

#include <cstdint>

namespace tpb {

// Colours are 0xRRGGBB.
using Color = std::uint32_t;
namespace Colors {
constexpr Color Template = 0xFFFF00;   // yellow: the template key, and every key in Select All mode
constexpr Color Selected = 0xFF0000;   // red: the other selected keys
constexpr Color Critical = 0x00FF00;   // green: keys that limit the keyboard sizes
constexpr Color BufferBox = 0x00FFFF;  // cyan: the plain colour of the Buffer display box
constexpr Color Window = 0xFFFFFF;
}  // namespace Colors

// The button-face colour of the desktop; set once at start-up from the
// platform.
Color ButtonFace();
void SetButtonFace(Color color);

}  // namespace tpb
