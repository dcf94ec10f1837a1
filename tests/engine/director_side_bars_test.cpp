/*
 * Checks how the FitHeightWhenLandscape policy fits a design into a view, first on ViewFit alone:
 * its scale, its offset and whether side bars appear. Scenes are then drawn through a headless
 * director and single pixels are sampled in the bars and in the design area. Last, touches are
 * injected at view pixels and a logging layer tells which scene points reached it. The sampled
 * positions follow from the 320 by 480 design and the view sizes used, so changing either means
 * working them out again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"
#include "touch_driver.h"

namespace {

using engine::Color4B;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;
using engine::ViewFit;

// --- The fit --------------------------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    Size design;
    Size frame;
    // View pixels to one design point. Monitor fits the height, 1080 / 480 = 2.25, while TallPhone
    // takes the larger of 1080 / 320 and 1920 / 480, which is 4.
    float scale;
    // Where the design area starts in the view, in pixels: half of what the scaled design leaves
    // over. Monitor has (1920 - 720) / 2 = 600; TallPhone has (1080 - 1280) / 2 = -100, and the
    // minus sign means a crop of that much on either side.
    Vec2 offset;
    bool sideBars;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase; without it a failure would print the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class FitHeightWhenLandscape : public testing::TestWithParam<ShapeCase> {};

TEST_P(FitHeightWhenLandscape, CropsPortraitViewsAndShowsTheWholeHeightOfLandscapeOnes) {
    const ShapeCase& c = GetParam();
    const ViewFit fit = ViewFit::make(c.design, c.frame, ResolutionPolicy::FitHeightWhenLandscape);
    EXPECT_NEAR(fit.scale, c.scale, 1e-4);
    EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-2);
    EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-2);
    EXPECT_EQ(fit.hasSideBars(), c.sideBars);
    if (c.sideBars) {
        // Every point of the design shows: the visible part is the whole design area.
        EXPECT_EQ(fit.visibleRect(), engine::Rect(Vec2(0, 0), c.design));
        // Scene y grows upward and view y downward, so the top of the design belongs at view y 0
        // and its bottom at the full frame height.
        EXPECT_NEAR(fit.sceneToView({0, c.design.height}).y, 0, 1e-3);
        EXPECT_NEAR(fit.sceneToView({c.design.width, 0}).y, c.frame.height, 1e-3);
    } else {
        // Without bars the policy must give the very fit that fillAndCrop gives, hence exact
        // equality here instead of a tolerance.
        const ViewFit cropped = ViewFit::fillAndCrop(c.design, c.frame);
        EXPECT_EQ(fit.scale, cropped.scale);
        EXPECT_EQ(fit.offset, cropped.offset);
    }
}

// Square is not wider than high, so it is cropped, while BarelyLandscape, one pixel wider, gets
// bars of 80.5 pixels. A landscape view alone does not bring bars: a 480 by 320 design in 1000 by
// 900 scales by 900 / 320 = 2.8125 to 1350 pixels, more than the view's width, and loses 175 on
// either side.
INSTANTIATE_TEST_SUITE_P(
    Views, FitHeightWhenLandscape,
    testing::Values(ShapeCase{"Design", {320, 480}, {640, 960}, 2, {0, 0}, false},
                    ShapeCase{"TallPhone", {320, 480}, {1080, 1920}, 4, {-100, 0}, false},
                    ShapeCase{"Tablet", {320, 480}, {768, 1024}, 2.4f, {0, -64}, false},
                    ShapeCase{"Square", {320, 480}, {1000, 1000}, 3.125f, {0, -250}, false},
                    ShapeCase{"Landscape", {320, 480}, {1600, 400}, 400.0f / 480, {666.667f, 0}, true},
                    ShapeCase{"Monitor", {320, 480}, {1920, 1080}, 2.25f, {600, 0}, true},
                    ShapeCase{"BarelyLandscape", {320, 480}, {481, 480}, 1, {80.5f, 0}, true},
                    // A landscape design in a landscape view of a narrower shape is cropped at its sides.
                    ShapeCase{
                        "NarrowerThanALandscapeDesign", {480, 320}, {1000, 900}, 2.8125f, {-175, 0}, false},
                    ShapeCase{"WiderThanALandscapeDesign", {480, 320}, {1600, 400}, 1.25f, {500, 0}, true}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// --- The bars' pixels -----------------------------------------------------------------------------------

constexpr Size kLandscape{1600, 400};
// The design area of kLandscape spans view pixels 666.7 to 933.3; these lie well inside each bar and the
// design area.
constexpr int kLeftBar = 300;
constexpr int kRightBar = 1300;
// Scene x 160, since (800 - 666.7) / 0.8333 = 160. That is the seam between the red and blue
// halves of the backdrop, so the test with that picture samples column 700 instead.
constexpr int kDesignMiddle = 800;
constexpr int kMiddleRow = 200;

engine::Texture2D* plainPicture(int width, int height, Color4B color) {
    return engine::Texture2D::createWithImage(engine::Image(width, height, color));
}

// A picture of the design's size, red in its left half and blue in its right.
engine::Texture2D* redAndBlueBackdrop() {
    engine::Image image(320, 480, Color4B(0, 0, 255, 255));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width / 2; ++x)
            image.setPixel(x, y, Color4B(255, 0, 0, 255));
    }
    return engine::Texture2D::createWithImage(std::move(image));
}

// A green square parked left of the design area, where a crop hides it and a bar must too.
engine::Sprite* parkedSprite() {
    // At scale 0.8333 its 80 points, from x -240 to -160, would cover view pixels 467 to 533,
    // clear of kLeftBar at 300.
    engine::Sprite* parked = engine::Sprite::createWithTexture(plainPicture(80, 80, Color4B(0, 255, 0, 255)));
    parked->setPosition(-200, 240);
    return parked;
}

class SideBars : public testing::Test {
  protected:
    testing_support::HeadlessDirector headless_{kLandscape, ResolutionPolicy::FitHeightWhenLandscape};
};

TEST_F(SideBars, APlainColourBackdropFillsTheBarsOverWhatLiesBeyondTheDesign) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(250, 200, 40, 255)));
    scene->addChild(parkedSprite());
    headless_.show(scene);
    const engine::Image picture = headless_.picture();
    // Fatal, because the loop below reads column 1599, which a narrower picture would not have.
    ASSERT_EQ(picture.width, 1600);
    for (int x : {kLeftBar, kDesignMiddle, kRightBar, 0, 1599})
        EXPECT_EQ(picture.pixelAt(x, kMiddleRow), Color4B(250, 200, 40, 255)) << "x " << x;
    // The parked sprite stands at view pixel 500, in the left bar.
    EXPECT_EQ(picture.pixelAt(500, kMiddleRow), Color4B(250, 200, 40, 255));
}

TEST_F(SideBars, APictureBackdropShowsBlurredAndDimmedInTheBars) {
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* backdrop = engine::Sprite::createWithTexture(redAndBlueBackdrop());
    backdrop->setPosition(160, 240);
    scene->addChild(backdrop);
    scene->addChild(parkedSprite());
    headless_.show(scene);
    const engine::Image picture = headless_.picture();
    // The design area is drawn as it is: its left half red.
    EXPECT_EQ(picture.pixelAt(700, kMiddleRow), Color4B(255, 0, 0, 255));
    // Each bar is expected to take the hue of the half beside it, red on the left and blue on the
    // right. The ranges are wide so that the exact strength of the dimming can change: a full 255
    // may end up anywhere from 101 to 199.
    const Color4B left = picture.pixelAt(kLeftBar, kMiddleRow);
    const Color4B right = picture.pixelAt(kRightBar, kMiddleRow);
    EXPECT_GT(left.r, 100);
    EXPECT_LT(left.r, 200) << "dimmed";
    EXPECT_LT(left.b, 20);
    EXPECT_GT(right.b, 100);
    EXPECT_LT(right.b, 200) << "dimmed";
    EXPECT_EQ(left.a, 255);
    EXPECT_EQ(picture.pixelAt(500, kMiddleRow).g, 0) << "the parked sprite is under the bar";
}

TEST_F(SideBars, WithoutABackdropTheBarsAreTheClearColour) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(parkedSprite());
    headless_.director().setClearColor(Color4B(20, 30, 40, 255));
    headless_.show(scene);
    const engine::Image picture = headless_.picture();
    // The picture is already taken, so going back to opaque black does not alter the checks below,
    // and it happens whether or not they fail.
    headless_.director().setClearColor(Color4B(0, 0, 0, 255));
    EXPECT_EQ(picture.pixelAt(500, kMiddleRow), Color4B(20, 30, 40, 255));
    EXPECT_EQ(picture.pixelAt(kRightBar, kMiddleRow), Color4B(20, 30, 40, 255));
}

TEST_F(SideBars, ComeAndGoAsTheViewIsResized) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(250, 200, 40, 255)));
    scene->addChild(parkedSprite());
    headless_.show(scene);
    engine::Director& director = headless_.director();
    director.setFrameSize({640, 960});
    // The new size is followed by a frame before anything is read, so that the picture taken next
    // is drawn with the new fit.
    headless_.step();
    EXPECT_FALSE(director.viewFit().hasSideBars());
    EXPECT_EQ(headless_.picture().pixelAt(0, 480), Color4B(250, 200, 40, 255));
    director.setFrameSize({1200, 600});
    headless_.step();
    EXPECT_TRUE(director.viewFit().hasSideBars());
    EXPECT_NEAR(director.viewFit().scale, 1.25f, 1e-5);
    const engine::Image picture = headless_.picture();
    ASSERT_EQ(picture.width, 1200);
    // At scale 600 / 480 = 1.25 the design area spans pixels 400 to 800. The parked sprite would
    // now cover 100 to 200, so this pixel is both in the bar and on the sprite's left edge.
    EXPECT_EQ(picture.pixelAt(100, 300), Color4B(250, 200, 40, 255));
}

// --- Touches ----------------------------------------------------------------------------------------------

// A layer that keeps where each of its touches began, moved and ended, in scene points.
struct TouchLog : engine::Layer {
    std::vector<Vec2> began, moved, ended;
    void onTouchesBegan(const engine::TouchList& touches) override { keep(touches, began); }
    void onTouchesMoved(const engine::TouchList& touches) override { keep(touches, moved); }
    void onTouchesEnded(const engine::TouchList& touches) override { keep(touches, ended); }
    // Copies the point out of each touch at once, so the log stays valid whatever becomes of the
    // touch objects after the callback.
    static void keep(const engine::TouchList& touches, std::vector<Vec2>& into) {
        for (const engine::Touch* touch : touches)
            into.push_back(touch->getLocation());
    }
};

// The scene holds the layer; the returned pointer is for looking at the log while the headless
// director lives, and the caller must not release it.
TouchLog* showTouchLog(testing_support::HeadlessDirector& headless) {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::createAutoreleased<TouchLog>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    headless.show(scene);
    return layer;
}

// A touch at a view pixel.
void touchAt(testing_support::HeadlessDirector& headless, engine::ViewEvent::Type type, Vec2 pixel) {
    engine::ViewEvent event;
    event.type = type;
    event.location = pixel;
    headless.director().injectViewEvent(event);
    headless.step();
}

void tapAt(testing_support::HeadlessDirector& headless, Vec2 pixel) {
    touchAt(headless, engine::ViewEvent::Type::TouchBegan, pixel);
    touchAt(headless, engine::ViewEvent::Type::TouchEnded, pixel);
}

void expectNear(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    // A fatal failure in a helper leaves the helper alone and the calling test goes on. It is here
    // to keep the loop from indexing past the end of the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-2) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-2) << i;
    }
}

TEST(SideBarTouches, ATouchAtTheDesignsLeftEdgeLandsWhereItLandsInAPortraitView) {
    std::vector<Vec2> landed;
    for (const Size frame : {Size(640, 960), kLandscape}) {
        testing_support::HeadlessDirector headless(frame, ResolutionPolicy::FitHeightWhenLandscape);
        TouchLog* layer = showTouchLog(headless);
        // Goes from scene point to pixel, so the same design point is tapped in both views: pixel
        // (2, 480) at scale 2 and about (667.5, 200) at scale 0.8333. The second is less than a
        // pixel inside the design area, which starts at 666.7.
        tapAt(headless, headless.director().convertToUI({1, 240}));
        ASSERT_EQ(layer->began.size(), 1u) << frame.width;
        landed.push_back(layer->began.front());
    }
    expectNear(landed, {Vec2(1, 240), Vec2(1, 240)});
}

TEST(SideBarTouches, ATouchThatBeginsInABarReachesNoOneWhereverItGoes) {
    testing_support::HeadlessDirector headless(kLandscape, ResolutionPolicy::FitHeightWhenLandscape);
    TouchLog* layer = showTouchLog(headless);
    using Type = engine::ViewEvent::Type;
    // 660 is just short of the design area's edge at 666.7, so the border itself is tested as well
    // as the depth of the bars.
    for (const Vec2 pixel : {Vec2(kLeftBar, kMiddleRow), Vec2(660, kMiddleRow), Vec2(kRightBar, kMiddleRow)})
        tapAt(headless, pixel);
    // One that begins in a bar and is dragged into the design area stays nobody's.
    touchAt(headless, Type::TouchBegan, {kLeftBar, kMiddleRow});
    touchAt(headless, Type::TouchMoved, {kDesignMiddle, kMiddleRow});
    touchAt(headless, Type::TouchEnded, {kDesignMiddle, kMiddleRow});
    EXPECT_TRUE(layer->began.empty());
    EXPECT_TRUE(layer->moved.empty());
    EXPECT_TRUE(layer->ended.empty());
    // One that begins in the design area is followed into a bar, so that a drag always ends.
    touchAt(headless, Type::TouchBegan, {kDesignMiddle, kMiddleRow});
    touchAt(headless, Type::TouchMoved, {kLeftBar, kMiddleRow});
    touchAt(headless, Type::TouchEnded, {kLeftBar, kMiddleRow});
    expectNear(layer->began, {Vec2(160, 240)});
    EXPECT_EQ(layer->moved.size(), 1u);
    ASSERT_EQ(layer->ended.size(), 1u);
    // The point is not clamped to the design: pixel 300 gives (300 - 666.7) / 0.8333 = -440.
    EXPECT_LT(layer->ended.front().x, 0);
}

}  // namespace
