// Keyboard and mouse input as the handlers receive it: key codes, shift
// states and mouse buttons. The skin translates the window system's events
// into these.
#pragma once

namespace tpb {

// Key codes of the keyboard events.
namespace KeyCode {
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Digit0 = 48;  // "0".."9" are 48..57
constexpr int A = 65;       // "A".."Z" are 65..90
constexpr int N = 78;
constexpr int O = 79;
constexpr int S = 83;
constexpr int Y = 89;
constexpr int Z = 90;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;  // "F1".."F24" are 112..135
constexpr int F5 = 116;
constexpr int F6 = 117;
}  // namespace KeyCode

// The shift state: any combination of these bits.
namespace ShiftState {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace ShiftState

// Mouse buttons: any combination of these bits.
namespace MouseButton {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace MouseButton

}  // namespace tpb
