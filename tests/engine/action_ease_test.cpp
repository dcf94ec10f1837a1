/*
 * Checks the eases, which wrap an interval action and bend the time it sees. A table pairs each
 * curve with positions worked out in advance, and one parameterized test runs each row on a node
 * from its start to its exact end. A second test calls the curve functions directly at 0 and 1.
 * The others cover the base bounce and elastic eases, parameters out of range, a missing inner
 * action, an ease inside another ease, and cloning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "action_stage.h"
#include "captured_log.h"
#include "engine/action/actions.h"

namespace {

using action_testing::ActionStage;
using engine::IntervalAction;
using engine::Vec2;

// Returns a new move at each call. It starts at x = 0, so x reads directly as 100 times the value
// of the curve.
IntervalAction* moveRight() {
    return engine::MoveBy::create(1, {100, 0});
}

// An ease around a one-second move of 100 points, and where the move stands at t = 0.25, 0.5, 0.75 and
// 0.9: 100 x curve(t), worked out from the curves' formulas.
struct EaseCase {
    const char* name;
    // A function and not a ready action: the table is built once, while each test that uses a row
    // needs a fresh action to run.
    std::function<IntervalAction*()> make;
    // In the order of the moments array in the test below, which indexes this vector; a row needs
    // four values.
    std::vector<float> expected;
};

// GoogleTest prints a parameter through this operator. Without it, a failure would list the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const EaseCase& c) {
    return out << c.name;
}

// Values below 0 or above 100 belong to the back and elastic curves, which overshoot. For the
// rates, "rate in 2" at 0.25 is 0.25 squared, so 6.25, and "rate out 2" is the square root, so 50,
// which is also why it matches "rate in 0.5". An out curve mirrors its in curve: back in gives
// 18.25903 at 0.75, and back out gives 100 - 18.25903 = 81.74097 at 0.25.
const std::vector<EaseCase> kEases = {
    {"back in",
     [] { return engine::EaseBackIn::create(moveRight()); },
     {-6.41366f, -8.76975f, 18.25903f, 59.11720f}},
    {"back out",
     [] { return engine::EaseBackOut::create(moveRight()); },
     {81.74097f, 108.76975f, 106.41366f, 101.43142f}},
    {"back in-out",
     [] { return engine::EaseBackInOut::create(moveRight()); },
     {-9.96818f, 50, 109.96818f, 103.75186f}},
    {"bounce in",
     [] { return engine::EaseBounceIn::create(moveRight()); },
     {2.73438f, 23.43750f, 52.73438f, 92.43750f}},
    {"bounce out",
     [] { return engine::EaseBounceOut::create(moveRight()); },
     {47.26562f, 76.56250f, 97.26562f, 98.81250f}},
    {"bounce in-out",
     [] { return engine::EaseBounceInOut::create(moveRight()); },
     {11.71875f, 50, 88.28125f, 97}},
    {"sine in",
     [] { return engine::EaseSineIn::create(moveRight()); },
     {7.61205f, 29.28932f, 61.73166f, 84.35655f}},
    {"sine out",
     [] { return engine::EaseSineOut::create(moveRight()); },
     {38.26834f, 70.71068f, 92.38795f, 98.76883f}},
    {"sine in-out",
     [] { return engine::EaseSineInOut::create(moveRight()); },
     {14.64466f, 50, 85.35534f, 97.55283f}},
    {"elastic in",
     [] { return engine::EaseElasticIn::create(moveRight()); },
     {-0.55243f, -1.56250f, 8.83883f, -25}},
    {"elastic out",
     [] { return engine::EaseElasticOut::create(moveRight()); },
     {91.16117f, 101.56250f, 100.55243f, 99.80469f}},
    {"elastic in-out",
     [] { return engine::EaseElasticInOut::create(moveRight()); },
     {-0.78125f, 50, 100.78125f, 100.09766f}},
    {"elastic out, period 0.45",
     [] { return engine::EaseElasticOut::create(moveRight(), 0.45f); },
     {116.61158f, 97.60611f, 100.27621f, 99.80469f}},
    {"rate in 2", [] { return engine::EaseRateIn::create(moveRight(), 2); }, {6.25f, 25, 56.25f, 81}},
    {"rate out 2",
     [] { return engine::EaseRateOut::create(moveRight(), 2); },
     {50, 70.71068f, 86.60254f, 94.86833f}},
    {"rate in-out 3",
     [] { return engine::EaseRateInOut::create(moveRight(), 3); },
     {6.25f, 50, 93.75f, 99.6f}},
    {"rate in 0.5",
     [] { return engine::EaseRateIn::create(moveRight(), 0.5f); },
     {50, 70.71068f, 86.60254f, 94.86833f}},
};

// Joins the stage, with its node and clock, to a table row that GetParam() returns.
class EaseCaseTest : public ActionStage, public testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCaseTest, FollowsItsCurveAndEndsExactlyOnTheTarget) {
    const EaseCase& c = GetParam();
    IntervalAction* ease = c.make();
    // An ease lasts as long as the action it wraps.
    EXPECT_EQ(ease->getDuration(), 1);
    node_->runAction(ease);
    // Frame numbers for t = 0.25, 0.5, 0.75 and 0.9 at 60 frames a second.
    const int moments[] = {15, 30, 45, 54};
    int done = 0;
    for (std::size_t i = 0; i < std::size(moments); ++i) {
        // The array holds absolute frames but runFrames() takes further ones, so this runs 15, 15,
        // 15 and then 9.
        runFrames(moments[i] - done);
        done = moments[i];
        EXPECT_NEAR(node_->getPositionX(), c.expected[i], 2e-3) << "at frame " << done;
    }
    // Up to frame 59, where the action must still be running even if the curve has already passed
    // its target.
    runFrames(59 - done);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    runFrames(1);
    // Compared without a tolerance: rounding in the curve must not leave the move slightly off its
    // target.
    EXPECT_EQ(node_->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseCaseTest, testing::ValuesIn(kEases), action_testing::caseName<EaseCase>);

TEST(EasingCurves, StartExactlyAtZeroAndEndExactlyAtOne) {
    // The elastic and rate curves take a second argument, so lambdas fix it to give all of them
    // the same signature.
    const std::vector<std::pair<const char*, std::function<float(float)>>> curves = {
        {"back in", engine::easing::backIn},
        {"back out", engine::easing::backOut},
        {"back in-out", engine::easing::backInOut},
        {"bounce in", engine::easing::bounceIn},
        {"bounce out", engine::easing::bounceOut},
        {"bounce in-out", engine::easing::bounceInOut},
        {"sine in", engine::easing::sineIn},
        {"sine out", engine::easing::sineOut},
        {"sine in-out", engine::easing::sineInOut},
        {"elastic in", [](float t) { return engine::easing::elasticIn(t, 0.3f); }},
        {"elastic out", [](float t) { return engine::easing::elasticOut(t, 0.3f); }},
        {"elastic in-out", [](float t) { return engine::easing::elasticInOut(t, 0.3f); }},
        {"rate in", [](float t) { return engine::easing::rateIn(t, 2.5f); }},
        {"rate out", [](float t) { return engine::easing::rateOut(t, 2.5f); }},
        {"rate in-out", [](float t) { return engine::easing::rateInOut(t, 2.5f); }},
    };
    for (const auto& [name, curve] : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-6) << name;
        EXPECT_NEAR(curve(1), 1, 1e-6) << name;
    }
}

// The base eases leave timing alone: each frame the wrapped action stands exactly where the bare one does.
TEST_F(ActionStage, BaseBounceAndElasticEasesRunTheActionExactlyAsItRunsBare) {
    // Functions again, because the bare, the bounced and the elastic node each need an action of
    // their own.
    const std::vector<std::function<IntervalAction*()>> actions = {
        [] {
            return engine::MoveTo::create(0.5f, {120, -40});
        },
        [] { return engine::RotateTo::create(1, -90); },
        [] {
            // Four steps, 1.3 s in all, so the comparison also covers the points where one step
            // hands over to the next.
            return engine::Sequence::create({engine::Delay::create(1), engine::ScaleTo::create(0.1f, 1.1f),
                                             engine::ScaleTo::create(0.1f, 0.9f),
                                             engine::ScaleTo::create(0.1f, 1)});
        },
    };
    for (const auto& make : actions) {
        engine::RefPtr<engine::Node> bare = runningNode();
        engine::RefPtr<engine::Node> bounced = runningNode();
        engine::RefPtr<engine::Node> elastic = runningNode();
        bare->runAction(make());
        bounced->runAction(engine::EaseBounce::create(make()));
        elastic->runAction(engine::EaseElastic::create(make()));
        // 90 frames are 1.5 s, longer than the longest action, so the frame in which each action
        // ends is compared too.
        for (int i = 0; i < 90; ++i) {
            runFrames(1);
            for (engine::Node* eased : {bounced.get(), elastic.get()}) {
                // Exact equality is meant: even a small bend in the timing has to fail. The assert
                // stops at the first frame that differs, before the same message repeats for the
                // rest.
                ASSERT_EQ(eased->getPosition(), bare->getPosition()) << "frame " << i;
                ASSERT_EQ(eased->getRotation(), bare->getRotation()) << "frame " << i;
                ASSERT_EQ(eased->getScale(), bare->getScale()) << "frame " << i;
                ASSERT_EQ(eased->numberOfRunningActions(), bare->numberOfRunningActions()) << "frame " << i;
            }
        }
        EXPECT_EQ(bare->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionStage, ParametersOutOfRangeAreLoggedAndReplaced) {
    testing_support::CapturedLog log;
    // The period falls back to 0.3 and the rate to 1. A rate of 1 leaves time as it is, which the
    // halfway position of 50 confirms.
    auto* elastic = engine::EaseElasticOut::create(moveRight(), 0);
    auto* rate = engine::EaseRateIn::create(moveRight(), -2);
    EXPECT_EQ(elastic->getPeriod(), 0.3f);
    EXPECT_EQ(rate->getRate(), 1);
    EXPECT_EQ(log.countContaining("period 0 is not valid"), 1);
    EXPECT_EQ(log.countContaining("rate -2 is not valid"), 1);
    node_->runAction(rate);
    runFrames(30);
    EXPECT_NEAR(node_->getPositionX(), 50, 1e-3) << "a linear move";
}

TEST_F(ActionStage, EaseWithoutActionIsLoggedAndNull) {
    testing_support::CapturedLog log;
    // With nothing to wrap, no ease is made: the caller gets null and one message.
    EXPECT_EQ(engine::EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(log.countContaining("no action to ease"), 1);
}

TEST_F(ActionStage, RateEaseInsideAnOvershootingEaseStaysANumber) {
    // Back-in sends the rate ease below 0, where a fractional power has no value.
    node_->runAction(engine::EaseBackIn::create(engine::EaseRateIn::create(moveRight(), 2.5f)));
    // Looks at each frame, because a value that is not a number in the early frames could be gone
    // again by the end. Back-in is about -0.064 at t = 0.25, for example.
    for (int i = 0; i < 60; ++i) {
        runFrames(1);
        ASSERT_TRUE(std::isfinite(node_->getPositionX())) << "frame " << i;
    }
    EXPECT_EQ(node_->getPositionX(), 100);
}

TEST_F(ActionStage, CloneOfAnEaseKeepsItsCurveAndParameter) {
    // 0.45 differs from the default period, so a clone that lost it would stand near 91.16 at
    // frame 15 and not at 116.61.
    auto* original = engine::EaseElasticOut::create(moveRight(), 0.45f);
    auto* copy = original->clone();
    EXPECT_EQ(copy->getPeriod(), 0.45f);
    node_->runAction(copy);
    runFrames(15);
    EXPECT_NEAR(node_->getPositionX(), 116.61158f, 2e-3);
}

}  // namespace
