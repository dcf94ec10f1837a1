/*
 * Drives a progress timer that swaps its picture by percentage range, and the helper that builds a
 * bar from one. The fixture puts a timer with two coloured states on a headless stage; the tests
 * set percentages, then read the state number and texture, and step a frame first where a drawn
 * pixel is read. States are numbered from 0 in the order added.
 */
#include <gtest/gtest.h>

#include "engine/action/progress.h"
#include "engine/render/texture_cache.h"
#include "toolkit/QelProgressBar.h"
#include "toolkit/QelProgressTimerMulti.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};

// A timer of two states on the stage: green from 0 to 50, red from 50 to 100.
class MultiTimerStage : public ToolkitStage {
  protected:
    MultiTimerStage() {
        timer_->setPosition(160, 240);
        timer_->setType(engine::ProgressTimerType::Bar);
        timer_->setMidpoint({0, 0});
        timer_->setBarChangeRate({0, 0});  // always whole, so its colour shows where it stands
        timer_->addState(0, 50, green_);
        timer_->addState(50, 100, red_);
        scene_->addChild(timer_);
    }

    static engine::Texture2D* textureOf(const std::string& name) {
        return engine::TextureCache::shared().textureForKey(name);
    }
    bool shows(const std::string& name) const { return timer_->getSprite()->getTexture() == textureOf(name); }

    // These initialisers run before the constructor's body, so both pictures are in the texture
    // cache, and the timer exists, when addState is called.
    const std::string green_ = solidPicture("state_green.png", kGreen, 60, 20);
    const std::string red_ = solidPicture("state_red.png", kRed, 60, 20);
    QelProgressTimerMulti* timer_ = QelProgressTimerMulti::create();
};

TEST_F(MultiTimerStage, TheFirstStateShowsAtOnceThroughASpriteOfItsOwn) {
    EXPECT_EQ(timer_->fetchCurrentState(), 0);
    EXPECT_FLOAT_EQ(timer_->fetchCurrentFrom(), 0);
    EXPECT_FLOAT_EQ(timer_->fetchCurrentTo(), 50);
    EXPECT_TRUE(shows(green_));
    EXPECT_NE(timer_->getSprite(), timer_->fetchStates().at(0).sprite.get());
    // The qualified call goes to the engine timer's own method and past the choice of state, so
    // the timer is full and still green.
    timer_->ProgressTimer::setPercentage(100);
    step();
    EXPECT_EQ(pixelAt({160, 240}), kGreen);
}

TEST_F(MultiTimerStage, APercentageOutsideTheCurrentRangeSwitchesToTheStateThatHoldsIt) {
    timer_->setPercentage(30);
    EXPECT_TRUE(shows(green_));
    timer_->setPercentage(70);
    EXPECT_TRUE(shows(red_));
    EXPECT_EQ(timer_->fetchCurrentState(), 1);
    timer_->setPercentage(50);  // in the second state's range as well
    EXPECT_TRUE(shows(red_));
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 50);
    step();
    EXPECT_EQ(pixelAt({160, 240}), kRed);
}

TEST_F(MultiTimerStage, APercentageNoStateHoldsKeepsTheCurrentPicture) {
    timer_->setPercentage(70);
    timer_->setPercentage(120);
    EXPECT_TRUE(shows(red_));
    EXPECT_EQ(timer_->fetchCurrentState(), 1);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 100);  // the engine timer holds it within 0 to 100
}

TEST_F(MultiTimerStage, WhereRangesOverlapTheLastStateInKeyOrderWins) {
    timer_->addState(60, 80, green_, 0x1ff);  // opacity: the low byte, 255
    // 70 lies outside the current 0 to 50 but in both 50 to 100 and 60 to 80; the higher key, 2,
    // is taken.
    timer_->setPercentage(70);
    EXPECT_EQ(timer_->fetchCurrentState(), 2);
    EXPECT_EQ(timer_->getSprite()->getOpacity(), 255);
    timer_->addState(0, 10, green_, 0x180);
    EXPECT_EQ(timer_->fetchStates().at(3).sprite->getOpacity(), 0x80);
}

TEST_F(MultiTimerStage, TheEngineProgressActionsLeaveThePictureAlone) {
    timer_->setPercentage(10);
    // The action moves the percentage without choosing a state: 90 is reached while the green of 0
    // to 50 stays. Ten frames outlast its 0.1 s, which is six.
    timer_->runAction(engine::ProgressTo::create(0.1f, 90));
    step(10);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 90);
    EXPECT_TRUE(shows(green_));
}

TEST_F(ToolkitStage, AProgressBarIsAnUprightBarGrowingFromTheBottomThatTheCallerOwns) {
    const std::string picture = solidPicture("bar_green.png", kGreen, 100, 20);
    QelProgressTimerMulti* bar = QelProgressBar::addProgressBar(picture, 0, 100, 50, {160, 240});
    EXPECT_EQ(bar->referenceCount(), 1u);
    EXPECT_FALSE(engine::AutoreleasePool::shared().contains(bar));
    EXPECT_EQ(bar->getType(), engine::ProgressTimerType::Bar);
    EXPECT_FLOAT_EQ(bar->getRotation(), 90);
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(1, 1));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    EXPECT_FLOAT_EQ(bar->getScale(), (320.0f / 768 + 480.0f / 1024) / 2);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(160, 240));
    // At scale 1 the rotated picture is 100 points tall, from y = 190 to 290, and at 50 percent
    // the fill ends at 240; the pixels read below are the middles of the two halves.
    bar->setScale(1);
    scene_->addChild(bar);
    // The scene holds its own reference from addChild on, so the caller's can go before the frame
    // is drawn.
    bar->release();
    step();
    EXPECT_EQ(pixelAt({160, 215}), kGreen);  // the lower half shows
    EXPECT_NE(pixelAt({160, 265}), kGreen);  // the upper half does not
}

}  // namespace
}  // namespace toolkit_testing
