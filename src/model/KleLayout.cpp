/*
 * Reads and writes the JSON layouts of the web keyboard-layout editors. On import, ParseJson gives
 * a list of rows, and the Importer walks them with a cursor in key units. Each string item becomes
 * a key, put on the first free slot that one of its legends names in the shared LabelTable; at the
 * end, Finish moves the keys so none lies left of or above the surface. On export, the visible
 * keys that have a check box are taken in tab order. RowWriter writes them as rows, with labels
 * from KleLabelForSlot that the import maps back to the same slot.
 */
#include "model/KleLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "model/JsonReader.h"
#include "model/LayoutDocument.h"

namespace tpb {

namespace {

// Past these the file is not a keyboard: it would only exhaust memory or
// put keys beyond any window.
constexpr std::size_t MaxKeys = 2000;
// Bounds the cursor's x and y in both directions and a size to the range above 0 and up to this
// value.
constexpr double MaxUnits = 1000;

// Lowers ASCII letters only; other bytes, including UTF-8 symbols, pass unchanged, so such legends
// match only when they are byte for byte equal.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Newlines are not stripped, because Legends splits on them before trimming.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Every label a slot answers to, lower case, with its slots best first.
class LabelTable {
public:
    // The order of the adds sets the order of each label's slots: names, then captions, then the
    // words below. Import takes the first free slot of a label, and export keeps a caption only
    // when this slot comes first.
    LabelTable() {
        // Only keys with a check box can be placed; the Buffer display box
        // comes with the Buffer key.
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) Add(KeyCatalogue::Name(k), k);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) Add(KeyCatalogue::Entry(k).caption, k);
        AddWords();
    }

    // A case-insensitive linear scan; the pointer stays valid because the one table is static.
    const std::vector<KeyIndex>* Find(std::string_view label) const {
        const std::string key = Lower(label);
        for (const auto& [name, slots] : entries_) {
            if (name == key) return &slots;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, std::vector<KeyIndex>>> entries_;

    // Empty labels, such as a catalogue caption of "", are skipped; a slot added twice under one
    // label keeps its first place.
    void Add(std::string_view label, KeyIndex slot) {
        if (label.empty()) return;
        const std::string key = Lower(label);
        for (auto& [name, slots] : entries_) {
            if (name != key) continue;
            if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
            return;
        }
        entries_.push_back({key, {slot}});
    }

    void Add(KeyIndex slot, std::initializer_list<const char*> labels) {
        for (const char* label : labels) Add(label, slot);
    }

    // The legends and short names that keyboards print, beyond the
    // catalogue's own names and captions.
    void AddWords() {
        Add(0, {"`", "~", "grave", "tilde"});
        static constexpr std::array<const char*, 10> kShifted = {"!", "@", "#", "$", "%", "^", "&", "*", "(", ")"};
        // The shifted digits go to slots 1..10: "!" is index 0, so slot 1, and ")" is index 9, so
        // slot 10.
        for (int i = 0; i < 10; ++i) Add(kShifted[i], i + 1);
        Add(11, {"-", "_"});
        Add(12, {"=", "+"});
        Add(13, {"bksp", "back space", "\u232B"});
        Add(40, {"[", "{"});
        Add(41, {"]", "}"});
        Add(42, {"\\", "|"});
        Add(43, {";", ":"});
        Add(44, {"'", "\""});
        Add(45, {"spacebar", "space bar"});
        Add(46, {",", "<"});
        Add(47, {".", ">"});
        Add(48, {"/", "?"});
        Add(49, {"return", "\u21B5"});
        Add(50, {"esc"});
        Add(51, {"del"});
        Add(52, {"\u21E5"});
        Add(53, {"shift", "\u21E7"});
        Add(80, {"shift", "\u21E7"});
        Add(54, {"control"});
        Add(81, {"control"});
        Add(68, {"left", "\u2190"});
        Add(69, {"right", "\u2192"});
        Add(70, {"up", "\u2191"});
        Add(71, {"down", "\u2193"});
        Add(72, {"ins"});
        Add(75, {"pgup", "pg up", "pageup"});
        Add(76, {"pgdn", "pg dn", "pagedown"});
        Add(77, {"prtsc", "print screen", "prtscn"});
        Add(79, {"clipbrd"});
        Add(83, {"alt gr"});
        Add(85, {"win", "super", "gui", "meta"});
        Add(86, {"win", "super", "gui", "meta", "windows"});
        Add(87, {"apps", "app"});
        Add(88, {"scrlck", "scroll lock", "scrlk", "scr lk"});
        Add(89, {"break", "pause break"});
        Add(90, {"numlock", "num lk", "num"});
        Add(91, {"/"});
        Add(92, {"*"});
        Add(93, {"-"});
        Add(94, {"+"});
        Add(95, {"enter", "return"});
        // Among these words the main key of a shared legend is added first: "." lists 47 and then
        // 106, and "/" lists 48 and then 91. So the keypad's key gets the legend only once the
        // main key is taken.
        for (int i = 0; i <= 9; ++i) Add(std::to_string(i), 96 + i);
        Add(106, {".", "del"});
        Add(108, {"capslock", "caps"});
    }
};

// Built once, on first use, and shared by import and export.
const LabelTable& Labels() {
    static const LabelTable table;
    return table;
}

// The legends of a label, in order, without blank ones.
std::vector<std::string_view> Legends(std::string_view label) {
    std::vector<std::string_view> out;
    while (true) {
        const auto cut = label.find('\n');
        const auto legend = Trim(label.substr(0, cut));
        if (!legend.empty()) out.push_back(legend);
        if (cut == std::string_view::npos) break;
        label.remove_prefix(cut + 1);
    }
    return out;
}

// Builds the keys row by row; holds the cursor and the properties that wait
// for the next key.
class Importer {
public:
    Importer(double unit, KleImport& out) : unit_(unit), out_(out) {}

    // The reader resets x to 0 at each row and moves y one unit down after it, whatever the row's
    // heights.
    bool Row(const JsonValue& row, int rowNumber, std::string& reason) {
        x_ = 0;
        for (const JsonValue& item : row.items) {
            if (item.IsObject()) {
                if (!Properties(item, rowNumber, reason)) return false;
            } else if (item.IsString()) {
                if (!Key(item.text, rowNumber, reason)) return false;
            } else {
                reason = "row " + std::to_string(rowNumber) + " holds something that is neither a label nor properties";
                return false;
            }
        }
        y_ += 1;
        return true;
    }

    // Call this after the last row. The minima start at 0, so only negative places move the
    // layout: with one key at left -240 twips, every key moves 240 to the right. Unmatched keys
    // count toward the minima but are left out of the result.
    void Finish() {
        // Keys left of or above the surface move in, keeping their spacing.
        float minLeft = 0, minTop = 0;
        for (const auto& k : placed_) {
            minLeft = std::min(minLeft, k.rect.left);
            minTop = std::min(minTop, k.rect.top);
        }
        for (auto& k : placed_) {
            k.rect.left -= minLeft;
            k.rect.top -= minTop;
            if (k.slot >= 0) out_.keys.push_back(k);
        }
    }

    std::size_t KeyTotal() const { return placed_.size(); }

private:
    double unit_;
    KleImport& out_;
    std::vector<KleImportedKey> placed_;
    std::array<bool, KeyCount> taken_{};
    // The cursor and the size for the next key, in key units; Key resets w_ and h_ to 1.
    double x_ = 0, y_ = 0, w_ = 1, h_ = 1;

    // The x and y values add to the cursor, while w and h replace the pending size. Other names
    // are skipped, and only rotation, colour, text and profile names count as ignored. For
    // example, {"x":0.25} after a one-unit key at 0 puts the next key at 1.25.
    bool Properties(const JsonValue& props, int rowNumber, std::string& reason) {
        for (const auto& [name, value] : props.members) {
            double* target = name == "x" ? &x_ : name == "y" ? &y_ : name == "w" ? &w_ : name == "h" ? &h_ : nullptr;
            if (target == nullptr) {
                if (name == "r" || name == "rx" || name == "ry" || name == "c" || name == "t" || name == "p") {
                    ++out_.ignoredProperties;
                }
                continue;
            }
            if (!value.IsNumber()) {
                reason = "property \"" + name + "\" in row " + std::to_string(rowNumber) + " is not a number";
                return false;
            }
            const bool isSize = target == &w_ || target == &h_;
            if (isSize ? (value.number <= 0 || value.number > MaxUnits) : std::abs(value.number) > MaxUnits) {
                reason = "property \"" + name + "\" in row " + std::to_string(rowNumber) + " is out of range";
                return false;
            }
            *target = isSize ? value.number : *target + value.number;
        }
        // Checked after the whole object, since x and y accumulate across objects.
        if (std::abs(x_) > MaxUnits || std::abs(y_) > MaxUnits) {
            reason = "row " + std::to_string(rowNumber) + " places a key too far away";
            return false;
        }
        return true;
    }

    // The rectangle is the cursor and size times unit_, rounded to whole twips; at 360 twips a
    // unit, x 1.25 gives 450. The legends are tried in order, and the first one with a free slot
    // decides the slot.
    bool Key(const std::string& label, int rowNumber, std::string& reason) {
        if (placed_.size() >= MaxKeys) {
            reason = "row " + std::to_string(rowNumber) + ": too many keys";
            return false;
        }
        KleImportedKey key;
        key.rect = {static_cast<float>(std::round(x_ * unit_)), static_cast<float>(std::round(y_ * unit_)),
                    static_cast<float>(std::round(w_ * unit_)), static_cast<float>(std::round(h_ * unit_))};
        const auto legends = Legends(label);
        for (const auto legend : legends) {
            for (const KeyIndex slot : KleSlotsForLabel(legend)) {
                if (!taken_[slot]) {
                    key.slot = slot;
                    break;
                }
            }
            if (key.slot >= 0) break;
        }
        if (key.slot >= 0) {
            taken_[key.slot] = true;
        } else {
            // The first legend is recorded; a label that is blank after trimming records an empty
            // string.
            out_.unmatched.emplace_back(legends.empty() ? std::string_view() : legends.front());
        }
        placed_.push_back(key);
        // As in the reader, the cursor moves by the key's width, and w and h do not carry over to
        // the next key.
        x_ += w_;
        w_ = h_ = 1;
        return true;
    }
};

}  // namespace

// Returns a copy of the slot list, best first; an unknown label gives an empty list.
std::vector<KeyIndex> KleSlotsForLabel(std::string_view label) {
    const auto* slots = Labels().Find(Trim(label));
    return slots ? *slots : std::vector<KeyIndex>{};
}

// The outputs are reset first, so a failure leaves an empty import and an error with only its
// fields set. A leading object is skipped, and rowNumber counts only the rows, from 1. Keys that
// match no slot still count toward the non-empty check.
bool ImportKle(std::string_view text, double unitTwips, KleImport& out, KleImportError& error) {
    out = KleImport{};
    error = KleImportError{};
    JsonValue root;
    JsonError jsonError;
    if (!ParseJson(text, root, jsonError)) {
        error = {jsonError.line, jsonError.column, jsonError.reason};
        return false;
    }
    if (!root.IsArray()) {
        error.reason = "the file is not a list of rows";
        return false;
    }
    KleImport result;
    Importer importer(unitTwips, result);
    int rowNumber = 0;
    for (std::size_t i = 0; i < root.items.size(); ++i) {
        const JsonValue& item = root.items[i];
        if (i == 0 && item.IsObject()) continue;  // the layout's metadata
        ++rowNumber;
        if (!item.IsArray()) {
            error.reason = "row " + std::to_string(rowNumber) + " is not a list of keys";
            return false;
        }
        if (!importer.Row(item, rowNumber, error.reason)) return false;
    }
    if (importer.KeyTotal() == 0) {
        error.reason = "the file holds no keys";
        return false;
    }
    importer.Finish();
    out = std::move(result);
    return true;
}

// The caption is written only when it names this slot first; otherwise, for example a caption that
// belongs first to another slot, the catalogue name is used.
std::string KleLabelForSlot(KeyIndex slot, const std::string& caption) {
    if (!caption.empty()) {
        const auto slots = KleSlotsForLabel(caption);
        if (!slots.empty() && slots.front() == slot) return caption;
    }
    return KeyCatalogue::Name(slot);
}

namespace {

// Key units kept to 1/1000, as export writes them.
double RoundUnits(double units) {
    // Turns -0 into 0, so that it compares equal to zero and prints without a sign.
    const double r = std::round(units * 1000) / 1000;
    return r == 0 ? 0 : r;
}

// Three decimals, trimmed: 1.250 gives "1.25" and 2.000 gives "2".
std::string UnitsText(double units) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", units);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Writes the properties of the next key and advances a cursor kept in the
// rounded units the reader will add up, so that rounding does not pile up
// along a row.
class RowWriter {
public:
    explicit RowWriter(double unit) : unit_(unit) {}

    // A row's y offset is taken from the point where the reader's cursor stands after the previous
    // row, one unit below it. A row at 0 followed by one at 1.5 writes y 0.5; the first row writes
    // its own top. The x offset is the exact left minus the cursor, rounded, and the cursor
    // advances by the same rounded values the reader adds up.
    void Key(const KeyGeometry& g, const std::string& label) {
        std::string props;
        const double top = RoundUnits(g.top / unit_);
        if (first_ || top != rowTop_) {
            out_ += first_ ? "\n[" : "],\n[";
            Offset(props, "y", top - nextRowTop_);
            rowTop_ = top;
            nextRowTop_ = top + 1;
            x_ = 0;
            first_ = false;
        } else {
            out_ += ",";
        }
        x_ += Offset(props, "x", g.left / unit_ - x_);
        const double w = RoundUnits(g.width / unit_), h = RoundUnits(g.height / unit_);
        if (w != 1) Append(props, "w", w);
        if (h != 1) Append(props, "h", h);
        if (!props.empty()) out_ += "{" + props + "},";
        out_ += JsonQuote(label);
        x_ += w;
    }

    // With no keys this yields "[]", which the import rejects as holding no keys.
    std::string Finish() { return "[" + out_ + (first_ ? "]\n" : "]\n]\n"); }

private:
    double unit_;
    std::string out_;
    bool first_ = true;
    double rowTop_ = 0, nextRowTop_ = 0, x_ = 0;

    static void Append(std::string& props, const char* name, double value) {
        props += (props.empty() ? "\"" : ",\"") + std::string(name) + "\":" + UnitsText(value);
    }
    static double Offset(std::string& props, const char* name, double units) {
        const double r = RoundUnits(units);
        if (r != 0) Append(props, name, r);
        return r;
    }
};

}  // namespace

// The stable sort keeps slot order among keys with equal tab indexes. The places are taken from
// the surface as they are, not moved to start at zero.
std::string ExportKle(const LayoutDocument& doc, double unitTwips) {
    std::vector<KeyIndex> order;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (doc.keys[k].Visible() && KeyCatalogue::HasCheckBox(k)) order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](KeyIndex a, KeyIndex b) { return doc.keys[a].TabIndex() < doc.keys[b].TabIndex(); });
    // A new row starts whenever a key's top differs from the row's: the
    // cursor then stands one unit below the last row, and a y offset makes
    // up the rest.
    RowWriter writer(unitTwips);
    for (const KeyIndex k : order) writer.Key(KeyGeometry::Of(doc.keys[k]), KleLabelForSlot(k, doc.keys[k].Caption()));
    return writer.Finish();
}

}  // namespace tpb
