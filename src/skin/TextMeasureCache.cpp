#include "skin/TextMeasureCache.h"

#include <algorithm>
#include <functional>

#include "skin/QtPlatform.h"

namespace tpb::qt {

namespace {
// The fonts of one run are few: the keys' fonts at the sizes of the display
// modes and the font dialog's choices.
constexpr std::size_t MaxFonts = 64;

void Combine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }
}  // namespace

// Every field of the font takes part through the key's equality; the hash
// needs only to spread the keys.
std::size_t TextMeasureCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    Combine(seed, std::hash<std::string>{}(key.font.name));
    Combine(seed, std::hash<float>{}(key.font.size));
    Combine(seed, (key.font.bold ? 1u : 0u) | (key.font.italic ? 2u : 0u));
    return seed;
}

void TextMeasureCache::Clear() {
    sizes_.clear();
    fonts_.clear();
}

const QFontMetricsF& TextMeasureCache::MetricsOf(const FontSpec& font) {
    auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& entry) { return entry.first == font; });
    if (it != fonts_.end()) return it->second;
    if (fonts_.size() >= MaxFonts) Clear();
    fonts_.emplace_back(font, QFontMetricsF(ToQFont(font)));
    return fonts_.back().second;
}

QSizeF TextMeasureCache::Measure(const FontSpec& font, std::string_view text, double dpiX, double dpiY) {
    if (dpiX != dpiX_ || dpiY != dpiY_) {
        Clear();
        dpiX_ = dpiX;
        dpiY_ = dpiY;
    }
    Key key{font, std::string(text)};
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    if (sizes_.size() >= capacity_) Clear();
    const QFontMetricsF& metrics = MetricsOf(font);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QSizeF size(metrics.horizontalAdvance(s), metrics.height());
    sizes_.emplace(std::move(key), size);
    return size;
}

}  // namespace tpb::qt
