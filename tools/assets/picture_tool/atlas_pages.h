#pragma once

#include <string>
#include <vector>

namespace atlas {

// The side of the block a picture of one colour takes on a page: enough texels that a part of the picture
// still covers some.
inline constexpr int kSolidSide = 8;

struct PictureFile {
    std::string name;  // as the game names it
    std::string path;
};

struct PageRequest {
    std::string name;    // pages are NAME-1.png, NAME-2.png ...
    std::string outDir;  // where they are written
    int pageWidth = 2048, pageHeight = 2048;
    int padding = 2;
    std::vector<PictureFile> pictures;
};

// Packs the pictures onto pages and writes them; `table` receives their lines, a line each:
//   page WIDTH HEIGHT FILE          a page, of its used size
//   region X Y WIDTH HEIGHT NAME    a picture on the page above, in its pixels from the top-left corner
//   solid X Y SIDE WIDTH HEIGHT NAME  a picture of one colour, drawn from the SIDE by SIDE block of it at
//                                   (X, Y) on the page above
//   scaled X Y TEXELS_WIDE TEXELS_HIGH WIDTH HEIGHT NAME
//                                   a picture drawn at WIDTH by HEIGHT from fewer texels (its file marked
//                                   with a drawn size), stretched from those at (X, Y) on the page above
//   blank WIDTH HEIGHT NAME         a picture without a visible texel, which takes no room anywhere
//   loose WIDTH HEIGHT NAME         a picture too large for a page, which stays a file of its own
// The name comes last: it may hold spaces.
// Around each region its edge texels repeat `padding` times, so that filtering at the picture's edge reads
// what it would read from the picture alone (its edge, clamped), never a neighbour. A picture's clear black
// texels away from what it shows may lie where other pictures' clear black texels lie, so that pictures
// with wide clear margins take less of a page; the page under every region is still the picture texel for
// texel, as the page is clear black where nothing is put.
bool makePages(const PageRequest& request, std::string& table, std::string& error);

}  // namespace atlas
