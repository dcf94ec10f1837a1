/*
 * Opens a label's fonts through the library, the first usable one at construction and each other
 * one when a glyph is first looked for in it.
 */
#include "text/font_chain.h"

#include "text/font_library.h"

namespace engine::text {

FontChain::FontChain(std::vector<FontFile> files, int pixelSize, FontLibrary& library)
    : files_(std::move(files)), pixelSize_(pixelSize), library_(library) {
    while (!files_.empty()) {
        if (FontFace* own = library_.open(files_.front(), pixelSize_)) {
            faces_.assign(files_.size(), nullptr);
            tried_.assign(files_.size(), false);
            faces_[0] = own;
            tried_[0] = true;
            return;
        }
        files_.erase(files_.begin());
    }
}

FontFace* FontChain::open(int font) {
    const auto index = static_cast<std::size_t>(font);
    // A null face can mean untried or failed; `tried_` tells them apart, so a file that failed is
    // not opened again for each character.
    if (!tried_[index]) {
        faces_[index] = library_.open(files_[index], pixelSize_);
        tried_[index] = true;
    }
    return faces_[index];
}

bool FontChain::hasGlyph(int font, char32_t codepoint) {
    FontFace* face = open(font);
    return face && face->hasGlyph(codepoint);
}

FontFace& FontChain::face(int font) {
    return *open(font);
}

}  // namespace engine::text
