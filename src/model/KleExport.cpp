// Export to the web keyboard-layout editors' JSON: the printed legends of
// the keys at their places in key units, written so that the import reads
// back the same keys.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "model/JsonReader.h"
#include "model/KleSource.h"
#include "model/LayoutDocument.h"

namespace tpb {

namespace {

struct ExportKey {
    KeyIndex slot;
    KeyGeometry rect;  // in twips, from the layout's top left key edge
    std::string label;
};

// Key units to as many decimals as bring back the same whole twips: three
// for the usual units, four for units of more than 1000 twips.
class Units {
public:
    explicit Units(double unitTwips) : unit_(unitTwips) {
        while (scale_ <= unit_) scale_ *= 10;
    }
    // Twips in key units, exact and rounded.
    double Exact(double twips) const { return twips / unit_; }
    double Of(double twips) const { return Round(twips / unit_); }
    double Round(double units) const {
        const double r = std::round(units * scale_) / scale_;
        return r == 0 ? 0 : r;
    }
    std::string Text(double units) const {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*f", scale_ > 1000 ? 4 : 3, units);
        std::string s = buf;
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }

private:
    double unit_;
    double scale_ = 1000;
};

// Writes the properties of the next key and advances a cursor kept in the
// rounded units the reader will add up, so that rounding does not pile up
// along a row.
class RowWriter {
public:
    explicit RowWriter(const Units& units) : units_(units) {}

    void Key(const KeyGeometry& g, const std::string& label) {
        std::string props;
        const double top = units_.Of(g.top);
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
        x_ += Offset(props, "x", units_.Exact(g.left) - x_);
        const double w = std::max(units_.Of(g.width), KleSmallestKeyUnits);
        const double h = std::max(units_.Of(g.height), KleSmallestKeyUnits);
        if (w != 1) Append(props, "w", w);
        if (h != 1) Append(props, "h", h);
        if (!props.empty()) out_ += "{" + props + "},";
        out_ += JsonQuote(label);
        x_ += w;
    }

    std::string Finish() const { return "[" + out_ + (first_ ? "]\n" : "]\n]\n"); }

private:
    const Units& units_;
    std::string out_;
    bool first_ = true;
    double rowTop_ = 0, nextRowTop_ = 0, x_ = 0;

    void Append(std::string& props, const char* name, double value) const {
        props += (props.empty() ? "\"" : ",\"") + std::string(name) + "\":" + units_.Text(value);
    }
    double Offset(std::string& props, const char* name, double units) const {
        const double r = units_.Round(units);
        if (r != 0) Append(props, name, r);
        return r;
    }
};

std::string Write(const std::vector<ExportKey>& keys, double unitTwips) {
    const Units units(unitTwips);
    RowWriter writer(units);
    for (const ExportKey& k : keys) writer.Key(k.rect, k.label);
    return writer.Finish();
}

}  // namespace

std::string ExportKle(const LayoutDocument& doc, double unitTwips) {
    std::vector<KeyIndex> order;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (doc.keys[k].Visible() && KeyCatalogue::HasCheckBox(k)) order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](KeyIndex a, KeyIndex b) { return doc.keys[a].TabIndex() < doc.keys[b].TabIndex(); });
    // The layout starts at its top left key edge, wherever the window
    // margin put it.
    float left = 0, top = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const LayoutKey& key = doc.keys[order[i]];
        left = i == 0 ? key.Left() : std::min(left, key.Left());
        top = i == 0 ? key.Top() : std::min(top, key.Top());
    }
    std::vector<ExportKey> keys;
    for (const KeyIndex k : order) {
        KeyGeometry g = KeyGeometry::Of(doc.keys[k]);
        g.left -= left;
        g.top -= top;
        keys.push_back({k, g, KlePrintedLegend(k)});
    }
    // A key whose printed legends would import as another key (a second
    // Shift before the first, an extended key where a blank one takes
    // another slot, a keypad's legend in the keypad's place) is written by
    // a legend that names it alone.
    std::string text = Write(keys, unitTwips);
    for (std::size_t pass = 0; pass < keys.size(); ++pass) {
        kle::Source source;
        KleImportError error;
        if (!kle::ReadKleSource(text, source, error) || source.keys.size() != keys.size()) break;
        const kle::Match match = kle::MatchKleSlots(source.keys);
        bool renamed = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string unique = kle::UniqueLabel(keys[i].slot);
            if (match.slots[i] == keys[i].slot || keys[i].label == unique) continue;
            keys[i].label = unique;
            renamed = true;
        }
        if (!renamed) break;
        text = Write(keys, unitTwips);
    }
    return text;
}

}  // namespace tpb
