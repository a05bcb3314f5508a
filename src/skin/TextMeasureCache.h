// Measuring text in a font. Sizing the keyboard measures the same captions
// in the same few fonts again and again, and a Qt font with its metrics is
// costly to build: both the fonts' metrics and the sizes of the texts
// measured are kept, up to a bound.
#pragma once

#include <QFontMetricsF>
#include <QSizeF>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/controls/Control.h"

namespace tpb::qt {

class TextMeasureCache {
public:
    // At most `capacity` texts are kept; when one more comes, the cache
    // starts afresh.
    explicit TextMeasureCache(std::size_t capacity = 4096) : capacity_(capacity) {}

    // The advance width and the line height of the text in the font, in
    // pixels of a screen of the given resolution (dots per inch); a
    // resolution other than the last one empties the cache.
    QSizeF Measure(const FontSpec& font, std::string_view text, double dpiX, double dpiY);

    std::size_t TextCount() const { return sizes_.size(); }
    std::size_t FontCount() const { return fonts_.size(); }
    void Clear();

private:
    struct Key {
        FontSpec font;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    const QFontMetricsF& MetricsOf(const FontSpec& font);

    std::size_t capacity_;
    double dpiX_ = 0, dpiY_ = 0;
    std::vector<std::pair<FontSpec, QFontMetricsF>> fonts_;
    std::unordered_map<Key, QSizeF, KeyHash> sizes_;
};

}  // namespace tpb::qt
