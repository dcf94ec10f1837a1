// The browser's build draws what the desktop's draws: the last frame of the same replay, drawn headless by
// the launcher (the software rasteriser) and by the page in headless Chromium (WebGL on its software
// renderer), compared pixel by pixel. It runs in the browser's tests, which name the page's runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/render/image.h"
#include "file_text.h"
#include "pixel_checks.h"
#include "render/png_file.h"
#include "replay_playthrough.h"
#include "scratch_folder.h"

namespace {

engine::Image screenshotOf(const std::string& program, const testing_support::ScratchFolder& folder,
                           const std::string& name) {
    const std::string picture = (folder / (name + ".png")).string();
    const testing_support::ChildOutcome outcome = testing_support::runChild(
        {program, "--headless", "--replay", testing_support::shippedReplay("first_page.replay").string(),
         "--lang", "en", "--data-dir", (folder / (name + "-data")).string(), "--screenshot", picture},
        testing_support::environmentWith({}));
    EXPECT_EQ(outcome.exitCode, 0) << name << ": " << outcome.standardError;
    engine::Image image;
    engine::PngFacts facts;
    std::string error;
    EXPECT_TRUE(engine::decodePng(testing_support::readFileText(picture), image, facts, error))
        << name << ": " << error;
    return image;
}

// The largest difference of red, green or blue between the two pictures' averages over each block of
// `side` by `side` pixels, one a block, so that edges drawn a little differently count for little and a
// picture missing or out of place for much.
std::vector<double> blockDifferences(const engine::Image& a, const engine::Image& b, int side) {
    std::vector<double> differences;
    for (int top = 0; top + side <= a.height; top += side) {
        for (int left = 0; left + side <= a.width; left += side) {
            double sums[3] = {0, 0, 0};
            for (int y = top; y < top + side; ++y) {
                for (int x = left; x < left + side; ++x) {
                    const engine::Color4B p = a.pixelAt(x, y), q = b.pixelAt(x, y);
                    sums[0] += p.r - q.r;
                    sums[1] += p.g - q.g;
                    sums[2] += p.b - q.b;
                }
            }
            double largest = 0;
            for (const double sum : sums)
                largest = std::max(largest, std::abs(sum) / (side * side));
            differences.push_back(largest);
        }
    }
    return differences;
}

TEST(BrowserScreenshot, TheFirstPagesLastFrameLooksAsOnTheDesktop) {
    const char* runner = std::getenv("BRENVIK_GAME_RUNNER");
    if (!runner || !*runner)
        GTEST_SKIP() << "the browser's tests name its runner in BRENVIK_GAME_RUNNER";
    const testing_support::ScratchFolder folder;
    const engine::Image desktop = screenshotOf(BRENVIK_LAUNCHER, folder, "desktop");
    const engine::Image browser = screenshotOf(runner, folder, "browser");
    ASSERT_EQ(browser.width, desktop.width);
    ASSERT_EQ(browser.height, desktop.height);
    // Edges come out a pixel apart here and there on the two rasterisers (about 4 % of the pixels, all on
    // outlines); a picture missing, out of place or in other colours changes whole blocks.
    EXPECT_LT(testing_support::differingShare(browser, desktop, 48), 0.08);
    const std::vector<double> blocks = blockDifferences(browser, desktop, 16);
    ASSERT_FALSE(blocks.empty());
    EXPECT_LT(*std::max_element(blocks.begin(), blocks.end()), 32);
    const auto far = std::count_if(blocks.begin(), blocks.end(), [](double d) { return d > 8; });
    EXPECT_LT(static_cast<double>(far) / static_cast<double>(blocks.size()), 0.06);
}

}  // namespace
