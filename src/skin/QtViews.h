// What every view shares: pixels from twips and back, the key and mouse
// codes of an event as the handlers take them, captions and tooltips.
#pragma once

#include <QtCore/qnamespace.h>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include "platform/controls/Control.h"

class QKeyEvent;
class QTransform;
class QWidget;

namespace tpb::qt {

int PxX(double twips);
int PxY(double twips);
QRect PxRect(const Control& control);
Qt::CursorShape ToCursor(MousePointer pointer);
// The key code and shift state of a key event as the handlers take them.
int KeyCodeOf(int qtKey);
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The mouse buttons of an event as the handlers take them.
int ButtonsOf(Qt::MouseButtons buttons);
// A position in pixels of the screen, in twips.
float TwipsX(double pixels);
float TwipsY(double pixels);
// Keys act when they are released, with the modifiers held. A user who
// presses Ctrl+Z often lets go of Ctrl a moment before Z: a release
// therefore counts the modifiers held when its key went down as well.
void NoteKeyPress(const QKeyEvent* event);
int ShiftOfRelease(const QKeyEvent* event);
// A key released while a modal dialog other than the receiver's window, or
// a menu, is open belongs to that dialog or menu: it does nothing to the
// windows under it. So does the release of a key pressed while a menu was
// open (Esc closes the menu as it goes down), once WatchMenuKeys has run.
// A press passes no event.
bool KeyReleaseBlocked(const QWidget* receiver, const QKeyEvent* release);
void WatchMenuKeys();
// A caption of a menu, a button, a check box, a frame or a tab: "&" marks the
// letter after it as the access key (underlined; Alt and the letter chooses
// it) and "&&" shows one "&". Qt reads captions the same way.
QString MnemonicText(const std::string& text);
// A caption shown exactly as it is written, "&" included: the name of a key.
QString LiteralText(const std::string& text);
// The device pixels a widget's logical rectangle covers when painted with
// toDevice: each edge goes to the nearest device pixel edge, halves upward,
// as Qt places widgets at a fractional scale.
QRect DeviceRect(const QTransform& toDevice, const QRect& logical);
// The whole number of device pixels a logical pixel covers at least (1 at
// 100 % and 150 %, 2 at 200 %): the width of a sharp line.
int WholeScale(const QTransform& toDevice);
// The relative luminance of a colour, 0 (black) to 1 (white), and the
// contrast of two colours, 1:1 to 21:1, as the accessibility guidelines
// measure them.
double Luminance(const QColor& color);
double Contrast(const QColor& a, const QColor& b);
// The face of a checked toggle on a button face: darker on a light face,
// lighter on a dark one, with a contrast of at least 3:1 to it.
QColor CheckedFace(const QColor& face);
// Black or white, whichever reads better on ground.
QColor ReadableOn(const QColor& ground);
// A picture whose dark parts take the colour `color`, its light parts and
// its transparency kept.
QImage DarkPartsIn(const QImage& picture, const QColor& color);
// A tooltip that shows the text's characters as they are, markup included,
// with exactly the text's line breaks; empty text, no tooltip.
QString PlainToolTip(const std::string& text);
// The same text as a screen reader reads it when it describes the control:
// plain text on one line, no markup (the tooltip's line breaks, which only
// keep its lines short, become spaces).
QString AccessibleToolTip(const std::string& text);
// The name of a control's widget: the control's name, and its index when it
// is one of an array ("chkKey12"). Tests find the widgets by it.
QString ObjectNameOf(const Control& control);

}  // namespace tpb::qt
