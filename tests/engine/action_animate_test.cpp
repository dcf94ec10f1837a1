/*
 * Runs frame animations on a sprite and checks which picture it shows at given frames of test
 * time. The fixture builds the pictures and the sprite, each test starts an Animate, and
 * runFrames() then moves time on, a sixtieth of a second a frame unless told otherwise.
 * shownFrame() turns the sprite's current picture back into an index, so the timing tests compare
 * plain numbers. The last tests feed in a wrong node, bad arguments and a missing file, and read
 * the captured log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "action_stage.h"
#include "captured_log.h"
#include "engine/action/actions.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"

namespace {

using action_testing::ActionStage;
using engine::RefPtr;
using engine::Sprite;
using engine::SpriteFrame;

constexpr int kFrames = 8;

// A strip of eight one-pixel frames, and a sprite that shows a picture of its own to begin with.
class FrameAnimation : public ActionStage {
  protected:
    FrameAnimation() {
        // 32 bytes, four to a pixel, serve both textures: the 8 x 1 strip takes all of them, the 2
        // x 2 picture the first 16.
        const std::vector<std::uint8_t> pixels(kFrames * 4, 255);
        engine::Texture2D* strip = engine::Texture2D::createWithPixels(pixels.data(), kFrames, 1);
        for (int i = 0; i < kFrames; ++i)
            frames_.push_back(SpriteFrame::create(strip, {float(i), 0, 1, 1}));
        // Has a texture of its own, so shownFrame() gives -1 while the sprite still shows it.
        original_ = SpriteFrame::create(engine::Texture2D::createWithPixels(pixels.data(), 2, 2));
        sprite_ = Sprite::createWithSpriteFrame(original_);
        // The sprite is added to no scene here, so the fixture enters it by hand before a test
        // runs an action on it.
        sprite_->onEnter();
    }

    // Builds a new Animation at each call, so a setting changed on one, such as restoring the
    // original frame, does not reach the next.
    engine::Animation* animation() { return engine::Animation::create(frames_, 0.1f); }

    // The index of the strip frame the sprite shows, or -1 for any other picture.
    int shownFrame() const {
        for (int i = 0; i < kFrames; ++i) {
            if (sprite_->isFrameDisplayed(frames_[i]))
                return i;
        }
        return -1;
    }

    // In strip order: the position in this vector is the number shownFrame() returns.
    std::vector<SpriteFrame*> frames_;
    SpriteFrame* original_ = nullptr;
    RefPtr<Sprite> sprite_;
};

TEST_F(FrameAnimation, EightFramesOfATenthLastEightTenthsAndEndOnTheEighth) {
    auto* animate = engine::Animate::create(animation());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    sprite_->runAction(animate);
    runFrames(1);
    EXPECT_EQ(shownFrame(), 0);
    for (int i = 1; i < kFrames; ++i) {
        // runFrames() takes a number of further frames, so the count so far, frame_, is taken off.
        // For i = 1 that is 6 - 1 - 1 = 4 more, up to frame 5.
        runFrames(6 * i - 1 - frame_);  // a tenth is six frames
        EXPECT_EQ(shownFrame(), i - 1) << "just before its moment, frame " << i;
        runFrames(1);
        EXPECT_EQ(shownFrame(), i) << "at its moment, " << i << " tenths in";
    }
    runFrames(5);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 1u) << "one frame before 0.8 s";
    runFrames(1);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
    EXPECT_EQ(shownFrame(), kFrames - 1);
}

TEST_F(FrameAnimation, RestoresTheOriginalFrameOnlyWhenAsked) {
    engine::Animation* restoring = animation();
    restoring->setRestoreOriginalFrame(true);
    sprite_->runAction(engine::Animate::create(restoring));
    // 30 frames are 0.5 s, so index 5 shows. The next 30 go past the end at frame 48.
    runFrames(30);
    EXPECT_EQ(shownFrame(), 5);
    runFrames(30);
    EXPECT_TRUE(sprite_->isFrameDisplayed(original_));

    sprite_->runAction(engine::Animate::create(animation()));
    runFrames(60);
    EXPECT_EQ(shownFrame(), kFrames - 1);
}

TEST_F(FrameAnimation, StoppedMidwayKeepsTheFrameItShows) {
    engine::Action* animate = sprite_->runAction(engine::Animate::create(animation()));
    // 20 frames are 0.33 s, inside the fourth tenth: index 3.
    runFrames(20);
    sprite_->stopAction(animate);
    runFrames(40);
    EXPECT_EQ(shownFrame(), 3);
}

TEST_F(FrameAnimation, LoopedAnimationStartsOverAtTheFirstFrame) {
    sprite_->runAction(engine::RepeatForever::create(engine::Animate::create(animation())));
    // Frame 48 ends the first pass and begins the second, so index 0 shows there and not index 7.
    runFrames(48);
    EXPECT_EQ(shownFrame(), 0);
    runFrames(6);
    EXPECT_EQ(shownFrame(), 1);
}

TEST_F(FrameAnimation, CloneShowsTheSameFrames) {
    auto* original = engine::Animate::create(animation());
    RefPtr<Sprite> other = Sprite::createWithSpriteFrame(original_);
    other->onEnter();
    other->runAction(original->clone());
    runFrames(25);
    EXPECT_TRUE(other->isFrameDisplayed(frames_[4]));
}

TEST_F(FrameAnimation, OnANodeThatIsNotASpriteItSaysSoAndChangesNothing) {
    testing_support::CapturedLog log;
    // The message is expected at once, before a frame has run, and just one time.
    node_->runAction(engine::Animate::create(animation()));
    EXPECT_EQ(log.countContaining("not a sprite"), 1);
    runFrames(60);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(FrameAnimation, BadInputIsLoggedAndLeftOut) {
    testing_support::CapturedLog log;
    EXPECT_EQ(engine::Animate::create(nullptr), nullptr);
    engine::Animation* empty = engine::Animation::create({nullptr}, -1);
    EXPECT_TRUE(empty->getFrames().empty());
    EXPECT_EQ(empty->getDelayPerUnit(), 0);
    sprite_->runAction(engine::Animate::create(empty));
    runFrames(1);
    EXPECT_TRUE(sprite_->isFrameDisplayed(original_));
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
    // Each kind of bad input must leave exactly one message in the whole captured log.
    for (const char* line : {"no animation", "null sprite frame", "delay -1 is not valid", "has no frames"}) {
        EXPECT_EQ(log.countContaining(line), 1) << line;
    }
}

TEST_F(FrameAnimation, FrameFromAMissingFileShowsThePlaceholder) {
    testing_support::CapturedLog log;
    engine::Animation* fromFiles = engine::Animation::create();
    fromFiles->addSpriteFrameWithFileName("no_such_picture.png");
    ASSERT_EQ(fromFiles->getFrames().size(), 1u);
    EXPECT_TRUE(fromFiles->getFrames().front()->getTexture()->isPlaceholder());
    EXPECT_GE(log.countContaining("no_such_picture.png"), 1);
}

}  // namespace
