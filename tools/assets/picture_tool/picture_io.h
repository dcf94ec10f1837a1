#pragma once

#include <string>

#include "engine/render/image.h"

namespace atlas {

// A PNG file's picture as RGBA; false with a line naming the file.
bool readPicture(const std::string& path, engine::Image& image, std::string& error);
// Bleeds the picture's clear texels (see clear_texel_bleed.h) and writes it marked as bled.
bool writeFinishedPicture(engine::Image& image, const std::string& path, std::string& error);
// Writes a picture whose clear texels are bled already, marked so.
bool writeBledPicture(const engine::Image& image, const std::string& path, std::string& error);

}  // namespace atlas
