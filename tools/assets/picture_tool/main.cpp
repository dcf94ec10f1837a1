// The asset pipeline's picture tool, built with the engine's own picture code:
//
//   picture_tool finish IN.png OUT.png [WIDTH HEIGHT]
//       bleeds the colour of the visible texels into the clear ones and writes the picture marked as bled,
//       so that loading it need not do so; marked too as drawn at WIDTH by HEIGHT points when they are
//       given, for a picture rendered with fewer texels than its size;
//   picture_tool pages NAME OUT_DIR TABLE WIDTH HEIGHT PADDING PICTURE=PATH...
//       packs the pictures onto atlas pages NAME-1.png, NAME-2.png ... of at most WIDTH by HEIGHT pixels in
//       OUT_DIR, each picture with PADDING texels round it that repeat its edge, and writes their table
//       to TABLE (see atlas_table.h).
//
// A failure prints one line naming the file and exits with 1.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "atlas_pages.h"
#include "picture_io.h"

namespace {

int usage() {
    std::fputs(
        "usage: picture_tool finish IN.png OUT.png [WIDTH HEIGHT]\n"
        "       picture_tool pages NAME OUT_DIR TABLE WIDTH HEIGHT PADDING PICTURE=PATH...\n",
        stderr);
    return 2;
}

// Why a picture of `image`'s texels cannot be drawn at the size `facts` gives; empty when it can.
std::string drawnSizeProblem(const engine::Image& image, const engine::PngFacts& facts) {
    if (facts.drawnWidth == 0 || (facts.drawnWidth >= image.width && facts.drawnHeight >= image.height))
        return {};
    return "drawn at " + std::to_string(facts.drawnWidth) + " x " + std::to_string(facts.drawnHeight) +
           " points, it would have more texels than points";
}

int finish(const std::string& in, const std::string& out, const engine::PngFacts& facts) {
    std::string error;
    engine::Image image;
    if (atlas::readPicture(in, image, error)) {
        if (const std::string problem = drawnSizeProblem(image, facts); !problem.empty())
            error = in + ": " + problem;
        else if (atlas::writeFinishedPicture(image, out, error, facts))
            return 0;
    }
    std::fprintf(stderr, "picture_tool: %s\n", error.c_str());
    return 1;
}

bool positive(const char* text, int& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    value = static_cast<int>(number);
    return end && *end == '\0' && number > 0 && number <= 16384;
}

int pages(int argc, char** argv) {
    atlas::PageRequest request;
    request.name = argv[2];
    request.outDir = argv[3];
    const std::string table = argv[4];
    if (!positive(argv[5], request.pageWidth) || !positive(argv[6], request.pageHeight) ||
        !(positive(argv[7], request.padding) || std::string(argv[7]) == "0"))
        return usage();
    if (std::string(argv[7]) == "0")
        request.padding = 0;
    for (int i = 8; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos || equals == 0)
            return usage();
        request.pictures.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    std::string error, lines;
    if (!atlas::makePages(request, lines, error)) {
        std::fprintf(stderr, "picture_tool: %s\n", error.c_str());
        return 1;
    }
    std::ofstream out(table, std::ios::binary | std::ios::trunc);
    out << lines;
    if (!out.flush()) {
        std::fprintf(stderr, "picture_tool: cannot write %s\n", table.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "finish" && argc == 4)
        return finish(argv[2], argv[3], {});
    engine::PngFacts drawn;
    if (command == "finish" && argc == 6 && positive(argv[4], drawn.drawnWidth) &&
        positive(argv[5], drawn.drawnHeight))
        return finish(argv[2], argv[3], drawn);
    if (command == "pages" && argc >= 8)
        return pages(argc, argv);
    return usage();
}
