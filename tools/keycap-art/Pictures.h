// The built-in key-cap pictures that keycap-art draws.
#pragma once

#include <QImage>

#include <map>

namespace keycapart {

constexpr int kSlotCount = 117;  // keys with a check box, 0..116
// Heights in logical pixels.
constexpr int kLargeHeight = 24;
constexpr int kSmallHeight = 16;

struct Pair {
    QImage large;
    QImage small;
};

// Every picture by key slot, drawn at `scale` device pixels a logical pixel
// (1 or 2): the pictures at scale 2 are exactly twice the size of the ones
// at scale 1.
std::map<int, Pair> DrawAll(int scale);

// The lock keys, whose pictures carry a green lamp.
inline bool IsLampSlot(int slot) { return slot == 90 || slot == 108; }

}  // namespace keycapart
