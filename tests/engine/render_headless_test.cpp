/*
 * Builds small scenes from textures made in memory, shows them through a headless director, and
 * checks either the picture read back or the quad and draw call counts of the last frame. The
 * helpers make a texture, wrap it in a sprite, place it under a parent and return it, so a test
 * can go on to set its blend mode, flip or scale. A scene has to be shown before its picture or
 * counts are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;

// Not black, so that blending shows in the numbers: an additive red of 100 over it gives 120, 20,
// 20.
const Color4B kBackground(20, 20, 20, 255);

Texture2D* solidTexture(int width, int height, Color4B color) {
    return Texture2D::createWithImage(Image(width, height, color));
}

// Left half green, right half blue; the top row red, to tell up from down.
Texture2D* markedTexture() {
    Image image(20, 20, Color4B(0, 255, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 10; x < 20; ++x)
            image.setPixel(x, y, Color4B(0, 0, 255, 255));
    }
    // Painted last, so the red covers the top four rows of both halves.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 4; ++y)
            image.setPixel(x, y, Color4B(255, 0, 0, 255));
    }
    return Texture2D::createWithImage(std::move(image));
}

Sprite* addSprite(engine::Node* parent, Texture2D* texture, Vec2 position) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

// Each channel may be off by 3, which leaves room for rounding in the blend; alpha is not
// compared. The lambda takes ints, so the differences can go below zero.
void expectColour(const Image& picture, int x, int y, Color4B expected) {
    const Color4B actual = picture.pixelAt(x, y);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    EXPECT_TRUE(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
        << "at (" << x << ", " << y << "): " << int(actual.r) << ", " << int(actual.g) << ", "
        << int(actual.b) << " instead of " << int(expected.r) << ", " << int(expected.g) << ", "
        << int(expected.b);
}

// Builds the small scene the pixel checks look at, in design points (y upwards).
engine::Scene* testScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(kBackground));

    Sprite* tinted = addSprite(scene, solidTexture(20, 20, Color4B(255, 255, 255, 255)), {30, 30});
    tinted->setColor({255, 0, 0});

    Sprite* faded = addSprite(scene, solidTexture(20, 20, Color4B(255, 255, 255, 255)), {80, 30});
    faded->setOpacity(128);

    // The two quads are 20 wide with centres 10 apart, so they overlap from x 130 to 140. A red of
    // 100 keeps the sum there, 20 + 100 + 100 = 220, below the 255 at which it would clip.
    Texture2D* dimRed = solidTexture(20, 20, Color4B(100, 0, 0, 255));
    for (float x : {130.0f, 140.0f})
        addSprite(scene, dimRed, {x, 30})->setBlendMode(engine::BlendMode::Additive);

    addSprite(scene, markedTexture(), {30, 100});
    addSprite(scene, markedTexture(), {80, 100})->setFlipX(true);
    addSprite(scene, markedTexture(), {130, 100})->setFlipY(true);

    Sprite* bar = addSprite(scene, solidTexture(40, 4, Color4B(255, 255, 0, 255)), {200, 200});
    bar->setRotation(90);
    return scene;
}

// GoogleTest makes a new fixture for each test, so no test sees the director of another.
class HeadlessPicture : public testing::Test {
  protected:
    testing_support::HeadlessDirector headless_;
};

TEST_F(HeadlessPicture, TintOpacityBlendAndFlipShowAtKnownPixels) {
    headless_.show(testScene());
    const Image picture = headless_.picture();
    // A wrong size ends the test here, as the pixel positions below hold only for 320 by 480.
    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 480);
    // Scene point (x, y) is pixel (x, 480 - y).
    expectColour(picture, 5, 5, kBackground);
    expectColour(picture, 30, 450, Color4B(255, 0, 0, 255));      // tinted white
    // White at opacity 128 gives about 128, and the background adds 20 * 127 / 255, about 10.
    expectColour(picture, 80, 450, Color4B(137, 137, 137, 255));  // half over the background
    expectColour(picture, 125, 450, Color4B(120, 20, 20, 255));   // one additive quad
    expectColour(picture, 135, 450, Color4B(220, 20, 20, 255));   // two added up
    expectColour(picture, 25, 384, Color4B(0, 255, 0, 255));      // left half green
    expectColour(picture, 35, 384, Color4B(0, 0, 255, 255));      // right half blue
    expectColour(picture, 30, 371, Color4B(255, 0, 0, 255));      // top row red
    expectColour(picture, 75, 384, Color4B(0, 0, 255, 255));      // mirrored left to right
    expectColour(picture, 130, 389, Color4B(255, 0, 0, 255));     // mirrored top to bottom
    expectColour(picture, 130, 371, Color4B(0, 255, 0, 255));
    expectColour(picture, 200, 265, Color4B(255, 255, 0, 255));  // the bar stands upright
    // Unturned, the bar would reach from x 180 to 220 and cover this pixel; upright it covers only
    // x 198 to 202.
    expectColour(picture, 215, 280, kBackground);
}

TEST_F(HeadlessPicture, QuadsOfOneTextureShareOneDrawCall) {
    engine::Scene* scene = engine::Scene::create();
    Texture2D* first = solidTexture(4, 4, Color4B(255, 0, 0, 255));
    Texture2D* second = solidTexture(4, 4, Color4B(0, 255, 0, 255));
    // A new draw call starts where the texture or blend mode changes: three of first, two of
    // second, one of first, then the additive one, so 7 quads in 4 calls. Sorting by texture would
    // change the count.
    for (Texture2D* texture : {first, first, first, second, second, first})
        addSprite(scene, texture, {50, 50});
    addSprite(scene, first, {60, 50})->setBlendMode(engine::BlendMode::Additive);
    headless_.show(scene);
    EXPECT_EQ(headless_.director().lastFrame().quadCount(), 7u);
    EXPECT_EQ(headless_.director().drawCallsLastFrame(), 4u);
}

TEST_F(HeadlessPicture, NodesOutsideTheViewAddNoQuads) {
    engine::Scene* scene = engine::Scene::create();
    Texture2D* texture = solidTexture(4, 4, Color4B(255, 0, 0, 255));
    addSprite(scene, texture, {10000, 10000});
    // Lies within the view, but at scale 0 it has no area.
    addSprite(scene, texture, {50, 50})->setScale(0);
    addSprite(scene, texture, {50, 50});
    headless_.show(scene);
    EXPECT_EQ(headless_.director().lastFrame().quadCount(), 1u);
}

}  // namespace
