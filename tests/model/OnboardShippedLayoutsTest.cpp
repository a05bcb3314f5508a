// The layouts that Onboard itself ships, as Debian installs them. The counts
// are those of Onboard's own loader for the first layer on a US keyboard
// (click buttons and word suggestions hidden), a shape named twice counted
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "model/OnboardLayout.h"
#include "platform/Files.h"

namespace tpb {
namespace {

const std::string Folder = "/usr/share/onboard/layouts/";

bool ImportShipped(const std::string& name, OnboardImport& import, std::string& error) {
    std::string layout;
    if (const IoStatus read = ReadWholeFile(Folder + name + ".onboard", 1 << 22, layout); !read) {
        error = read.reason;
        return false;
    }
    const OnboardPanelReader reader = [](const std::string& file, std::string& bytes, std::string& reason) {
        const IoStatus read = ReadWholeFile(Folder + file, 1 << 22, bytes);
        reason = read.reason;
        return static_cast<bool>(read);
    };
    return ImportOnboard(layout, reader, 600, import, error);
}

std::optional<KeyGeometry> RectOf(const OnboardImport& import, KeyIndex slot) {
    for (const OnboardImportedKey& key : import.keys) {
        if (key.slot == slot) return key.rect;
    }
    return std::nullopt;
}

// A key left of another in the same row, or above it.
struct Relation {
    KeyIndex key;
    bool leftOf;  // else above
    KeyIndex other;
};

TEST(OnboardShippedLayouts, EachImportsItsFirstLayer) {
    if (ListFilesEnding(Folder, ".onboard").empty()) GTEST_SKIP() << "Onboard's layouts are not installed";
    struct Row {
        const char* name;
        std::size_t keys;
        std::size_t unmatched;
        std::vector<std::string> otherLayers;
        std::vector<Relation> relations;
    };
    constexpr KeyIndex Q = 30, W = 36, A = 14, E = 18, T = 33, I = 22;
    const std::vector<Relation> qwerty = {{Q, true, W}, {Q, false, A}};
    const Row rows[] = {
        {"Compact", 63, 7, {"numbers", "utils"}, qwerty},
        {"Full Keyboard", 87, 6, {"numpad"}, qwerty},
        // Letters by how often they are typed: E T A ... over I N S ...
        {"Grid", 42, 0, {}, {{E, true, T}, {E, false, I}}},
        {"Phone", 33, 1, {"numbers", "syms", "emoji"}, qwerty},
        {"Small", 43, 1, {"numbers", "syms", "functionkeys", "snippets", "emoji"}, qwerty},
        // Greek letters and symbols, which no key of the designer types.
        {"Whiteboard", 1, 39, {"numbers", "syms", "emoji", "arows", "greek"}, {}},
        {"Whiteboard_wide", 2, 105, {}, {}},
    };
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(std::string(row.name) + ".onboard");
    std::vector<std::string> shipped = ListFilesEnding(Folder, ".onboard");
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(shipped, names) << "a layout of Onboard has no row";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnboardImport import;
        std::string error;
        ASSERT_TRUE(ImportShipped(row.name, import, error)) << error;
        EXPECT_EQ(import.keys.size(), row.keys);
        EXPECT_EQ(import.unmatched.size(), row.unmatched);
        EXPECT_EQ(import.otherLayers, row.otherLayers);
        for (const Relation& r : row.relations) {
            SCOPED_TRACE(std::to_string(r.key) + (r.leftOf ? " left of " : " above ") + std::to_string(r.other));
            const auto key = RectOf(import, r.key), other = RectOf(import, r.other);
            ASSERT_TRUE(key && other);
            // A letter key is one key unit wide.
            EXPECT_EQ(key->width, 600);
            if (r.leftOf) {
                EXPECT_EQ(key->top, other->top);
                EXPECT_LE(key->left + key->width, other->left);
            } else {
                EXPECT_LE(key->top + key->height, other->top);
            }
        }
    }
}

}  // namespace
}  // namespace tpb
