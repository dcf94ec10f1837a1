#include "atlas_packer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using atlas::Box;

bool overlap(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Many boxes of mixed sizes: none overlaps another on its page, each keeps its size and lies within the
// page's used size, and the used sizes stay within the page.
TEST(AtlasPacker, PlacesEveryBoxOnAPageWithoutOverlapAndWithinItsSize) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> side(4, 700);
    std::vector<Box> sizes;
    for (int i = 0; i < 150; ++i)
        sizes.push_back({0, 0, side(random), side(random)});
    const atlas::PackedPages packed = atlas::packPages(sizes, 2048, 2048);
    ASSERT_EQ(packed.placements.size(), sizes.size());
    ASSERT_GE(packed.pageSizes.size(), 2u);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const atlas::Placement& a = packed.placements[i];
        ASSERT_GE(a.page, 0) << i;
        EXPECT_EQ(a.box.width, sizes[i].width);
        EXPECT_EQ(a.box.height, sizes[i].height);
        const Box& page = packed.pageSizes[static_cast<std::size_t>(a.page)];
        EXPECT_TRUE(a.box.x >= 0 && a.box.y >= 0 && a.box.right() <= page.width &&
                    a.box.bottom() <= page.height)
            << i;
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const atlas::Placement& b = packed.placements[j];
            EXPECT_FALSE(a.page == b.page && overlap(a.box, b.box)) << i << " and " << j;
        }
    }
    for (const Box& page : packed.pageSizes)
        EXPECT_TRUE(page.width <= 2048 && page.height <= 2048);
}

// A box larger than a page goes on none; the few that fit on one page take only the room they need.
TEST(AtlasPacker, LeavesOutWhatIsLargerThanAPageAndTightensTheLastPage) {
    const std::vector<Box> sizes = {{0, 0, 100, 50}, {0, 0, 3000, 10}, {0, 0, 100, 50}, {0, 0, 200, 20}};
    const atlas::PackedPages packed = atlas::packPages(sizes, 2048, 2048);
    EXPECT_EQ(packed.placements[1].page, -1);
    ASSERT_EQ(packed.pageSizes.size(), 1u);
    EXPECT_LE(packed.pageSizes[0].height, 70);
    EXPECT_LE(packed.pageSizes[0].width, 400);
}

// The same sizes give the same pages, so that a build repeats itself.
TEST(AtlasPacker, PacksTheSameSizesTheSameWay) {
    const std::vector<Box> sizes = {{0, 0, 300, 40}, {0, 0, 40, 300}, {0, 0, 300, 40}, {0, 0, 128, 128}};
    const atlas::PackedPages first = atlas::packPages(sizes, 512, 512);
    const atlas::PackedPages second = atlas::packPages(sizes, 512, 512);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(first.placements[i].box.x, second.placements[i].box.x);
        EXPECT_EQ(first.placements[i].box.y, second.placements[i].box.y);
    }
}

}  // namespace
