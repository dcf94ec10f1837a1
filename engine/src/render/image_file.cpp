/*
 * Chooses a decoder by what a file's bytes declare, and writes pictures out as PNG files. Decoding
 * reads the header first and lets it refuse the file before a decoder runs; writing encodes the
 * whole picture in memory before it opens the file, so a failed encode leaves an existing file
 * alone.
 */
#include "engine/render/image_file.h"

#include <climits>
#include <cstdio>
#include <optional>

#include "backend/video.h"
#include "render/image_header.h"
#include "render/png_file.h"

namespace engine {

bool decodeImage(const std::string& bytes, Image& out, std::string& error, ImageFileFacts* facts) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is larger than 2 GiB";
        return false;
    }
    const std::optional<ImageHeader> header = readImageHeader(bytes);
    if (!header) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    // This assignment also empties `error` when the header is acceptable.
    if (error = imageHeaderProblem(*header); !error.empty())
        return false;
    // A JPEG carries no marks, so `facts` keeps whatever the caller put there.
    if (header->format == ImageHeader::Format::Jpeg)
        return backend::decodeJpeg(bytes, out, error);
    PngFacts png;
    if (!decodePng(bytes, out, png, error))
        return false;
    if (facts)
        *facts = {png.clearTexelsBled, png.drawnWidth, png.drawnHeight};
    return true;
}

bool writePng(const Image& image, const std::string& path, std::string& error, const ImageFileFacts& facts) {
    std::string bytes;
    if (!encodePng(image, PngFacts{facts.clearTexelsBled, facts.drawnWidth, facts.drawnHeight}, 6, bytes,
                   error))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open " + path + " to write";
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes the buffered bytes, so a full disk may show only here. fclose stands first
    // in the test so that the file is closed after a short write too.
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
