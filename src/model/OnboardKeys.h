// The keys of Onboard, the on-screen keyboard of the Linux desktops, and the
// catalogue slots they stand for.
//
// Onboard names a key by an id. The character keys carry the XKB names of
// the keys of a PC keyboard (AE01 is the key of "1", AD01 the key of "Q" on
// a US keyboard, TLDE, BKSL ...), and its key_defs.xml gives the other keys
// ids of their own (LFSH, RTRN, F1, KP0, Prnt ...). A key may instead say
// what it sends: an X keycode, an X keysym or a character.
#pragma once

#include <string_view>
#include <vector>

#include "model/KeyCatalogue.h"

namespace tpb {

// The Onboard key id a slot becomes; nullptr for the slots that Onboard has
// no key for: Buffer, ClipBrd, Macro, the extended keys and the Buffer
// display box.
const char* OnboardIdForSlot(KeyIndex slot);

// The second Alt is Onboard's right-hand Alt key (RALT) acting as Alt: its
// key says so with this modifier, where Onboard's own RALT is AltGr.
inline constexpr std::string_view OnboardAltModifier = "mod1";

// The slots an Onboard key id stands for, best first (a second Shift when
// the first is taken). `altModifier`: the key acts as Alt (see above).
// Empty for ids the designer has no key for.
std::vector<KeyIndex> SlotsForOnboardId(std::string_view id, bool altModifier);

// The id of the key with this X keycode of the evdev driver, as
// key_defs.xml numbers them; nullptr for a keycode of no slot's key.
const char* OnboardIdForKeycode(long keycode);

// The slots of the key that types this X keysym on a US keyboard.
std::vector<KeyIndex> SlotsForKeysym(long keysym);

// The slots of the key that types this character (UTF-8) on a US keyboard:
// the main key first, then the keypad's.
std::vector<KeyIndex> SlotsForCharacter(std::string_view character);

}  // namespace tpb
