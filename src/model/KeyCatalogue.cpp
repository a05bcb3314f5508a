/*
 * Holds the fixed catalogue of keyboard keys, one row per key slot. Each row gives the key's face
 * kind, its caption, where its check box sits and on which page, its default layout rectangle, its
 * face font, its position in the saved file, its cap name and a description of its face. Lookups
 * by slot read the table directly. Lookups by file position go through an inverse table that is
 * built at compile time from each row's file position. Slot order and file order agree up to slot
 * 55 and then part: F1 to PgDn (slots 56 to 76) are stored at file positions 59 to 79, while
 * Buffer, the Buffer display box and ClipBrd take positions 56, 57 and 58.
 */
#include "model/KeyCatalogue.h"

namespace tpb {

namespace {

// Slot, face, check box caption, check box (page, left, top, width, height),
// layout default (left, top, width, height), face font (size, bold, italic),
// file position, cap name, what the face shows.
constexpr KeyCatalogueEntry kEntries[KeyCount] = {
    {0, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 1155, 120, 500, 520}, {0, 240, 900, 420}, {8.25f, false, false}, 0, "K-0", "grave accent and ~"},
    {1, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 120, 660, 500, 520}, {0, 720, 900, 420}, {8.25f, false, false}, 1, "K-1", "1 !"},
    {2, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 120, 1200, 500, 520}, {0, 1200, 900, 420}, {8.25f, false, false}, 2, "K-2", "2 @"},
    {3, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 120, 1740, 500, 520}, {0, 1680, 900, 420}, {8.25f, false, false}, 3, "K-3", "3 #"},
    {4, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 120, 2280, 500, 520}, {0, 2160, 900, 420}, {8.25f, false, false}, 4, "K-4", "4 $"},
    {5, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 630, 120, 500, 520}, {0, 2640, 900, 420}, {8.25f, false, false}, 5, "K-5", "5 %"},
    {6, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 630, 660, 500, 520}, {0, 3120, 900, 420}, {8.25f, false, false}, 6, "K-6", "6 ^"},
    {7, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 630, 1200, 500, 520}, {0, 3600, 900, 420}, {8.25f, false, false}, 7, "K-7", "7 &"},
    {8, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 630, 1740, 500, 520}, {5760, 3600, 900, 420}, {8.25f, false, false}, 8, "K-8", "8 *"},
    {9, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 630, 2280, 500, 520}, {8640, 3120, 900, 420}, {8.25f, false, false}, 9, "K-9", "9 ("},
    {10, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 120, 120, 500, 520}, {7680, 2640, 900, 420}, {8.25f, false, false}, 10, "K-10", "0 )"},
    {11, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 1155, 660, 500, 520}, {960, 720, 900, 420}, {8.25f, false, false}, 11, "K-11", "- _"},
    {12, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 1155, 1200, 500, 520}, {960, 240, 900, 420}, {8.25f, false, false}, 12, "K-12", "= +"},
    {13, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 9480, 660, 1000, 520}, {960, 1200, 900, 420}, {12.0f, true, false}, 13, "K-13", "left arrow (Backspace)"},
    {14, FaceKind::Letter, "", {CheckBoxPage::Keys, 1905, 120, 500, 520}, {960, 1680, 900, 420}, {8.25f, false, false}, 14, "K-A", "letter A"},
    {15, FaceKind::Letter, "", {CheckBoxPage::Keys, 1905, 660, 500, 520}, {960, 2160, 900, 420}, {8.25f, false, false}, 15, "K-B", "letter B"},
    {16, FaceKind::Letter, "", {CheckBoxPage::Keys, 1905, 1200, 500, 520}, {960, 2640, 900, 420}, {8.25f, false, false}, 16, "K-C", "letter C"},
    {17, FaceKind::Letter, "", {CheckBoxPage::Keys, 1905, 1740, 500, 520}, {960, 3120, 900, 420}, {8.25f, false, false}, 17, "K-D", "letter D"},
    {18, FaceKind::Letter, "", {CheckBoxPage::Keys, 1905, 2280, 500, 520}, {960, 3600, 900, 420}, {8.25f, false, false}, 18, "K-E", "letter E"},
    {19, FaceKind::Letter, "", {CheckBoxPage::Keys, 2415, 120, 500, 520}, {6720, 3600, 900, 420}, {8.25f, false, false}, 19, "K-F", "letter F"},
    {20, FaceKind::Letter, "", {CheckBoxPage::Keys, 2415, 660, 500, 520}, {7680, 3120, 900, 420}, {8.25f, false, false}, 20, "K-G", "letter G"},
    {21, FaceKind::Letter, "", {CheckBoxPage::Keys, 2400, 1200, 500, 520}, {6720, 2640, 900, 420}, {8.25f, false, false}, 21, "K-H", "letter H"},
    {22, FaceKind::Letter, "", {CheckBoxPage::Keys, 2415, 1740, 500, 520}, {1920, 240, 900, 420}, {8.25f, false, false}, 22, "K-I", "letter I"},
    {23, FaceKind::Letter, "", {CheckBoxPage::Keys, 2400, 2280, 500, 520}, {1920, 720, 900, 420}, {8.25f, false, false}, 23, "K-J", "letter J"},
    {24, FaceKind::Letter, "", {CheckBoxPage::Keys, 2940, 120, 500, 520}, {1920, 1200, 900, 420}, {8.25f, false, false}, 24, "K-K", "letter K"},
    {25, FaceKind::Letter, "", {CheckBoxPage::Keys, 2940, 660, 500, 520}, {1920, 1680, 900, 420}, {8.25f, false, false}, 25, "K-L", "letter L"},
    {26, FaceKind::Letter, "", {CheckBoxPage::Keys, 2940, 1200, 500, 520}, {1920, 2160, 900, 420}, {8.25f, false, false}, 26, "K-M", "letter M"},
    {27, FaceKind::Letter, "", {CheckBoxPage::Keys, 2940, 1740, 500, 520}, {1920, 2640, 900, 420}, {8.25f, false, false}, 27, "K-N", "letter N"},
    {28, FaceKind::Letter, "", {CheckBoxPage::Keys, 2940, 2280, 500, 520}, {1920, 3120, 900, 420}, {8.25f, false, false}, 28, "K-O", "letter O"},
    {29, FaceKind::Letter, "", {CheckBoxPage::Keys, 3450, 120, 500, 520}, {1920, 3600, 900, 420}, {8.25f, false, false}, 29, "K-P", "letter P"},
    {30, FaceKind::Letter, "", {CheckBoxPage::Keys, 3450, 660, 500, 520}, {7680, 3600, 900, 420}, {8.25f, false, false}, 30, "K-Q", "letter Q"},
    {31, FaceKind::Letter, "", {CheckBoxPage::Keys, 3450, 1200, 500, 520}, {6720, 3120, 900, 420}, {8.25f, false, false}, 31, "K-R", "letter R"},
    {32, FaceKind::Letter, "", {CheckBoxPage::Keys, 3450, 1740, 500, 520}, {5760, 2640, 900, 420}, {8.25f, false, false}, 32, "K-S", "letter S"},
    {33, FaceKind::Letter, "", {CheckBoxPage::Keys, 3450, 2280, 500, 520}, {2880, 240, 900, 420}, {8.25f, false, false}, 33, "K-T", "letter T"},
    {34, FaceKind::Letter, "", {CheckBoxPage::Keys, 3960, 120, 500, 520}, {2880, 720, 900, 420}, {8.25f, false, false}, 34, "K-U", "letter U"},
    {35, FaceKind::Letter, "", {CheckBoxPage::Keys, 3960, 660, 500, 520}, {2880, 1200, 900, 420}, {8.25f, false, false}, 35, "K-V", "letter V"},
    {36, FaceKind::Letter, "", {CheckBoxPage::Keys, 3960, 1200, 500, 520}, {2880, 1680, 900, 420}, {8.25f, false, false}, 36, "K-W", "letter W"},
    {37, FaceKind::Letter, "", {CheckBoxPage::Keys, 3960, 1740, 500, 520}, {2880, 2160, 900, 420}, {8.25f, false, false}, 37, "K-X", "letter X"},
    {38, FaceKind::Letter, "", {CheckBoxPage::Keys, 3960, 2280, 500, 520}, {2880, 2640, 900, 420}, {8.25f, false, false}, 38, "K-Y", "letter Y"},
    {39, FaceKind::Letter, "", {CheckBoxPage::Keys, 4485, 120, 500, 520}, {2880, 3120, 900, 420}, {8.25f, false, false}, 39, "K-Z", "letter Z"},
    {40, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 1155, 1740, 500, 520}, {2880, 3600, 900, 420}, {8.25f, false, false}, 40, "K-14", "[ {"},
    {41, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 1155, 2280, 500, 520}, {8640, 3600, 900, 420}, {8.25f, false, false}, 41, "K-15", "] }"},
    {42, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5085, 660, 500, 520}, {5760, 3120, 900, 420}, {8.25f, false, false}, 42, "K-16", "backslash and vertical bar"},
    {43, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5085, 1200, 500, 520}, {5760, 2160, 900, 420}, {8.25f, false, false}, 43, "K-17", "; :"},
    {44, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5085, 1740, 500, 520}, {3840, 240, 900, 420}, {8.25f, false, false}, 44, "K-18", "' \""},
    {45, FaceKind::Caption, "Space", {CheckBoxPage::Keys, 9480, 120, 1000, 520}, {3840, 720, 900, 420}, {12.0f, true, false}, 45, "K-19", "\"Space\""},
    {46, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5085, 2280, 500, 520}, {3840, 1200, 900, 420}, {8.25f, false, false}, 46, "K-20", ", <"},
    {47, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5595, 120, 500, 520}, {3840, 1680, 900, 420}, {8.25f, false, false}, 47, "K-21", ". >"},
    {48, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5595, 660, 500, 520}, {3840, 2160, 900, 420}, {8.25f, false, false}, 48, "K-22", "/ ?"},
    {49, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 9480, 1200, 1000, 520}, {3840, 2640, 900, 420}, {12.0f, true, false}, 49, "K-23", "word Enter over a return arrow"},
    {50, FaceKind::Caption, "Esc", {CheckBoxPage::Keys, 7995, 120, 600, 520}, {3840, 3120, 900, 420}, {9.75f, true, false}, 50, "K-24", "\"Esc\""},
    {51, FaceKind::Caption, "Del", {CheckBoxPage::Keys, 7380, 660, 600, 520}, {3840, 3600, 900, 420}, {9.75f, true, false}, 51, "K-25", "\"Del\""},
    {52, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 5595, 1200, 500, 520}, {9600, 3600, 900, 420}, {9.75f, true, false}, 52, "K-26", "left and right arrows to bars (Tab)"},
    {53, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 7380, 1200, 600, 520}, {9600, 2640, 900, 420}, {12.0f, true, false}, 53, "K-27", "hollow up arrow (Shift)"},
    {54, FaceKind::Caption, "Ctrl", {CheckBoxPage::Keys, 7380, 1740, 600, 520}, {5760, 1680, 900, 420}, {12.0f, true, false}, 54, "K-28", "\"Ctrl\""},
    {55, FaceKind::Caption, "Alt", {CheckBoxPage::Keys, 7380, 2280, 600, 520}, {4800, 240, 900, 420}, {12.0f, true, false}, 55, "K-29", "\"Alt\""},
    {56, FaceKind::Caption, "F1", {CheckBoxPage::Keys, 5595, 1740, 500, 520}, {4800, 720, 900, 420}, {12.0f, true, false}, 59, "K-32", "\"F1\""},
    {57, FaceKind::Caption, "F2", {CheckBoxPage::Keys, 5595, 2280, 500, 520}, {4800, 1200, 900, 420}, {12.0f, true, false}, 60, "K-33", "\"F2\""},
    {58, FaceKind::Caption, "F3", {CheckBoxPage::Keys, 6120, 120, 500, 520}, {4800, 1680, 900, 420}, {12.0f, true, false}, 61, "K-34", "\"F3\""},
    {59, FaceKind::Caption, "F4", {CheckBoxPage::Keys, 6105, 660, 500, 520}, {4800, 2160, 900, 420}, {12.0f, true, false}, 62, "K-35", "\"F4\""},
    {60, FaceKind::Caption, "F5", {CheckBoxPage::Keys, 6105, 1200, 500, 520}, {4800, 2640, 900, 420}, {12.0f, true, false}, 63, "K-36", "\"F5\""},
    {61, FaceKind::Caption, "F6", {CheckBoxPage::Keys, 6105, 1740, 500, 520}, {4800, 3120, 900, 420}, {12.0f, true, false}, 64, "K-37", "\"F6\""},
    {62, FaceKind::Caption, "F7", {CheckBoxPage::Keys, 6105, 2280, 500, 520}, {4800, 3600, 900, 420}, {12.0f, true, false}, 65, "K-38", "\"F7\""},
    {63, FaceKind::Caption, "F8", {CheckBoxPage::Keys, 6630, 120, 500, 520}, {9600, 3120, 900, 420}, {12.0f, true, false}, 66, "K-39", "\"F8\""},
    {64, FaceKind::Caption, "F9", {CheckBoxPage::Keys, 6630, 660, 500, 520}, {8640, 2640, 900, 420}, {12.0f, true, false}, 67, "K-40", "\"F9\""},
    {65, FaceKind::Caption, "F10", {CheckBoxPage::Keys, 6630, 1200, 500, 520}, {5760, 1200, 900, 420}, {12.0f, true, false}, 68, "K-41", "\"F10\""},
    {66, FaceKind::Caption, "F11", {CheckBoxPage::Keys, 6630, 1740, 500, 520}, {5760, 240, 900, 420}, {12.0f, true, false}, 69, "K-42", "\"F11\""},
    {67, FaceKind::Caption, "F12", {CheckBoxPage::Keys, 6630, 2280, 500, 520}, {5760, 720, 900, 420}, {12.0f, true, false}, 70, "K-43", "\"F12\""},
    {68, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 7995, 660, 600, 520}, {9600, 240, 900, 420}, {8.25f, false, false}, 71, "K-44", "left arrow"},
    {69, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 7995, 1200, 600, 520}, {9600, 720, 900, 420}, {8.25f, false, false}, 72, "K-45", "right arrow"},
    {70, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 7995, 1740, 600, 520}, {9600, 1200, 900, 420}, {8.25f, false, false}, 73, "K-46", "up arrow"},
    {71, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 7995, 2280, 600, 520}, {8640, 1200, 900, 420}, {8.25f, false, false}, 74, "K-47", "down arrow"},
    {72, FaceKind::Caption, "Ins", {CheckBoxPage::Keys, 7380, 120, 600, 520}, {8640, 720, 900, 420}, {9.75f, true, false}, 75, "K-48", "\"Ins\""},
    {73, FaceKind::Caption, "Home", {CheckBoxPage::Keys, 8610, 660, 600, 520}, {8640, 240, 900, 420}, {9.75f, true, false}, 76, "K-49", "\"Home\""},
    {74, FaceKind::Caption, "End", {CheckBoxPage::Keys, 8610, 120, 600, 520}, {7680, 1200, 900, 420}, {9.75f, true, false}, 77, "K-50", "\"End\""},
    {75, FaceKind::Caption, "PgUp", {CheckBoxPage::Keys, 8610, 1200, 600, 520}, {7680, 240, 900, 420}, {9.75f, true, false}, 78, "K-51", "\"PgUp\""},
    {76, FaceKind::Caption, "PgDn", {CheckBoxPage::Keys, 8610, 1740, 600, 520}, {7680, 720, 900, 420}, {9.75f, true, false}, 79, "K-52", "\"PgDn\""},
    {77, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 4920, 120, 720, 520}, {6720, 240, 900, 420}, {9.75f, true, false}, 80, "K-53", "camera"},
    {78, FaceKind::Caption, "Buffer", {CheckBoxPage::Additional, 120, 960, 1000, 520}, {6720, 720, 900, 420}, {12.0f, true, true}, 56, "K-30", "\"Buffer\""},
    {79, FaceKind::Caption, "ClipBrd", {CheckBoxPage::Additional, 120, 1560, 1000, 520}, {6720, 1200, 900, 420}, {9.75f, true, false}, 58, "K-31", "\"ClipBrd\""},
    {80, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 6600, 1680, 720, 520}, {480, 480, 900, 420}, {12.0f, true, false}, 81, "K-54", "hollow up arrow (second Shift)"},
    {81, FaceKind::Caption, "Ctrl", {CheckBoxPage::Additional, 6600, 2280, 720, 520}, {480, 960, 900, 420}, {12.0f, true, false}, 82, "K-55", "\"Ctrl\" (second)"},
    {82, FaceKind::Caption, "Alt", {CheckBoxPage::Additional, 4080, 2280, 720, 520}, {480, 1440, 900, 420}, {12.0f, true, false}, 83, "K-56", "\"Alt\" (second)"},
    {83, FaceKind::Caption, "AltGr", {CheckBoxPage::Keys, 8610, 2280, 600, 520}, {480, 1920, 900, 420}, {12.0f, true, false}, 84, "K-57", "\"AltGr\""},
    {84, FaceKind::Caption, "Macro", {CheckBoxPage::Additional, 120, 120, 1000, 520}, {480, 2400, 900, 420}, {12.0f, true, false}, 85, "K-58", "\"Macro\""},
    {85, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 120, 2280, 720, 520}, {1440, 480, 900, 420}, {8.25f, false, false}, 86, "K-59", "window flag (Windows key)"},
    {86, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 4920, 2280, 720, 520}, {1440, 960, 900, 420}, {8.25f, false, false}, 87, "K-60", "window flag (second Windows key)"},
    {87, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 5760, 2280, 720, 520}, {1440, 1440, 900, 420}, {8.25f, false, false}, 88, "K-61", "menu with pointer (menu key)"},
    {88, FaceKind::Caption, "ScrLck", {CheckBoxPage::Additional, 5760, 120, 720, 520}, {1440, 1920, 900, 420}, {12.0f, true, false}, 89, "K-62", "\"ScrLck\" (face text \"ScLk\")"},
    {89, FaceKind::Caption, "Pause", {CheckBoxPage::Additional, 6600, 120, 720, 520}, {1440, 2400, 900, 420}, {12.0f, true, false}, 90, "K-63", "\"Pause\""},
    {90, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 7680, 0, 600, 520}, {2400, 480, 900, 420}, {8.25f, false, false}, 91, "K-64-On", "Num over down arrow with green lamp (Num Lock)"},
    {91, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 8400, 0, 600, 520}, {2400, 960, 900, 420}, {12.0f, true, false}, 92, "K-65", "keypad /"},
    {92, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9120, 0, 600, 520}, {2400, 1440, 900, 420}, {12.0f, true, false}, 93, "K-66", "keypad *"},
    {93, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9840, 0, 600, 520}, {2400, 1920, 900, 420}, {12.0f, true, false}, 94, "K-67", "keypad -"},
    {94, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9840, 570, 600, 520}, {2400, 2400, 900, 420}, {12.0f, true, false}, 95, "K-68", "keypad +"},
    {95, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9840, 1140, 600, 520}, {3360, 480, 900, 420}, {12.0f, true, false}, 96, "K-69", "return arrow (keypad Enter)"},
    {96, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 7680, 2280, 600, 520}, {3360, 960, 900, 420}, {12.0f, true, false}, 97, "K-70", "0 over Ins"},
    {97, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 7680, 1710, 600, 520}, {3360, 1440, 900, 420}, {12.0f, true, false}, 98, "K-71", "1 over End"},
    {98, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 8400, 1710, 600, 520}, {3360, 1920, 900, 420}, {12.0f, true, false}, 99, "K-72", "2 over down arrow"},
    {99, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9120, 1710, 600, 520}, {3360, 2400, 900, 420}, {12.0f, true, false}, 100, "K-73", "3 over page-down mark"},
    {100, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 7680, 1140, 600, 520}, {4320, 480, 900, 420}, {12.0f, true, false}, 101, "K-74", "4 over left arrow"},
    {101, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 8400, 1140, 600, 520}, {4320, 960, 900, 420}, {12.0f, true, false}, 102, "K-75", "5"},
    {102, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9120, 1140, 600, 520}, {4320, 1440, 900, 420}, {12.0f, true, false}, 103, "K-76", "6 over right arrow"},
    {103, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 7680, 570, 600, 520}, {4320, 1920, 900, 420}, {12.0f, true, false}, 104, "K-77", "7 over home arrow"},
    {104, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 8400, 570, 600, 520}, {4320, 2400, 900, 420}, {12.0f, true, false}, 105, "K-78", "8 over up arrow"},
    {105, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9120, 570, 600, 520}, {5280, 480, 900, 420}, {12.0f, true, false}, 106, "K-79", "9 over page-up mark"},
    {106, FaceKind::BuiltinPicture, "", {CheckBoxPage::Additional, 9120, 2280, 600, 520}, {5280, 960, 900, 420}, {12.0f, true, false}, 107, "K-80", "dot over Del (keypad .)"},
    {107, FaceKind::None, "", {CheckBoxPage::Extended, 120, 240, 600, 520}, {5280, 1440, 900, 420}, {8.25f, false, false}, 108, "K-81", "blank (extended key 1)"},
    {108, FaceKind::BuiltinPicture, "", {CheckBoxPage::Keys, 9480, 1740, 600, 520}, {5280, 1920, 900, 420}, {8.25f, false, false}, 109, "K-82-On", "padlock with green lamp (Caps Lock)"},
    {109, FaceKind::None, "", {CheckBoxPage::Extended, 840, 240, 600, 520}, {5280, 2400, 900, 420}, {8.25f, false, false}, 110, "K-83", "blank (extended key 2)"},
    {110, FaceKind::None, "", {CheckBoxPage::Extended, 120, 840, 600, 520}, {6240, 480, 900, 420}, {12.0f, true, false}, 111, "K-84", "blank (extended key 3)"},
    {111, FaceKind::None, "", {CheckBoxPage::Extended, 840, 840, 600, 520}, {6240, 960, 900, 420}, {12.0f, true, false}, 112, "K-85", "blank (extended key 4)"},
    {112, FaceKind::None, "", {CheckBoxPage::Extended, 120, 1440, 600, 520}, {6240, 1440, 900, 420}, {12.0f, true, false}, 113, "K-86", "blank (extended key 5)"},
    {113, FaceKind::None, "", {CheckBoxPage::Extended, 840, 1440, 600, 520}, {6240, 1920, 900, 420}, {12.0f, true, false}, 114, "K-87", "blank (extended key 6)"},
    {114, FaceKind::None, "", {CheckBoxPage::Extended, 120, 2040, 600, 520}, {6240, 2400, 900, 420}, {12.0f, true, false}, 115, "K-88", "blank (extended key 7)"},
    {115, FaceKind::None, "", {CheckBoxPage::Extended, 840, 2040, 600, 520}, {7200, 480, 900, 420}, {12.0f, true, false}, 116, "K-89", "blank (extended key 8)"},
    {116, FaceKind::None, "", {CheckBoxPage::Extended, 1560, 240, 600, 520}, {7200, 960, 900, 420}, {12.0f, true, false}, 117, "K-90", "blank (extended key 9)"},
    {117, FaceKind::None, "", {CheckBoxPage::None, 0, 0, 0, 0}, {6960, 1800, 3495, 735}, {8.25f, false, false}, 57, "", "Buffer display box (no face)"},
};

// Maps a position in the saved file back to the key slot stored there. It is the reverse of each
// row's filePosition field. The array is wrapped in a struct so that a constexpr constructor can
// fill it with loops and the whole map can exist as a compile-time constant.
struct InverseTable {
    // keyAt[p] is the slot whose row names file position p, or -1 when no row names it. Its size
    // is KeyCount, so file positions must lie in 0 to KeyCount-1. The empty braces
    // value-initialise the array, which a constexpr constructor needs before it can assign into
    // it.
    std::array<KeyIndex, KeyCount> keyAt{};
    // Because kInverse is declared constexpr, this constructor runs during constant evaluation. If
    // any row's filePosition falls outside the array, that evaluation is not a constant expression
    // and the build fails instead of writing out of bounds at run time.
    constexpr InverseTable() {
        // Fill every cell with -1 first. Without this, a position that no row claims would read
        // back as 0, and slot 0 is a real key (grave accent) rather than "no key".
        for (auto& k : keyAt) k = -1;
        // Each row writes its own slot into the cell for its file position. For example, the
        // Buffer row is slot 78 with file position 56, so keyAt[56] becomes 78, and the Buffer
        // display box (slot 117, position 57) sets keyAt[57] to 117. If two rows named the same
        // position, the later row would win without any warning, leaving the earlier key
        // unreachable and some other position at -1. In the table as it stands, each position from
        // 0 to 117 is named by exactly one row.
        for (const auto& e : kEntries) keyAt[e.filePosition] = e.index;
    }
};
// Built once by the compiler and only read afterwards. Every call to KeyAtFilePosition therefore
// shares the same map, and there is no run-time set-up or initialisation order to keep.
constexpr InverseTable kInverse;

}  // namespace

// The table is indexed directly by slot, which works only because each row's first field equals
// that row's place in kEntries. Inserting or reordering rows without renumbering them would make
// Entry return the wrong key. For example, Entry(50) yields the row with caption "Esc" at file
// position 50, and Entry(56) yields "F1" even though F1 is stored at file position 59.
const KeyCatalogueEntry& KeyCatalogue::Entry(KeyIndex key) {
    // An index outside the catalogue is a programming error; answer with the
    // faceless Buffer display box rather than read past the table.
    return IsValid(key) ? kEntries[key] : kEntries[BufferBoxKey];
}

// Returns the capital letter printed on a letter key, or '\0' for any other key. The result is
// found by position rather than read from the row's caption, which is empty for letter rows.
char KeyCatalogue::Letter(KeyIndex key) {
    // The string literal also ends in a terminating zero, but IsLetter keeps the index off that
    // byte, so only the 26 letters are ever read.
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The offset from the first letter slot picks the character. This holds only while the letter
    // rows stay consecutive and in alphabetical order, as slots 14 to 39 are for A to Z. With A at
    // slot 14, slot 16 gives offset 2 and therefore 'C', which matches that row's "letter C".
    return IsLetter(key) ? kLetters[key - FirstLetterKey] : '\0';
}

// Turns a position read from a saved file into the key slot it belongs to. The answer is -1 when
// the position is negative or not below KeyCount. Callers reading a file can use this to place
// each stored key in its slot, even where file order and slot order differ.
KeyIndex KeyCatalogue::KeyAtFilePosition(int position) {
    // This check must come before indexing keyAt, because the position comes from outside the
    // program and keyAt has only KeyCount cells. Both -1 and KeyCount are rejected here.
    if (position < 0 || position >= KeyCount) return -1;
    // Within range the answer is whatever the constructor stored. For example, position 59 gives
    // slot 56 (F1), position 80 gives slot 77 (camera), and a position that no row names gives -1.
    return kInverse.keyAt[position];
}

}  // namespace tpb
