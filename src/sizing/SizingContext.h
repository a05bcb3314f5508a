// What every sizing unit works on: the document, the layout window, the
// platform, the key faces, the main window's key check boxes and its
// "Layout Sizing" page. Built once where the units are wired together and
// handed to each of them; every unit keeps a reference to it, so it must
// outlive them (never hand a unit a temporary).
#pragma once

#include "designer/frmDesigner.h"
#include "keycaps/Faces.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "sizing/SizingPage.h"

namespace tpb {

struct SizingContext {
    LayoutDocument& doc;
    frmDesigner& designer;
    Platform& platform;
    FaceTable& faces;
    KeyCheckBoxes& boxes;
    SizingPage& page;
};

}  // namespace tpb
