// Exchange with the layouts of Onboard, the on-screen keyboard of the Linux
// desktops.
//
// An Onboard layout is an XML file (.onboard, format 3.2) of boxes and
// panels that hold keys by id; a panel names an SVG file whose rectangle
// (or path) of the same id gives the key's place and size. The keys' ids
// and what they send come from Onboard's key_defs.xml (see OnboardKeys.h).
// A layout may have layers, of which Onboard shows the first at start.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeyCatalogue.h"
#include "model/KeyGeometry.h"

namespace tpb {

class LayoutDocument;

struct OnboardImportedKey {
    KeyIndex slot = -1;
    KeyGeometry rect;  // in twips, relative to the layout's top left key
};

struct OnboardImport {
    std::vector<OnboardImportedKey> keys;  // in the layout's order
    // The keys that found no slot: their id, and their label when they have
    // one, in the layout's order.
    std::vector<std::string> unmatched;
    // The layers after the first, which are not imported.
    std::vector<std::string> otherLayers;
};

// Reads a panel that a layout names (its file name as the layout writes
// it): false, with the reason, when it cannot.
using OnboardPanelReader = std::function<bool(const std::string& fileName, std::string& bytes, std::string& reason)>;

// Reads the first layer of a layout, as Onboard shows it at start on a US
// keyboard, without its click buttons and word suggestions. Sizes scale so
// that a standard key (the width most of the character keys have, or the
// unit a TPBDesigner panel names) is `unitTwips` wide; positions are whole
// twips. On failure returns false, fills `error` ("line 3: ...",
// "NAME.svg: ...") and leaves `out` empty.
bool ImportOnboard(std::string_view layout, const OnboardPanelReader& readPanel, double unitTwips, OnboardImport& out,
                   std::string& error);

struct OnboardExport {
    std::string layout;  // the .onboard file
    std::string panel;   // the SVG file it names
    // The visible keys that Onboard has no key for, in tab order.
    std::vector<KeyIndex> leftOut;
    // The size, in twips, of what the panel spans: the client area, and any
    // key that reaches beyond it.
    double widthTwips = 0, heightTwips = 0;
};

// Every visible key that Onboard has, in tab order, at its place relative
// to the layout window's client area, which an invisible key spans. `name`
// is the layout's name in Onboard and `panelFileName` the name of the SVG
// file beside the layout file.
OnboardExport ExportOnboard(const LayoutDocument& doc, double unitTwips, const std::string& name,
                            const std::string& panelFileName);

// The name of a layout file without its folder and ".onboard": the name
// Onboard lists it by.
std::string OnboardLayoutName(const std::string& layoutPath);
// The SVG file that goes with a layout file: its name and "-Keys.svg".
std::string OnboardPanelFileName(const std::string& layoutPath);
// True for a file name ending in ".onboard", in any letter case.
bool IsOnboardFileName(const std::string& path);

}  // namespace tpb
