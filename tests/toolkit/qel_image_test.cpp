/*
 * Checks images made by the QelImage factories: their parent, position, size and picture, how
 * their setters convert numbers, and what is drawn. The fixture prepares two 40 x 20 pictures; the
 * tests build images from them, mostly in scene_, and call step() before they read pixels or the
 * end of an action. The last test stays outside scene_: it builds one ImageTree of QelImage and
 * one of SelfDrawnSprite, applies the same changes to both, and compares the vertices that each
 * tree puts into a RenderQueue.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <ostream>

#include "captured_log.h"
#include "engine/action/delay.h"
#include "engine/action/rotate.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "toolkit/QelImage.h"
#include "toolkit_stage.h"

namespace {

using engine::Color4B;
using engine::Vec2;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class QelImageTest : public toolkit_testing::ToolkitStage {
  protected:
    // Both pictures have the same size, so a test that swaps or overlaps them can tell them apart
    // by colour alone.
    const std::string red_ = solidPicture("red.png", kRed, 40, 20);
    const std::string blue_ = solidPicture("blue.png", kBlue, 40, 20);
};

TEST_F(QelImageTest, ImageAddPlacesTheSpriteAtThePointAtZOrderZeroWithoutTag) {
    QelImage* image = QelImage::imageAdd(scene_, red_, 100, 200);

    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getParent(), scene_);
    EXPECT_EQ(image->getPosition(), Vec2(100, 200));
    EXPECT_EQ(image->getZOrder(), 0);
    EXPECT_EQ(image->getTag(), engine::Node::kInvalidTag);
    EXPECT_EQ(image->getContentSize(), engine::Size(40, 20));
}

// Both images are 40 wide and centred on their position, so red covers x 80 to 120 and blue covers
// 90 to 130. The samples at 85, 105 and 125 fall on red alone, on the overlap and on blue alone;
// the middle one shows the drawing order.
TEST_F(QelImageTest, ASecondImageOnTheSameParentIsDrawnAboveTheFirst) {
    QelImage::imageAdd(scene_, red_, 100, 200);
    QelImage::imageAdd(scene_, blue_, 110, 200);
    step();

    EXPECT_EQ(pixelAt({85, 200}), kRed);
    EXPECT_EQ(pixelAt({105, 200}), kBlue);
    EXPECT_EQ(pixelAt({125, 200}), kBlue);
}

TEST_F(QelImageTest, TheShorterFormsLeaveTheImageAtTheOriginOrOutsideAnyParent) {
    QelImage* inParent = QelImage::imageAdd(scene_, red_);
    QelImage* alone = QelImage::imageAdd(red_);

    EXPECT_EQ(inParent->getPosition(), Vec2(0, 0));
    EXPECT_EQ(inParent->getParent(), scene_);
    EXPECT_EQ(alone->getParent(), nullptr);
    // The pool holds the single reference, so a caller that wants to keep such an image must add
    // it to a parent or retain it.
    EXPECT_TRUE(engine::AutoreleasePool::shared().contains(alone));
    EXPECT_EQ(alone->referenceCount(), 1u);
}

TEST_F(QelImageTest, ImageAddWithSpriteFrameShowsTheFrameAndGivesNullWithoutOne) {
    // The frame is a part of the 40 x 20 picture, so a size of 8 x 4 can only come from the frame
    // and not from the whole texture.
    auto* frame = engine::SpriteFrame::create(engine::TextureCache::shared().addImage(red_), {10, 5, 8, 4});

    QelImage* image = QelImage::imageAddWithSpriteFrame(frame);

    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isFrameDisplayed(frame));
    EXPECT_EQ(image->getContentSize(), engine::Size(8, 4));
    EXPECT_EQ(QelImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

TEST_F(QelImageTest, ImageAddWithSpriteFrameNameFindsTheFrameInTheCache) {
    auto* frame = engine::SpriteFrame::create(engine::TextureCache::shared().addImage(blue_));
    engine::SpriteFrameCache::shared().addSpriteFrame(frame, "blue_frame");

    QelImage* image = QelImage::imageAddWithSpriteFrameName("blue_frame");

    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isFrameDisplayed(frame));
}

TEST_F(QelImageTest, AnUnknownSpriteFrameNameIsReportedAndGivesNull) {
    testing_support::CapturedLog log;
    // The assertion count is compared with its value before the call, so assertions counted
    // earlier do not disturb the result.
    const int assertionsBefore = engine::assertionCount();

    EXPECT_EQ(QelImage::imageAddWithSpriteFrameName("no_such_frame"), nullptr);

    EXPECT_EQ(engine::assertionCount(), assertionsBefore + 1);
    EXPECT_EQ(log.countContaining("Invalid spriteFrameName: no_such_frame"), 1);
}

// The engine stands a visible placeholder in for a picture it cannot read, so a scene built with a missing
// file still has every node it expects: the factory gives a sprite of the placeholder, in its parent.
TEST_F(QelImageTest, AMissingFileGivesASpriteOfThePlaceholderInItsParentAndSaysWhichFile) {
    testing_support::CapturedLog log;
    constexpr float kSide = engine::TextureCache::kPlaceholderSize;

    QelImage* image = QelImage::imageAdd(scene_, "no_such_picture.png", 100, 200);
    // The second request for the same missing name also gives a sprite but adds no second log
    // line, which is why the count below is 1 for two calls.
    QelImage* again = QelImage::imageAdd("no_such_picture.png");

    ASSERT_NE(image, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(log.countContaining("placeholder for the image file: no_such_picture.png"), 1)
        << "the name is logged, once";
    EXPECT_EQ(image->getParent(), scene_);
    EXPECT_EQ(image->getPosition(), Vec2(100, 200));
    EXPECT_TRUE(image->getTexture()->isPlaceholder());
    EXPECT_EQ(image->getContentSize(), engine::Size(kSide, kSide));
    EXPECT_EQ(image->fetchWidth(), kSide);

    image->applyScale(2);
    image->applyAction(engine::RotateBy::create(0.5f, 90));
    // Forty steps outlast the half-second turn, so the rotation read below is the final one.
    step(40);
    const Color4B drawn = pixelAt({100, 200});
    // Opaque black is what an empty part of the window shows, so any other colour at the image's
    // centre means that something was drawn there.
    EXPECT_NE(drawn, (Color4B{0, 0, 0, 255})) << "the placeholder is drawn";
    EXPECT_FLOAT_EQ(image->fetchRotation(), 90);
}

// Each property is set to a value that differs from a fresh image's, so a change of picture that
// reset one of them would show.
TEST_F(QelImageTest, ImageChangeSwapsThePictureAndKeepsEverythingElse) {
    QelImage* image = QelImage::imageAdd(scene_, red_, 100, 200);
    image->setTextureRect({0, 0, 30, 20});
    image->setAnchorPoint({0, 0});
    image->setScale(2);
    image->setRotation(90);
    // The delay is far longer than the single step below, so the action must still be counted
    // afterwards.
    image->runAction(engine::Delay::create(10));

    image->imageChange(blue_);
    step();

    EXPECT_EQ(image->getTexture(), engine::TextureCache::shared().addImage(blue_));
    EXPECT_EQ(image->getTextureRect(), engine::Rect(0, 0, 30, 20));
    EXPECT_EQ(image->getPosition(), Vec2(100, 200));
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(image->getScale(), 2);
    EXPECT_EQ(image->getRotation(), 90);
    EXPECT_EQ(image->numberOfRunningActions(), 1u);
    // With its anchor at the lower left corner, the 30 x 20 part scaled by 2 is 60 x 40. Turned 90
    // degrees clockwise about (100, 200), it covers x 100 to 140 and y 140 to 200, which contains
    // (110, 190). Had the turn, the anchor or the position been lost, the geometry would no longer
    // match this sum.
    EXPECT_EQ(pixelAt({110, 190}), kBlue);
}

// Hidden is the inverse of the engine's visible flag, so both sides are read: the node's own flag
// and the accessor.
TEST_F(QelImageTest, HiddenAndIgnoreAnchorPointReadBackAsSet) {
    QelImage* image = QelImage::imageAdd(scene_, red_, 100, 200);

    image->applyHidden(true);
    image->applyIgnoreAnchorePoint(true);

    EXPECT_FALSE(image->isVisible());
    EXPECT_TRUE(image->fetchHidden());
    EXPECT_TRUE(image->fetchIgnoreAnchorePoint());
    image->applyHidden(false);
    EXPECT_FALSE(image->fetchHidden());
}

struct AlphaCase {
    float alpha;
    std::uint8_t opacity;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// AlphaCase. The cast to int is needed because a std::uint8_t is streamed as a character.
void PrintTo(const AlphaCase& value, std::ostream* out) {
    *out << value.alpha << " gives " << int(value.opacity);
}

class QelImageAlpha : public QelImageTest, public testing::WithParamInterface<AlphaCase> {};

// The fraction is dropped first and the low byte taken after: 127.5 gives 127, and 300 is 256 + 44
// and gives 44. A negative alpha gives 0 and does not wrap round. fetchAlpha returns the stored
// opacity, not the number that was passed in.
TEST_P(QelImageAlpha, AlphaIsTruncatedToAnUnsignedIntegerOfWhichTheLowByteIsKept) {
    QelImage* image = QelImage::imageAdd(scene_, red_);

    image->applyAlpha(GetParam().alpha);

    EXPECT_EQ(image->getOpacity(), GetParam().opacity);
    EXPECT_EQ(image->fetchAlpha(), float(GetParam().opacity));
}

INSTANTIATE_TEST_SUITE_P(Values, QelImageAlpha,
                         testing::Values(AlphaCase{0, 0}, AlphaCase{127.5f, 127}, AlphaCase{255.9f, 255},
                                         AlphaCase{256, 0}, AlphaCase{300, 44}, AlphaCase{-1, 0},
                                         AlphaCase{-300, 0}));

// Unlike alpha, a negative component wraps round: -1 has the low byte 255, 256 has 0 and 300 has
// 44.
TEST_F(QelImageTest, ColourComponentsKeepTheirLowByte) {
    QelImage* image = QelImage::imageAdd(scene_, red_);

    image->applyColor(-1, 256, 300);

    EXPECT_EQ(image->getColor(), (engine::Color3B{255, 0, 44}));
}

// Both children start at the same z order in the order they were added. Raising the first to 3
// puts it behind the second in the list, and the list shows this without a step in between.
TEST_F(QelImageTest, ReorderAndAddObjectWorkOnTheImagesChildren) {
    QelImage* image = QelImage::imageAdd(scene_, red_);
    QelImage* first = QelImage::imageAdd(blue_);
    QelImage* second = QelImage::imageAdd(blue_);

    image->addObject(first);
    image->addObject(second);
    image->applyReorder(first, 3);

    EXPECT_EQ(first->getZOrder(), 3);
    EXPECT_EQ(image->getChildren(), (std::vector<engine::Node*>{second, first}));
}

TEST_F(QelImageTest, ApplyActionRunsTheActionOnTheImage) {
    QelImage* image = QelImage::imageAdd(scene_, red_);

    image->applyAction(engine::RotateBy::create(0.5f, 45));

    // fetchRunAction gives the number of running actions: 1 as soon as the action is applied, and
    // 0 once the half second has passed.
    EXPECT_EQ(image->fetchRunAction(), 1u);
    step(30);
    EXPECT_FLOAT_EQ(image->fetchRotation(), 45);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

// A sprite of a subclass that does not say it draws as an engine sprite does: its own visit draws it, the
// way every image was drawn before its parent's visit drew it.
class SelfDrawnSprite : public engine::Sprite {};

// The same tree, of images or of self-drawn sprites: a turned, scaled, tinted and fading layer that cascades,
// holding images placed, scaled, flipped and anchored in several ways.
struct ImageTree {
    using Make = std::function<engine::Sprite*(const std::string& file)>;

    // Calls make once per place and adds the result to the layer. Two trees built with different
    // factories therefore differ only in the class of their images, which is what makes their
    // frames comparable.
    ImageTree(const Make& make, const std::string& file) {
        root = engine::Node::create();
        layer = engine::Layer::create();
        // Without the two cascade flags the layer's tint and opacity would stay its own and would
        // not take part in what the images draw.
        layer->setCascadeColorEnabled(true);
        layer->setCascadeOpacityEnabled(true);
        layer->setColor({250, 200, 120});
        layer->setOpacity(230);
        layer->setRotation(30);
        layer->setScale(1.3f);
        layer->setPosition(17.25f, 3.5f);
        root->addChild(layer);
        // Most of these places and scales have no exact float value, so a transform multiplied in
        // another order is likely to differ in its last bits.
        const Vec2 places[] = {{10.3f, 20.7f}, {100.1f, 50.9f}, {-12, 300.25f}, {160, 240}, {250.6f, 470.1f}};
        for (const Vec2 place : places) {
            engine::Sprite* image = make(file);
            image->setPosition(place);
            image->setScale(0.41666666f, 0.46875f);
            layer->addChild(image);
            images.push_back(image);
        }
        // images[0] keeps the plain settings; each of the others gets one variation. The steps of
        // the test below refer to the images by these indices.
        images[1]->setFlipX(true);
        images[2]->setAnchorPoint({0, 0});
        images[3]->setRotation(-12.5f);
        images[4]->setOpacity(100);
    }

    // The queue of a frame on a target of 640 x 960 pixels, which shows the design space at twice its size.
    engine::RenderQueue frame() const {
        engine::RenderQueue queue;
        // The transform sends (x, y) to (2x, 960 - 2y), so the design origin lands at (0, 960) and
        // (320, 480) lands at (640, 0). The negative scale turns the upward y axis into a downward
        // one.
        queue.begin(engine::AffineTransform{2, 0, 0, -2, 0, 960}, {640, 960});
        root->visit(queue, queue.viewTransform());
        return queue;
    }

    // This reference keeps the whole tree alive. layer and images are plain pointers to nodes
    // owned by their parents, valid while those nodes stay in the tree.
    engine::RefPtr<engine::Node> root;
    engine::Layer* layer = nullptr;
    std::vector<engine::Sprite*> images;
};

// The sizes are asserted first because the loops index both queues with one counter. A failed
// ASSERT leaves only this function, so the caller goes on with its next step.
void expectSameQuads(const engine::RenderQueue& drawn, const engine::RenderQueue& expected,
                     const char* step) {
    ASSERT_EQ(drawn.vertices().size(), expected.vertices().size()) << step;
    ASSERT_EQ(drawn.batches().size(), expected.batches().size()) << step;
    // Comparing the bits is stricter than comparing floats with ==, which takes 0.0 and -0.0 for
    // equal.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (std::size_t i = 0; i < drawn.vertices().size(); ++i) {
        const engine::RenderVertex& a = drawn.vertices()[i];
        const engine::RenderVertex& b = expected.vertices()[i];
        EXPECT_EQ(bits(a.position.x), bits(b.position.x)) << step << ", vertex " << i;
        EXPECT_EQ(bits(a.position.y), bits(b.position.y)) << step << ", vertex " << i;
        EXPECT_EQ(bits(a.texCoord.x), bits(b.texCoord.x)) << step << ", vertex " << i;
        EXPECT_EQ(bits(a.texCoord.y), bits(b.texCoord.y)) << step << ", vertex " << i;
        EXPECT_EQ(a.color, b.color) << step << ", vertex " << i;
    }
    for (std::size_t i = 0; i < drawn.batches().size(); ++i)
        EXPECT_EQ(drawn.batches()[i].texture, expected.batches()[i].texture) << step << ", batch " << i;
}

// Runs both trees through the same list of changes and draws a frame after each one. Anything an
// image kept from an earlier frame and failed to renew would show as a difference in a later step.
TEST_F(QelImageTest, ImagesDrawnByTheirParentsVisitGiveTheQuadsOfTheirOwnVisitToTheBit) {
    const std::string clear = solidPicture("clear.png", {0, 0, 0, 0}, 40, 20);
    const ImageTree images([](const std::string& file) { return QelImage::imageAdd(file); }, red_);
    const ImageTree selfDrawn(
        [](const std::string& file) {
            engine::Texture2D* picture = engine::TextureCache::shared().addImage(file);
            // The initialiser passes on the result of initWithTexture; the rectangle from the
            // origin at the picture's full size shows all of it.
            return engine::createAutoreleasedWith<SelfDrawnSprite>([picture](SelfDrawnSprite& sprite) {
                return sprite.initWithTexture(picture, engine::Rect(Vec2(), picture->getContentSize()));
            });
        },
        red_);
    struct Step {
        const char* change;
        std::function<void(const ImageTree&)> make;
    };
    // The changes add up, because the trees are not rebuilt between steps. The order therefore
    // matters: "shown again" undoes "one hidden", and the child must be added before it can be
    // taken away. That child is a QelImage in both trees, so only the five images themselves
    // differ in class.
    const Step steps[] = {
        {"as built", [](const ImageTree&) {}},
        {"one hidden", [](const ImageTree& tree) { tree.images[1]->setVisible(false); }},
        {"shown again", [](const ImageTree& tree) { tree.images[1]->setVisible(true); }},
        {"one with a child",
         [&](const ImageTree& tree) { tree.images[3]->addChild(QelImage::imageAdd(blue_), -1); }},
        {"its child taken away", [](const ImageTree& tree) { tree.images[3]->removeAllChildren(); }},
        {"one showing a clear picture",
         [&](const ImageTree& tree) {
             tree.images[0]->setTexture(engine::TextureCache::shared().addImage(clear));
         }},
        {"one moved, one turned",
         [](const ImageTree& tree) {
             tree.images[2]->setPosition(33.3f, 44.4f), tree.images[4]->setRotation(77);
         }},
        {"the layer faded and turned",
         [](const ImageTree& tree) { tree.layer->setOpacity(90), tree.layer->setRotation(-5); }},
    };
    for (const Step& step : steps) {
        step.make(images);
        step.make(selfDrawn);
        expectSameQuads(images.frame(), selfDrawn.frame(), step.change);
    }
    // Two empty queues would also compare as equal, so this makes sure that the tree still draws
    // something after the last step.
    EXPECT_GT(images.frame().quadCount(), 0u);
}

}  // namespace
