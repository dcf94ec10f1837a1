#pragma once

#include <memory>
#include <string>

#include "text/font_face.h"

namespace engine::text {

// Opens face `faceIndex` of a TrueType or OpenType file (collections hold several) at `pixelSize` through
// SDL_ttf, which shapes with HarfBuzz. Null when the file cannot be opened; the reason goes to `error`.
std::unique_ptr<FontFace> openTtfFace(const std::string& path, long faceIndex, int pixelSize,
                                      std::string& error);

}  // namespace engine::text
