/*
 * Reads Onboard's SVG panels into boxes by id. ReadOnboardPanel parses the text through
 * ReadXmlDocument, takes an optional data-key-unit from the root, then CollectShapes walks the
 * elements depth first and asks ShapeBox for each rect, path or group that has an id. A rect's box
 * comes from its four attributes through ParseXmlNumber; a path's comes from PathBounds, which
 * runs a PathScanner over the data and feeds each end and control point into a Bounds. A shape
 * that cannot be read keeps an empty box in shapes and its reason in faults, so a caller can tell
 * a broken id from an unknown one.
 */
#include "model/OnboardPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace tpb {

std::optional<double> ParseXmlNumber(std::string_view text) {
    while (!text.empty() && std::strchr(" \t\r\n", text.front()) != nullptr) text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back()) != nullptr) text.remove_suffix(1);
    // std::from_chars accepts a leading '-' but no '+', so the '+' is dropped here; from_chars
    // also ignores the locale, so "12,5" stops at the comma and the end check refuses it.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refused: empty text, any trailing characters ("12px" stops at 'p'), and "inf" or "nan",
    // which from_chars would otherwise accept.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

int LineOfOffset(std::string_view text, std::ptrdiff_t offset) {
    const auto end =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

namespace {

// Walks path data: its commands and their numbers.
class PathScanner {
public:
    explicit PathScanner(std::string_view data) : data_(data) {}

    // The next command letter; '\0' at the end, and when numbers come first.
    char Command() {
        SkipSeparators();
        // The letter is consumed only when it is a command; anything else stays for Number, and
        // the caller sees '\0'.
        if (pos_ < data_.size() && IsCommand(data_[pos_])) return data_[pos_++];
        return '\0';
    }
    bool AtNumber() {
        SkipSeparators();
        // Any character that is not a command counts as a number here, so a stray letter goes to
        // Number, which then fails on it.
        return pos_ < data_.size() && !IsCommand(data_[pos_]);
    }
    bool AtEnd() {
        SkipSeparators();
        return pos_ >= data_.size();
    }
    std::optional<double> Number() {
        SkipSeparators();
        std::size_t end = pos_;
        // Scans the longest run that looks like one number: an optional sign, digits with at most
        // one dot, then an optional exponent. Numbers may touch, so "1.5.5" reads as 1.5 then .5,
        // and "10-3" as 10 then -3.
        if (end < data_.size() && (data_[end] == '+' || data_[end] == '-')) ++end;
        bool dot = false;
        while (end < data_.size() && (IsDigit(data_[end]) || (data_[end] == '.' && !dot))) dot |= data_[end++] == '.';
        if (end < data_.size() && (data_[end] == 'e' || data_[end] == 'E')) {
            ++end;
            if (end < data_.size() && (data_[end] == '+' || data_[end] == '-')) ++end;
            while (end < data_.size() && IsDigit(data_[end])) ++end;
        }
        // ParseXmlNumber refuses an empty run or a lone sign, and the caller stops on the nothing
        // it returns.
        const auto value = ParseXmlNumber(data_.substr(pos_, end - pos_));
        pos_ = end;
        return value;
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // The '\0' test is needed because strchr also finds the terminator of its own string, so a NUL
    // byte in the data would otherwise pass as a command.
    static bool IsCommand(char c) { return std::strchr("MmLlHhVvCcSsQqTtAaZz", c) != nullptr && c != '\0'; }
    void SkipSeparators() {
        while (pos_ < data_.size() && std::strchr(" \t\r\n,", data_[pos_]) != nullptr) ++pos_;
    }
};

// How many numbers a command takes for one segment.
int Arity(char command) {
    // `| 0x20` lowers an ASCII letter, so 'L' and 'l' share a case; Z and z take no numbers, which
    // PathBounds treats as closing the subpath.
    switch (command | 0x20) {
        case 'm':
        case 'l':
        case 't': return 2;
        case 'h':
        case 'v': return 1;
        case 's':
        case 'q': return 4;
        case 'c': return 6;
        case 'a': return 7;
        default: return 0;
    }
}

// `any` lets the first point set the box outright instead of widening a box that starts at 0,0.
struct Bounds {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void Add(double x, double y) {
        minX = any ? std::min(minX, x) : x;
        maxX = any ? std::max(maxX, x) : x;
        minY = any ? std::min(minY, y) : y;
        maxY = any ? std::max(maxY, y) : y;
        any = true;
    }
};

}  // namespace

// x and y hold the current point and startX, startY the start of the subpath, so relative commands
// and a close resolve to absolute points. The data must begin with a moveto.
std::optional<PanelBox> PathBounds(std::string_view data) {
    PathScanner scan(data);
    Bounds bounds;
    double x = 0, y = 0, startX = 0, startY = 0;
    char command = scan.Command();
    if (command != 'M' && command != 'm') return std::nullopt;
    while (command != '\0') {
        const bool relative = command >= 'a';
        const int arity = Arity(command);
        if (arity == 0) {  // close the subpath
            x = startX;
            y = startY;
        }
        bool first = true;
        // The first segment is read even when no number follows, so a command short of numbers
        // fails; further segments repeat the command while numbers come, as in "L 1 1 2 2".
        while (arity > 0 && (first || scan.AtNumber())) {
            double n[7] = {};
            for (int i = 0; i < arity; ++i) {
                const auto value = scan.Number();
                if (!value) return std::nullopt;
                n[i] = *value;
            }
            const double baseX = relative ? x : 0, baseY = relative ? y : 0;
            switch (command | 0x20) {
                case 'h': x = baseX + n[0]; break;
                case 'v': y = baseY + n[0]; break;
                // An arc's end point is the last two of its seven numbers; its radii, rotation and
                // flags do not enter the box.
                case 'a':
                    x = baseX + n[5];
                    y = baseY + n[6];
                    break;
                default:
                    // Control points, then the end point.
                    for (int i = 0; i + 2 < arity; i += 2) bounds.Add(baseX + n[i], baseY + n[i + 1]);
                    // E.g. "c 1 2 3 4 5 6" from (10,10) adds (11,12) and (13,14), then moves to
                    // (15,16).
                    x = baseX + n[arity - 2];
                    y = baseY + n[arity - 1];
            }
            bounds.Add(x, y);
            // Only the first pair of a moveto starts the subpath; later pairs are implied linetos,
            // so a close returns to the first.
            if ((command | 0x20) == 'm' && first) {
                startX = x;
                startY = y;
            }
            first = false;
        }
        if (scan.AtEnd()) break;
        command = scan.Command();
        // Reached after a close followed by numbers: they have no command, and the path is
        // unreadable.
        if (command == '\0') return std::nullopt;
    }
    if (!bounds.any) return std::nullopt;
    return PanelBox{bounds.minX, bounds.minY, bounds.maxX - bounds.minX, bounds.maxY - bounds.minY};
}

namespace {

bool IsShape(std::string_view tag) { return tag == "rect" || tag == "path" || tag == "g"; }

// The box of a shape; nothing, with the reason, when it cannot be read.
std::optional<PanelBox> ShapeBox(const pugi::xml_node& node, std::string& fault) {
    const std::string_view tag = node.name();
    if (tag == "rect") {
        PanelBox box;
        // Each field is paired with its attribute name so one loop reads all four; a missing
        // attribute reads as empty text and fails as not a number.
        double* fields[] = {&box.left, &box.top, &box.width, &box.height};
        const char* names[] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            const auto value = ParseXmlNumber(node.attribute(names[i]).value());
            if (!value) {
                fault = std::string("its ") + names[i] + " is not a number";
                return std::nullopt;
            }
            *fields[i] = *value;
        }
        return box;
    }
    if (tag == "path") {
        auto box = PathBounds(node.attribute("d").value());
        if (!box) fault = "its path data cannot be read";
        return box;
    }
    // A group: the first shape inside it.
    const pugi::xml_node first =
        node.find_node([](const pugi::xml_node& n) { return n.type() == pugi::node_element && IsShape(n.name()); });
    if (!first) {
        fault = "the group holds no shape";
        return std::nullopt;
    }
    // find_node searches the whole subtree in document order, so a shape inside an inner group
    // counts, and a group found first is resolved through its own first shape.
    return ShapeBox(first, fault);
}

// Deeper than this, a picture is no keyboard's: its shapes are not read.
constexpr int MaxDepth = 64;

// Every element is walked, shape or not, so a shape with an id is found wherever it sits,
// including inside a group that has an id itself.
void CollectShapes(const pugi::xml_node& parent, OnboardPanel& out, int depth) {
    if (depth > MaxDepth) return;
    for (const pugi::xml_node& node : parent.children()) {
        if (node.type() != pugi::node_element) continue;
        const std::string id = node.attribute("id").value();
        // A later shape of the same id wins, as in Onboard.
        if (IsShape(node.name()) && !id.empty()) {
            std::string fault;
            // Box and fault are replaced together, so a later readable shape of an id clears an
            // earlier fault and a later broken one drops an earlier box.
            out.shapes[id] = ShapeBox(node, fault);
            if (fault.empty()) {
                out.faults.erase(id);
            } else {
                out.faults[id] = fault;
            }
        }
        CollectShapes(node, out, depth + 1);
    }
}

}  // namespace

bool ReadXmlDocument(std::string_view text, std::string_view root, const char* wrongRoot, pugi::xml_document& doc,
                     std::string& reason) {
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        // parsed.offset is the byte where pugixml stopped, turned into a line for the message.
        reason = "line " + std::to_string(LineOfOffset(text, parsed.offset)) + ": " + parsed.description();
        return false;
    }
    // document_element is the first element child, so a declaration or comment before the root
    // does not count.
    if (std::string_view(doc.document_element().name()) != root) {
        reason = wrongRoot;
        return false;
    }
    return true;
}

bool ReadOnboardPanel(std::string_view text, OnboardPanel& out, std::string& reason) {
    // Reset first, so a refused text leaves out empty instead of holding an earlier panel.
    out = OnboardPanel{};
    pugi::xml_document doc;
    if (!ReadXmlDocument(text, "svg", "the file is no SVG picture", doc, reason)) return false;
    const pugi::xml_node root = doc.document_element();
    // A missing, non-numeric, zero or negative unit leaves keyUnit at 0.
    if (const auto unit = ParseXmlNumber(root.attribute("data-key-unit").value()); unit && *unit > 0) {
        out.keyUnit = *unit;
    }
    CollectShapes(root, out, 0);
    return true;
}

}  // namespace tpb
