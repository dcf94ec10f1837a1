#pragma once

#include <string>

#include "engine/render/image.h"

// Image files: PNG through libpng, JPEG through the platform's codec (backend/sdl/ on the desktop).
namespace engine {

// What a file says of its picture beyond the pixels.
struct ImageFileFacts {
    // The asset pipeline has bled the colour of the visible texels into the clear ones already.
    bool clearTexelsBled = false;
    // The size the picture is drawn at, in points, when its file holds fewer texels than that (zero: the
    // size of its texels).
    int drawnWidth = 0, drawnHeight = 0;
};

// Decodes an image file's bytes (PNG, JPEG) into RGBA pixels; false with a reason when it cannot. A file
// that declares a picture larger than the engine takes is refused before any pixel is decoded.
bool decodeImage(const std::string& bytes, Image& out, std::string& error, ImageFileFacts* facts = nullptr);
// Writes the picture as a PNG file, with the marks `facts` gives.
bool writePng(const Image& image, const std::string& path, std::string& error,
              const ImageFileFacts& facts = {});

}  // namespace engine
