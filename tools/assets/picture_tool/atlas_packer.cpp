#include "atlas_packer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace atlas {
namespace {

bool overlaps(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool encloses(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

PagePacker::PagePacker(int width, int height) : free_{{0, 0, width, height}} {}

std::optional<Box> PagePacker::place(int width, int height) {
    std::optional<Box> best;
    int bestShort = std::numeric_limits<int>::max(), bestLong = std::numeric_limits<int>::max();
    for (const Box& room : free_) {
        if (room.width < width || room.height < height)
            continue;
        const int gapX = room.width - width, gapY = room.height - height;
        const int shortGap = std::min(gapX, gapY), longGap = std::max(gapX, gapY);
        if (shortGap < bestShort || (shortGap == bestShort && longGap < bestLong)) {
            best = Box{room.x, room.y, width, height};
            bestShort = shortGap;
            bestLong = longGap;
        }
    }
    if (!best)
        return std::nullopt;
    cutAround(*best);
    dropEnclosed();
    usedWidth_ = std::max(usedWidth_, best->right());
    usedHeight_ = std::max(usedHeight_, best->bottom());
    return best;
}

// Every free rectangle the box overlaps gives way to the parts of it on each side of the box.
void PagePacker::cutAround(const Box& used) {
    std::vector<Box> kept;
    for (const Box& room : free_) {
        if (!overlaps(room, used)) {
            kept.push_back(room);
            continue;
        }
        if (used.x > room.x)
            kept.push_back({room.x, room.y, used.x - room.x, room.height});
        if (used.right() < room.right())
            kept.push_back({used.right(), room.y, room.right() - used.right(), room.height});
        if (used.y > room.y)
            kept.push_back({room.x, room.y, room.width, used.y - room.y});
        if (used.bottom() < room.bottom())
            kept.push_back({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
    }
    free_ = std::move(kept);
}

void PagePacker::dropEnclosed() {
    std::vector<bool> enclosed(free_.size(), false);
    for (std::size_t i = 0; i < free_.size(); ++i) {
        for (std::size_t j = 0; j < free_.size() && !enclosed[i]; ++j) {
            // Of two equal rectangles the later one goes.
            if (i != j && !enclosed[j] && encloses(free_[j], free_[i]) &&
                !(encloses(free_[i], free_[j]) && i < j))
                enclosed[i] = true;
        }
    }
    std::vector<Box> kept;
    for (std::size_t i = 0; i < free_.size(); ++i) {
        if (!enclosed[i])
            kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}

namespace {

// The largest side first; among equals the larger area, then the order given, so a build repeats itself.
std::vector<std::size_t> largestFirst(const std::vector<Box>& sizes, const std::vector<std::size_t>& items) {
    std::vector<std::size_t> order = items;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int sideA = std::max(sizes[a].width, sizes[a].height);
        const int sideB = std::max(sizes[b].width, sizes[b].height);
        if (sideA != sideB)
            return sideA > sideB;
        return sizes[a].width * sizes[a].height > sizes[b].width * sizes[b].height;
    });
    return order;
}

// The items packed onto one page of `width` by `height`; nothing when they do not all fit.
std::optional<std::vector<Box>> packOnePage(const std::vector<Box>& sizes,
                                            const std::vector<std::size_t>& order, int width, int height) {
    PagePacker page(width, height);
    std::vector<Box> spots;
    for (const std::size_t item : order) {
        const std::optional<Box> spot = page.place(sizes[item].width, sizes[item].height);
        if (!spot)
            return std::nullopt;
        spots.push_back(*spot);
    }
    return spots;
}

// Packs the last page's items again on the lowest page of the full width that holds them all, so that the
// last page, which is seldom full, takes no more memory than it needs.
void tightenLastPage(const std::vector<Box>& sizes, int width, PackedPages& packed) {
    const int last = static_cast<int>(packed.pageSizes.size()) - 1;
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < packed.placements.size(); ++i) {
        if (packed.placements[i].page == last)
            items.push_back(i);
    }
    const std::vector<std::size_t> order = largestFirst(sizes, items);
    int low = 1, high = packed.pageSizes.back().height;
    std::vector<Box> best;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (std::optional<std::vector<Box>> spots = packOnePage(sizes, order, width, middle)) {
            best = std::move(*spots);
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    if (best.empty())
        return;
    Box used;
    for (std::size_t i = 0; i < order.size(); ++i) {
        packed.placements[order[i]].box = best[i];
        used.width = std::max(used.width, best[i].right());
        used.height = std::max(used.height, best[i].bottom());
    }
    packed.pageSizes.back() = used;
}

}  // namespace

PackedPages packPages(const std::vector<Box>& sizes, int width, int height) {
    std::vector<std::size_t> all(sizes.size());
    std::iota(all.begin(), all.end(), 0);
    const std::vector<std::size_t> order = largestFirst(sizes, all);
    PackedPages packed;
    packed.placements.resize(sizes.size());
    std::vector<PagePacker> pages;
    for (const std::size_t item : order) {
        const Box& size = sizes[item];
        if (size.width > width || size.height > height)
            continue;
        std::optional<Box> spot;
        std::size_t page = 0;
        for (; page < pages.size() && !(spot = pages[page].place(size.width, size.height)); ++page) {
        }
        if (!spot) {
            pages.emplace_back(width, height);
            spot = pages.back().place(size.width, size.height);
        }
        packed.placements[item] = {static_cast<int>(page), *spot};
    }
    for (const PagePacker& page : pages)
        packed.pageSizes.push_back({0, 0, page.usedWidth(), page.usedHeight()});
    if (!pages.empty())
        tightenLastPage(sizes, width, packed);
    return packed;
}

namespace {

// A cell where it lies on its page, and its core there.
struct PlacedCell {
    Box outer, core;
};

Box coreAt(const Cell& cell, int x, int y) {
    return {x + cell.core.x, y + cell.core.y, cell.core.width, cell.core.height};
}

// The leftmost column at which a cell at row `y` lies over no core of the page and its core under no cell;
// -1 when it fits nowhere in that row.
int leftmostColumn(const std::vector<PlacedCell>& placed, const Cell& cell, int y, int width) {
    std::vector<std::pair<int, int>> blocked;  // the columns [first, end) the cell cannot start at
    const int coreTop = y + cell.core.y, coreBottom = coreTop + cell.core.height;
    for (const PlacedCell& other : placed) {
        if (y < other.core.bottom() && other.core.y < y + cell.height)
            blocked.emplace_back(other.core.x - cell.width + 1, other.core.right());
        if (coreTop < other.outer.bottom() && other.outer.y < coreBottom)
            blocked.emplace_back(other.outer.x - cell.core.right() + 1, other.outer.right() - cell.core.x);
    }
    std::sort(blocked.begin(), blocked.end());
    int x = 0;
    for (const auto& [first, end] : blocked) {
        if (first > x)
            break;
        x = std::max(x, end);
    }
    return x + cell.width <= width ? x : -1;
}

// The highest row, then the leftmost column, where the cell fits on a page of `width` by `height`. A cell
// that cannot move up or left rests on the page's edge or against another cell, so the rows tried are the
// page's top and those at which the cell or its core meets another cell's core or bottom.
std::optional<Box> highestPlace(const std::vector<PlacedCell>& placed, const Cell& cell, int width,
                                int height) {
    std::vector<int> rows{0};
    for (const PlacedCell& other : placed) {
        rows.push_back(other.core.bottom());
        rows.push_back(other.outer.bottom() - cell.core.y);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int y : rows) {
        if (y < 0 || y + cell.height > height)
            continue;
        if (const int x = leftmostColumn(placed, cell, y, width); x >= 0)
            return Box{x, y, cell.width, cell.height};
    }
    return std::nullopt;
}

std::vector<Box> outerSizes(const std::vector<Cell>& cells) {
    std::vector<Box> sizes;
    for (const Cell& cell : cells)
        sizes.push_back({0, 0, cell.width, cell.height});
    return sizes;
}

// The cells of `items` placed in that order on pages of `width` by `height`, from page `firstPage` on.
void placeCells(const std::vector<Cell>& cells, const std::vector<std::size_t>& items, int width, int height,
                int firstPage, PackedPages& packed) {
    std::vector<std::vector<PlacedCell>> pages;
    for (const std::size_t item : items) {
        const Cell& cell = cells[item];
        if (cell.width > width || cell.height > height)
            continue;
        std::optional<Box> spot;
        std::size_t page = 0;
        for (; page < pages.size() && !(spot = highestPlace(pages[page], cell, width, height)); ++page) {
        }
        if (!spot) {
            pages.emplace_back();
            spot = highestPlace(pages.back(), cell, width, height);
        }
        pages[page].push_back({*spot, coreAt(cell, spot->x, spot->y)});
        packed.placements[item] = {firstPage + static_cast<int>(page), *spot};
    }
    for (const std::vector<PlacedCell>& page : pages) {
        Box used;
        for (const PlacedCell& placed : page) {
            used.width = std::max(used.width, placed.outer.right());
            used.height = std::max(used.height, placed.outer.bottom());
        }
        packed.pageSizes.push_back(used);
    }
}

long long texels(const PackedPages& packed) {
    long long sum = 0;
    for (const Box& page : packed.pageSizes)
        sum += static_cast<long long>(page.width) * page.height;
    return sum;
}

bool smaller(const PackedPages& a, const PackedPages& b) {
    if (a.pageSizes.size() != b.pageSizes.size())
        return a.pageSizes.size() < b.pageSizes.size();
    return texels(a) < texels(b);
}

// The cells packed over each other's clear rest, the last page's cells packed again on narrower pages for
// as long as that takes fewer texels.
PackedPages packOverlapping(const std::vector<Cell>& cells, int width, int height) {
    std::vector<std::size_t> all(cells.size());
    std::iota(all.begin(), all.end(), 0);
    PackedPages packed;
    packed.placements.resize(cells.size());
    placeCells(cells, largestFirst(outerSizes(cells), all), width, height, 0, packed);
    if (packed.pageSizes.empty())
        return packed;
    const int last = static_cast<int>(packed.pageSizes.size()) - 1;
    std::vector<std::size_t> onLast;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (packed.placements[i].page == last)
            onLast.push_back(i);
    }
    const std::vector<std::size_t> order = largestFirst(outerSizes(cells), onLast);
    const int widest = packed.pageSizes.back().width;
    int widestCell = 0;
    for (const std::size_t item : onLast)
        widestCell = std::max(widestCell, cells[item].width);
    const int step = std::max(8, widest / 64);
    for (int narrower = widest - step; narrower >= widestCell; narrower -= step) {
        PackedPages trial = packed;
        trial.pageSizes.pop_back();
        placeCells(cells, order, narrower, height, last, trial);
        if (trial.pageSizes.size() != packed.pageSizes.size())
            break;
        if (texels(trial) < texels(packed))
            packed = std::move(trial);
    }
    return packed;
}

}  // namespace

PackedPages packCells(const std::vector<Cell>& cells, int width, int height) {
    PackedPages sideBySide = packPages(outerSizes(cells), width, height);
    PackedPages overlapping = packOverlapping(cells, width, height);
    return smaller(overlapping, sideBySide) ? overlapping : sideBySide;
}

}  // namespace atlas
