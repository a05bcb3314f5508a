// Fuzzes the whole Open command of a started designer on the fake platform;
// the input is the layout file the user picked. A file that cannot be read
// ends in the error message and exactly the layout that New leaves. A file
// that is read leaves finite rectangles, a check box that agrees with each
// key's visibility and the Buffer display box as its own line says (so, in
// every file the program writes, shown exactly with the Buffer key), and
// saving it gives a file that opens to the same layout again.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "FuzzCheck.h"
#include "model/LayoutFileText.h"
#include "platform/Numbers.h"
#include "support/ProgramHarness.h"

namespace tpb {
namespace {

const std::string OpenedPath = "/home/user/Documents/fuzz.cfg";
const std::string SavedPath = "/home/user/Documents/saved.cfg";

// A designer past start-up, as the user first sees it.
struct Designer {
    Designer() {
        FUZZ_CHECK(harness.Start() == StartResult::Run);
        FUZZ_CHECK(harness.platform.messages.empty());
    }
    Program& p() { return *harness.program; }
    test::FakePlatform& platform() { return harness.platform; }
    // File > Open, picking `path`.
    void Open(const std::string& path) {
        platform().dialogAnswers.push_back(path);
        p().main.mnuFileOpen.UserClick();
    }
    test::ProgramHarness harness;
};

// A value in the report of a difference.
std::string Describe(const KeyGeometry& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}
std::string Describe(const SizePreset& s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }
std::string Describe(const SizeF& s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }
std::string Describe(const std::string& s) { return "\"" + s + "\""; }
template <typename T>
std::string Describe(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else {
        return "?";
    }
}

// Compares one field of two designers, naming it when they differ.
template <typename T>
void Same(const char* field, int index, const T& a, const T& b) {
    if (a == b) return;
    std::fprintf(stderr, "differs: %s [%d]: %s and %s\n", field, index, Describe(a).c_str(), Describe(b).c_str());
    FUZZ_CHECK(a == b);
}
#define SAME(field) Same(#field, -1, a.field, b.field)
#define SAME_AT(field, i) Same(#field, static_cast<int>(i), a.field, b.field)

std::string PictureSource(const Picture& picture) { return picture ? picture->Source() : std::string(); }

void SameGeometry(const char* what, int index, const Control& a, const Control& b) {
    Same(what, index, KeyGeometry::Of(a), KeyGeometry::Of(b));
}

// The options of sizing and the key caps.
void SameOptions(Program& a, Program& b) {
    SAME(doc.AutoDefaultSize);
    SAME(doc.AutoSwitchSize);
    SAME(doc.AutoMinimumSize);
    SAME(doc.AllowShrink);
    SAME(doc.AllowSmallKeyCaps);
    SAME(doc.AllowLargeKeyCaps);
    SAME(doc.KeyCapSize);
    SAME(doc.KeyCapSet);
}

// Everything of the document, the check boxes, the menus and the flags.
void ExpectSameState(Program& a, Program& b) {
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        SameGeometry("key", k, a.doc.keys[k], b.doc.keys[k]);
        SAME_AT(doc.keys[k].Visible(), k);
        SAME_AT(doc.keys[k].TabIndex(), k);
        SAME_AT(doc.keys[k].TabStop(), k);
        SAME_AT(doc.keys[k].BackColor(), k);
        SAME_AT(doc.keys[k].Caption(), k);
        SAME_AT(doc.keys[k].Font(), k);
        Same("key picture", k, PictureSource(a.doc.keys[k].Image()), PictureSource(b.doc.keys[k].Image()));
        Same("design record", k, static_cast<const KeyGeometry&>(a.doc.KeyDesignRecords[k]),
             static_cast<const KeyGeometry&>(b.doc.KeyDesignRecords[k]));
    }
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        SAME_AT(main.chkKey[k].Value(), k);
        SAME_AT(main.chkKey[k].Caption(), k);
        SAME_AT(main.chkKey[k].Font(), k);
        SAME_AT(main.chkKey[k].Enabled(), k);
    }
    SAME(doc.KeyFont);
    SameOptions(a, b);
    SAME(doc.DesignSize);
    SAME(doc.DefaultKeyboardSize);
    SAME(doc.SwitchSize);
    SAME(doc.MinimumKeyboardSize);
    SAME(doc.FileName);
    SAME(doc.Changed);
    SAME(doc.DisplayMode);
    SAME(doc.TabCounter);
    SAME(doc.ReferenceKey);
    SAME(doc.SpaceX);
    SAME(doc.SpaceY);
    SAME(doc.IgnoreUserKeyCaps);
    SAME(doc.ConfigKeyCapSet);
    SAME(doc.StartWindowSize);
    SAME(doc.LoadingLayout);
    SAME(doc.KeyClickGuard);
    SameGeometry("layout window", -1, a.designer.Me, b.designer.Me);
    SAME(designer.Me.ClientWidth());
    SAME(designer.Me.ClientHeight());
    SAME(designer.Me.Caption());
    SameGeometry("layout surface", -1, a.designer.Frame, b.designer.Frame);
    SAME(designer.Frame.Visible());
    SAME(designer.State().ResizeGuard());
    SAME(designer.State().ModeChangeInProgress());
    SAME(designer.State().SizingInProgress());
    SAME(designer.State().AddingKey());
    SAME(designer.State().WindowSizeLocked());
    SAME(designer.State().UpdateLockHeld());
    SAME(designer.State().LastWindowSize());
    SAME(designer.State().LastClientSize());
    SAME(designer.mnuUndo.Enabled());
    SAME(designer.mnuRedo.Enabled());
    for (std::size_t i = 0; i < 4; ++i) {
        SAME_AT(main.chkShow[i].Value(), i);
        SAME_AT(main.chkOptionsSize[i].Value(), i);
    }
    SAME(main.mnuOptionsAllowResize.Checked());
    SAME(main.mnuOptionsAllowSmall.Checked());
    SAME(main.mnuOptionsAllowLarge.Checked());
    SAME(main.mnuOptionsFont.Enabled());
    SAME(main.mnuFileCancel.Enabled());
    SAME(main.Me.Caption());
    SAME(main.Selection.Value());
    SAME(main.SelectionAll.Value());
    SAME(selection.SelectKeysMode);
    SAME(selection.SelectAllMode);
    SAME(selection.SelectedKeys);
}

bool Finite(const Control& c) {
    return std::isfinite(c.Left()) && std::isfinite(c.Top()) && std::isfinite(c.Width()) && std::isfinite(c.Height());
}

// Whether the Buffer display box is shown in a layout file that was read.
// The box has a line of its own, and the reader takes it as it is, even
// where it disagrees with the Buffer key's line.
bool BoxLineVisible(const std::string& bytes) {
    const LayoutFileParse parsed = ParseLayoutFile(bytes);
    FUZZ_CHECK(parsed.ok);
    return parsed.data.keys.at(static_cast<std::size_t>(KeyCatalogue::FilePosition(BufferBoxKey))).visible;
}

// What holds after every layout that was read: finite rectangles, a box
// that shows each key's visibility, the Buffer display box as its line
// says, and no step left half done.
void ExpectSoundLayout(Program& p, bool boxVisible) {
    FUZZ_CHECK(Finite(p.designer.Me) && Finite(p.designer.Frame));
    FUZZ_CHECK(std::isfinite(p.designer.Me.ClientWidth()) && std::isfinite(p.designer.Me.ClientHeight()));
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        FUZZ_CHECK(Finite(p.doc.keys[k]));
        const KeyDesignRecord& r = p.doc.KeyDesignRecords[k];
        FUZZ_CHECK(std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) && std::isfinite(r.height));
    }
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) FUZZ_CHECK(p.doc.keys[k].Visible() == p.main.chkKey[k].Checked());
    FUZZ_CHECK(p.doc.keys[BufferBoxKey].Visible() == boxVisible);
    FUZZ_CHECK(!p.doc.LoadingLayout && !p.designer.State().ResizeGuard() && !p.designer.State().ModeChangeInProgress());
    FUZZ_CHECK(p.doc.DisplayMode == 0 && p.main.chkShow[0].Value());
    FUZZ_CHECK(p.doc.TabCounter == p.doc.VisibleKeyCount());
    FUZZ_CHECK(p.designer.Frame.Visible());
}

void WithinAPixel(const ScreenMetrics& screen, const SizePreset& a, const SizePreset& b) {
    if (std::abs(a.width - b.width) <= screen.twipsPerPixelX && std::abs(a.height - b.height) <= screen.twipsPerPixelY)
        return;
    std::fprintf(stderr, "sizes differ: %s and %s\n", Describe(a).c_str(), Describe(b).c_str());
    FUZZ_CHECK(!"sizes differ by more than a pixel");
}

// The layout read back from the saved file: the same keys, boxes, options
// and sizes. Rectangles were written at the default keyboard size and are
// scaled back to the design size: each edge may move by two pixels of
// either size, times the scale between them, for the pixel grid at both
// sizes and for a key that its face keeps from shrinking at the smaller.
void ExpectSameLayout(Program& a, Program& b, const LayoutFileData& saved) {
    const ScreenMetrics screen = a.platform.Screen();
    const double scaleX = saved.windowWidth > 0 ? std::max(1.0, a.doc.DesignSize.width / double(saved.windowWidth)) : 1;
    const double scaleY =
        saved.windowHeight > 0 ? std::max(1.0, a.doc.DesignSize.height / double(saved.windowHeight)) : 1;
    const double slackX = 2 * screen.twipsPerPixelX * (scaleX + 1);
    const double slackY = 2 * screen.twipsPerPixelY * (scaleY + 1);
    // A key that reaches the edge of the client area (the window could not
    // grow that far on this screen) is cut there when the keys are scaled,
    // even below the smallest size its face allows, and the next scaling
    // grows it back to that size: for such a key only where it starts is
    // compared.
    auto endNear = [](double start, double length, double client, double end, double smallest, double slack) {
        return start + length >= client - slack || length < smallest || std::fabs(start + length - end) <= slack;
    };
    // A key that the file holds at its smallest size is not compared at
    // all: at a default size far below the design size its face kept it
    // from shrinking with the rest, and it comes back larger and moved.
    // The widget holds that smallest size on the pixel grid, which may be
    // up to half a pixel above it (a smallest width of 924 twips is written
    // as 930 on a 15-twip pixel).
    auto heldAtSmallest = [&](KeyIndex k) {
        const FileKeyLine& line = saved.keys[static_cast<std::size_t>(KeyCatalogue::FilePosition(k))];
        const double minWidth = a.designer.GetKeyMinWidth(k), minHeight = a.designer.GetKeyMinHeight(k);
        return line.width <= std::max<double>(minWidth, SnapX(minWidth)) ||
               line.height <= std::max<double>(minHeight, SnapY(minHeight));
    };
    // A key that stands farther out than a file can say (past
    // LayoutFileMaxLength at the default size) is written at that length,
    // so that the file opens again; it comes back nearer than it was.
    auto cutToTheFile = [&](KeyIndex k) {
        const FileKeyLine& line = saved.keys[static_cast<std::size_t>(KeyCatalogue::FilePosition(k))];
        return std::max({std::fabs(line.left), std::fabs(line.top), line.width, line.height}) >= LayoutFileMaxLength;
    };
    const double cw = std::min(a.designer.Me.ClientWidth(), b.designer.Me.ClientWidth());
    const double ch = std::min(a.designer.Me.ClientHeight(), b.designer.Me.ClientHeight());
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& ka = a.doc.keys[k];
        const LayoutKey& kb = b.doc.keys[k];
        SAME_AT(doc.keys[k].Visible(), k);
        if (!ka.Visible()) continue;
        SAME_AT(doc.keys[k].TabIndex(), k);
        SAME_AT(doc.keys[k].Caption(), k);
        // Scaling rounds font sizes to whole points; a key without a caption
        // (the Buffer display box, a picture face) may keep 8.25 when the
        // layout needed no scaling.
        if (!ka.Caption().empty()) SAME_AT(doc.keys[k].Font(), k);
        if (heldAtSmallest(k) || cutToTheFile(k)) continue;
        if (std::fabs(ka.Left() - kb.Left()) > slackX || std::fabs(ka.Top() - kb.Top()) > slackY ||
            !endNear(ka.Left(), ka.Width(), cw, kb.Left() + kb.Width(), a.designer.GetKeyMinWidth(k), slackX) ||
            !endNear(ka.Top(), ka.Height(), ch, kb.Top() + kb.Height(), a.designer.GetKeyMinHeight(k), slackY)) {
            std::fprintf(stderr, "key %d: (%g, %g, %g x %g) read back as (%g, %g, %g x %g), slack %g x %g\n", k,
                         ka.Left(), ka.Top(), ka.Width(), ka.Height(), kb.Left(), kb.Top(), kb.Width(), kb.Height(),
                         slackX, slackY);
            FUZZ_CHECK(!"a key moved between saving and opening");
        }
    }
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) SAME_AT(main.chkKey[k].Value(), k);
    SameOptions(a, b);
    // The file holds the font of the first letter key as the window shows
    // it (size 8, not bold, on small key caps or a picture face), or, for a
    // layout unchanged since it was read, the font line the file had; the
    // reader makes that the key font.
    const FontSpec& shown = a.doc.keys[FirstLetterKey].Font();
    const KeyFontSpec written{saved.fontName, saved.fontBold, saved.fontItalic, saved.fontSize};
    const bool asShown = shown.name == written.name && shown.bold == written.bold && shown.italic == written.italic &&
                         static_cast<std::int16_t>(RoundHalfEven(shown.size)) == written.size;
    FUZZ_CHECK(asShown || written == a.doc.KeyFont);
    FUZZ_CHECK(b.doc.KeyFont == written);
    // Automatic sizes are computed afresh when shown; the default size is
    // the window of the file.
    if (!a.doc.AutoMinimumSize) SAME(doc.MinimumKeyboardSize);
    if (!a.doc.AutoSwitchSize) SAME(doc.SwitchSize);
    if (!a.doc.AutoDefaultSize) WithinAPixel(screen, a.doc.DefaultKeyboardSize, b.doc.DefaultKeyboardSize);
    WithinAPixel(screen, a.doc.DesignSize, b.doc.DesignSize);
}

// The layout that New leaves on a started designer; the same every time.
Program& NewLayout() {
    static Designer* designer = [] {
        auto* d = new Designer;
        d->p().main.mnuFileNew.UserClick();
        FUZZ_CHECK(d->platform().messages.empty());
        return d;
    }();
    return designer->p();
}

}  // namespace
}  // namespace tpb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    Program& fresh = NewLayout();
    Designer d;
    Program& p = d.p();
    d.platform().files[OpenedPath] = std::string(reinterpret_cast<const char*>(data), size);
    const std::size_t errorsBefore = d.platform().errors.size();
    d.Open(OpenedPath);
    const std::vector<test::RecordedMessage>& messages = d.platform().messages;

    if (p.doc.FileName != OpenedPath) {
        // Not read: the error, which names the file and the reason, and
        // the layout of New.
        FUZZ_CHECK(messages.size() == 1);
        const std::string named = p.prompts[Prompt::Read] + "\n\n" + OpenedPath + "\n";
        FUZZ_CHECK(messages[0].text.size() > named.size() && messages[0].text.compare(0, named.size(), named) == 0);
        FUZZ_CHECK(messages[0].icon == MsgIcon::Error);
        FUZZ_CHECK(d.platform().errors.size() == errorsBefore + 1);
        ExpectSameState(fresh, p);
        return 0;
    }
    // Read: a layout made for a larger screen is announced and shrunk.
    FUZZ_CHECK(messages.size() <= 1);
    if (!messages.empty()) {
        FUZZ_CHECK(messages[0].text == p.prompts[Prompt::TooLarge] && messages[0].icon == MsgIcon::Exclamation);
    }
    FUZZ_CHECK(p.doc.Changed == !messages.empty());
    const bool boxVisible = BoxLineVisible(d.platform().files.at(OpenedPath));
    ExpectSoundLayout(p, boxVisible);

    // Saving shows the default size while it writes; computing the
    // automatic sizes may fit the design window around the keys.
    d.platform().dialogAnswers.push_back(SavedPath);
    p.main.mnuFileSaveAs.UserClick();
    FUZZ_CHECK(messages.size() <= 1);
    FUZZ_CHECK(p.doc.FileName == SavedPath && !p.doc.Changed);
    ExpectSoundLayout(p, boxVisible);
    const LayoutFileParse saved = ParseLayoutFile(d.platform().files.at(SavedPath));
    FUZZ_CHECK(saved.ok && LayoutFileUnusable(saved.data).empty());
    FUZZ_CHECK(BoxLineVisible(d.platform().files.at(SavedPath)) == boxVisible);

    // The saved file opens to the same layout in another designer.
    // The key-cap set comes from the configuration, unless the file was of
    // version "1C": the other designer has the one that this file left.
    Designer other;
    other.p().doc.ConfigKeyCapSet = p.doc.ConfigKeyCapSet;
    other.platform().files[SavedPath] = d.platform().files.at(SavedPath);
    other.Open(SavedPath);
    FUZZ_CHECK(other.platform().messages.empty());
    FUZZ_CHECK(other.p().doc.FileName == SavedPath && !other.p().doc.Changed);
    ExpectSoundLayout(other.p(), boxVisible);
    ExpectSameLayout(p, other.p(), saved.data);
    return 0;
}
