#include "texts/ToolTips.h"

#include <algorithm>

#include "texts/Utf8.h"

namespace tpb {

namespace {

constexpr std::size_t LineLength = 60;
constexpr int DefaultCapacity = 100;
constexpr int CapacityStep = 10;

// Where a text without blanks may break: before the first pair of adjacent
// non-ASCII characters that starts after the 60th character (a 0-based
// index), or npos.
template <typename Char>
std::size_t NonAsciiBreak(std::basic_string_view<Char> text) {
    if (text.size() <= LineLength) return std::basic_string_view<Char>::npos;
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        if (text[i] >= 128 && text[i + 1] >= 128) {
            if (i >= LineLength) return i;
            i += 2;
        } else {
            i += 1;
        }
    }
    return std::basic_string_view<Char>::npos;
}

// Wraps a text of characters (bytes for plain ASCII, code points otherwise).
template <typename Char>
std::basic_string<Char> WrapCharacters(std::basic_string_view<Char> rest) {
    using View = std::basic_string_view<Char>;
    std::basic_string<Char> out;
    static constexpr Char lineBreakChars[] = {Char('\r'), Char('\n')};
    constexpr View lineBreak(lineBreakChars, 2);
    while (rest.size() >= LineLength) {
        const std::size_t blank = rest.find(Char(' '), LineLength - 1);
        const bool hasBlank = blank != View::npos;
        // A line break of the text that comes before the blank, or within
        // the first 59 characters, is kept, and what follows is wrapped. Only
        // that stretch is searched, so a long text wraps in linear time.
        const std::size_t limit = hasBlank ? std::max(blank, LineLength - 1) : LineLength - 1;
        const std::size_t crlf = rest.substr(0, limit + 1).find(lineBreak);
        if (crlf != View::npos) {
            out += rest.substr(0, crlf + 2);
            rest.remove_prefix(crlf + 2);
            continue;
        }
        // The blank becomes the line break.
        if (hasBlank) {
            out += rest.substr(0, blank);
            out += lineBreak;
            rest.remove_prefix(blank + 1);
            continue;
        }
        const std::size_t at = NonAsciiBreak(rest);
        if (at == View::npos) break;
        out += rest.substr(0, at);
        out += lineBreak;
        rest.remove_prefix(at);
    }
    out += rest;
    return out;
}

}  // namespace

std::string Wrap(const std::string& text) {
    // Most texts are plain ASCII, where a byte is a character: they are
    // wrapped as they stand, without decoding and encoding them again.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return WrapCharacters(std::string_view(text));
    return EncodeUtf8(WrapCharacters(std::u32string_view(DecodeUtf8(text))));
}

void ToolTipTable::Create(int capacity) {
    capacity_ = capacity > 0 ? capacity : DefaultCapacity;
    records_.clear();
    records_.reserve(static_cast<std::size_t>(capacity_) + 1);
    last_ = -1;
    destroyed_ = false;
    FirstKeyToolTip = 0;
}

int ToolTipTable::Add(Control& control, const std::string& text) {
    if (destroyed_) return -1;
    ++last_;
    if (last_ == capacity_) {
        capacity_ += CapacityStep;
        records_.reserve(static_cast<std::size_t>(capacity_) + 1);
    }
    records_.push_back({&control, Wrap(text)});
    control.SetToolTipText(records_.back().savedText);
    return last_;
}

void ToolTipTable::Hide(int index) {
    if (Valid(index)) records_[static_cast<std::size_t>(index)].control->SetToolTipText("");
}

void ToolTipTable::Restore(int index) {
    if (!Valid(index)) return;
    Record& r = records_[static_cast<std::size_t>(index)];
    r.control->SetToolTipText(r.savedText);
}

void ToolTipTable::HideRange(int first, int last) {
    for (int i = first; i <= last; ++i) Hide(i);
}

void ToolTipTable::RestoreRange(int first, int last) {
    for (int i = first; i <= last; ++i) Restore(i);
}

void ToolTipTable::DestroyAll() {
    if (destroyed_) return;
    for (Record& r : records_) r.control->SetToolTipText("");
    destroyed_ = true;
}

std::array<LabelToolTip, 5> GroupLabelToolTips(Label& align, Label& adjust, Label& compress, Label& expand,
                                               Label& method) {
    return {{
        {&align, "ToolTips.Select.Align", "Makes all selected keys line up with the specified edge of the template key."},
        {&adjust, "ToolTips.Select.Adjust",
         "The specified dimension of all selected  keys will be changed to match the template key."},
        {&compress, "ToolTips.Select.Compress",
         "The selected keys will be moved towards the template key  to eliminate extra space."},
        {&expand, "ToolTips.Select.Expand",
         "All selected keys between the template key and the selected key(s) farthest away will be resized to fill "
         "the space."},
        {&method, "ToolTips.Select.Method",
         "Sets the way in which the keys will be resized to fill the space when using the Expand Keys commands."},
    }};
}

void SetLabelToolTips(const std::array<LabelToolTip, 5>& labels, const MessageTable& messages, bool show) {
    for (const LabelToolTip& l : labels) l.label->SetToolTipText(show ? messages.LookupMessage(l.key, l.defaultText) : "");
}

void ApplyToolTipOptions(ToolTipTable& table, const TooltipOptions& options,
                         const std::array<LabelToolTip, 5>& labels, const MessageTable& messages) {
    if (!options.showToolTips) {
        table.HideRange(0, table.Last());
        SetLabelToolTips(labels, messages, false);
        return;
    }
    if (table.Destroyed()) return;
    table.RestoreRange(0, table.FirstKeyToolTip - 1);
    SetLabelToolTips(labels, messages, true);
    if (options.showKeyToolTips) table.RestoreRange(table.FirstKeyToolTip, table.Last());
}

}  // namespace tpb
