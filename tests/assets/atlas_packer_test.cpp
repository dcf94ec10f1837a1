#include "atlas_packer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using atlas::Box;

bool overlap(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// A box placed on a page, of the size asked for and wholly within the page's used size.
bool keepsItsSizeWithinItsPage(const atlas::PackedPages& packed, const atlas::Placement& placed, int width,
                               int height) {
    if (placed.page < 0 || placed.box.width != width || placed.box.height != height)
        return false;
    const Box& page = packed.pageSizes[static_cast<std::size_t>(placed.page)];
    return placed.box.x >= 0 && placed.box.y >= 0 && placed.box.right() <= page.width &&
           placed.box.bottom() <= page.height;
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
        ASSERT_TRUE(keepsItsSizeWithinItsPage(packed, a, sizes[i].width, sizes[i].height)) << i;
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

Box coreOnPage(const atlas::Cell& cell, const Box& placed) {
    return {placed.x + cell.core.x, placed.y + cell.core.y, cell.core.width, cell.core.height};
}

// Cells with their texels in a part of them: no core lies under another cell, and every cell lies whole
// on its page, whose used size stays within the page.
TEST(AtlasPacker, LaysNoCoreUnderAnotherCellAndEveryCellWithinItsPage) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> side(8, 600);
    std::vector<atlas::Cell> cells;
    for (int i = 0; i < 120; ++i) {
        const int width = side(random), height = side(random);
        std::uniform_int_distribution<int> left(0, width - 4), top(0, height - 4);
        const int x = left(random), y = top(random);
        std::uniform_int_distribution<int> coreWidth(4, width - x), coreHeight(4, height - y);
        cells.push_back({width, height, {x, y, coreWidth(random), coreHeight(random)}});
    }
    const atlas::PackedPages packed = atlas::packCells(cells, 2048, 2048);
    ASSERT_EQ(packed.placements.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const atlas::Placement& a = packed.placements[i];
        ASSERT_TRUE(keepsItsSizeWithinItsPage(packed, a, cells[i].width, cells[i].height)) << i;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const atlas::Placement& b = packed.placements[j];
            EXPECT_FALSE(i != j && a.page == b.page && overlap(coreOnPage(cells[i], a.box), b.box))
                << "the core of " << i << " lies under " << j;
        }
    }
    for (const Box& page : packed.pageSizes)
        EXPECT_TRUE(page.width <= 2048 && page.height <= 2048);
}

// Cells packed over each other's clear parts never take more texels than the same boxes side by side.
TEST(AtlasPacker, PacksCellsInNoMoreTexelsThanBoxesSideBySide) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> side(8, 400);
    std::vector<atlas::Cell> cells;
    std::vector<Box> boxes;
    for (int i = 0; i < 60; ++i) {
        const int width = side(random), height = side(random);
        cells.push_back({width, height, {width / 4, 0, width / 2, height / 3}});
        boxes.push_back({0, 0, width, height});
    }
    const auto texels = [](const atlas::PackedPages& packed) {
        long long sum = 0;
        for (const Box& page : packed.pageSizes)
            sum += static_cast<long long>(page.width) * page.height;
        return sum;
    };
    const atlas::PackedPages sideBySide = atlas::packPages(boxes, 1024, 1024);
    const atlas::PackedPages overlapping = atlas::packCells(cells, 1024, 1024);
    EXPECT_LE(overlapping.pageSizes.size(), sideBySide.pageSizes.size());
    EXPECT_LT(texels(overlapping), texels(sideBySide));
}

// Two tall cells with their texels in opposite corners, and a third with texels all over it: the first two
// share their clear parts and the three take less room than side by side.
TEST(AtlasPacker, LetsTheClearPartsOfCellsShareTexels) {
    const std::vector<atlas::Cell> cells = {
        {100, 400, {0, 0, 40, 40}}, {100, 400, {60, 360, 40, 40}}, {50, 50, {0, 0, 50, 50}}};
    const atlas::PackedPages packed = atlas::packCells(cells, 2048, 2048);
    ASSERT_EQ(packed.pageSizes.size(), 1u);
    const Box& page = packed.pageSizes[0];
    EXPECT_LT(page.width * page.height, 100 * 400 * 2 + 50 * 50);
    EXPECT_FALSE(overlap(coreOnPage(cells[0], packed.placements[0].box), packed.placements[1].box));
    EXPECT_FALSE(overlap(coreOnPage(cells[1], packed.placements[1].box), packed.placements[0].box));
}

}  // namespace
