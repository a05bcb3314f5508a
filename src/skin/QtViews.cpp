#include "skin/QtViews.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "skin/QtPlatform.h"

namespace tpb::qt {

int PxX(double twips) { return TwipsToPixelsX(twips); }
int PxY(double twips) { return TwipsToPixelsY(twips); }

QRect PxRect(const Control& c) { return {PxX(c.Left()), PxY(c.Top()), PxX(c.Width()), PxY(c.Height())}; }

Qt::CursorShape ToCursor(MousePointer pointer) {
    switch (pointer) {
        case MousePointer::Hourglass: return Qt::WaitCursor;
        case MousePointer::SizeNS: return Qt::SizeVerCursor;
        case MousePointer::SizeWE: return Qt::SizeHorCursor;
        case MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
        case MousePointer::Link: return Qt::PointingHandCursor;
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
        case Qt::Key_Backspace: return KeyCode::Backspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return KeyCode::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyCode::Enter;
        case Qt::Key_Escape: return KeyCode::Escape;
        case Qt::Key_PageUp: return KeyCode::PageUp;
        case Qt::Key_PageDown: return KeyCode::PageDown;
        case Qt::Key_End: return KeyCode::End;
        case Qt::Key_Home: return KeyCode::Home;
        case Qt::Key_Insert: return KeyCode::Insert;
        case Qt::Key_Delete: return KeyCode::Delete;
        default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return KeyCode::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return KeyCode::Digit0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return KeyCode::F1 + (qtKey - Qt::Key_F1);
    // Other keys of the keyboard (lock keys, the Windows keys, media keys)
    // have no code of their own here: cut to 16 bits they would pose as
    // arrows or letters (Num Lock as Left, the left Windows key as S).
    if (qtKey >= Qt::Key_Escape) return 0;
    return qtKey & 0xFFFF;
}

bool KeyReleaseBlocked(const QWidget* receiver) {
    if (QApplication::activePopupWidget() != nullptr) return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != receiver->window();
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
    static std::map<int, Qt::KeyboardModifiers> held;
    return held;
}
}  // namespace

void NoteKeyPress(const QKeyEvent* event) {
    if (!event->isAutoRepeat()) HeldAtPress()[event->key()] = event->modifiers();
}

int ShiftOfRelease(const QKeyEvent* event) {
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->isAutoRepeat()) return ShiftOf(modifiers);
    auto& held = HeldAtPress();
    if (auto it = held.find(event->key()); it != held.end()) {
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

QString ObjectNameOf(const Control& control) {
    return ToQString(control.Index() < 0 ? control.Name() : control.Name() + std::to_string(control.Index()));
}

QString MnemonicText(const std::string& text) { return ToQString(text); }

QString LiteralText(const std::string& text) { return ToQString(text).replace('&', "&&"); }

QRect DeviceRect(const QTransform& toDevice, const QRect& logical) {
    const QRectF mapped = toDevice.mapRect(QRectF(logical));
    const auto edge = [](qreal v) { return static_cast<int>(std::floor(v + 0.5)); };
    return QRect(QPoint(edge(mapped.left()), edge(mapped.top())),
                 QPoint(edge(mapped.right()) - 1, edge(mapped.bottom()) - 1));
}

int WholeScale(const QTransform& toDevice) {
    return std::max(1, static_cast<int>(std::floor(std::abs(toDevice.m11()) + 1e-6)));
}

// Qt guesses whether a tooltip is rich text, so a plain text that looks like
// markup would render: the text is made into rich text that shows every
// character, and kept on its own lines (the program breaks them itself).
// One pass over the text: start-up gives about two hundred controls their
// tooltips.
QString PlainToolTip(const std::string& text) {
    if (text.empty()) return {};
    const QString plain = ToQString(text);
    static const QString start = QStringLiteral("<p style=\"white-space:pre\">");
    QString html;
    html.reserve(start.size() + plain.size() + plain.size() / 8 + 8);
    html += start;
    // Ordinary characters are copied a stretch at a time.
    const QStringView all(plain);
    qsizetype stretch = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        QLatin1String replacement;
        switch (all[i].unicode()) {
            case '<': replacement = QLatin1String("&lt;"); break;
            case '>': replacement = QLatin1String("&gt;"); break;
            case '&': replacement = QLatin1String("&amp;"); break;
            case '"': replacement = QLatin1String("&quot;"); break;
            case '\r':
            case '\n': replacement = QLatin1String("<br>"); break;
            default: continue;
        }
        html += all.mid(stretch, i - stretch);
        html += replacement;
        // CR LF and a lone CR end a line as LF does.
        if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ++i;
        stretch = i + 1;
    }
    html += all.mid(stretch);
    html += QLatin1String("</p>");
    return html;
}

}  // namespace tpb::qt
