// Text measured through the cache answers as Qt's own metrics do, for every
// way a font or a text can differ, and the cache stays bounded.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "skin/QtPlatform.h"
#include "skin/TextMeasureCache.h"

namespace tpb {
namespace {

QSizeF Direct(const FontSpec& font, const std::string& text) {
    const QFontMetricsF metrics(qt::ToQFont(font));
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

TEST(TextMeasureGui, EachFontAndTextIsMeasuredAsItIs) {
    const FontSpec base{"MS Sans Serif", 12, false, false};
    struct Case {
        const char* what;
        FontSpec font;
        std::string text;
    };
    const std::vector<Case> cases{
        {"base", base, "Backspace"},
        {"other text", base, "Tab"},
        {"text differing in case", base, "backspace"},
        {"size with a fraction", {"MS Sans Serif", 12.5f, false, false}, "Backspace"},
        {"bold", {"MS Sans Serif", 12, true, false}, "Backspace"},
        {"italic", {"MS Sans Serif", 12, false, true}, "Backspace"},
        {"other family", {"DejaVu Serif", 12, false, false}, "Backspace"},
        {"large size", {"MS Sans Serif", 24, true, true}, "Backspace"},
        {"empty text", base, ""},
        {"text beyond ASCII", base, "\xc3\x84nderung"},
    };
    qt::TextMeasureCache cache;
    // Twice round: the second answers come from the cache.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            EXPECT_EQ(cache.Measure(c.font, c.text, 96, 96), Direct(c.font, c.text)) << c.what << ", round " << round;
        }
    }
    EXPECT_EQ(cache.TextCount(), cases.size());
    // A wider font answers wider: the fonts were not mixed up.
    EXPECT_GT(cache.Measure({"MS Sans Serif", 24, false, false}, "W", 96, 96).width(),
              cache.Measure({"MS Sans Serif", 12, false, false}, "W", 96, 96).width());
}

TEST(TextMeasureGui, TheCacheIsBoundedAndStartsAfreshForAnotherResolution) {
    qt::TextMeasureCache cache(8);
    const FontSpec font{"MS Sans Serif", 10, false, false};
    for (int i = 0; i < 30; ++i) {
        const std::string text = "key " + std::to_string(i);
        EXPECT_EQ(cache.Measure(font, text, 96, 96), Direct(font, text)) << text;
        EXPECT_LE(cache.TextCount(), 8u);
    }
    for (int i = 0; i < 80; ++i) cache.Measure({"MS Sans Serif", 8.0f + static_cast<float>(i) / 4, false, false}, "A", 96, 96);
    EXPECT_LE(cache.FontCount(), 64u);
    cache.Measure(font, "key 29", 120, 120);
    EXPECT_EQ(cache.TextCount(), 1u);
}

// The platform measures in twips through the cache.
TEST(TextMeasureGui, ThePlatformMeasuresInTwips) {
    qt::QtPlatform platform;
    const FontSpec font{"MS Sans Serif", 12, true, false};
    const ScreenMetrics screen = platform.Screen();
    const QSizeF pixels = Direct(font, "Enter");
    for (int i = 0; i < 2; ++i) {
        const TextExtent twips = platform.MeasureText(font, "Enter");
        EXPECT_DOUBLE_EQ(twips.width, pixels.width() * screen.twipsPerPixelX);
        EXPECT_DOUBLE_EQ(twips.height, pixels.height() * screen.twipsPerPixelY);
    }
}

}  // namespace
}  // namespace tpb
