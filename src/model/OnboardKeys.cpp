/*
 * Maps designer slots to Onboard key ids and back, X keycodes to ids, and X keysyms and characters
 * to slots. Every lookup is a linear scan of the single table kKeys, so results come in slot
 * order. SlotsForOnboardId adds the other key of a left/right pair after the table's own slot.
 * This lets a layout that names a key twice still find a free slot. SlotsForKeysym tries the
 * table's keysyms first and only then turns a character keysym into text for SlotsForCharacter.
 */
#include "model/OnboardKeys.h"

#include <algorithm>
#include <array>
#include <string>

namespace tpb {

namespace {

// A slot's Onboard key: its id, its keycode in key_defs.xml (the evdev
// driver's), the X keysym it sends when it types no character (0 for none),
// and the characters it types on a US keyboard, without and with Shift.
struct OnboardKey {
    KeyIndex slot;
    const char* id;
    int keycode;
    long keysym;
    // Searched one byte at a time by SlotsForCharacter; an empty string matches no character.
    const char* characters;
};

// In slot order, so that a character finds the main key before the keypad's.
constexpr OnboardKey kKeys[] = {
    {0, "TLDE", 49, 0, "`~"},      {1, "AE01", 10, 0, "1!"},       {2, "AE02", 11, 0, "2@"},
    {3, "AE03", 12, 0, "3#"},      {4, "AE04", 13, 0, "4$"},       {5, "AE05", 14, 0, "5%"},
    {6, "AE06", 15, 0, "6^"},      {7, "AE07", 16, 0, "7&"},       {8, "AE08", 17, 0, "8*"},
    {9, "AE09", 18, 0, "9("},      {10, "AE10", 19, 0, "0)"},      {11, "AE11", 20, 0, "-_"},
    {12, "AE12", 21, 0, "=+"},     {13, "BKSP", 22, 0xff08, ""},   {14, "AC01", 38, 0, "aA"},
    {15, "AB05", 56, 0, "bB"},     {16, "AB03", 54, 0, "cC"},      {17, "AC03", 40, 0, "dD"},
    {18, "AD03", 26, 0, "eE"},     {19, "AC04", 41, 0, "fF"},      {20, "AC05", 42, 0, "gG"},
    {21, "AC06", 43, 0, "hH"},     {22, "AD08", 31, 0, "iI"},      {23, "AC07", 44, 0, "jJ"},
    {24, "AC08", 45, 0, "kK"},     {25, "AC09", 46, 0, "lL"},      {26, "AB07", 58, 0, "mM"},
    {27, "AB06", 57, 0, "nN"},     {28, "AD09", 32, 0, "oO"},      {29, "AD10", 33, 0, "pP"},
    {30, "AD01", 24, 0, "qQ"},     {31, "AD04", 27, 0, "rR"},      {32, "AC02", 39, 0, "sS"},
    {33, "AD05", 28, 0, "tT"},     {34, "AD07", 30, 0, "uU"},      {35, "AB04", 55, 0, "vV"},
    {36, "AD02", 25, 0, "wW"},     {37, "AB02", 53, 0, "xX"},      {38, "AD06", 29, 0, "yY"},
    {39, "AB01", 52, 0, "zZ"},     {40, "AD11", 34, 0, "[{"},      {41, "AD12", 35, 0, "]}"},
    {42, "BKSL", 51, 0, "\\|"},    {43, "AC10", 47, 0, ";:"},      {44, "AC11", 48, 0, "'\""},
    {45, "SPCE", 65, 0, " "},      {46, "AB08", 59, 0, ",<"},      {47, "AB09", 60, 0, ".>"},
    {48, "AB10", 61, 0, "/?"},     {49, "RTRN", 36, 0xff0d, ""},   {50, "ESC", 9, 0xff1b, ""},
    {51, "DELE", 119, 0xffff, ""}, {52, "TAB", 23, 0xff09, ""},    {53, "LFSH", 62, 0xffe1, ""},
    {54, "LCTL", 37, 0xffe3, ""},  {55, "LALT", 64, 0xffe9, ""},   {56, "F1", 67, 0xffbe, ""},
    {57, "F2", 68, 0xffbf, ""},    {58, "F3", 69, 0xffc0, ""},     {59, "F4", 70, 0xffc1, ""},
    {60, "F5", 71, 0xffc2, ""},    {61, "F6", 72, 0xffc3, ""},     {62, "F7", 73, 0xffc4, ""},
    {63, "F8", 74, 0xffc5, ""},    {64, "F9", 75, 0xffc6, ""},     {65, "F10", 76, 0xffc7, ""},
    {66, "F11", 95, 0xffc8, ""},   {67, "F12", 96, 0xffc9, ""},    {68, "LEFT", 113, 0xff51, ""},
    {69, "RGHT", 114, 0xff53, ""}, {70, "UP", 111, 0xff52, ""},    {71, "DOWN", 116, 0xff54, ""},
    {72, "INS", 118, 0xff63, ""},  {73, "HOME", 110, 0xff50, ""},  {74, "END", 115, 0xff57, ""},
    {75, "PGUP", 112, 0xff55, ""}, {76, "PGDN", 117, 0xff56, ""},  {77, "Prnt", 107, 0xff61, ""},
    {80, "RTSH", 50, 0xffe2, ""},  {81, "RCTL", 105, 0xffe4, ""},  {82, "RALT", 108, 0xffea, ""},
    {83, "RALT", 108, 0xfe03, ""}, {85, "LWIN", 133, 0xffeb, ""},  {86, "RWIN", 134, 0xffec, ""},
    {87, "MENU", 135, 0xff67, ""}, {88, "Scroll", 78, 0xff14, ""}, {89, "Pause", 127, 0xff13, ""},
    {90, "NMLK", 77, 0xff7f, ""},  {91, "KPDV", 106, 0xffaf, "/"}, {92, "KPMU", 63, 0xffaa, "*"},
    {93, "KPSU", 82, 0xffad, "-"}, {94, "KPAD", 86, 0xffab, "+"},  {95, "KPEN", 104, 0xff8d, ""},
    {96, "KP0", 90, 0xffb0, "0"},  {97, "KP1", 87, 0xffb1, "1"},   {98, "KP2", 88, 0xffb2, "2"},
    {99, "KP3", 89, 0xffb3, "3"},  {100, "KP4", 83, 0xffb4, "4"},  {101, "KP5", 84, 0xffb5, "5"},
    {102, "KP6", 85, 0xffb6, "6"}, {103, "KP7", 79, 0xffb7, "7"},  {104, "KP8", 80, 0xffb8, "8"},
    {105, "KP9", 81, 0xffb9, "9"}, {106, "KPDL", 91, 0xffae, "."}, {108, "CAPS", 66, 0xffe5, ""},
};

// The other key of a pair, taken when a layout has the same key twice.
struct SecondKey {
    const char* id;
    // Offered after the table's own slot, so "LFSH" gives 53 and then 80.
    KeyIndex second;
};
// "RALT" needs no entry: SlotsForOnboardId answers it before reading this table.
constexpr SecondKey kSecondKeys[] = {{"LFSH", 80}, {"RTSH", 53}, {"LCTL", 81}, {"RCTL", 54},
                                     {"LALT", 82}, {"LWIN", 86}, {"RWIN", 85}};

// Slots 82 and 83 share the id "RALT" and keycode 108 in kKeys, so only the modifier flag tells
// them apart.
constexpr KeyIndex SecondAlt = 82;
constexpr KeyIndex AltGr = 83;

// Keeps first-seen order, so "best first" survives when a slot is reached both through kKeys and
// through kSecondKeys.
void AddOnce(std::vector<KeyIndex>& slots, KeyIndex slot) {
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
}

// The UTF-8 form of a Unicode code point.
std::string Utf8(long codePoint) {
    std::string out;
    const auto put = [&out](long value) { out.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xc0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3f));
    } else if (codePoint < 0x10000) {
        put(0xe0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3f));
        put(0x80 | (codePoint & 0x3f));
    } else {
        put(0xf0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3f));
        put(0x80 | ((codePoint >> 6) & 0x3f));
        put(0x80 | (codePoint & 0x3f));
    }
    return out;
}

}  // namespace

// Returns the first row for the slot; slots with no row, such as 78, 79, 84 and 107, give nullptr.
const char* OnboardIdForSlot(KeyIndex slot) {
    for (const OnboardKey& key : kKeys) {
        if (key.slot == slot) return key.id;
    }
    return nullptr;
}

std::vector<KeyIndex> SlotsForOnboardId(std::string_view id, bool altModifier) {
    std::vector<KeyIndex> slots;
    // With altModifier the key is taken as the second Alt first and AltGr second; without it the
    // order is reversed.
    if (id == "RALT") {
        // Onboard's own right-hand Alt is AltGr; ours says it acts as Alt.
        return altModifier ? std::vector<KeyIndex>{SecondAlt, AltGr} : std::vector<KeyIndex>{AltGr, SecondAlt};
    }
    // Gathers every row with this id; only "RALT" has two rows, and it has already returned above.
    for (const OnboardKey& key : kKeys) {
        if (key.id == id) AddOnce(slots, key.slot);
    }
    for (const SecondKey& pair : kSecondKeys) {
        if (pair.id == id) AddOnce(slots, pair.second);
    }
    return slots;
}

// The first row wins, so keycode 108 gives "RALT", and SlotsForOnboardId then picks between 82 and
// 83.
const char* OnboardIdForKeycode(long keycode) {
    for (const OnboardKey& key : kKeys) {
        if (key.keycode == keycode) return key.id;
    }
    return nullptr;
}

std::vector<KeyIndex> SlotsForKeysym(long keysym) {
    std::vector<KeyIndex> slots;
    // Control keysyms come straight from the table; for example, 0xff0d gives slot 49 and 0xffe1
    // gives slot 53.
    for (const OnboardKey& key : kKeys) {
        if (key.keysym == keysym) AddOnce(slots, key.slot);
    }
    // A table match wins, so the character fallback below never runs for these keysyms.
    if (!slots.empty()) return slots;
    // Latin-1 keysyms are their characters; others carry a Unicode code
    // point above 0x1000000.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return SlotsForCharacter(Utf8(keysym));
    // The offset is removed first; for example, 0x1000041 becomes U+0041 "A", which also gives
    // slot 14.
    if (keysym > 0x1000000 && keysym <= 0x110ffff) return SlotsForCharacter(Utf8(keysym - 0x1000000));
    return slots;
}

std::vector<KeyIndex> SlotsForCharacter(std::string_view character) {
    std::vector<KeyIndex> slots;
    // Because only one-byte strings are searched, a multi-byte UTF-8 character returns empty.
    if (character.size() != 1) return slots;  // every character of a slot is ASCII
    // A character on both a main key and the keypad gives both slots, main first; for example, "5"
    // gives 5 then 101, and "." gives 47 then 106.
    for (const OnboardKey& key : kKeys) {
        if (std::string_view(key.characters).find(character.front()) != std::string_view::npos)
            AddOnce(slots, key.slot);
    }
    return slots;
}

}  // namespace tpb
