/*
 * One file-local button-face colour, read by ButtonFace and replaced by SetButtonFace.
 */
#include "platform/controls/Color.h"

namespace tpb {

namespace {
Color g_buttonFace = 0xF0F0F0;
}

Color ButtonFace() { return g_buttonFace; }
void SetButtonFace(Color color) { g_buttonFace = color; }

}  // namespace tpb
