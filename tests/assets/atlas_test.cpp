// The atlas pages the asset build packs from the manifest's screens, read back from atlas/index.txt: every
// picture lies on its page texel for texel as in its own file, with its edge repeated round it (one drawn
// larger than its texels with the size its file says it is drawn at); a picture of one colour is a block
// of that colour, a blank one has no visible texel, one kept as a file of its own
// is too large for a page; and every file the index names is there.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asset_manifest.h"
#include "engine/render/image_file.h"
#include "picture_files.h"

namespace {

constexpr int kPadding = 2;
constexpr int kPageSide = 2048;

// One line of the index: its kind, its numbers, and the name that ends it.
struct Entry {
    std::string kind;
    std::vector<int> numbers;
    std::string name;
    std::string page;    // the page above it
    std::string screen;  // the screen it belongs to
};

std::size_t numberCount(const std::string& kind) {
    const std::map<std::string, std::size_t> counts = {{"screen", 0},  {"page", 2},   {"region", 4},
                                                       {"solid", 5},   {"scaled", 6}, {"blank", 2},
                                                       {"picture", 2}, {"sound", 0}};
    const auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

std::vector<Entry> readIndex() {
    std::ifstream in(asset_test::assetDir() / "atlas" / "index.txt");
    EXPECT_TRUE(in) << "no atlas/index.txt in " << asset_test::assetDir();
    std::vector<Entry> entries;
    std::string screen, page;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Entry entry;
        words >> entry.kind;
        for (std::size_t i = 0; i < numberCount(entry.kind); ++i) {
            int number = -1;
            words >> number;
            entry.numbers.push_back(number);
        }
        words.get();
        std::getline(words, entry.name);
        if (entry.kind == "screen")
            screen = entry.name;
        if (entry.kind == "page")
            page = entry.name;
        entry.page = page;
        entry.screen = screen;
        EXPECT_FALSE(entry.name.empty()) << line;
        entries.push_back(entry);
    }
    return entries;
}

struct LoadedPage {
    engine::Image image;
    bool bled = false;
    int drawnWidth = 0, drawnHeight = 0;
};

LoadedPage loadPage(const std::string& name) {
    std::ifstream in(asset_test::assetDir() / "atlas" / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LoadedPage page;
    std::string error;
    engine::ImageFileFacts facts;
    EXPECT_TRUE(engine::decodeImage(bytes, page.image, error, &facts)) << name << ": " << error;
    page.bled = facts.clearTexelsBled;
    page.drawnWidth = facts.drawnWidth;
    page.drawnHeight = facts.drawnHeight;
    return page;
}

// The picture's texel at (x, y), its edge repeated outside it.
engine::Color4B clampedTexel(const engine::Image& picture, int x, int y) {
    return picture.pixelAt(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
}

testing::AssertionResult liesOnThePage(const engine::Image& page, const engine::Image& picture, int left,
                                       int top) {
    for (int y = -kPadding; y < picture.height + kPadding; ++y) {
        for (int x = -kPadding; x < picture.width + kPadding; ++x) {
            if (page.pixelAt(left + x, top + y) != clampedTexel(picture, x, y))
                return testing::AssertionFailure() << "texel " << x << ", " << y << " differs";
        }
    }
    return testing::AssertionSuccess();
}

bool hasVisibleTexel(const engine::Image& picture) {
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) {
        if (picture.pixels[i] != 0)
            return true;
    }
    return false;
}

TEST(AtlasPages, EveryPictureLiesOnItsPageAsInItsOwnFileWithItsEdgeRepeated) {
    std::map<std::string, LoadedPage> pages;
    int regions = 0;
    for (const Entry& entry : readIndex()) {
        if (entry.kind == "page") {
            LoadedPage page = loadPage(entry.name);
            EXPECT_TRUE(page.bled) << entry.name << " is not marked as bled";
            EXPECT_EQ(page.image.width, entry.numbers[0]) << entry.name;
            EXPECT_EQ(page.image.height, entry.numbers[1]) << entry.name;
            EXPECT_LE(page.image.width, kPageSide);
            EXPECT_LE(page.image.height, kPageSide);
            pages[entry.name] = std::move(page);
            continue;
        }
        if (entry.kind != "region" && entry.kind != "solid" && entry.kind != "scaled")
            continue;
        SCOPED_TRACE(entry.screen + ": " + entry.name + " on " + entry.page);
        const engine::Image own = asset_test::decodedPicture(entry.name);
        const engine::Image& page = pages.at(entry.page).image;
        const int x = entry.numbers[0], y = entry.numbers[1];
        if (entry.kind == "scaled") {
            // Its file's fewer texels, and the size its file says it is drawn at.
            EXPECT_EQ(entry.numbers[2], own.width);
            EXPECT_EQ(entry.numbers[3], own.height);
            const LoadedPage file = loadPage("../" + entry.name);
            EXPECT_EQ(entry.numbers[4], file.drawnWidth);
            EXPECT_EQ(entry.numbers[5], file.drawnHeight);
            EXPECT_GT(file.drawnWidth, own.width);
            EXPECT_TRUE(liesOnThePage(page, own, x, y));
        } else if (entry.kind == "region") {
            ++regions;
            EXPECT_EQ(entry.numbers[2], own.width);
            EXPECT_EQ(entry.numbers[3], own.height);
            EXPECT_TRUE(liesOnThePage(page, own, x, y));
        } else {
            EXPECT_EQ(entry.numbers[3], own.width);
            EXPECT_EQ(entry.numbers[4], own.height);
            const engine::Image block(entry.numbers[2], entry.numbers[2], own.pixelAt(0, 0));
            EXPECT_TRUE(liesOnThePage(page, block, x, y));
            for (int i = 0; i < own.width * own.height; i += 97)
                ASSERT_EQ(own.pixelAt(i % own.width, i / own.width), own.pixelAt(0, 0)) << "not one colour";
        }
    }
    EXPECT_GT(regions, 300);
}

TEST(AtlasPages, BlankPicturesShowNothingAndOwnFilesAreTooLargeForAPage) {
    for (const Entry& entry : readIndex()) {
        SCOPED_TRACE(entry.screen + ": " + entry.name);
        if (entry.kind == "blank") {
            const engine::Image own = asset_test::decodedPicture(entry.name);
            EXPECT_EQ(own.width, entry.numbers[0]);
            EXPECT_FALSE(hasVisibleTexel(own));
        } else if (entry.kind == "picture") {
            const std::optional<asset_test::PixelSize> size = asset_test::pngSize(entry.name);
            ASSERT_TRUE(size);
            EXPECT_TRUE(size->width + 2 * kPadding > kPageSide || size->height + 2 * kPadding > kPageSide);
        } else if (entry.kind == "sound") {
            EXPECT_TRUE(std::filesystem::is_regular_file(asset_test::assetDir() / entry.name));
        }
    }
}

// The scenes load their screens by these names; the surgery scene its patient's too.
TEST(AtlasPages, EveryScreenTheScenesLoadHasPagesAndSounds) {
    std::map<std::string, std::pair<int, int>> screens;
    for (const Entry& entry : readIndex()) {
        if (entry.kind == "screen")
            screens[entry.name];
        else if (entry.kind == "page")
            ++screens[entry.screen].first;
        else if (entry.kind == "sound")
            ++screens[entry.screen].second;
    }
    for (const char* screen : {"surgery", "patient1", "patient2", "patient3", "patient4", "zoom"}) {
        ASSERT_TRUE(screens.contains(screen)) << screen;
        EXPECT_GT(screens[screen].first, 0) << screen;
    }
    EXPECT_GT(screens["surgery"].second, 20);
}

// The tall layout's pictures lie on the pages of its own screen only, so that the screens of the layout the
// game shows do not hold them.
TEST(AtlasPages, TheTallLayoutsPicturesLieOnItsOwnScreenOnly) {
    int tall = 0;
    for (const Entry& entry : readIndex()) {
        if (entry.kind != "region" && entry.kind != "solid" && entry.kind != "scaled" &&
            entry.kind != "picture")
            continue;
        const bool tallPicture = entry.name.ends_with("_I5.png");
        EXPECT_EQ(tallPicture, entry.screen == "tall") << entry.screen << ": " << entry.name;
        tall += tallPicture;
    }
    EXPECT_GE(tall, 3);
}

// Every picture the build makes is bled and marked so, so that loading it does not bleed it again.
TEST(AtlasPages, EveryPictureFileIsMarkedAsBled) {
    for (const auto& entry : std::filesystem::directory_iterator(asset_test::assetDir())) {
        if (entry.path().extension() != ".png")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::Image image;
        std::string error;
        engine::ImageFileFacts facts;
        ASSERT_TRUE(engine::decodeImage(bytes, image, error, &facts)) << entry.path() << ": " << error;
        EXPECT_TRUE(facts.clearTexelsBled) << entry.path().filename();
    }
}

}  // namespace
