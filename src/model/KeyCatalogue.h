// The fixed catalogue of the 118 key slots.
//
// A slot's index (KeyIndex) is the one identity of a key: the layout key
// ctlcmdkeys(i), the check box of key i on the main window, the key's line in
// a layout file and its user key-cap pictures all derive from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tpb {

using KeyIndex = int;

constexpr int KeyCount = 118;       // layout keys 0..117
constexpr int CheckBoxCount = 117;  // check boxes 0..116; slot 117 has none
constexpr KeyIndex BufferKey = 78;
constexpr KeyIndex BufferBoxKey = 117;  // the Buffer display box
constexpr KeyIndex FirstLetterKey = 14;
constexpr KeyIndex LastLetterKey = 39;
constexpr KeyIndex FirstFunctionKey = 56;
constexpr KeyIndex LastFunctionKey = 67;
constexpr KeyIndex NumLockKey = 90;
constexpr KeyIndex CapsLockKey = 108;
constexpr KeyIndex ScrollLockKey = 88;
constexpr KeyIndex SpaceKey = 45;
constexpr KeyIndex ClipboardKey = 79;
// The keys of the "Additional Keys" page, which version "1" files lack.
constexpr KeyIndex FirstAdditionalKey = 80;
constexpr KeyIndex LastAdditionalKey = 116;

// What a key shows when no user key cap replaces it.
enum class FaceKind { Caption, BuiltinPicture, Letter, None };

// Where a key's check box sits on the main window. Extended is the
// "Extended Keys" frame inside the Additional Keys page.
enum class CheckBoxPage { None, Keys, Additional, Extended };

struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct CheckBoxPlace {
    CheckBoxPage page = CheckBoxPage::None;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// A font as the key widgets start with it; the name is always "MS Sans Serif".
struct CatalogueFont {
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
};

struct KeyCatalogueEntry {
    KeyIndex index;
    FaceKind face;
    const char* caption;  // the check box caption as designed; "" for none
    CheckBoxPlace checkBox;
    TwipsRect layoutDefault;
    CatalogueFont font;
    int filePosition;     // line within the key block of a version "3" file
    const char* capName;  // stem of user key-cap file names; "" for slot 117
    const char* description;  // what the face shows, in words
};

// The name of the font of every key and check box as designed.
inline constexpr std::string_view KeyFaceFontName = "MS Sans Serif";

// The origin of the "Extended Keys" frame on the Additional Keys page.
constexpr float ExtendedFrameLeft = 1440;
constexpr float ExtendedFrameTop = 120;

class KeyCatalogue {
public:
    static const KeyCatalogueEntry& Entry(KeyIndex key);
    static bool IsValid(KeyIndex key) { return key >= 0 && key < KeyCount; }
    static bool HasCheckBox(KeyIndex key) { return key >= 0 && key < CheckBoxCount; }
    static bool IsLetter(KeyIndex key) { return key >= FirstLetterKey && key <= LastLetterKey; }
    static FaceKind Face(KeyIndex key) { return Entry(key).face; }
    // The letter "A".."Z" of a letter key; '\0' for any other key.
    static char Letter(KeyIndex key);
    static int FilePosition(KeyIndex key) { return Entry(key).filePosition; }
    // The key whose line is at the given position of the key block; -1 when
    // the position is outside 0..117.
    static KeyIndex KeyAtFilePosition(int position);
    static std::string CapName(KeyIndex key) { return Entry(key).capName; }
    // The key's name in English ("Left Arrow", "Caps Lock"): what a screen
    // reader says for a key that shows a picture or nothing. The messages
    // file gives it in another language under NameMessageKey.
    static const char* Name(KeyIndex key);
    // "KeyName." and the key's index, as "KeyName.68".
    static std::string NameMessageKey(KeyIndex key);
};

// The groups of keys that the program treats alike.
namespace KeyGroups {
inline bool IsFunction(KeyIndex k) { return k >= FirstFunctionKey && k <= LastFunctionKey; }
inline bool IsKeypad(KeyIndex k) { return k >= 91 && k <= 106; }
}  // namespace KeyGroups

}  // namespace tpb
