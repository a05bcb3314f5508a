#include "skin/QtViews.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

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

namespace {

// The key on the keyboard: Shift+Tab goes down as Backtab, and comes up as
// Tab when Shift was let go first.
int KeyOnKeyboard(const QKeyEvent* event) { return event->key() == Qt::Key_Backtab ? Qt::Key_Tab : event->key(); }

// The keys that went down while a menu was open, until they come up; and
// the one of them coming up now, outside the menu.
std::set<int>& PressedInMenu() {
    static std::set<int> keys;
    return keys;
}
int releasingFromMenu = 0;

class MenuKeyWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !watched->isWidgetType()) return false;
        const auto* k = static_cast<const QKeyEvent*>(event);
        // An event passes here again for each parent it is offered to.
        const int code = KeyOnKeyboard(k);
        const Seen seen{event->type(), k->timestamp(), code};
        if (k->isAutoRepeat() || seen == last_) return false;
        last_ = seen;
        if (event->type() == QEvent::KeyPress) {
            if (QApplication::activePopupWidget() != nullptr) PressedInMenu().insert(code);
            return false;
        }
        // A key that comes up while the menu is still open was the menu's
        // from start to end; one that comes up after the menu closed is
        // let go by the widget that gets it (KeyReleaseBlocked).
        const bool fromMenu = PressedInMenu().erase(code) > 0;
        releasingFromMenu = fromMenu && QApplication::activePopupWidget() == nullptr ? code : 0;
        return false;
    }

private:
    struct Seen {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        int key = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen last_;
};

}  // namespace

void WatchMenuKeys() {
    static MenuKeyWatch* watch = nullptr;
    if (watch != nullptr) return;
    watch = new MenuKeyWatch(qApp);
    qApp->installEventFilter(watch);
}

bool KeyReleaseBlocked(const QWidget* receiver, const QKeyEvent* release) {
    if (release != nullptr && !release->isAutoRepeat() && releasingFromMenu != 0 &&
        releasingFromMenu == KeyOnKeyboard(release)) {
        releasingFromMenu = 0;
        return true;
    }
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
    if (!event->isAutoRepeat()) HeldAtPress()[KeyOnKeyboard(event)] = event->modifiers();
}

int ShiftOfRelease(const QKeyEvent* event) {
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->isAutoRepeat()) return ShiftOf(modifiers);
    auto& held = HeldAtPress();
    if (auto it = held.find(KeyOnKeyboard(event)); it != held.end()) {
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

QString AccessibleToolTip(const std::string& text) {
    QString plain = ToQString(text);
    plain.replace(QLatin1String("\r\n"), QLatin1String(" "));
    plain.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return plain.simplified();
}

double Luminance(const QColor& color) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CheckedFace(const QColor& face) {
    // A blue of the face's own family, made lighter or darker in steps of
    // lightness until it stands apart enough: 3.6 leaves room over 3:1 for
    // the style's shading of an unchecked face. (Stepping the lightness, not
    // scaling it, gets off black too.)
    const bool dark = Luminance(face) < 0.3;
    int lightness = face.lightness();
    QColor c = QColor::fromHsl(215, 110, lightness);
    while (Contrast(c, face) < 3.6 && (dark ? lightness < 255 : lightness > 0)) {
        lightness = std::clamp(lightness + (dark ? 6 : -6), 0, 255);
        c = QColor::fromHsl(215, 110, lightness);
    }
    return c;
}

QColor ReadableOn(const QColor& ground) {
    return Contrast(Qt::black, ground) >= Contrast(Qt::white, ground) ? QColor(Qt::black) : QColor(Qt::white);
}

QImage DarkPartsIn(const QImage& picture, const QColor& color) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0 || qGray(p) >= 128) continue;
            line[x] = qRgba(color.red(), color.green(), color.blue(), qAlpha(p));
        }
    }
    return out;
}

}  // namespace tpb::qt
