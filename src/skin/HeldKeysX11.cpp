// The X server's side of held keys, apart from the rest of the skin: the X
// headers define names (KeyPress, None, Bool) that clash with the toolkit's.
#include <QGuiApplication>

#include "skin/HeldKeys.h"

#if defined(TPB_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#define TPB_ASK_X11 1
#endif

namespace tpb::qt {

bool AskForRepeatByPressesAlone() {
#ifdef TPB_ASK_X11
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
#else
    return false;
#endif
}

}  // namespace tpb::qt
