// The picture tool, run as the asset build runs it, on pictures drawn larger than their texels: finishing
// one marks the size it is drawn at, packing it writes where its fewer texels lie and the size it is drawn
// at, and what cannot be drawn so is refused with a line naming the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "engine/render/image_file.h"
#include "file_text.h"
#include "scratch_folder.h"

namespace {

using engine::Color4B;
using engine::Image;

// GoogleTest builds a new fixture for each test, so each has its own scratch folder and cannot
// pick up pictures or tables another one left.
class PictureTool : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // The assertion leaves only this helper and not the test that called it; the failure is still
    // recorded. Without facts the picture is written with the default ones, as a renderer's plain
    // output would be.
    void write(const std::string& name, const Image& image, engine::ImageFileFacts facts = {}) {
        std::string error;
        ASSERT_TRUE(engine::writePng(image, path(name), error, facts)) << error;
    }

    // The program's path goes first, as a command line expects, followed by the arguments in their
    // given order.
    testing_support::ChildOutcome run(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{BRENVIK_PICTURE_TOOL};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return testing_support::runChild(command, testing_support::environmentWith({}));
    }

    // Fills the caller's image and returns the facts stored beside the pixels, so one decoding
    // serves both kinds of check.
    engine::ImageFileFacts factsOf(const std::string& name, Image& image) const {
        engine::ImageFileFacts facts;
        std::string error;
        EXPECT_TRUE(engine::decodeImage(testing_support::readFileText(folder_ / name), image, error, &facts))
            << error;
        return facts;
    }

    testing_support::ScratchFolder folder_;
};

// A ring of black round a clear middle, as a mask's window is.
Image ringed(int width, int height) {
    // The texels are all black and differ only in alpha; for 8 by 6 the single clear one is at (4,
    // 3).
    Image image(width, height, Color4B(0, 0, 0, 255));
    image.setPixel(width / 2, height / 2, Color4B(0, 0, 0, 0));
    return image;
}

TEST_F(PictureTool, FinishingMarksTheSizeAPictureIsDrawnAtAndRefusesOneSmallerThanItsTexels) {
    write("rendered.png", ringed(8, 6));
    ASSERT_EQ(run({"finish", path("rendered.png"), path("finished.png"), "16", "12"}).exitCode, 0);
    Image finished;
    const engine::ImageFileFacts facts = factsOf("finished.png", finished);
    // The input was written without this mark, so finding it here shows that the tool set it.
    EXPECT_TRUE(facts.clearTexelsBled);
    EXPECT_EQ(facts.drawnWidth, 16);
    EXPECT_EQ(facts.drawnHeight, 12);
    // Finishing records the drawn size but does not resample: the picture keeps its 8 texels
    // across while it is drawn 16 wide.
    EXPECT_EQ(finished.width, 8);

    // The width of 16 would do for 8 texels, but the height of 4 is below the 6 texels, and one
    // short side is enough for a refusal.
    const testing_support::ChildOutcome smaller =
        run({"finish", path("rendered.png"), path("smaller.png"), "16", "4"});
    EXPECT_EQ(smaller.exitCode, 1);
    EXPECT_NE(smaller.standardError.find("rendered.png: drawn at 16 x 4 points"), std::string::npos)
        << smaller.standardError;
}

TEST_F(PictureTool, APictureDrawnLargerLiesOnItsPageAsItsTexelsWithTheSizeItIsDrawnAt) {
    // The mask is drawn at four times its 8 by 6 texels, while the plain picture carries no drawn
    // size. Packing both in one run shows that the two kinds of table line can stand side by side.
    write("mask.png", ringed(8, 6), {true, 32, 24});
    write("plain.png", Image(4, 4, Color4B(200, 10, 10, 255)), {true});
    const testing_support::ChildOutcome packed =
        run({"pages", "screen", folder_.path().string(), path("table.txt"), "64", "64", "2",
             "mask.png=" + path("mask.png"), "plain.png=" + path("plain.png")});
    ASSERT_EQ(packed.exitCode, 0) << packed.standardError;
    const std::string table = testing_support::readFileText(folder_ / "table.txt");
    // Returns the part of a line before its closing name, or an empty string if no line ends with
    // that name. On the table's first line rfind finds no line break and returns npos, and adding
    // 1 wraps that to 0, the start of the text.
    const auto lineOf = [&](const std::string& name) {
        const std::size_t end = table.find(" " + name + "\n");
        const std::size_t start = end == std::string::npos ? end : table.rfind('\n', end) + 1;
        return end == std::string::npos ? std::string() : table.substr(start, end - start);
    };
    const std::string mask = lineOf("mask.png");
    EXPECT_EQ(mask.substr(0, 7), "scaled ") << table;
    // The ten characters hold the texel size followed by the drawn size, at the end of the line
    // once the name is cut off.
    EXPECT_EQ(mask.substr(mask.size() - 10), " 8 6 32 24") << table;
    EXPECT_EQ(lineOf("plain.png").substr(0, 7), "region ") << table;
}

TEST_F(PictureTool, APictureDrawnLargerThatFitsNoPageIsRefused) {
    // The 40 texels across exceed the 32 wide page although the 30 down would fit.
    write("mask.png", ringed(40, 30), {true, 80, 60});
    const testing_support::ChildOutcome packed =
        run({"pages", "screen", folder_.path().string(), path("table.txt"), "32", "32", "2",
             "mask.png=" + path("mask.png")});
    EXPECT_EQ(packed.exitCode, 1);
    EXPECT_NE(
        packed.standardError.find("mask.png: a picture drawn larger than its texels must fit on a page"),
        std::string::npos)
        << packed.standardError;
}

}  // namespace
