#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace atlas {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

// Places boxes on a page of a fixed size, each where it leaves the shortest gap to a free side (best short
// side fit over the free rectangles, kept maximal). Boxes never overlap.
class PagePacker {
  public:
    PagePacker(int width, int height);

    // Where a box of this size goes; nothing when it fits nowhere.
    std::optional<Box> place(int width, int height);
    // The smallest size holding every box placed.
    int usedWidth() const { return usedWidth_; }
    int usedHeight() const { return usedHeight_; }

  private:
    void cutAround(const Box& used);
    void dropEnclosed();

    std::vector<Box> free_;
    int usedWidth_ = 0, usedHeight_ = 0;
};

// A box to place whose texels matter only in its core (a box within it, from its top-left corner): the rest
// of it is clear and may lie over the clear rest of other boxes, never over their cores.
struct Cell {
    int width = 0, height = 0;
    Box core;
};

// Where each of several boxes lands: on which page, at which place.
struct Placement {
    int page = -1;  // -1: larger than a page, placed nowhere
    Box box;
};

struct PackedPages {
    std::vector<Placement> placements;  // in the order of the sizes given
    std::vector<Box> pageSizes;         // each page's used size (x and y 0)
};

// Packs boxes of these sizes on as few pages of `width` by `height` as it can: the largest first, each on
// the first page it fits, a new page when none has room.
PackedPages packPages(const std::vector<Box>& sizes, int width, int height);

// Packs cells on as few pages as it can, a cell's clear rest over other cells' clear rest where that takes
// less room than boxes side by side: no cell's core lies under another cell, and every cell lies wholly on
// its page. Of the ways tried it keeps the one with the fewest pages, then the fewest texels.
PackedPages packCells(const std::vector<Cell>& cells, int width, int height);

}  // namespace atlas
