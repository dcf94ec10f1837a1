#pragma once

#include <string>

#include "engine/render/image.h"
#include "render/png_file.h"

namespace atlas {

// A PNG file's picture as RGBA, and what the file says of it; false with a line naming the file.
bool readPicture(const std::string& path, engine::Image& image, std::string& error,
                 engine::PngFacts* facts = nullptr);
// Bleeds the picture's clear texels (see clear_texel_bleed.h) and writes it marked as bled, and with the
// size it is drawn at when `facts` gives one.
bool writeFinishedPicture(engine::Image& image, const std::string& path, std::string& error,
                          const engine::PngFacts& facts = {});
// Writes a picture whose clear texels are bled already, marked so.
bool writeBledPicture(const engine::Image& image, const std::string& path, std::string& error,
                      const engine::PngFacts& facts = {});

}  // namespace atlas
