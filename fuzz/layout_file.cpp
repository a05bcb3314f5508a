// Fuzzes the reader of layout file text. Whatever the bytes, the reader
// either says which line failed and gives no values, or gives values inside
// the documented limits; a file written from those values reads back as
// them (single-precision values to the seven digits the file keeps), and a
// second trip changes nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/LayoutFileText.h"

namespace tpb {
namespace {

bool InsideLimits(float value, bool length) {
    // No -0 either: it would be written as "0" and read back as +0.
    return std::isfinite(value) && std::fabs(value) <= LayoutFileMaxLength && (!length || value >= 0) &&
           (value != 0 || !std::signbit(value));
}

bool KeyboardSize(std::int32_t value) { return value >= 0 && value <= LayoutFileMaxKeyboardSize; }

// The file keeps at most seven significant digits of a value.
bool SevenDigitsNear(float read, float written) {
    return read == written || std::fabs(static_cast<double>(read) - written) <= std::fabs(written) * 1e-6;
}

void CheckLimits(const LayoutFileData& d) {
    FUZZ_CHECK(KeyLineCount(d.version) == static_cast<int>(d.keys.size()));
    FUZZ_CHECK(d.fontSize >= 1);
    FUZZ_CHECK(InsideLimits(d.clientWidth, true) && InsideLimits(d.clientHeight, true));
    FUZZ_CHECK(InsideLimits(d.windowLeft, false) && InsideLimits(d.windowTop, false));
    FUZZ_CHECK(InsideLimits(d.windowWidth, true) && InsideLimits(d.windowHeight, true));
    FUZZ_CHECK(InsideLimits(d.surfaceLeft, false) && InsideLimits(d.surfaceTop, false));
    FUZZ_CHECK(InsideLimits(d.surfaceWidth, true) && InsideLimits(d.surfaceHeight, true));
    FUZZ_CHECK(KeyboardSize(d.minimumWidth) && KeyboardSize(d.minimumHeight));
    FUZZ_CHECK(KeyboardSize(d.switchWidth) && KeyboardSize(d.switchHeight));
    FUZZ_CHECK(KeyboardSize(d.designWidth) && KeyboardSize(d.designHeight));
    for (const FileKeyLine& key : d.keys) {
        FUZZ_CHECK(InsideLimits(key.left, false) && InsideLimits(key.top, false));
        FUZZ_CHECK(InsideLimits(key.width, true) && InsideLimits(key.height, true));
        FUZZ_CHECK(key.tabIndex >= 0);
    }
    for (int flag : {d.autoDefault, d.autoMinimum, d.autoSwitch}) FUZZ_CHECK(flag == 0 || flag == 1);
    FUZZ_CHECK(d.hasKeyCapSet == (d.version == "1C"));
    FUZZ_CHECK(d.keyCapSet.find(',') == std::string::npos);
}

// The last line of a text whose lines end with CR LF.
std::string_view LastLine(std::string_view text) {
    FUZZ_CHECK(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    text.remove_suffix(2);
    const std::size_t end = text.rfind("\r\n");
    return end == std::string_view::npos ? text : text.substr(end + 2);
}

// The values of `read`, from a file written from `written`.
void CheckReadBack(const LayoutFileData& written, const LayoutFileData& read) {
    FUZZ_CHECK(read.version == "3" && read.keys.size() == static_cast<std::size_t>(LayoutFileKeyLines));
    FUZZ_CHECK(read.fontName == written.fontName);
    FUZZ_CHECK(read.fontBold == written.fontBold && read.fontItalic == written.fontItalic);
    FUZZ_CHECK(read.fontSize == written.fontSize);
    FUZZ_CHECK(SevenDigitsNear(read.clientWidth, written.clientWidth));
    FUZZ_CHECK(SevenDigitsNear(read.clientHeight, written.clientHeight));
    FUZZ_CHECK(SevenDigitsNear(read.windowLeft, written.windowLeft));
    FUZZ_CHECK(SevenDigitsNear(read.windowTop, written.windowTop));
    FUZZ_CHECK(SevenDigitsNear(read.windowWidth, written.windowWidth));
    FUZZ_CHECK(SevenDigitsNear(read.windowHeight, written.windowHeight));
    FUZZ_CHECK(SevenDigitsNear(read.surfaceLeft, written.surfaceLeft));
    FUZZ_CHECK(SevenDigitsNear(read.surfaceTop, written.surfaceTop));
    FUZZ_CHECK(SevenDigitsNear(read.surfaceWidth, written.surfaceWidth));
    FUZZ_CHECK(SevenDigitsNear(read.surfaceHeight, written.surfaceHeight));
    FUZZ_CHECK(read.minimumWidth == written.minimumWidth && read.minimumHeight == written.minimumHeight);
    FUZZ_CHECK(read.switchWidth == written.switchWidth && read.switchHeight == written.switchHeight);
    for (std::size_t i = 0; i < read.keys.size(); ++i) {
        // Key lines an older version does not have are written empty.
        const FileKeyLine w = i < written.keys.size() ? written.keys[i] : FileKeyLine{};
        const FileKeyLine& r = read.keys[i];
        FUZZ_CHECK(SevenDigitsNear(r.left, w.left) && SevenDigitsNear(r.top, w.top));
        FUZZ_CHECK(SevenDigitsNear(r.width, w.width) && SevenDigitsNear(r.height, w.height));
        FUZZ_CHECK(r.visible == w.visible && r.tabIndex == w.tabIndex);
    }
    FUZZ_CHECK(read.designWidth == written.designWidth && read.designHeight == written.designHeight);
    FUZZ_CHECK(read.keyCapSize == written.keyCapSize);
    FUZZ_CHECK(read.autoDefault == written.autoDefault && read.autoMinimum == written.autoMinimum &&
               read.autoSwitch == written.autoSwitch);
    FUZZ_CHECK(read.allowShrink == written.allowShrink && read.allowSmall == written.allowSmall &&
               read.allowLarge == written.allowLarge);
}

}  // namespace
}  // namespace tpb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LayoutFileParse first = ParseLayoutFile(bytes);
    if (!first.ok) {
        FUZZ_CHECK(first.error.rfind("line ", 0) == 0);
        FUZZ_CHECK(first.data == LayoutFileData{});
        return 0;
    }
    FUZZ_CHECK(first.error.empty());
    CheckLimits(first.data);

    const std::string text = FormatLayoutFile(first.data);
    // Version "3" keeps the key-cap set on its last line, in Windows-1252.
    FUZZ_CHECK(Windows1252ToUtf8(LastLine(text)) == first.data.keyCapSet);
    const LayoutFileParse second = ParseLayoutFile(text);
    FUZZ_CHECK(second.ok);
    CheckLimits(second.data);
    CheckReadBack(first.data, second.data);
    FUZZ_CHECK(!second.data.hasKeyCapSet && second.data.keyCapSet.empty());

    const LayoutFileParse third = ParseLayoutFile(FormatLayoutFile(second.data));
    FUZZ_CHECK(third.ok && third.data == second.data);
    return 0;
}
