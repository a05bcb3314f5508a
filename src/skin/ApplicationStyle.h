// The style the program's widgets are drawn in.
#pragma once

class QStyle;

namespace tpb::qt {

// Keeps the style the toolkit chose (the desktop's, or the one the user
// asked for), with one difference: the toolbar's and menu bar's overflow
// icons are loaded when they are first drawn, not when a widget asks for
// them. Call it once, after the application object exists and before any
// widget is made.
void UseApplicationStyle();

// That style over `base`, which it takes over.
QStyle* NewApplicationStyle(QStyle* base);

}  // namespace tpb::qt
