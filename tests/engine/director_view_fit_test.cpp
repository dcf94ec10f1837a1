/*
 * Checks the FillAndCrop policy through a headless director: the larger of the two frame-to-design
 * ratios becomes the scale, and what overhangs is cropped equally on opposite sides. The
 * parameterised tests convert points both ways and then draw a dot to see that rendering agrees
 * with the conversions. The last two tests change the view's size while it is open, with and
 * without a design size.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"

namespace {

using engine::Size;
using engine::Vec2;

struct FitCase {
    const char* name;
    Size frame;
    Vec2 topLeftInScene;      // where the view's top-left pixel lands
    Vec2 bottomRightInScene;  // and its bottom-right one
    // In scene points, with the origin at the lower left, so its corners repeat the two points
    // above: Square shows y 80 to 400.
    engine::Rect visible;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class FillAndCrop : public testing::TestWithParam<FitCase> {};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_P(FillAndCrop, ViewLocationsMapToScenePoints) {
    const FitCase& c = GetParam();
    testing_support::HeadlessDirector headless(c.frame);
    engine::Director& director = headless.director();
    EXPECT_EQ(director.getWinSize(), Size(320, 480));
    EXPECT_EQ(director.getFrameSize(), c.frame);
    expectNear(director.convertToGL(Vec2(0, 0)), c.topLeftInScene);
    expectNear(director.convertToGL(Vec2(c.frame.width, c.frame.height)), c.bottomRightInScene);
    // The crop is the same on opposite sides, so the middle of the view is the middle of the
    // design whatever the shape.
    expectNear(director.convertToGL(Vec2(c.frame.width / 2, c.frame.height / 2)), Vec2(160, 240));
    // A point off both axes of symmetry, so a swapped axis or a missed flip of y in either
    // conversion shows up.
    expectNear(director.convertToUI(director.convertToGL(Vec2(17, 23))), Vec2(17, 23));
    expectNear(director.getVisibleOrigin(), c.visible.origin);
    EXPECT_NEAR(director.getVisibleSize().width, c.visible.size.width, 1e-3);
    EXPECT_NEAR(director.getVisibleSize().height, c.visible.size.height, 1e-3);
}

TEST_P(FillAndCrop, TheDesignCentreDrawsAtTheViewCentre) {
    const FitCase& c = GetParam();
    testing_support::HeadlessDirector headless(c.frame);
    engine::Scene* scene = engine::Scene::create();
    // Four points wide, the dot covers the middle pixel even at scale 1, where it reaches from 158
    // to 162, and stays far from the corner checked for black.
    auto* dot = engine::Sprite::createWithTexture(
        engine::Texture2D::createWithImage(engine::Image(4, 4, engine::Color4B(255, 255, 255, 255))));
    dot->setPosition(160, 240);
    scene->addChild(dot);
    headless.show(scene);
    const engine::Image picture = headless.picture();
    ASSERT_EQ(picture.width, static_cast<int>(c.frame.width));
    ASSERT_EQ(picture.height, static_cast<int>(c.frame.height));
    EXPECT_EQ(picture.pixelAt(picture.width / 2, picture.height / 2).r, 255);
    EXPECT_EQ(picture.pixelAt(0, 0).r, 0);
}

// TallPhone scales by max(1080 / 320, 1920 / 480) = 4, so 1080 / 4 = 270 points show across and
// (320 - 270) / 2 = 25 are cut on either side. Landscape scales by 1920 / 320 = 6 and shows 1080 /
// 6 = 180 points of the height, from 150 to 330.
INSTANTIATE_TEST_SUITE_P(
    Windows, FillAndCrop,
    testing::Values(FitCase{"Design", {320, 480}, {0, 480}, {320, 0}, {0, 0, 320, 480}},
                    FitCase{"Double", {640, 960}, {0, 480}, {320, 0}, {0, 0, 320, 480}},
                    FitCase{"TallPhone", {1080, 1920}, {25, 480}, {295, 0}, {25, 0, 270, 480}},
                    FitCase{"Square", {1000, 1000}, {0, 400}, {320, 80}, {0, 80, 320, 320}},
                    FitCase{"Landscape", {1920, 1080}, {0, 330}, {320, 150}, {0, 150, 320, 180}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(FillAndCropResize, WithoutADesignSizeAPointIsAPixelWhateverTheViewsSize) {
    engine::Director& director = engine::Director::shared();
    // An empty size means no design. The director is set up by hand here, so this test also has to
    // purge it at its end.
    director.setDesignResolutionSize({}, engine::ResolutionPolicy::FillAndCrop);
    engine::ViewOptions options;
    options.headless = true;
    options.frameSize = {200, 100};
    ASSERT_TRUE(director.openView(options));
    EXPECT_EQ(director.getWinSize(), Size(200, 100));
    director.setFrameSize({640, 960});
    EXPECT_EQ(director.getWinSize(), Size(640, 960));
    // One point is one pixel and only y is flipped: 960 - 20 = 940.
    expectNear(director.convertToGL(Vec2(10, 20)), Vec2(10, 940));
    director.purge();
}

TEST(FillAndCropResize, ResizingTheViewFitsAgain) {
    testing_support::HeadlessDirector headless({320, 480});
    headless.director().setFrameSize({1000, 1000});
    EXPECT_EQ(headless.director().getFrameSize(), Size(1000, 1000));
    // The scale becomes 1000 / 320 = 3.125, so 320 of the 480 points of height show and the top
    // row moves from 480 down to 80 + 320 = 400.
    expectNear(headless.director().convertToGL(Vec2(0, 0)), Vec2(0, 400));
    EXPECT_EQ(headless.picture().width, 1000);
}

}  // namespace
