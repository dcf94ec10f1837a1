/*
 * Draws whole frames headlessly and samples single pixels to check what a render texture puts on
 * screen. A node under test goes into a new scene, the headless director shows it, and the frame
 * is read back as an image. Node positions count points up from the lower left while pixels count
 * down from the top, so in a frame 480 high a node at y 380 is centred 100 pixels down.
 */
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"
#include "pixel_checks.h"

namespace {

using engine::Color4B;
using engine::RenderTexture;
using engine::Sprite;
using testing_support::colourAt;

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
// Opaque black is what the frame holds where no node has drawn.
const Color4B kNothing(0, 0, 0, 255);

// A quartered picture of 100 points at the centre of a render texture of 100 points.
RenderTexture* pictureOfQuarters() {
    RenderTexture* texture = RenderTexture::create({100, 100});
    Sprite* quarters = Sprite::createWithTexture(testing_support::quarteredTexture(100, 100));
    quarters->setPosition(50, 50);
    texture->setSource(quarters);
    return texture;
}

class RenderTextureTest : public testing::Test {
  protected:
    // The node must not have a parent yet, since it is added to a new scene here.
    engine::Image show(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        headless_.show(scene);
        return headless_.picture();
    }

    testing_support::HeadlessDirector headless_;
};

TEST_F(RenderTextureTest, ShowsItsSourceTheRightWayUpWhereverItStands) {
    RenderTexture* texture = pictureOfQuarters();
    texture->setPosition(100, 380);  // pixels 50 to 150 across, 50 to 150 down
    const engine::Image picture = show(texture);
    EXPECT_TRUE(colourAt(picture, 75, 75, kRed));
    EXPECT_TRUE(colourAt(picture, 125, 75, kGreen));
    EXPECT_TRUE(colourAt(picture, 75, 125, kBlue));
    EXPECT_TRUE(colourAt(picture, 125, 125, kWhite));
    EXPECT_TRUE(colourAt(picture, 40, 75, kNothing));
    EXPECT_EQ(headless_.director().lastFrame().passes().size(), 1u);
}

TEST_F(RenderTextureTest, TurnsScalesAndFadesAsOnePicture) {
    RenderTexture* texture = pictureOfQuarters();
    texture->setPosition(160, 240);
    texture->setRotation(90);  // clockwise: the red top left goes to the top right
    texture->setScale(2);
    texture->setOpacity(128);
    const engine::Image picture = show(texture);
    // The doubled picture is 200 pixels wide, so each sample lies 50 pixels from the centre both
    // ways, in the middle of a quarter. Over black, opacity 128 takes 255 down to 128.
    EXPECT_TRUE(colourAt(picture, 210, 190, Color4B(128, 0, 0, 255)));
    EXPECT_TRUE(colourAt(picture, 110, 190, Color4B(0, 0, 128, 255)));
    EXPECT_TRUE(colourAt(picture, 210, 290, Color4B(0, 128, 0, 255)));
    EXPECT_TRUE(colourAt(picture, 110, 290, Color4B(128, 128, 128, 255)));
}

TEST_F(RenderTextureTest, IsAsSharpAsTheView) {
    RenderTexture* texture = RenderTexture::create({100, 50});
    EXPECT_EQ(texture->getTexture()->getPixelsWide(), 100);
    EXPECT_EQ(texture->getTexture()->getPixelsHigh(), 50);
    EXPECT_EQ(RenderTexture::create({100, 50}, 2)->getTexture()->getPixelsWide(), 200);
    // A side of zero gives null and no texture.
    EXPECT_EQ(RenderTexture::create({0, 50}), nullptr);
}

TEST_F(RenderTextureTest, ARenderTextureInsideAnotherDrawsItsOwnPassFirst) {
    RenderTexture* outer = RenderTexture::create({100, 100});
    RenderTexture* inner = pictureOfQuarters();
    inner->setPosition(50, 50);
    outer->setSource(inner);
    outer->setPosition(160, 240);
    const engine::Image picture = show(outer);
    // The inner picture fills the outer one, which covers 110 to 210 across and 190 to 290 down.
    // Were the outer pass drawn first, it would copy an inner picture not yet drawn.
    EXPECT_TRUE(colourAt(picture, 135, 215, kRed));
    EXPECT_TRUE(colourAt(picture, 185, 265, kWhite));
}

TEST_F(RenderTextureTest, ARenderTextureInItsOwnSourceLeavesItselfOut) {
    engine::Node* source = engine::Node::create();
    Sprite* red = Sprite::createWithTexture(testing_support::solidTexture(40, 40, kRed));
    red->setPosition(20, 20);
    source->addChild(red);
    RenderTexture* texture = RenderTexture::create({100, 100});
    texture->setSource(source);
    // The picture covers 150 to 250 across and 130 to 230 down, so its lower-left 40 points are
    // 150 to 190 across and 190 to 230 down.
    texture->setPosition(200, 300);
    source->addChild(texture);
    const engine::Image picture = show(source);
    EXPECT_TRUE(colourAt(picture, 20, 460, kRed));       // the sprite itself
    EXPECT_TRUE(colourAt(picture, 170, 210, kRed));      // its copy in the picture's lower-left corner
    EXPECT_TRUE(colourAt(picture, 230, 160, kNothing));  // and nothing more
}

TEST_F(RenderTextureTest, AScreenshotShowsThePictureOfTheLastFrameOnly) {
    RenderTexture* texture = pictureOfQuarters();
    texture->setPosition(160, 240);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(texture);
    headless_.show(scene);
    headless_.step(10);
    // The cast holds because pictureOfQuarters gives the texture a Sprite as its source. Tinting
    // it black turns the white quarter sampled below black, while a picture kept from earlier
    // frames would still show white.
    static_cast<Sprite*>(texture->getSource())->setColor({0, 0, 0});
    headless_.step(1);
    EXPECT_TRUE(colourAt(headless_.picture(), 185, 265, kNothing));
}

TEST_F(RenderTextureTest, WithoutASourceShowsItsClearColour) {
    RenderTexture* texture = RenderTexture::create({100, 100});
    texture->setClearColor(kBlue);
    texture->setPosition(160, 240);
    EXPECT_TRUE(colourAt(show(texture), 160, 240, kBlue));
}

}  // namespace
