#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// The asset pipeline's index of the atlas pages ("atlas/index.txt" among the game's files): for each screen
// of the manifest, the pages its pictures lie on and where, the pictures it keeps as files of their own,
// and its sounds. A picture several screens show lies on the pages of each.
class AtlasIndex {
  public:
    static constexpr std::string_view kFile = "atlas/index.txt";
    static constexpr std::string_view kFolder = "atlas/";

    struct Page {
        std::string file;  // among the game's files
        int width = 0, height = 0;
    };
    // One place of a picture: on a page, blank (on none), or a file of its own.
    struct Place {
        int screen = 0;
        int page = -1;  // -1: blank or a file of its own
        Rect onPage;
        Size size;
        bool blank = false;
    };
    // A picture too large for a page, a file of its own.
    struct OwnFile {
        std::string name;
        Size size;
    };
    struct Screen {
        std::string name;
        std::vector<int> pages;
        std::vector<std::string> pictures;  // on its pages or blank
        std::vector<OwnFile> ownFiles;
        std::vector<std::string> sounds;
    };

    // Reads the index's text; each line it cannot take is left out and described in `problems`.
    static AtlasIndex parse(std::string_view text, std::vector<std::string>& problems);

    bool empty() const { return screens_.empty(); }
    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Screen>& screens() const { return screens_; }
    // The screen of this name, or -1.
    int screenNamed(std::string_view name) const;
    // Every place of the picture, in the index's order; empty for a picture on no screen.
    const std::vector<Place>& placesOf(const std::string& picture) const;

  private:
    std::vector<Page> pages_;
    std::vector<Screen> screens_;
    std::unordered_map<std::string, std::vector<Place>> places_;
};

}  // namespace engine
