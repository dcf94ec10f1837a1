/*
 * Plays a frame animation built from a list of picture names on a sprite and checks its timing and
 * its frames. The fixture fills the name list, and the tests advance the stage in steps of a
 * sixtieth of a second and read the sprite's texture to see which picture is on show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/texture_cache.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelFrameAnimation.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"
#include "toolkit_stage.h"

namespace {

constexpr int kFrames = 8;

std::string eyelidFrame(int number) {
    return QelString::stringWithFormat("char1_eye_ani_L_%d.png", number)->fetchstring();
}

class QelFrameAnimationTest : public toolkit_testing::ToolkitStage {
  protected:
    QelFrameAnimationTest() {
        for (int number = 1; number <= kFrames; ++number)
            names_->setObject(QelString::stringWithFormat("char1_eye_ani_L_%d.png", number));
    }

    // The number of the eyelid picture the sprite shows, or 0 for any other.
    int shownFrame() const {
        for (int number = 1; number <= kFrames; ++number) {
            if (sprite_->getTexture() == engine::TextureCache::shared().addImage(eyelidFrame(number)))
                return number;
        }
        return 0;
    }

    // The list comes from a plain new and is in no autorelease pool, so the fixture gives up its
    // reference itself.
    ~QelFrameAnimationTest() override { names_->release(); }

    QelArray* names_ = new QelArray();
    // Starts on picture 15, outside the 1 to 8 that shownFrame() looks for, so a result of 1 can
    // only come from the animation.
    QelImage* sprite_ = QelImage::imageAdd(scene_, "char1_eye_ani_L_15.png", 160, 240);
};

TEST_F(QelFrameAnimationTest, EightNamesOfATenthLastEightTenthsAndEndOnTheEighthPicture) {
    engine::Animate* animate = QelFrameAnimation::applyFrame(0.1f, names_);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);

    sprite_->applyAction(animate);
    step();
    EXPECT_EQ(shownFrame(), 1);
    step(26);  // 0.45 s: a tenth is six frames
    EXPECT_EQ(shownFrame(), 5);
    step(20);  // 0.78 s
    EXPECT_EQ(shownFrame(), 8);
    EXPECT_EQ(sprite_->fetchRunAction(), 1u) << "still running a frame before 0.8 s";
    // 47 steps have passed so far; these two make 49, about 0.817 s, just beyond the 0.8 s. The
    // last picture must then stay on the sprite.
    step(2);
    EXPECT_EQ(sprite_->fetchRunAction(), 0u);
    EXPECT_EQ(shownFrame(), 8);
}

TEST_F(QelFrameAnimationTest, EachFrameIsTheWholePictureOfItsFile) {
    engine::Animate* animate = QelFrameAnimation::applyFrame(0.1f, names_);

    const auto& frames = animate->getAnimation()->getFrames();
    ASSERT_EQ(frames.size(), std::size_t(kFrames));
    for (int i = 0; i < kFrames; ++i) {
        engine::Texture2D* picture = engine::TextureCache::shared().addImage(eyelidFrame(i + 1));
        EXPECT_EQ(frames[i]->getTexture(), picture);
        // The rectangle starts at the origin and has the picture's full size, so nothing is
        // cropped.
        EXPECT_EQ(frames[i]->getRect(), engine::Rect(engine::Vec2(), picture->getContentSize()));
    }
}

}  // namespace
