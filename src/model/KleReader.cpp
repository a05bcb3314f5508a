// Reads the rows of a web keyboard-layout editors' JSON layout as the JSON
// reader goes, keeping only the keys: a large file never stands in memory
// as a tree.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/JsonReader.h"
#include "model/KleSource.h"

namespace tpb::kle {

namespace {

constexpr double Pi = 3.14159265358979323846;

ReaderReason Reason(const char* name, const char* text, std::vector<std::string> values = {}) {
    return {std::string("Reason.Kle.") + name, text, std::move(values)};
}

// The properties of one object of a row, gathered until the object ends:
// the format applies them in its own order, whatever order they come in.
struct Properties {
    std::optional<double> r, rx, ry, x, y, w, h;
    bool second = false;  // x2, y2, w2 or h2: a second rectangle
    bool decal = false;
    int ignored = 0;
    // The first property that is not a number, or out of its range.
    std::string notNumber, outOfRange;
};

// What an open array or object is to the layout.
enum class Role {
    First,    // the first list of the text: the layout's rows, or its first row
    Pending,  // an object leading that list: metadata, or the first key's properties
    Rows,     // the list of rows
    Row,
    Props,    // the properties of the next key
    Ignored,  // metadata, and lists and objects inside properties
};

class SourceReader : public JsonHandler {
public:
    SourceReader(Source& out, KleImportError& error) : out_(out), error_(error) {}

    // After the whole text: was there a layout at all?
    bool Finish() {
        if (!sawRows_) return Refuse(Reason("NotRows", "the file is not a list of rows"));
        if (out_.keys.empty()) return Refuse(Reason("NoKeys", "the file holds no keys"));
        return true;
    }

    bool BeginArray() override {
        switch (Where()) {
            case Place::Top:
                if (topValues_++ == 0) return Open(Role::First);
                return NotAfterRows() && FirstWasRow() && BeginRow();
            case Place::First:
                // A list inside the first list: that list is the list of rows,
                // and an object before it was the layout's metadata.
                pending_.reset();
                stack_.back() = Role::Rows;
                rowsDecided_ = true;
                return BeginRow();
            case Place::Rows: return BeginRow();
            case Place::Row: return Refuse(RowHoldsOther());
            case Place::Props: return NestedInProperties();
            case Place::Ignored: return Open(Role::Ignored);
        }
        return true;
    }

    bool BeginObject() override {
        switch (Where()) {
            case Place::Top:
                if (topValues_++ == 0) return Open(Role::Ignored);  // metadata before bare rows
                return NotAfterRows() && Refuse(NotAListOfKeys());
            case Place::First:
                if (!pending_) {
                    props_ = Properties{};
                    return Open(Role::Pending);
                }
                return FirstIsRow() && OpenProps();
            case Place::Rows: return Refuse(NotAListOfKeys());
            case Place::Row: return OpenProps();
            case Place::Props: return NestedInProperties();
            case Place::Ignored: return Open(Role::Ignored);
        }
        return true;
    }

    bool EndArray() override {
        const Role role = Close();
        if (role == Role::Row) EndRow();
        // An empty first list, or one that held only an object, has no keys
        // either way; it is a row only when more rows follow.
        if (role == Role::First) {
            sawRows_ = true;
            firstUndecided_ = true;
        }
        return true;
    }

    bool EndObject() override {
        const Role role = Close();
        if (role == Role::Props) return Apply(props_);
        if (role == Role::Pending) pending_ = props_;
        return true;
    }

    bool Name(std::string_view name) override {
        if (Where() == Place::Props) name_ = name;
        return true;
    }

    bool String(std::string_view text) override {
        switch (Where()) {
            case Place::First: return FirstIsRow() && Key(text);
            case Place::Row: return Key(text);
            case Place::Props: return Property(std::nullopt, IsIgnored(name_));
            default: return Scalar();
        }
    }

    bool Number(double value) override {
        if (Where() == Place::Props) return Property(value, IsIgnored(name_));
        return Scalar();
    }
    bool Bool(bool value) override {
        if (Where() == Place::Props) {
            if (name_ == "d") props_.decal = value;
            return Property(std::nullopt, false);
        }
        return Scalar();
    }
    bool Null() override {
        if (Where() == Place::Props) return Property(std::nullopt, false);
        return Scalar();
    }

private:
    // Where the value being read stands.
    enum class Place { Top, First, Rows, Row, Props, Ignored };

    Source& out_;
    KleImportError& error_;
    std::vector<Role> stack_;
    int topValues_ = 0;
    bool rowsDecided_ = false;     // the first list was the list of rows
    bool firstUndecided_ = false;  // the first list ended without telling
    bool sawRows_ = false;
    int row_ = 0;
    std::optional<Properties> pending_;
    Properties props_;
    std::string name_;
    // The cursor and what holds for the next key.
    double x_ = 0, y_ = 0, w_ = 1, h_ = 1;
    double angle_ = 0, rotX_ = 0, rotY_ = 0;
    bool second_ = false, decal_ = false;
    // The edges of the keys so far.
    double minLeft_ = 0, minTop_ = 0, maxRight_ = 0, maxBottom_ = 0;

    static bool IsIgnored(const std::string& name) { return name == "c" || name == "t" || name == "p"; }

    Place Where() const {
        if (stack_.empty()) return Place::Top;
        switch (stack_.back()) {
            case Role::First: return Place::First;
            case Role::Rows: return Place::Rows;
            case Role::Row: return Place::Row;
            case Role::Pending:
            case Role::Props: return Place::Props;
            case Role::Ignored: return Place::Ignored;
        }
        return Place::Ignored;
    }

    bool Open(Role role) {
        stack_.push_back(role);
        return true;
    }
    Role Close() {
        const Role role = stack_.back();
        stack_.pop_back();
        return role;
    }

    bool Refuse(ReaderReason reason) {
        error_.reason = std::move(reason);
        return false;
    }
    ReaderReason NotAListOfKeys() const {
        return Reason("RowNotList", "row %1 is not a list of keys", {std::to_string(row_ + 1)});
    }
    ReaderReason RowHoldsOther() const {
        return Reason("RowHoldsOther", "row %1 holds something that is neither a label nor properties",
                      {std::to_string(row_)});
    }

    // A string, number, true, false or null that is no label and no
    // property.
    bool Scalar() {
        switch (Where()) {
            case Place::Top:
                if (topValues_++ == 0) return Refuse(Reason("NotRows", "the file is not a list of rows"));
                return NotAfterRows() && Refuse(NotAListOfKeys());
            case Place::First: return FirstIsRow() && Refuse(RowHoldsOther());
            case Place::Rows: return Refuse(NotAListOfKeys());
            case Place::Row: return Refuse(RowHoldsOther());
            case Place::Props:
            case Place::Ignored: return true;
        }
        return true;
    }

    // The first list turns out to be the first row: the rows stand bare,
    // and an object that led it held the first key's properties.
    bool FirstIsRow() {
        stack_.back() = Role::Row;
        rowsDecided_ = false;
        sawRows_ = true;
        ++row_;
        if (pending_) {
            const Properties leading = *pending_;
            pending_.reset();
            return Apply(leading);
        }
        return true;
    }

    // Nothing follows a list of rows in brackets.
    bool NotAfterRows() {
        return !rowsDecided_ || Refuse(Reason("AfterRows", "unexpected text after the list of rows"));
    }

    // A second bare row follows a first list that had not told what it was:
    // it was the first row.
    bool FirstWasRow() {
        if (!std::exchange(firstUndecided_, false)) return true;
        ++row_;
        if (pending_) {
            const Properties leading = *pending_;
            pending_.reset();
            if (!Apply(leading)) return false;
        }
        EndRow();
        return true;
    }

    bool BeginRow() {
        sawRows_ = true;
        ++row_;
        return Open(Role::Row);
    }
    void EndRow() {
        y_ += 1;
        x_ = rotX_;
    }

    bool OpenProps() {
        props_ = Properties{};
        return Open(Role::Props);
    }

    bool NestedInProperties() {
        if (!Property(std::nullopt, false)) return false;
        return Open(Role::Ignored);
    }

    // One property of the object being read; `value` when it is a number.
    bool Property(std::optional<double> value, bool ignored) {
        static constexpr const char* Numeric[] = {"r", "rx", "ry", "x", "y", "w", "h", "x2", "y2", "w2", "h2"};
        props_.ignored += ignored ? 1 : 0;
        const std::string& name = name_;
        if (std::find(std::begin(Numeric), std::end(Numeric), name) == std::end(Numeric)) return true;
        if (!value) {
            if (props_.notNumber.empty()) props_.notNumber = name;
            return true;
        }
        const double v = *value;
        const bool size = name == "w" || name == "h";
        const bool inRange = name == "r" ? std::abs(v) <= 360 * MaxUnits
                             : size      ? v > 0 && v <= MaxUnits
                                         : std::abs(v) <= MaxUnits;
        if (!inRange && props_.outOfRange.empty()) props_.outOfRange = name;
        if (name == "r") props_.r = v;
        if (name == "rx") props_.rx = v;
        if (name == "ry") props_.ry = v;
        if (name == "x") props_.x = v;
        if (name == "y") props_.y = v;
        if (name == "w") props_.w = v;
        if (name == "h") props_.h = v;
        if (name.size() == 2 && name[1] == '2') props_.second = true;
        return true;
    }

    // The format's order: the turn, its centre (which puts the cursor there),
    // then the moves and the sizes.
    bool Apply(const Properties& p) {
        const std::string row = std::to_string(std::max(row_, 1));
        if (!p.notNumber.empty()) {
            return Refuse(Reason("NotNumber", "property \"%1\" in row %2 is not a number", {p.notNumber, row}));
        }
        if (!p.outOfRange.empty()) {
            return Refuse(Reason("OutOfRange", "property \"%1\" in row %2 is out of range", {p.outOfRange, row}));
        }
        out_.ignoredProperties += p.ignored;
        if (p.r) angle_ = *p.r;
        if (p.rx) rotX_ = *p.rx;
        if (p.ry) rotY_ = *p.ry;
        if (p.rx || p.ry) {
            x_ = rotX_;
            y_ = rotY_;
        }
        if (p.x) x_ += *p.x;
        if (p.y) y_ += *p.y;
        if (p.w) w_ = *p.w;
        if (p.h) h_ = *p.h;
        second_ = second_ || p.second;
        decal_ = decal_ || p.decal;
        if (std::abs(x_) > MaxUnits || std::abs(y_) > MaxUnits) return TooFar();
        return true;
    }

    bool TooFar() { return Refuse(Reason("TooFar", "row %1 places a key too far away", {std::to_string(row_)})); }

    bool Key(std::string_view label) {
        const double w = w_, h = h_;
        double left = x_, top = y_;
        x_ += w;
        w_ = h_ = 1;
        const bool second = std::exchange(second_, false);
        if (std::exchange(decal_, false)) {
            ++out_.decorations;
            return true;
        }
        if (out_.keys.size() >= MaxKeys) {
            return Refuse(Reason("TooManyKeys", "row %1: too many keys", {std::to_string(row_)}));
        }
        const double turn = std::fmod(angle_, 360.0);
        if (turn != 0) {
            // Upright, about the turned centre.
            const double a = turn * Pi / 180, dx = left + w / 2 - rotX_, dy = top + h / 2 - rotY_;
            left = rotX_ + dx * std::cos(a) - dy * std::sin(a) - w / 2;
            top = rotY_ + dx * std::sin(a) + dy * std::cos(a) - h / 2;
            ++out_.rotated;
        }
        SourceKey key;
        key.label = label;
        key.left = left;
        key.top = top;
        key.widened = w < KleSmallestKeyUnits || h < KleSmallestKeyUnits;
        key.width = std::max(w, KleSmallestKeyUnits);
        key.height = std::max(h, KleSmallestKeyUnits);
        // Every edge within reach of the origin, and the whole layout within
        // that reach too, wherever it starts.
        const bool first = out_.keys.empty();
        minLeft_ = first ? left : std::min(minLeft_, left);
        minTop_ = first ? top : std::min(minTop_, top);
        maxRight_ = first ? left + key.width : std::max(maxRight_, left + key.width);
        maxBottom_ = first ? top + key.height : std::max(maxBottom_, top + key.height);
        if (std::abs(left) > MaxUnits || std::abs(top) > MaxUnits || maxRight_ - minLeft_ > MaxUnits ||
            maxBottom_ - minTop_ > MaxUnits || maxRight_ > MaxUnits || maxBottom_ > MaxUnits) {
            return TooFar();
        }
        out_.secondRectangles += second ? 1 : 0;
        out_.keys.push_back(std::move(key));
        return true;
    }
};

}  // namespace

bool ReadKleSource(std::string_view text, Source& out, KleImportError& error) {
    out = Source{};
    error = KleImportError{};
    SourceReader reader(out, error);
    JsonError jsonError;
    JsonSyntax syntax;
    syntax.unquotedNames = true;
    syntax.valueList = true;
    bool ok = ReadJson(text, reader, jsonError, JsonLimits{KleMaxBytes, 64}, syntax) && reader.Finish();
    if (!ok && !jsonError.reason.Empty()) error = {jsonError.line, jsonError.column, jsonError.reason};
    if (!ok) out = Source{};
    return ok;
}

std::vector<std::string_view> Legends(std::string_view label) {
    std::vector<std::string_view> out;
    while (true) {
        const auto cut = label.find('\n');
        std::string_view legend = label.substr(0, cut);
        while (!legend.empty() && (legend.front() == ' ' || legend.front() == '\t' || legend.front() == '\r'))
            legend.remove_prefix(1);
        while (!legend.empty() && (legend.back() == ' ' || legend.back() == '\t' || legend.back() == '\r'))
            legend.remove_suffix(1);
        if (!legend.empty()) out.push_back(legend);
        if (cut == std::string_view::npos) break;
        label.remove_prefix(cut + 1);
    }
    return out;
}

}  // namespace tpb::kle
