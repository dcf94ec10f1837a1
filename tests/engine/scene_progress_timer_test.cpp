/*
 * Checks the progress timer, a sprite drawn only as far as a percentage reaches, by running a
 * headless director and reading pixels from its picture. A table of cases feeds one parameterised
 * test, which sets up a timer, shows it and compares sample pixels with the colours expected. The
 * later tests share a fixture that puts a plain white timer at the window's centre; they look at
 * size, tint, draw calls, the actions that drive the percentage, and input that is no sprite or no
 * number. A scene has to be shown before its picture is read or its frames are stepped.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "captured_log.h"
#include "engine/action/progress.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "headless_director.h"
#include "pixel_checks.h"

namespace {

using engine::Color4B;
using engine::ProgressTimer;
using engine::ProgressTimerType;
using engine::Vec2;
using testing_support::colourAt;

// Each quarter has a colour of its own, so a picture drawn mirrored or turned fails as well as one
// cut at the wrong place.
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
// Opaque black is what the picture holds where nothing was drawn.
const Color4B kNothing(0, 0, 0, 255);

// A sample pixel of the 320 x 480 picture and what it shows.
struct Sample {
    // Pixels count y downward from the top, while setPosition() and the midpoint count it upward.
    // The timer's (160, 240) is the same place either way, as 240 is half of 480.
    int x, y;
    Color4B colour;
};

// The timer's quartered 100-point picture stands at the window's centre: pixels 110 to 210 across and 190
// to 290 down, red at the top left, green at the top right, blue at the bottom left, white at the bottom
// right. These are the quarters' centres.
const Sample kTopLeft{135, 215, kRed}, kTopRight{185, 215, kGreen}, kBottomLeft{135, 265, kBlue},
    kBottomRight{185, 265, kWhite};

// Keeps the place and expects it undrawn: dark(kTopLeft) is {135, 215, kNothing}.
Sample dark(Sample sample) {
    return {sample.x, sample.y, kNothing};
}

struct TimerCase {
    const char* name;
    ProgressTimerType type;
    // In fractions of the picture, with y upward: {0.5, 0} is the middle of the bottom edge, from
    // which a bar at 50 fills the lower half.
    Vec2 midpoint;
    // The axes a bar grows along: with {1, 0} its width changes and its height stays full, with
    // {1, 1} both change.
    Vec2 rate;
    // Turns a radial sweep counter-clockwise, and makes a bar grow from the side opposite its
    // midpoint.
    bool reverse;
    // May lie beyond 100, to test the clamp. For a radial timer 12.5 is 45 degrees: (185, 200) is
    // 25 right of the centre and 40 above it, about 32 degrees from the top, and is lit; (205,
    // 235) is at about 84 degrees and is not.
    float percentage;
    // Keep these points some 10 pixels or more from the expected edge, so that rounding there
    // cannot decide a result.
    std::vector<Sample> samples;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimerCase; without it a failure would print the raw bytes of the case.
void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgressTimerPicture : public testing::TestWithParam<TimerCase> {
  protected:
    // GoogleTest builds a new fixture for each case, so each starts with its own director.
    testing_support::HeadlessDirector headless_;
};

TEST_P(ProgressTimerPicture, ShowsThePartOfThePictureItsPercentageReaches) {
    const TimerCase& c = GetParam();
    engine::Scene* scene = engine::Scene::create();
    ProgressTimer* timer =
        ProgressTimer::create(engine::Sprite::createWithTexture(testing_support::quarteredTexture(100, 100)));
    timer->setPosition(160, 240);
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(c.percentage);
    scene->addChild(timer);
    headless_.show(scene);
    const engine::Image picture = headless_.picture();
    // EXPECT rather than ASSERT, so that one wrong pixel does not hide the results of the others.
    for (const Sample& sample : c.samples)
        EXPECT_TRUE(colourAt(picture, sample.x, sample.y, sample.colour));
}

const Vec2 kCentre{0.5f, 0.5f};

// A radial sweep starts at the top centre and runs clockwise: 25 lights the top right quarter, 50
// adds the bottom right. A bar has 100 pixels to fill, so 30 from the left covers 110 to 140
// across: 120 shows, 150 does not. From the right it covers 180 to 210. From the centre both ways,
// 50 leaves a square 135 to 185 across and 215 to 265 down; the quarters' centres fall on its
// corners, so that case uses points of its own.
INSTANTIATE_TEST_SUITE_P(
    Percentages, ProgressTimerPicture,
    testing::Values(
        TimerCase{"RadialQuarter",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  false,
                  25,
                  {kTopRight, dark(kTopLeft), dark(kBottomLeft), dark(kBottomRight)}},
        TimerCase{"RadialHalf",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  false,
                  50,
                  {kTopRight, kBottomRight, dark(kTopLeft), dark(kBottomLeft)}},
        TimerCase{"RadialThreeQuarters",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  false,
                  75,
                  {kTopRight, kBottomRight, kBottomLeft, dark(kTopLeft)}},
        // An eighth sweeps to the top-right corner's diagonal: above it shows, beside it does not.
        TimerCase{"RadialEighth",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  false,
                  12.5f,
                  {{185, 200, kGreen}, {205, 235, kNothing}, {150, 200, kNothing}}},
        TimerCase{"RadialReversedQuarter",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  true,
                  25,
                  {kTopLeft, dark(kTopRight), dark(kBottomLeft), dark(kBottomRight)}},
        TimerCase{"RadialFull",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  false,
                  100,
                  {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
        TimerCase{"RadialNothing",
                  ProgressTimerType::Radial,
                  kCentre,
                  {1, 1},
                  false,
                  0,
                  {dark(kTopLeft), dark(kTopRight), dark(kBottomLeft), dark(kBottomRight)}},
        TimerCase{"BarFromTheLeft",
                  ProgressTimerType::Bar,
                  {0, 0.5f},
                  {1, 0},
                  false,
                  30,
                  {{120, 215, kRed}, {120, 265, kBlue}, {150, 215, kNothing}, {200, 265, kNothing}}},
        TimerCase{"BarFromTheRight",
                  ProgressTimerType::Bar,
                  {1, 0.5f},
                  {1, 0},
                  false,
                  30,
                  {{200, 215, kGreen}, {200, 265, kWhite}, {170, 215, kNothing}, {120, 215, kNothing}}},
        TimerCase{"BarReversedGrowsFromTheOtherSide",
                  ProgressTimerType::Bar,
                  {0, 0.5f},
                  {1, 0},
                  true,
                  30,
                  {{200, 215, kGreen}, {120, 215, kNothing}}},
        TimerCase{"BarFromTheBottom",
                  ProgressTimerType::Bar,
                  {0.5f, 0},
                  {0, 1},
                  false,
                  50,
                  {kBottomLeft, kBottomRight, dark(kTopLeft), dark(kTopRight)}},
        TimerCase{"BarFromTheCentreBothWays",
                  ProgressTimerType::Bar,
                  kCentre,
                  {1, 1},
                  false,
                  50,
                  {{150, 230, kRed}, {170, 250, kWhite}, {115, 195, kNothing}, {205, 285, kNothing}}},
        // Clamped to 100: the whole picture.
        TimerCase{"BarBeyondFull",
                  ProgressTimerType::Bar,
                  {0, 0},
                  {1, 1},
                  false,
                  150,
                  {kTopLeft, kTopRight, kBottomLeft, kBottomRight}}),
    [](const testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

class ProgressTimerTest : public testing::Test {
  protected:
    // The scene keeps the timer as its child; the pointer returned is only for the test to work
    // with. No type is set, so a test that needs a certain one must set it.
    ProgressTimer* addTimer(engine::Scene* scene) {
        ProgressTimer* timer = ProgressTimer::create(
            engine::Sprite::createWithTexture(testing_support::solidTexture(100, 100, kWhite)));
        timer->setPosition(160, 240);
        scene->addChild(timer);
        return timer;
    }

    testing_support::HeadlessDirector headless_;
};

TEST_F(ProgressTimerTest, TakesTheSpritesSizeColourAndOpacityTimesItsOwn) {
    engine::Scene* scene = engine::Scene::create();
    ProgressTimer* timer = addTimer(scene);
    timer->setPercentage(100);
    timer->getSprite()->setColor({255, 0, 0});
    timer->setOpacity(128);
    headless_.show(scene);
    EXPECT_EQ(timer->getContentSize(), engine::Size(100, 100));
    // White tinted red is (255, 0, 0), and an opacity of 128 over black leaves 255 * 128 / 255 =
    // 128.
    EXPECT_TRUE(colourAt(headless_.picture(), 160, 240, Color4B(128, 0, 0, 255)));
}

TEST_F(ProgressTimerTest, ARadialSweepBatchesAsOneDrawCall) {
    engine::Scene* scene = engine::Scene::create();
    addTimer(scene)->setPercentage(75);
    headless_.show(scene);
    // From the top centre, 75 passes the top right, bottom right and bottom left corners and ends
    // at the middle of the left edge. Cut at the corners, that is four triangles about the centre.
    EXPECT_EQ(headless_.director().lastFrame().quadCount(), 4u);  // a triangle a quarter reached
    EXPECT_EQ(headless_.director().drawCallsLastFrame(), 1u);
}

TEST_F(ProgressTimerTest, ProgressToRunsFromTheCurrentPercentage) {
    engine::Scene* scene = engine::Scene::create();
    ProgressTimer* timer = addTimer(scene);
    timer->setPercentage(20);
    headless_.show(scene);
    timer->runAction(engine::ProgressTo::create(1, 100));
    // Half of the one second at 60 frames a second: 20 + (100 - 20) / 2 = 60.
    headless_.step(30);
    EXPECT_NEAR(timer->getPercentage(), 60, 0.01);
    headless_.step(30);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);
}

TEST_F(ProgressTimerTest, ProgressFromToStartsFromItsOwnStart) {
    engine::Scene* scene = engine::Scene::create();
    ProgressTimer* timer = addTimer(scene);
    timer->setPercentage(20);
    headless_.show(scene);
    timer->runAction(engine::ProgressFromTo::create(0.5f, 100, 0));
    headless_.step(1);
    // Half a second is 30 frames, so the first one takes off a thirtieth of 100. A start from the
    // 20 set above would give a far lower value.
    EXPECT_NEAR(timer->getPercentage(), 100 - 100.0 / 30, 0.01);
    headless_.step(29);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, AProgressActionOnAnotherNodeLogsAndChangesNothing) {
    testing_support::CapturedLog log;
    engine::Scene* scene = engine::Scene::create();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    headless_.show(scene);
    node->runAction(engine::ProgressTo::create(0.1f, 50));
    // The action lasts 6 frames, so 10 run past its end; the single message shows that it does not
    // log on every frame.
    headless_.step(10);
    EXPECT_EQ(log.countContaining("not a progress timer"), 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ProgressTimerTest, ATimerNeedsASprite) {
    testing_support::CapturedLog log;
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(log.countContaining("needs a sprite"), 1);
}

// A share worked out as 0 / 0 is not a number: the timer takes it as nothing reached and draws nothing.
TEST_F(ProgressTimerTest, APercentageThatIsNotANumberShowsNothing) {
    for (ProgressTimerType type : {ProgressTimerType::Radial, ProgressTimerType::Bar}) {
        engine::Scene* scene = engine::Scene::create();
        ProgressTimer* timer = addTimer(scene);
        timer->setType(type);
        // Comparisons with a NaN are false, so a clamp made of plain comparisons can let it
        // through; this value needs handling of its own.
        timer->setPercentage(std::numeric_limits<float>::quiet_NaN());
        headless_.show(scene);
        EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
        EXPECT_EQ(headless_.director().lastFrame().quadCount(), 0u);
        EXPECT_TRUE(colourAt(headless_.picture(), 160, 240, kNothing));
    }
}

}  // namespace
