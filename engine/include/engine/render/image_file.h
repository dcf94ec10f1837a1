#pragma once

#include <string>

#include "engine/render/image.h"

// Image files through the platform's codecs (backend/sdl/ on the desktop).
namespace engine {

// Decodes an image file's bytes (PNG, JPEG, ...) into RGBA pixels; false with a reason when it cannot.
bool decodeImage(const std::string& bytes, Image& out, std::string& error);
bool writePng(const Image& image, const std::string& path, std::string& error);

}  // namespace engine
