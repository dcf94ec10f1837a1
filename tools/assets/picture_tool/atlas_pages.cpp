#include "atlas_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "atlas_packer.h"
#include "engine/render/image.h"
#include "picture_io.h"

namespace atlas {
namespace {

bool hasVisibleTexel(const engine::Image& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 0)
            return true;
    }
    return false;
}

bool isOneColour(const engine::Image& image) {
    for (std::size_t i = 4; i < image.pixels.size(); i += 4) {
        if (std::memcmp(&image.pixels[i], &image.pixels[0], 4) != 0)
            return false;
    }
    return true;
}

// A picture of one colour takes a small block of it on the page, however large it is.
engine::Image solidBlock(const engine::Image& picture) {
    const engine::Color4B colour(picture.pixels[0], picture.pixels[1], picture.pixels[2], picture.pixels[3]);
    return engine::Image(kSolidSide, kSolidSide, colour);
}

// The smallest box holding every texel of the picture that is not clear black, and so every texel that
// filtering may weigh (a clear texel next to a visible one carries its colour); empty for a picture of clear
// black texels only.
Box keptTexels(const engine::Image& picture) {
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    const std::uint32_t* texel = reinterpret_cast<const std::uint32_t*>(picture.pixels.data());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, ++texel) {
            if (*texel == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{};
}

// The part of the picture's cell (the picture and `padding` texels round it) that is not clear black: the
// kept texels and the repeated edge next to them. Outside it the cell is clear black, as the page is where
// nothing is put.
Box cellCore(const engine::Image& picture, int padding) {
    const Box kept = keptTexels(picture);
    const int left = kept.x, top = kept.y;  // the kept box grown by `padding`, in the cell's texels
    return {left, top, kept.width + 2 * padding, kept.height + 2 * padding};
}

// Copies the core of the picture's cell into the page with the picture's top-left texel at (x, y): the
// picture's texels, its edge rows and columns repeated `padding` times round it.
void placeCore(engine::Image& page, const engine::Image& picture, int x, int y, const Box& core,
               int padding) {
    const std::size_t pageRow = static_cast<std::size_t>(page.width) * 4;
    const std::size_t pictureRow = static_cast<std::size_t>(picture.width) * 4;
    for (int row = core.y - padding; row < core.bottom() - padding; ++row) {
        const std::uint8_t* source =
            picture.pixels.data() +
            static_cast<std::size_t>(std::clamp(row, 0, picture.height - 1)) * pictureRow;
        std::uint8_t* target = page.pixels.data() + static_cast<std::size_t>(y + row) * pageRow;
        for (int column = core.x - padding; column < core.right() - padding; ++column) {
            const std::size_t from = static_cast<std::size_t>(std::clamp(column, 0, picture.width - 1)) * 4;
            std::memcpy(target + static_cast<std::size_t>(x + column) * 4, source + from, 4);
        }
    }
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + " " + std::to_string(height);
}

struct LoadedPicture {
    const PictureFile* file;
    engine::Image image;  // what goes on the page: the picture, or a block of its one colour
    int width, height;    // the picture's own size, the size it is drawn at
    bool solid;
};

// The size a picture is drawn at: its file's drawn size, or its texels'.
int drawnSide(int drawn, int texels) {
    return drawn > 0 ? drawn : texels;
}

// Whether the picture is drawn larger than the texels it puts on a page (and is not one of one colour).
bool drawnLarger(const LoadedPicture& picture) {
    return !picture.solid && (picture.width != picture.image.width || picture.height != picture.image.height);
}

// The table's line of a picture put at `at` on a page.
std::string placeLine(const LoadedPicture& placed, const std::string& at) {
    const std::string size = sizeText(placed.width, placed.height);
    if (placed.solid)
        return "solid " + at + std::to_string(kSolidSide) + " " + size + " " + placed.file->name + "\n";
    if (drawnLarger(placed)) {
        return "scaled " + at + sizeText(placed.image.width, placed.image.height) + " " + size + " " +
               placed.file->name + "\n";
    }
    return "region " + at + size + " " + placed.file->name + "\n";
}

}  // namespace

bool makePages(const PageRequest& request, std::string& table, std::string& error) {
    std::vector<LoadedPicture> paged;
    table.clear();
    for (const PictureFile& file : request.pictures) {
        engine::Image image;
        engine::PngFacts facts;
        if (!readPicture(file.path, image, error, &facts))
            return false;
        const int width = drawnSide(facts.drawnWidth, image.width);
        const int height = drawnSide(facts.drawnHeight, image.height);
        if (!hasVisibleTexel(image))
            table += "blank " + sizeText(width, height) + " " + file.name + "\n";
        else if (width * height > kSolidSide * kSolidSide && isOneColour(image))
            paged.push_back({&file, solidBlock(image), width, height, true});
        else
            paged.push_back({&file, std::move(image), width, height, false});
    }
    std::vector<Cell> cells;
    for (const LoadedPicture& picture : paged) {
        cells.push_back({picture.image.width + 2 * request.padding,
                         picture.image.height + 2 * request.padding,
                         cellCore(picture.image, request.padding)});
    }
    const PackedPages packed = packCells(cells, request.pageWidth, request.pageHeight);
    for (std::size_t i = 0; i < paged.size(); ++i) {
        if (packed.placements[i].page >= 0)
            continue;
        if (drawnLarger(paged[i])) {
            error = paged[i].file->path + ": a picture drawn larger than its texels must fit on a page";
            return false;
        }
        table += "loose " + sizeText(paged[i].width, paged[i].height) + " " + paged[i].file->name + "\n";
    }
    for (std::size_t page = 0; page < packed.pageSizes.size(); ++page) {
        const Box& size = packed.pageSizes[page];
        engine::Image picture(size.width, size.height);
        const std::string file = request.name + "-" + std::to_string(page + 1) + ".png";
        table += "page " + sizeText(size.width, size.height) + " " + file + "\n";
        for (std::size_t i = 0; i < paged.size(); ++i) {
            const Placement& placement = packed.placements[i];
            if (placement.page != static_cast<int>(page))
                continue;
            const int x = placement.box.x + request.padding, y = placement.box.y + request.padding;
            const LoadedPicture& placed = paged[i];
            placeCore(picture, placed.image, x, y, cells[i].core, request.padding);
            table += placeLine(placed, std::to_string(x) + " " + std::to_string(y) + " ");
        }
        if (!writeBledPicture(picture, request.outDir + "/" + file, error))
            return false;
    }
    return true;
}

}  // namespace atlas
