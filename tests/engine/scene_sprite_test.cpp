/*
 * Checks that a sprite keeps its state when its texture is swapped, that it can take over a sprite
 * frame, and that the frame cache finds frames and drops unused ones. Only the swap test runs a
 * director, since it also looks at the drawn pixel; the others ask the objects directly. Reference
 * counts matter throughout: what a test needs beyond its scene or the autorelease pool is held in
 * a RefPtr.
 */
#include <gtest/gtest.h>

#include "engine/action/action.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "headless_director.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::RefPtr;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Texture2D;

Texture2D* solid(Color4B colour, int width = 16, int height = 16) {
    return Texture2D::createWithImage(Image(width, height, colour));
}

// An action that never ends, to see that running actions survive a texture swap.
struct Endless : engine::Action {
    bool init() { return true; }
    Action* clone() const override { return engine::createAutoreleased<Endless>(); }
    bool isDone() const override { return false; }
    void step(float) override {}
    void update(float) override {}
};

TEST(Sprite, TextureSwapKeepsEverythingButThePicture) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    // The rectangle is smaller than the 16 by 16 texture, so a swap that reset it to the whole
    // texture would show up in the size.
    Sprite* sprite = Sprite::createWithTexture(solid(Color4B(255, 0, 0, 255)), Rect(0, 0, 8, 8));
    sprite->setPosition(100, 100);
    sprite->setAnchorPoint({0.25f, 0.75f});
    sprite->setScale(4, 3);
    sprite->setRotation(30);
    scene->addChild(sprite);
    sprite->runAction(engine::createAutoreleased<Endless>());
    headless.show(scene);

    Texture2D* green = solid(Color4B(0, 255, 0, 255));
    sprite->setTexture(green);
    EXPECT_EQ(sprite->getTexture(), green);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 8));
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
    EXPECT_EQ(sprite->getScaleX(), 4);
    EXPECT_EQ(sprite->getScaleY(), 3);
    EXPECT_EQ(sprite->getRotation(), 30);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    // The new texture reaches the picture only when another frame is drawn.
    headless.step();
    // The middle of the 8 by 8 sprite is (2, -2) from its anchor at (2, 6), and (8, -6) after
    // scaling, before the rotation. convertToUI() then gives the place with y downward, as
    // pixelAt() counts it.
    const engine::Vec2 centre = headless.director().convertToUI(sprite->convertToWorldSpace({4, 4}));
    EXPECT_EQ(headless.picture().pixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y)),
              Color4B(0, 255, 0, 255));
}

TEST(Sprite, DisplayFrameShowsTheFramesTextureAndRectangle) {
    // Has no parent to keep it, so the test holds it.
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(Color4B(255, 0, 0, 255)));
    Texture2D* sheet = solid(Color4B(0, 0, 255, 255), 64, 32);
    // The right half of the sheet, so that the offset counts as well as the size.
    SpriteFrame* frame = SpriteFrame::create(sheet, Rect(32, 0, 32, 32));
    EXPECT_FALSE(sprite->isFrameDisplayed(frame));
    sprite->setDisplayFrame(frame);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getTexture(), sheet);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(32, 32));
    EXPECT_TRUE(sprite->displayFrame()->getRect() == frame->getRect());
}

TEST(SpriteFrameCache, FindsFramesByNameAndDropsUnusedOnes) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    cache.addSpriteFrame(SpriteFrame::create(solid(Color4B(1, 2, 3, 255))), "kept");
    cache.addSpriteFrame(SpriteFrame::create(solid(Color4B(4, 5, 6, 255))), "dropped");
    // This reference is what makes "kept" count as used below.
    RefPtr<SpriteFrame> held = cache.getSpriteFrameByName("kept");
    EXPECT_EQ(cache.getSpriteFrameByName("unknown"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown"), nullptr);
    ASSERT_NE(Sprite::createWithSpriteFrameName("kept"), nullptr);
    // New frames and sprites are still referenced by the pool. Without draining it, "dropped"
    // would look used and stay in the cache.
    engine::AutoreleasePool::shared().drain();
    cache.removeUnusedSpriteFrames();
    EXPECT_EQ(cache.getSpriteFrameByName("kept"), held.get());
    EXPECT_EQ(cache.getSpriteFrameByName("dropped"), nullptr);
    // The cache is shared by the whole process, so it is emptied for whatever runs next.
    cache.removeSpriteFrames();
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
