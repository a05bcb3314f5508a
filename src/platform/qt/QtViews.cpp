/*
 * Translates between Qt and the program's controls. It covers twips and pixels, control geometry,
 * cursors, key codes, and the bit sets of shift keys and mouse buttons. It also keeps a table of
 * the modifiers held when each key went down, so that a release reports them even after they were
 * let go.
 */
#include "platform/qt/QtViews.h"

#include <QKeyEvent>
#include <QString>
#include <map>

#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"

namespace tpb::qt {

int PxX(double twips) { return TwipsToPixelsX(twips); }
int PxY(double twips) { return TwipsToPixelsY(twips); }

// Each axis is converted with its own scale.
QRect PxRect(const Control& c) { return {PxX(c.Left()), PxY(c.Top()), PxX(c.Width()), PxY(c.Height())}; }

Qt::CursorShape ToCursor(MousePointer pointer) {
    switch (pointer) {
        case MousePointer::Hourglass: return Qt::WaitCursor;
        case MousePointer::SizeNS: return Qt::SizeVerCursor;
        case MousePointer::SizeWE: return Qt::SizeHorCursor;
        case MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
        // Any other pointer shows as the arrow.
        default: return Qt::ArrowCursor;
    }
}

int KeyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left: return KeyCode::Left;
        case Qt::Key_Up: return KeyCode::Up;
        case Qt::Key_Right: return KeyCode::Right;
        case Qt::Key_Down: return KeyCode::Down;
        case Qt::Key_Space: return KeyCode::Space;
        case Qt::Key_Shift: return KeyCode::Shift;
        case Qt::Key_Control: return KeyCode::Control;
        case Qt::Key_Alt: return KeyCode::Alt;
        default: break;
    }
    // Letters and digits map by offset in their ranges: Key_C becomes KeyCode::A + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return KeyCode::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return KeyCode::Digit0 + (qtKey - Qt::Key_0);
    return qtKey & 0xFFFF;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftState::Shift;
    if (modifiers & Qt::ControlModifier) shift |= ShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= ShiftState::Alt;
    return shift;
}

namespace {
// The modifiers held when each key now down was pressed.
std::map<int, Qt::KeyboardModifiers>& HeldAtPress() {
    // One table for all widgets; a new press of the same key overwrites its entry.
    static std::map<int, Qt::KeyboardModifiers> held;
    return held;
}
}  // namespace

void NoteKeyPress(const QKeyEvent* event) {
    if (!event->isAutoRepeat()) HeldAtPress()[event->key()] = event->modifiers();
}

int ShiftOfRelease(const QKeyEvent* event) {
    Qt::KeyboardModifiers modifiers = event->modifiers();
    // An auto-repeated release uses only the current modifiers and leaves the entry.
    if (event->isAutoRepeat()) return ShiftOf(modifiers);
    auto& held = HeldAtPress();
    if (auto it = held.find(event->key()); it != held.end()) {
        // The modifiers of press and release are joined: Shift let go before A still makes A's
        // release report Shift.
        modifiers |= it->second;
        held.erase(it);
    }
    return ShiftOf(modifiers);
}

int ButtonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= MouseButton::Left;
    if (buttons & Qt::RightButton) b |= MouseButton::Right;
    if (buttons & Qt::MiddleButton) b |= MouseButton::Middle;
    return b;
}

float TwipsX(double pixels) { return static_cast<float>(PixelsToTwipsX(pixels)); }
float TwipsY(double pixels) { return static_cast<float>(PixelsToTwipsY(pixels)); }

// Doubles each ampersand so Qt shows it instead of taking it as a mnemonic: "A&B" becomes "A&&B".
QString PlainMnemonic(const std::string& text) { return ToQString(text).replace('&', "&&"); }

}  // namespace tpb::qt
