/*
 * Turns JPEG bytes held in memory into an Image of RGBA pixels. decodeJpeg readies the decoder,
 * gets an SDL surface from decodeJpegSurface, bounds its sides, converts it to four bytes a pixel
 * and copies that into out. Each failure returns false with the reason in error, before out is
 * touched.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "backend/video.h"
#include "engine/render/image.h"
#include "render/image_header.h"

namespace engine::backend {
namespace {

void initialiseDecoders() {
    // A static's initialiser runs once, on the first call, even when several threads arrive
    // together.
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

// The JPEG decoder itself, whatever the bytes might also pass for, so that what is decoded is the picture
// whose size was checked.
SDL_Surface* decodeJpegSurface(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    SDL_Surface* decoded = IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    return decoded;
}

}  // namespace

bool decodeJpeg(const std::string& bytes, Image& out, std::string& error) {
    initialiseDecoders();
    SDL_Surface* decoded = decodeJpegSurface(bytes);
    if (!decoded) {
        error = IMG_GetError();
        return false;
    }
    if (decoded->w > kLargestImageSide || decoded->h > kLargestImageSide) {
        error = "the decoded picture is larger than its header said";
        SDL_FreeSurface(decoded);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out = Image::uninitialised(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because the surface's pitch may exceed rowBytes: a row 3 pixels wide
        // fills 12 bytes in out, however much padding follows it in the surface.
        std::memcpy(&out.pixels[y * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine::backend
