#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "backend/video.h"
#include "render/image_header.h"

namespace engine {
namespace {

void initialiseDecoders() {
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

// The decoder of the format the header names, so that what is decoded is the picture whose size was
// checked.
SDL_Surface* decodeChecked(const std::string& bytes, const ImageHeader& header) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    SDL_Surface* decoded =
        header.format == ImageHeader::Format::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    return decoded;
}

}  // namespace

bool decodeImage(const std::string& bytes, Image& out, std::string& error) {
    initialiseDecoders();
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is larger than 2 GiB";
        return false;
    }
    const std::optional<ImageHeader> header = readImageHeader(bytes);
    if (!header) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    if (error = imageHeaderProblem(*header); !error.empty())
        return false;
    SDL_Surface* decoded = decodeChecked(bytes, *header);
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
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&out.pixels[y * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool writePng(const Image& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "the picture is empty";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written)
        error = IMG_GetError();
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine
