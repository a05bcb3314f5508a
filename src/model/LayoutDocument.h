// The layout document: the whole editable state of the designer.
//
// There is one document for the whole run. The key widgets of the layout
// window are its keys, and the layout window and its surface are its window
// and surface: a key is part of the layout exactly while it is visible, and
// its rectangle is the widget's rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/KeyCatalogue.h"
#include "model/KeyGeometry.h"
#include "platform/controls/Color.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Container.h"
#include "platform/controls/Form.h"

namespace tpb {

// One key of the layout: position and size relative to the surface,
// visibility, tab order, face (caption, picture, font) and mark colour.
class LayoutKey : public CommandButton {
public:
    using CommandButton::CommandButton;
};

// The font of the letter keys 14..39.
struct KeyFontSpec {
    std::string name = "MS Sans Serif";
    bool bold = true;
    bool italic = false;
    std::int16_t size = 12;
    bool operator==(const KeyFontSpec&) const = default;
};

// An outer size of the layout window in twips; 0 means "not set".
struct SizePreset {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const SizePreset&) const = default;
};

// What SwitchSize holds in both fields while large key caps are not allowed.
constexpr std::int32_t SwitchSizeNotAllowed = 178956970;

// A key as designed, at DesignSize, kept while a preview shows scaled copies:
// its rectangle, face picture and font.
struct KeyDesignRecord : KeyGeometry {
    Picture picture;
    std::string fontName;
    bool bold = false;
    bool italic = false;
    std::int16_t fontSize = 0;
};

// A width and a height in twips, as floats.
struct SizeF {
    float width = 0;
    float height = 0;
    bool operator==(const SizeF&) const = default;
};

class LayoutDocument {
public:
    LayoutDocument();

    // --- persistent: written to and read from the layout file ------------
    std::array<LayoutKey, KeyCount> keys;
    KeyFontSpec KeyFont;
    // The layout window (outer rectangle and client size) and the layout
    // surface inside it; the surface always spans the client area.
    Form window;
    Container surface;
    SizePreset DesignSize;
    SizePreset DefaultKeyboardSize;
    SizePreset SwitchSize;
    SizePreset MinimumKeyboardSize;
    std::int16_t KeyCapSize = 1;  // 1 large key caps, 2 small
    int AutoDefaultSize = 1;
    int AutoSwitchSize = 1;
    int AutoMinimumSize = 1;
    bool AllowShrink = true;
    bool AllowSmallKeyCaps = true;
    bool AllowLargeKeyCaps = true;
    std::string KeyCapSet;

    // --- not in the file ---------------------------------------------------
    std::string FileName;
    bool Changed = false;
    std::int16_t DisplayMode = 0;  // 0 design, 1 default, 2 switch, 3 minimum size
    std::int16_t TabCounter = 0;
    KeyIndex ReferenceKey = -1;
    std::int16_t SpaceX = 0;
    std::int16_t SpaceY = 0;
    bool IgnoreUserKeyCaps = false;
    std::string ConfigKeyCapSet;
    SizePreset StartWindowSize;
    std::array<KeyDesignRecord, KeyCount> KeyDesignRecords;

    // Guards: LoadingLayout while a file is read or the layout is reset; the
    // key-click guard while code itself changes a check box or option button
    // of the main window.
    bool LoadingLayout = false;
    bool KeyClickGuard = false;

    // Puts every key back to its catalogue state: hidden, at its catalogue
    // rectangle, with its catalogue font, tab index = slot, plain colour.
    void ResetKeysToCatalogue();
    // Number of visible layout keys (0..117).
    int VisibleKeyCount() const;
    // Keeps a key's rectangle and font as designed; only in design mode.
    void RecordKeyDesign(KeyIndex key);
    void RecordAllKeysDesign();
};

// Sets the key-click guard for the lifetime of the object, giving it back its
// old value at the end.
class KeyClickGuardScope {
public:
    explicit KeyClickGuardScope(LayoutDocument& doc) : doc_(doc), old_(doc.KeyClickGuard) {
        doc_.KeyClickGuard = true;
    }
    ~KeyClickGuardScope() { doc_.KeyClickGuard = old_; }
    KeyClickGuardScope(const KeyClickGuardScope&) = delete;
    KeyClickGuardScope& operator=(const KeyClickGuardScope&) = delete;

private:
    LayoutDocument& doc_;
    bool old_;
};

// The plain colour of a key: cyan for the Buffer display box, the button face
// for every other slot.
Color PlainColor(KeyIndex key);

}  // namespace tpb
