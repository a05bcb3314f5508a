// Which catalogue slot a key of an editors' layout is: what keyboards print
// on each slot's key, and the matching of a whole layout's keys to slots.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "model/KleSource.h"
#include "platform/Text.h"

namespace tpb {

namespace {

// How strongly a legend names a slot: the key's own character or word, or
// its shifted character and other words found on such keys.
constexpr int Primary = 4;
constexpr int Secondary = 2;
// The bottom legend of a key is its unshifted character: on an ISO keyboard
// it tells the key when the shifted one names another.
constexpr int UnshiftedBonus = 1;
// A keypad legend in the keypad cluster is a keypad key; elsewhere the
// keypad's slots come last.
constexpr int KeypadInKeypad = 2;
constexpr int KeypadElsewhere = -4;

bool IsKeypadSlot(KeyIndex slot) { return slot >= 91 && slot <= 106; }

// What keyboards print on a slot's key, and the words that name it.
struct SlotWords {
    KeyIndex slot;
    const char* printed;  // as the editors write it: top legend, "\n", bottom legend
    std::initializer_list<const char*> primary;
    std::initializer_list<const char*> secondary;
};

// The digits' and letters' keys are made from their characters; these are
// the others, and the keypad.
const SlotWords kWords[] = {
    {0, "~\n`", {"`", "grave"}, {"~", "tilde"}},
    {11, "_\n-", {"-"}, {"_"}},
    {12, "+\n=", {"="}, {"+"}},
    {13, "Backspace", {"bksp", "back space", "\u232B", "\u27F5"}, {}},
    {40, "{\n[", {"["}, {"{"}},
    {41, "}\n]", {"]"}, {"}"}},
    {42, "|\n\\", {"\\"}, {"|"}},
    {43, ":\n;", {";"}, {":"}},
    {44, "\"\n'", {"'"}, {"\""}},
    {45, "Space", {"spacebar", "space bar"}, {}},
    {46, "<\n,", {","}, {"<"}},
    {47, ">\n.", {"."}, {">"}},
    {48, "?\n/", {"/"}, {"?"}},
    {49, "Enter", {"return", "\u21B5", "\u23CE"}, {}},
    {50, "Esc", {"esc"}, {}},
    {51, "Del", {"del", "entf"}, {}},
    {52, "Tab", {"\u21E5", "\u21B9"}, {}},
    {53, "Shift", {"\u21E7"}, {}},
    {54, "Ctrl", {"control", "strg"}, {}},
    {55, "Alt", {}, {}},
    {68, "\u2190", {"\u2190", "left"}, {}},
    {69, "\u2192", {"\u2192", "right"}, {}},
    {70, "\u2191", {"\u2191", "up"}, {}},
    {71, "\u2193", {"\u2193", "down"}, {}},
    {72, "Ins", {"ins", "einfg"}, {}},
    {73, "Home", {"\u21F1", "pos1"}, {}},
    {74, "End", {"\u21F2", "ende"}, {}},
    {75, "PgUp", {"pgup", "pg up", "pageup", "bild \u2191"}, {}},
    {76, "PgDn", {"pgdn", "pg dn", "pagedown", "bild \u2193"}, {}},
    {77, "PrtSc", {"prtsc", "print screen", "prtscn", "prt sc", "druck"}, {}},
    {78, "Buffer", {}, {}},
    {79, "ClipBrd", {"clipbrd"}, {}},
    {80, "Shift", {}, {"shift", "\u21E7"}},
    {81, "Ctrl", {}, {"ctrl", "control", "strg"}},
    {82, "Alt", {}, {"alt"}},
    {83, "AltGr", {"alt gr"}, {}},
    {84, "Macro", {}, {}},
    {85, "Win", {"win", "super", "gui", "meta"}, {}},
    {86, "Win", {}, {"win", "super", "gui", "meta", "windows"}},
    {87, "Menu", {"apps", "app"}, {}},
    {88, "ScrLck", {"scrlck", "scrlk", "scr lk", "rollen"}, {}},
    {89, "Pause", {}, {"break", "pause break"}},
    {90, "Num Lock", {"numlock", "num lk", "num"}, {}},
    {91, "/", {"/"}, {}},
    {92, "*", {"*"}, {}},
    {93, "-", {"-"}, {}},
    {94, "+", {"+"}, {}},
    {95, "Enter", {"enter", "return"}, {}},
    {96, "0\nIns", {"0"}, {"ins"}},
    {97, "1\nEnd", {"1"}, {"end"}},
    {98, "2\n\u2193", {"2"}, {"\u2193", "down"}},
    {99, "3\nPgDn", {"3"}, {"pgdn", "pg dn"}},
    {100, "4\n\u2190", {"4"}, {"\u2190", "left"}},
    {101, "5", {"5"}, {}},
    {102, "6\n\u2192", {"6"}, {"\u2192", "right"}},
    {103, "7\nHome", {"7"}, {"home"}},
    {104, "8\n\u2191", {"8"}, {"\u2191", "up"}},
    {105, "9\nPgUp", {"9"}, {"pgup", "pg up"}},
    {106, ".\nDel", {"."}, {"del"}},
    {108, "Caps Lock", {"capslock", "caps", "\u21EA"}, {}},
};

// The shifted characters of the digits' keys 1..9 and 0.
constexpr std::array<const char*, 10> kShiftedDigits = {"!", "@", "#", "$", "%", "^", "&", "*", "(", ")"};

struct Naming {
    KeyIndex slot;
    int weight;
};

// Every legend a slot answers to, lower case, with its slots in the order
// they were named.
class LabelTable {
public:
    LabelTable() {
        // Only keys with a check box can be placed; the Buffer display box
        // comes with the Buffer key. The catalogue's names come first.
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) Add(KeyCatalogue::Name(k), k, Primary);
        for (int i = 0; i < 10; ++i) {
            const KeyIndex k = i == 9 ? 10 : i + 1;
            Add(kShiftedDigits[static_cast<std::size_t>(i)], k, Secondary);
        }
        for (const SlotWords& w : kWords) {
            for (const char* word : w.primary) Add(word, w.slot, Primary);
            for (const char* word : w.secondary) Add(word, w.slot, Secondary);
            printed_[static_cast<std::size_t>(w.slot)] = w.printed;
        }
        ChooseUniqueLabels();
        for (KeyIndex k = 1; k <= 10; ++k) {
            printed_[static_cast<std::size_t>(k)] =
                std::string(kShiftedDigits[static_cast<std::size_t>(k - 1)]) + "\n" + KeyCatalogue::Name(k);
        }
        for (KeyIndex k = 56; k <= 67; ++k) printed_[static_cast<std::size_t>(k)] = KeyCatalogue::Name(k);
        for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
            printed_[static_cast<std::size_t>(k)] = std::string(1, KeyCatalogue::Letter(k));
        }
    }

    const std::vector<Naming>* Find(std::string_view legend) const {
        const std::string key = LowerAscii(legend);
        for (const auto& [name, slots] : entries_) {
            if (name == key) return &slots;
        }
        return nullptr;
    }

    const std::string& Printed(KeyIndex slot) const { return printed_[static_cast<std::size_t>(slot)]; }
    const std::string& Unique(KeyIndex slot) const { return unique_[static_cast<std::size_t>(slot)]; }

private:
    std::vector<std::pair<std::string, std::vector<Naming>>> entries_;
    std::array<std::string, KeyCount> printed_;
    std::array<std::string, KeyCount> unique_;

    // For each slot the first of its words that no other slot answers to.
    void ChooseUniqueLabels() {
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            std::vector<std::string> words = {KeyCatalogue::Name(k)};
            if (k >= 1 && k <= 10) words.push_back(kShiftedDigits[static_cast<std::size_t>(k - 1)]);
            for (const SlotWords& w : kWords) {
                if (w.slot != k) continue;
                words.insert(words.end(), w.primary.begin(), w.primary.end());
                words.insert(words.end(), w.secondary.begin(), w.secondary.end());
            }
            unique_[static_cast<std::size_t>(k)] = KeyCatalogue::Name(k);
            for (const std::string& word : words) {
                const auto* slots = Find(word);
                if (slots != nullptr && slots->size() == 1) {
                    unique_[static_cast<std::size_t>(k)] = word;
                    break;
                }
            }
        }
    }

    void Add(std::string_view label, KeyIndex slot, int weight) {
        if (label.empty()) return;
        const std::string key = LowerAscii(label);
        for (auto& [name, slots] : entries_) {
            if (name != key) continue;
            const bool known = std::any_of(slots.begin(), slots.end(), [&](const Naming& n) { return n.slot == slot; });
            if (!known) slots.push_back({slot, weight});
            return;
        }
        entries_.push_back({key, {{slot, weight}}});
    }
};

const LabelTable& Labels() {
    static const LabelTable table;
    return table;
}

bool IsDigit(std::string_view legend) { return legend.size() == 1 && legend[0] >= '0' && legend[0] <= '9'; }
bool IsLetter(std::string_view legend) {
    return legend.size() == 1 && ((legend[0] >= 'A' && legend[0] <= 'Z') || (legend[0] >= 'a' && legend[0] <= 'z'));
}

// The bottom legend of a label, which the editors write second; a label
// of one legend has only that one.
std::string_view Unshifted(std::string_view label) {
    const auto cut = label.find('\n');
    if (cut != std::string_view::npos) {
        const auto second = kle::Legends(label.substr(cut + 1, label.find('\n', cut + 1) - cut - 1));
        if (!second.empty()) return second.front();
    }
    const auto all = kle::Legends(label);
    return all.empty() ? std::string_view() : all.front();
}

// Which keys stand in a keypad: the keys fall into clusters separated by
// columns that no key crosses, and a cluster without letters that holds Num
// Lock or at least four digits is a keypad.
std::vector<bool> KeypadKeys(const std::vector<kle::SourceKey>& keys) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].left < keys[b].left; });
    std::vector<bool> keypad(keys.size(), false);
    std::size_t begin = 0;
    while (begin < order.size()) {
        double right = keys[order[begin]].left + keys[order[begin]].width;
        std::size_t end = begin + 1;
        while (end < order.size() && keys[order[end]].left < right + 1e-6) {
            right = std::max(right, keys[order[end]].left + keys[order[end]].width);
            ++end;
        }
        bool letters = false, numLock = false;
        int digits = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const auto legends = kle::Legends(keys[order[i]].label);
            letters = letters || std::any_of(legends.begin(), legends.end(), IsLetter);
            digits += std::any_of(legends.begin(), legends.end(), IsDigit) ? 1 : 0;
            numLock = numLock || std::any_of(legends.begin(), legends.end(), [](std::string_view l) {
                          const auto slots = KleSlotsForLabel(l);
                          return !slots.empty() && slots.front() == NumLockKey;
                      });
        }
        if (!letters && (numLock || digits >= 4)) {
            for (std::size_t i = begin; i < end; ++i) keypad[order[i]] = true;
        }
        begin = end;
    }
    return keypad;
}

struct Candidate {
    int score;
    std::size_t key;
    int rank;
    KeyIndex slot;
};

// Every slot each key's legends name, scored by all of its legends together.
std::vector<Candidate> Candidates(const std::vector<kle::SourceKey>& keys) {
    const std::vector<bool> keypad = KeypadKeys(keys);
    std::vector<Candidate> out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string_view unshifted = Unshifted(keys[i].label);
        std::vector<Candidate> mine;
        for (const std::string_view legend : kle::Legends(keys[i].label)) {
            const auto* slots = Labels().Find(legend);
            if (slots == nullptr) continue;
            for (const Naming& n : *slots) {
                auto found =
                    std::find_if(mine.begin(), mine.end(), [&](const Candidate& c) { return c.slot == n.slot; });
                if (found == mine.end()) {
                    const int cluster = IsKeypadSlot(n.slot) ? (keypad[i] ? KeypadInKeypad : KeypadElsewhere) : 0;
                    found = mine.insert(mine.end(), Candidate{cluster, i, static_cast<int>(mine.size()), n.slot});
                }
                found->score += n.weight + (legend.data() == unshifted.data() ? UnshiftedBonus : 0);
            }
        }
        out.insert(out.end(), mine.begin(), mine.end());
    }
    return out;
}

}  // namespace

std::vector<KeyIndex> KleSlotsForLabel(std::string_view legend) {
    std::vector<KeyIndex> out;
    const auto trimmed = kle::Legends(legend);
    if (trimmed.size() != 1) return out;
    if (const auto* slots = Labels().Find(trimmed.front())) {
        std::vector<Naming> best(*slots);
        std::stable_sort(best.begin(), best.end(),
                         [](const Naming& a, const Naming& b) { return a.weight > b.weight; });
        for (const Naming& n : best) out.push_back(n.slot);
    }
    return out;
}

std::string KlePrintedLegend(KeyIndex slot) {
    return KeyCatalogue::HasCheckBox(slot) ? Labels().Printed(slot) : std::string();
}

namespace kle {

std::string UniqueLabel(KeyIndex slot) {
    return KeyCatalogue::HasCheckBox(slot) ? Labels().Unique(slot) : std::string();
}

Match MatchKleSlots(const std::vector<SourceKey>& keys) {
    Match match;
    match.slots.assign(keys.size(), -1);
    std::array<bool, KeyCount> taken{};
    // The best scores first; on equal scores the key that comes first in the
    // file, and the slot its legends named first.
    std::vector<Candidate> candidates = Candidates(keys);
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.key != b.key) return a.key < b.key;
        return a.rank < b.rank;
    });
    for (const Candidate& c : candidates) {
        if (match.slots[c.key] >= 0 || taken[static_cast<std::size_t>(c.slot)]) continue;
        match.slots[c.key] = c.slot;
        taken[static_cast<std::size_t>(c.slot)] = true;
    }
    // Keys without a legend: the wide one of the bottom row is the space
    // bar, the others take the free extended keys in order.
    double bottom = -MaxUnits * 2;
    for (const SourceKey& k : keys) bottom = std::max(bottom, k.top);
    static constexpr KeyIndex Extended[] = {107, 109, 110, 111, 112, 113, 114, 115, 116};
    std::size_t next = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!Legends(keys[i].label).empty()) continue;
        if (!taken[SpaceKey] && keys[i].width >= 4 && keys[i].top > bottom - 1) {
            match.slots[i] = SpaceKey;
            taken[SpaceKey] = true;
            match.blankSpace = 1;
            continue;
        }
        while (next < std::size(Extended) && taken[static_cast<std::size_t>(Extended[next])]) ++next;
        if (next == std::size(Extended)) continue;
        match.slots[i] = Extended[next];
        taken[static_cast<std::size_t>(Extended[next])] = true;
        ++match.blankExtended;
    }
    return match;
}

}  // namespace kle

}  // namespace tpb
