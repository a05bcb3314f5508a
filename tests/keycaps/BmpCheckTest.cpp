// The check that a BMP file holds every pixel its headers describe.
#include "keycaps/BmpCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "support/BmpFiles.h"

namespace tpb {
namespace {

constexpr int MaxSide = 1024;

// Every case of the table: the size of a file that holds its whole picture,
// nothing for one that cannot.
TEST(BmpCheck, OnlyAFileWithEveryPixelPasses) {
    for (const test::BmpCase& c : test::BmpCases()) {
        const std::optional<BmpSize> size = CheckBmp(c.file, MaxSide);
        ASSERT_EQ(size.has_value(), c.passes.has_value()) << c.name;
        if (!size) continue;
        EXPECT_EQ(size->width, c.passes->width) << c.name;
        EXPECT_EQ(size->height, c.passes->height) << c.name;
    }
}

// The largest side allowed, and bytes after a whole file, which change
// nothing.
TEST(BmpCheck, TheLargestSideAndWhatFollowsTheFile) {
    const std::string wide = test::MakeBmp(40, MaxSide + 1, 1, 24, 0, {}, std::string(4 * (MaxSide + 1), '\0'));
    EXPECT_FALSE(CheckBmp(wide, MaxSide));
    EXPECT_TRUE(CheckBmp(wide, MaxSide + 1));
    const std::string file = test::MakeBmp(40, 3, 2, 24, 0, {}, std::string(24, '\x7F'));
    for (char junk : {'\0', '\xFF'}) {
        const std::optional<BmpSize> size = CheckBmp(file + std::string(64, junk), MaxSide);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 3);
        EXPECT_EQ(size->height, 2);
    }
    EXPECT_FALSE(CheckBmp("GIF89a" + std::string(60, '\0'), MaxSide));
}

}  // namespace
}  // namespace tpb
