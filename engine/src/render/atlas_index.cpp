/*
 * Parses the atlas index line by line, where the meaning of a line depends on those before it. A
 * screen line opens a screen, and later lines belong to the latest one; regions, solids and scaled
 * pictures also need a page already listed for that screen. Screens and places refer to each other
 * and to pages by position in the vectors, so the order of entries must not change after parsing.
 * A refused line is reported and parsing goes on with the next.
 */
#include "render/atlas_index.h"

#include <charconv>

namespace engine {
namespace {

// Reads `count` whole numbers off the front of `rest`, each followed by one space; what is left is the name.
bool readNumbers(std::string_view& rest, int* numbers, int count) {
    for (int i = 0; i < count; ++i) {
        const char* end = rest.data() + rest.size();
        const auto [stop, problem] = std::from_chars(rest.data(), end, numbers[i]);
        // `stop == end` must be tested before `*stop` is read, as nothing readable lies at the
        // end. It also refuses a line that ends in a number and so has no name.
        if (problem != std::errc() || stop == end || *stop != ' ' || numbers[i] < 0)
            return false;
        // The extra one drops the space. Reading two numbers from "4 8 big rock.png" leaves "big
        // rock.png", so names may contain spaces.
        rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()) + 1);
    }
    return !rest.empty();
}

}  // namespace

AtlasIndex AtlasIndex::parse(std::string_view text, std::vector<std::string>& problems) {
    AtlasIndex index;
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline gives npos, which is cut to the text's length; the removal
        // below is capped likewise.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // Skipped lines have already been counted, so reported numbers match the file.
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = line.find(' ');
        const std::string_view kind = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        const auto refuse = [&] {
            problems.push_back("line " + std::to_string(lineNumber) + ": " + std::string(line));
        };
        if (kind == "screen" && !rest.empty()) {
            index.screens_.push_back({std::string(rest), {}, {}, {}, {}});
            continue;
        }
        if (index.screens_.empty()) {
            refuse();
            continue;
        }
        // Looked up afresh for each line, since adding a screen may move the vector's elements.
        Screen& screen = index.screens_.back();
        const int screenIndex = static_cast<int>(index.screens_.size()) - 1;
        int n[6] = {};
        // Call this only after readNumbers has succeeded: `rest` is captured by reference and
        // holds the bare name only then.
        const auto place = [&](int page, Rect onPage, Size size, bool blank) {
            index.places_[std::string(rest)].push_back({screenIndex, page, onPage, size, blank});
            screen.pictures.emplace_back(rest);
        };
        const auto number = [&](int i) { return static_cast<float>(n[i]); };
        if (kind == "page" && readNumbers(rest, n, 2) && n[0] > 0 && n[1] > 0) {
            index.pages_.push_back({std::string(kFolder) + std::string(rest), n[0], n[1]});
            screen.pages.push_back(static_cast<int>(index.pages_.size()) - 1);
        } else if (kind == "region" && !screen.pages.empty() && readNumbers(rest, n, 4)) {
            place(screen.pages.back(), Rect(number(0), number(1), number(2), number(3)),
                  Size(number(2), number(3)), false);
        } else if (kind == "solid" && !screen.pages.empty() && readNumbers(rest, n, 5)) {
            // The third number is the side of a square on the page, the last two the size shown:
            // "solid 10 20 4 300 200 sky.png" takes a 4 by 4 patch and gives it the size 300 by
            // 200.
            place(screen.pages.back(), Rect(number(0), number(1), number(2), number(2)),
                  Size(number(3), number(4)), false);
        } else if (kind == "scaled" && !screen.pages.empty() && readNumbers(rest, n, 6) && n[2] > 0 &&
                   n[3] > 0 && n[4] >= n[2] && n[5] >= n[3]) {
            place(screen.pages.back(), Rect(number(0), number(1), number(2), number(3)),
                  Size(number(4), number(5)), false);
        } else if (kind == "blank" && readNumbers(rest, n, 2)) {
            place(-1, Rect(), Size(number(0), number(1)), true);
        } else if (kind == "picture" && readNumbers(rest, n, 2) && n[0] > 0 && n[1] > 0) {
            // Such a picture is entered in ownFiles alone, not in places_.
            screen.ownFiles.push_back({std::string(rest), Size(number(0), number(1))});
        } else if (kind == "sound" && !rest.empty()) {
            screen.sounds.emplace_back(rest);
        } else {
            refuse();
        }
    }
    return index;
}

// When two screens share a name, the first is found.
int AtlasIndex::screenNamed(std::string_view name) const {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

const std::vector<AtlasIndex::Place>& AtlasIndex::placesOf(const std::string& picture) const {
    // A shared empty list lets an unknown picture return a reference too.
    static const std::vector<Place> none;
    const auto found = places_.find(picture);
    return found == places_.end() ? none : found->second;
}

}  // namespace engine
