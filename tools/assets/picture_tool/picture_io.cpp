/*
 * Reads PNG files into images and writes images back as PNGs marked as bled; both ways go through
 * an in-memory byte string, and failures return false with the path in `error`.
 */
#include "picture_io.h"

#include <fstream>
#include <sstream>

#include "render/clear_texel_bleed.h"

namespace atlas {

bool readPicture(const std::string& path, engine::Image& image, std::string& error, engine::PngFacts* facts) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A failed open left the stream in a failed state, so this one test after the copy covers it.
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    engine::PngFacts found;
    if (!engine::decodePng(bytes.str(), image, found, error)) {
        error = path + ": " + error;
        return false;
    }
    // Reached only once decoding succeeds, so a failed read leaves the caller's facts untouched.
    if (facts)
        *facts = found;
    return true;
}

bool writeBledPicture(const engine::Image& image, const std::string& path, std::string& error,
                      const engine::PngFacts& facts) {
    engine::PngFacts marks = facts;
    // Set whatever the caller passed; the other facts, such as the drawn size, are kept.
    marks.clearTexelsBled = true;
    std::string bytes;
    if (!engine::encodePng(image, marks, 6, bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Output is buffered, so a full disk may show only here; a failed open or write also still
    // shows.
    if (!out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writeFinishedPicture(engine::Image& image, const std::string& path, std::string& error,
                          const engine::PngFacts& facts) {
    // Changes the caller's image in place, and must precede the write, which marks the file as
    // bled without checking.
    engine::bleedColourIntoClearTexels(image);
    return writeBledPicture(image, path, error, facts);
}

}  // namespace atlas
