/*
 * Copies pictures into SDL textures a band of rows at a time, giving back a spent picture's memory
 * as it goes so that picture and copy need not both be held whole. A software renderer's texture
 * is locked and written directly; other renderers are passed each band through SDL_UpdateTexture.
 * Room made ahead by makeRoomForPicture goes into a later upload, which takes it over and either
 * fills it or destroys it.
 */
#include "backend/sdl/texture_upload.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/large_blocks.h"
#include "engine/base/log.h"

namespace engine::backend {
namespace {

// About a megabyte of rows at a time.
constexpr std::size_t kBandBytes = 1 << 20;

// At four bytes a pixel, a width of 1024 makes rows of 4096 bytes and bands of 256 rows. A row
// longer than kBandBytes would give 0, so at least 1 is returned to keep copyInBands moving. The
// width must not be zero, as it ends up as the divisor.
int rowsABand(int width) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    return static_cast<int>(std::max<std::size_t>(1, kBandBytes / row));
}

// Calls `copy(firstRow, rows)` for each band of the picture's rows, then hands the band's memory back when
// the picture is spent (`spent` is then its pixels, null otherwise).
template <class CopyBand>
bool copyInBands(const Image& picture, std::uint8_t* spent, CopyBand copy) {
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    const int band = rowsABand(picture.width);
    for (int first = 0; first < picture.height; first += band) {
        // The last band may be short: 600 rows in bands of 256 go as 256, 256 and 88.
        const int rows = std::min(band, picture.height - first);
        // A failed band is not given back, but those before it already are, so a spent picture
        // cannot be uploaded again after a failure.
        if (!copy(first, rows))
            return false;
        if (spent)
            giveBackPages(spent + first * row, rows * row);
    }
    return true;
}

// A renderer that cannot be queried counts as not software.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// What the software renderer locks is the texture's own memory, which may be written over unread: the
// pages SDL's clearing took go back, to be taken again row by row.
bool writeInPlace(SDL_Texture* texture, const Image& picture, std::uint8_t* spent) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    auto* target = static_cast<std::uint8_t*>(pixels);
    // This has to come before the copying, because the pages' contents are not kept.
    giveBackPages(target, static_cast<std::size_t>(pitch) * picture.height);
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    copyInBands(picture, spent, [&](int first, int rows) {
        // Rows go one by one because the texture's pitch may be wider than the picture's packed
        // rows.
        for (int y = first; y < first + rows; ++y)
            std::memcpy(target + static_cast<std::size_t>(y) * pitch, picture.pixels.data() + y * row, row);
        return true;
    });
    SDL_UnlockTexture(texture);
    return true;
}

// Any other renderer copies the pixels into its own memory, usually the graphics card's.
bool handOver(SDL_Texture* texture, const Image& picture, std::uint8_t* spent) {
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    return copyInBands(picture, spent, [&](int first, int rows) {
        const SDL_Rect band{0, first, picture.width, rows};
        return SDL_UpdateTexture(texture, &band, picture.pixels.data() + first * row,
                                 static_cast<int>(row)) == 0;
    });
}

// SDL locks only streaming textures, which writeInPlace relies on, so `software` must be the same
// answer that later picks the way of copying.
SDL_Texture* makeTexture(SDL_Renderer* renderer, bool software, int width, int height) {
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
                             height);
}

bool hasSize(SDL_Texture* texture, int width, int height) {
    int textureWidth = 0, textureHeight = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) == 0 &&
           textureWidth == width && textureHeight == height;
}

// Owns `room` from here on, whatever the outcome: it is returned filled, or destroyed when its
// size differs or the copy fails. `spent` is null or points at the picture's own pixels.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& picture, std::uint8_t* spent, SDL_Texture* room) {
    const bool software = isSoftware(renderer);
    if (room && !hasSize(room, picture.width, picture.height)) {
        SDL_DestroyTexture(room);
        room = nullptr;
    }
    SDL_Texture* texture = room ? room : makeTexture(renderer, software, picture.width, picture.height);
    const bool copied =
        texture && (software ? writeInPlace(texture, picture, spent) : handOver(texture, picture, spent));
    if (!copied) {
        // Logged before the texture is destroyed, so that SDL's error is still the one from the
        // failure.
        log("Cannot upload a texture of %d x %d pixels: %s", picture.width, picture.height, SDL_GetError());
        if (texture)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

SDL_Texture* makeRoomForPicture(SDL_Renderer* renderer, int width, int height) {
    // Only the software path writes into the locked memory itself, so other renderers get no room
    // and their upload makes its own texture.
    if (!isSoftware(renderer))
        return nullptr;
    SDL_Texture* room = makeTexture(renderer, true, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!room || SDL_LockTexture(room, nullptr, &pixels, &pitch) != 0) {
        if (room)
            SDL_DestroyTexture(room);
        return nullptr;
    }
    giveBackPages(pixels, static_cast<std::size_t>(pitch) * height);
    SDL_UnlockTexture(room);
    return room;
}

SDL_Texture* uploadPicture(SDL_Renderer* renderer, const Image& picture, SDL_Texture* room) {
    return upload(renderer, picture, nullptr, room);
}

// Taking the picture by value makes its pixels this call's own, so bands can be given up while the
// rest is still being read.
SDL_Texture* uploadSpentPicture(SDL_Renderer* renderer, Image picture, SDL_Texture* room) {
    return upload(renderer, picture, picture.pixels.data(), room);
}

}  // namespace engine::backend
