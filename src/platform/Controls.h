// The state of the controls that the program reads and writes: every
// control class, for the forms, which use most of them. A file that uses a
// few includes their headers from platform/controls instead.
//
// Each window owns its controls as members of these types. A setter that
// changes what the user sees tells the control's view (the skin implements
// the views; core tests run without any). Geometry setters keep the
// rectangle on the screen's pixel grid, so every algorithm reads back whole
// pixels as it would from real widgets.
//
// Value changes run handlers as a classic form toolkit does, and the program
// relies on it: setting a check box's value from code runs its Click handler
// when the value changes; selecting an option button runs its Click when it
// was not selected before (and deselects its siblings); setting a scroll
// bar's or slider's value runs its Change handler when the value changes; a
// menu item's check mark runs nothing.
#pragma once

#include "platform/controls/BusyPointer.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Container.h"
#include "platform/controls/Control.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/TabStrip.h"
