// The SVG panels of Onboard's layouts, as Onboard reads them: every rect,
// path and group with an id is a shape a key may take by that id, and only
// its bounding box counts. A group takes the box of its first shape.
// Transforms are not applied, as Onboard applies none.
#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tpb {

struct PanelBox {
    double left = 0, top = 0, width = 0, height = 0;
};

struct OnboardPanel {
    // The shapes by id; a shape whose geometry cannot be read holds no box,
    // and `faults` says why.
    std::map<std::string, std::optional<PanelBox>> shapes;
    std::map<std::string, std::string> faults;
    // The key unit (in the panel's own units) that TPBDesigner writes into
    // the panels it exports; 0 when the panel does not say.
    double keyUnit = 0;
};

// Reads a panel; false with the reason ("line 3: ...") when it is no XML or
// its root is no <svg>.
bool ReadOnboardPanel(std::string_view text, OnboardPanel& out, std::string& reason);

// The bounding box of SVG path data, from its end and control points;
// nothing when the data cannot be read.
std::optional<PanelBox> PathBounds(std::string_view data);

// A number as XML writes it (no locale: "12.5", "-3", "1e2"); nothing for
// any other text, trailing characters included.
std::optional<double> ParseXmlNumber(std::string_view text);

// The line of a byte offset in a text, from 1.
int LineOfOffset(std::string_view text, std::ptrdiff_t offset);

// Reads an XML document whose root element has the name `root`; false
// with the reason ("line 3: ...", or `wrongRoot`) when it has not.
bool ReadXmlDocument(std::string_view text, std::string_view root, const char* wrongRoot, pugi::xml_document& doc,
                     std::string& reason);

}  // namespace tpb
