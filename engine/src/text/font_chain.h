#pragma once

#include <vector>

#include "text/font_face.h"
#include "text/font_file.h"

namespace engine::text {

class FontLibrary;

// The fonts one label draws with at one pixel size: its own font first, then the fallbacks. A fallback is
// opened only when a character needs it, so most labels never touch the large ones.
class FontChain {
  public:
    // Files that cannot be opened are skipped until one can: that one becomes font 0.
    FontChain(std::vector<FontFile> files, int pixelSize, FontLibrary& library);

    bool empty() const { return files_.empty(); }
    int size() const { return static_cast<int>(files_.size()); }
    // False for a font whose file cannot be opened.
    bool hasGlyph(int font, char32_t codepoint);
    // Font 0, and any font hasGlyph() has found a glyph in, is open.
    FontFace& face(int font);

  private:
    FontFace* open(int font);

    std::vector<FontFile> files_;
    std::vector<FontFace*> faces_;  // null until opened
    std::vector<bool> tried_;
    int pixelSize_;
    FontLibrary& library_;
};

}  // namespace engine::text
