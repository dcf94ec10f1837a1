// The props and screens fit the way the game uses them: pictures that replace one another keep one size,
// backdrops cover the window, the zoom mask covers it wherever the lens goes, the invisible areas are
// invisible, and every dragged instrument has its working end where the game tests it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/image_file.h"

namespace {

namespace fs = std::filesystem;

// The design window every scene sees, and the reference canvas the pictures are drawn on.
constexpr double kWindowWidth = 320;
constexpr double kWindowHeight = 480;
constexpr double kCanvasWidth = 768;
constexpr double kCanvasHeight = 1024;
constexpr double kRefX = kWindowWidth / kCanvasWidth;
constexpr double kRefY = kWindowHeight / kCanvasHeight;
constexpr double kMean = (kRefX + kRefY) / 2;

using PixelSize = std::pair<std::uint32_t, std::uint32_t>;  // width, height

fs::path picture(const std::string& name) {
    const char* dir = std::getenv("BRENVIK_ASSET_DIR");
    return fs::path(dir ? dir : "") / name;
}

// The size the PNG declares in its IHDR chunk, the first chunk after the eight-byte signature.
std::optional<PixelSize> sizeOf(const std::string& name) {
    std::ifstream in(picture(name), std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::string(head + 12, head + 16) != "IHDR") {
        return std::nullopt;
    }
    auto word = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    return PixelSize{word(16), word(20)};
}

engine::Image decoded(const std::string& name, engine::ImageFileFacts* facts = nullptr) {
    std::ifstream in(picture(name), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::decodeImage(bytes, image, error, facts)) << name << ": " << error;
    return image;
}

std::vector<std::string> numbered(const std::string& before, int first, int last, const std::string& after) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) {
        names.push_back(before + std::to_string(n) + after);
    }
    return names;
}

struct SwapGroup {
    std::string what;
    std::vector<std::string> names;
};

TEST(PropPictures, PicturesThatReplaceOneAnotherShareOneSize) {
    const std::vector<SwapGroup> groups = {
        {"torch switch", {"Torch_off.png", "Torch_on.png"}},
        {"tweezers gripping, open and front arm",
         {"Move_Plucker1.png", "Move_Plucker2.png", "Move_Plucker3.png"}},
        {"title screen sound button", {"Btn_SoundOn.png", "Btn_SoundOff.png"}},
        {"settings panel sound button", {"Setting_Sound-on.png", "Setting_Sound-off.png"}},
        {"syringe barrel and its front, set on one anchor", {"injection_Part0.png", "injection_Part1.png"}},
        {"instrument hints", numbered("Hint_", 1, 12, ".png")},
        {"large gifts", numbered("Gift_", 1, 12, ".png")},
        {"gift thumbnails", numbered("Gift_Thumb", 1, 12, ".png")},
        {"germ pop frames", numbered("Germ_Blsat", 1, 15, ".png")},
        {"titles",
         {"MainScreen_Title.png", "Chinese-Simplified.png", "French.png", "German.png",
          "Main_Screen_Title_Spanish.png", "Main_Screen_Title_Russian.png", "korian.png",
          "Main_Screen_Title_Japanese.png", "Dutch.png", "Arabic.png", "Hindi.png"}},
    };
    for (const SwapGroup& group : groups) {
        const std::optional<PixelSize> first = sizeOf(group.names.front());
        ASSERT_TRUE(first) << group.names.front() << " is missing or not a PNG";
        for (const std::string& name : group.names) {
            EXPECT_EQ(sizeOf(name), first) << group.what << ": " << name;
        }
    }
}

struct Cover {
    std::string name;
    double scaleX;  // window points a pixel
    double scaleY;
};

TEST(PropPictures, BackdropsCoverTheWindow) {
    const std::vector<Cover> covers = {
        {"PlayAreBg.png", kRefX, kRefY},
        {"ShareBg.png", kRefX, kRefY},
        {"splash.png", kRefX, kRefY},
        {"splash_Vorlane_portarit.png", 0.9 * kRefX, kRefY},
        {"Trancperent.png", kRefX, kRefY},
        {"PopUp_Bg.png", kRefX, kRefY},
        {"Joy_Stick_Bg.png", kRefX, kRefY},
        {"Custom_Popup_Bg.png", 1.5 * kMean, 1.5 * kMean},
        {"alertbg.png", 1, 1},
    };
    for (const Cover& cover : covers) {
        const std::optional<PixelSize> size = sizeOf(cover.name);
        ASSERT_TRUE(size) << cover.name;
        EXPECT_GE(size->first * cover.scaleX, kWindowWidth - 0.5) << cover.name;
        EXPECT_GE(size->second * cover.scaleY, kWindowHeight - 0.5) << cover.name;
    }
}

// The steps from the middle of `image` in direction (dx, dy), from `start` steps on, to the first texel whose
// opacity passes the test.
template <class Passes>
int stepsFromTheMiddle(const engine::Image& image, int dx, int dy, Passes passes, int start = 0) {
    const int cx = image.width / 2, cy = image.height / 2;
    int step = start;
    while (!passes(image.pixelAt(cx + dx * step, cy + dy * step).a) && step < image.width + image.height)
        ++step;
    return step;
}

struct Hole {
    double radius = 0;  // pixels
    bool centred = false;
};

// The window's radius: the steps from the middle to the first opaque pixel, each way.
Hole measureHole(const engine::Image& mask) {
    const auto opaque = [](int alpha) { return alpha >= 128; };
    const int runs[] = {stepsFromTheMiddle(mask, 1, 0, opaque), stepsFromTheMiddle(mask, -1, 0, opaque),
                        stepsFromTheMiddle(mask, 0, 1, opaque), stepsFromTheMiddle(mask, 0, -1, opaque)};
    const auto [low, high] = std::minmax_element(std::begin(runs), std::end(runs));
    return {(*low + *high) / 2.0, *high - *low <= 2};
}

// The mask, with how many of its drawn pixels a texel of its file stands for: it is drawn at its marked
// size, from fewer texels.
struct Mask {
    engine::Image texels;
    double pixelsATexel = 1;
    double drawnWidth = 0, drawnHeight = 0;
};

Mask zoomMask() {
    engine::ImageFileFacts facts;
    Mask mask{decoded("image_Blcak.png", &facts)};
    mask.drawnWidth = facts.drawnWidth > 0 ? facts.drawnWidth : mask.texels.width;
    mask.drawnHeight = facts.drawnHeight > 0 ? facts.drawnHeight : mask.texels.height;
    if (!mask.texels.empty())
        mask.pixelsATexel = mask.drawnWidth / mask.texels.width;
    return mask;
}

TEST(PropPictures, ZoomMaskCoversTheWindowWhereverTheLensGoes) {
    const Mask mask = zoomMask();
    ASSERT_FALSE(mask.texels.empty());
    EXPECT_DOUBLE_EQ(mask.drawnHeight / mask.texels.height, mask.pixelsATexel) << "stretched alike each way";
    const Hole hole = measureHole(mask.texels);
    EXPECT_TRUE(hole.centred) << "the window must be round and in the middle of the mask";
    EXPECT_GT(hole.radius * mask.pixelsATexel, 40);
    EXPECT_EQ(mask.texels.pixelAt(0, 0).a, 255);
    EXPECT_EQ(mask.texels.pixelAt(mask.texels.width - 1, mask.texels.height - 1).a, 255);

    // The lens centre, in window points, ranges over x 0..W and y 300..900 of the reference canvas.
    const double halfWidth = mask.drawnWidth / 2.0 * kMean;
    const double halfHeight = mask.drawnHeight / 2.0 * kMean;
    for (double x : {0.0, kWindowWidth}) {
        for (double y : {300 * kRefY, 900 * kRefY}) {
            EXPECT_LE(x - halfWidth, 0) << "lens at " << x << ", " << y;
            EXPECT_GE(x + halfWidth, kWindowWidth) << "lens at " << x << ", " << y;
            EXPECT_LE(y - halfHeight, 0) << "lens at " << x << ", " << y;
            EXPECT_GE(y + halfHeight, kWindowHeight) << "lens at " << x << ", " << y;
        }
    }
}

// The mask is drawn from half its pixels each way, so its window's edge blurs over a few pixels more; the
// player sees none of it as long as what filtering makes of that edge (the pixels within a texel of its
// partly clear texels) lies under the ring's opaque outline, drawn above the mask at the same scale and
// centre.
TEST(PropPictures, ZoomMaskWindowEdgeLiesUnderTheLensRingsOpaqueOutline) {
    const Mask mask = zoomMask();
    const engine::Image ring = decoded("Joy_Stick_Glass.png");
    ASSERT_FALSE(mask.texels.empty());
    ASSERT_FALSE(ring.empty());
    const auto notClear = [](int alpha) { return alpha > 0; };
    const auto opaque = [](int alpha) { return alpha == 255; };
    const int directions[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& [dx, dy] : directions) {
        SCOPED_TRACE("direction " + std::to_string(dx) + ", " + std::to_string(dy));
        // In pixels, a diagonal step counting its length.
        const double step = std::hypot(dx, dy);
        const double edgeFrom =
            (stepsFromTheMiddle(mask.texels, dx, dy, notClear) - 1) * step * mask.pixelsATexel;
        const double edgeTo =
            (stepsFromTheMiddle(mask.texels, dx, dy, opaque) + 1) * step * mask.pixelsATexel;
        const int outlineStart = stepsFromTheMiddle(ring, dx, dy, opaque);
        const int outlineEnd = stepsFromTheMiddle(
            ring, dx, dy, [](int alpha) { return alpha < 255; }, outlineStart);
        const double outlineFrom = outlineStart * step;
        const double outlineTo = (outlineEnd - 1) * step;
        EXPECT_GT(edgeFrom, 100) << "the window is open";
        EXPECT_LE(outlineFrom, edgeFrom);
        EXPECT_GE(outlineTo, edgeTo);
    }
}

TEST(PropPictures, LensAreasTogetherSpanTheWindow) {
    const Mask mask = zoomMask();
    const double holeRadius = measureHole(mask.texels).radius * mask.pixelsATexel * kMean;
    double reachX = 0;
    double reachY = 0;
    for (const std::string& name : numbered("Joy_Stick_Touch", 1, 3, ".png")) {
        const std::optional<PixelSize> size = sizeOf(name);
        ASSERT_TRUE(size) << name;
        const double halfX = size->first / 2.0 * kRefX;
        const double halfY = size->second / 2.0 * kRefY;
        EXPECT_LE(std::hypot(halfX, halfY), holeRadius * 1.02)
            << name << " reaches past the window's corners";
        reachX = std::max(reachX, halfX);
        reachY = std::max(reachY, halfY);
    }
    EXPECT_GE(reachX, 0.85 * holeRadius);
    EXPECT_GE(reachY, 0.85 * holeRadius);
}

TEST(PropPictures, InvisibleAreasAreInvisible) {
    for (const char* name :
         {"Spray_Intersect.png", "Shower_Intersect.png", "InjectionTouch.png", "Joy_Stick_Touch1.png",
          "Joy_Stick_Touch2.png", "Joy_Stick_Touch3.png", "Torch_off_Dummy.png", "Trancperent.png"}) {
        const engine::Image image = decoded(name);
        ASSERT_FALSE(image.empty()) << name;
        std::uint8_t most = 0;
        for (size_t i = 3; i < image.pixels.size(); i += 4) {
            most = std::max(most, image.pixels[i]);
        }
        EXPECT_LE(most, 8) << name;
    }
}

struct WorkingEnd {
    std::string name;
    double anchorX, anchorY;  // fractions of the picture, y up
    double dx, dy;            // reference units from the anchor, y up
};

// Whether a drawn pixel lies within `reach` pixels of the point at (dx, dy) from the picture's anchor.
bool drawnNear(const engine::Image& image, const WorkingEnd& end, int reach) {
    const double x = end.anchorX * image.width + end.dx;
    const double y = (1 - end.anchorY) * image.height - end.dy;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            if (row * row + column * column <= reach * reach &&
                image.pixelAt(int(std::floor(x)) + column, int(std::floor(y)) + row).a >= 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(PropPictures, InstrumentsHaveTheirWorkingEndWhereTheGameTestsIt) {
    const std::vector<WorkingEnd> ends = {
        {"Move_Shower.png", 0.55, 0.9, 25, 140},
        {"Move_Vaccume.png", 0.5, 0.85, -30, 220},
        {"Move_Tube.png", 0.5, 0.5, 0, 110},
        {"Move_Injection.png", 0.5, 0.5, 3, 120},
        {"injection_Part1.png", 0.55, 0.978, 0, 0},
        {"Move_Cotton.png", 0.55, 0.2, -5, 150},
        // The game turns the tweezers 45 degrees anticlockwise; (-90, 85) on screen is (-3.5, 124) upright.
        {"Move_Plucker1.png", 0.5, 0.5, -3.5, 124},
        {"Move_Plucker2.png", 0.5, 0.5, -3.5, 124},
        {"Move_PluckerCotton.png", 0.6, 0.2, -10, 150},
        {"Move_LASER_1.png", 0.2, 0.9, 20, 165},
        {"Move_LASER_2.png", 0.2, 0.87, -30, 170},
        // The laser's mouth; its beam, centred at (-67, 147), reaches on to the working point.
        {"Move_LASER_3.png", 0.2, 0.9, -54, 129},
        {"Laser.png", 0.5, 0.5, -80 + 67, 165 - 147},
    };
    for (const WorkingEnd& end : ends) {
        const engine::Image image = decoded(end.name);
        ASSERT_FALSE(image.empty()) << end.name;
        EXPECT_TRUE(drawnNear(image, end, 18)) << end.name << " draws nothing near its working end";
    }
}

}  // namespace
