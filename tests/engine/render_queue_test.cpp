/*
 * Builds small scenes of nodes and sprites, visits them into a RenderQueue and compares the quads,
 * colours, texture coordinates and draw batches that come out. A Frame does the visit in its
 * constructor, so it holds the scene as it was at that moment, and a later change needs a new
 * Frame to show. Quad positions are checked against the node's own conversion to world space, or
 * against corners worked out separately from its settings. Roots are held in a RefPtr, while the
 * nodes below them are mostly handled by plain pointer.
 */
#include "engine/render/render_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/scene/sprite.h"

namespace {

using engine::AffineTransform;
using engine::BlendMode;
using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::RenderQueue;
using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;

// Tests that need several textures call this once for each and tell them apart by pointer, as the
// pictures are alike.
Texture2D* texture(int width = 8, int height = 8) {
    return Texture2D::createWithImage(engine::Image(width, height, Color4B(255, 255, 255, 255)));
}

Sprite* addSprite(Node* parent, Texture2D* picture, Vec2 position, int zOrder = 0) {
    Sprite* sprite = Sprite::createWithTexture(picture);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

// What a frame of `root` hands the queue, on a target of 100 x 100 pixels that shows the root's space
// unchanged.
struct Frame {
    explicit Frame(Node& root) {
        // begin must come before the visit, since it sets the transform and the target size
        // against which quads are left out. With the identity transform, world coordinates can be
        // compared with vertex positions directly.
        queue.begin(AffineTransform::identity(), {100, 100});
        root.visit(queue, AffineTransform::identity());
    }
    // A quad has four vertices in a row, so corner 2 of quad 1 is vertex 6. The quad must exist,
    // as the index is not checked here. The reference belongs to this frame's queue: read it from
    // a temporary Frame only within the same expression.
    const engine::RenderVertex& vertex(std::size_t quad, std::size_t corner) const {
        return queue.vertices()[quad * 4 + corner];
    }
    RenderQueue queue;
};

// The corners of a node's content in world space, in the order of a quad's vertices.
std::array<Vec2, 4> worldCorners(const Node& node) {
    // For content of 8 x 4 the order is (0, 4), (0, 0), (8, 4), (8, 0): down the left side, then
    // down the right.
    const engine::Size size = node.getContentSize();
    return {node.convertToWorldSpace({0, size.height}), node.convertToWorldSpace({0, 0}),
            node.convertToWorldSpace({size.width, size.height}), node.convertToWorldSpace({size.width, 0})};
}

// The same corners worked out afresh from the node's own settings, for a node at the root: scaled, then
// turned clockwise, about the anchor.
std::array<Vec2, 4> cornersFromSettings(const Node& node) {
    const engine::Size size = node.getContentSize();
    const Vec2 pivot = node.getAnchorPointInPoints();
    // When the anchor is ignored for the position, the position places the content's origin and
    // the pivot lies further in. At position (45, 30) with a pivot of (0, 8) the pivot lands on
    // (45, 38).
    const Vec2 pivotAt = node.getPosition() + (node.isIgnoreAnchorPointForPosition() ? pivot : Vec2());
    const float radians = node.getRotation() * std::numbers::pi_v<float> / 180;
    const auto place = [&](Vec2 p) {
        const Vec2 scaled((p.x - pivot.x) * node.getScaleX(), (p.y - pivot.y) * node.getScaleY());
        // Scaling comes first, along the node's own axes. A turn of 90 degrees has cosine 0 and
        // sine 1, so (4, 0) goes to (0, -4): right turns to down, which is clockwise with y
        // upwards.
        return pivotAt + Vec2(scaled.x * std::cos(radians) + scaled.y * std::sin(radians),
                              scaled.y * std::cos(radians) - scaled.x * std::sin(radians));
    };
    return {place({0, size.height}), place({0, 0}), place({size.width, size.height}), place({size.width, 0})};
}

void expectQuadAt(const Frame& frame, std::size_t quad, const std::array<Vec2, 4>& corners) {
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 drawn = frame.vertex(quad, corner).position;
        // The two sides reach the corner by different float arithmetic, so they are compared with
        // a tolerance.
        EXPECT_NEAR(drawn.x, corners[corner].x, 1e-3f) << "corner " << corner;
        EXPECT_NEAR(drawn.y, corners[corner].y, 1e-3f) << "corner " << corner;
    }
}

void expectQuadOver(const Frame& frame, std::size_t quad, const Node& node) {
    // The corners are worked out now, not when the frame was made, so the node must not have moved
    // since.
    expectQuadAt(frame, quad, worldCorners(node));
}

std::vector<Texture2D*> batchTextures(const RenderQueue& queue) {
    std::vector<Texture2D*> textures;
    // Gives one entry for each batch, not each quad: neighbouring quads that share texture and
    // blend show up once.
    for (const engine::DrawBatch& batch : queue.batches())
        textures.push_back(batch.texture.get());
    return textures;
}

TEST(RenderQueue, SpriteQuadCoversItsTransformedContent) {
    RefPtr<Node> root = Node::create();
    Node* parent = Node::create();
    parent->setPosition(30, 20);
    parent->setRotation(-20);
    parent->setScale(1.5f);
    root->addChild(parent);
    // An off-centre anchor, uneven scales and a turn under a turned, scaled parent make the result
    // depend on the order in which the transforms are combined.
    Sprite* sprite = addSprite(parent, texture(8, 4), {10, 5});
    sprite->setAnchorPoint({0.25f, 0.75f});
    sprite->setScale(2, 3);
    sprite->setRotation(35);

    const Frame frame(*root);
    ASSERT_EQ(frame.queue.quadCount(), 1u);
    expectQuadOver(frame, 0, *sprite);
    const std::array<Vec2, 4> texCoords{Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)};
    for (std::size_t corner = 0; corner < 4; ++corner)
        EXPECT_EQ(frame.vertex(0, corner).texCoord, texCoords[corner]);
}

// A sprite visited by itself, not through its parent's visit, draws the same quads.
TEST(RenderQueue, SpriteAtTheRootDrawsItselfAndItsChildren) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture(8, 4));
    sprite->setPosition(40, 30);
    sprite->setRotation(30);
    sprite->setScale(1.5f, 2);
    const Frame alone(*sprite);
    ASSERT_EQ(alone.queue.quadCount(), 1u);
    expectQuadOver(alone, 0, *sprite);

    Sprite* child = addSprite(sprite.get(), texture(), {2, 3});
    const Frame withChild(*sprite);
    ASSERT_EQ(withChild.queue.quadCount(), 2u);
    expectQuadOver(withChild, 0, *sprite);
    expectQuadOver(withChild, 1, *child);
}

TEST(RenderQueue, EveryTransformSetterShowsOnTheNextFrame) {
    RefPtr<Node> root = Node::create();
    Sprite* sprite = addSprite(root.get(), texture(), {40, 40});
    // The changes add up on one sprite, so each step is drawn with the earlier ones still in
    // force. The expected corners come from the settings and not from the node's transform, so
    // that a stale transform shows up as a difference.
    const std::vector<void (*)(Sprite&)> changes{
        [](Sprite& s) { s.setPosition(45, 30); },
        [](Sprite& s) { s.setRotation(90); },
        [](Sprite& s) { s.setRotation(0); },
        [](Sprite& s) { s.setRotation(90); },  // back to a turn seen before
        [](Sprite& s) { s.setScaleX(2); },
        [](Sprite& s) { s.setScaleY(0.5f); },
        [](Sprite& s) {
            s.setAnchorPoint({0, 1});
        },
        [](Sprite& s) { s.setIgnoreAnchorPointForPosition(true); },
        [](Sprite& s) {
            s.setContentSize({6, 10});
        },
        [](Sprite& s) { s.setTextureRect(Rect(0, 0, 4, 4)); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](*sprite);
        const Frame frame(*root);
        ASSERT_EQ(frame.queue.quadCount(), 1u) << "change " << i;
        SCOPED_TRACE(i);
        expectQuadAt(frame, 0, cornersFromSettings(*sprite));
    }
}

TEST(RenderQueue, ParentChangesMoveTheChildrenOnTheNextFrame) {
    RefPtr<Node> root = Node::create();
    Node* parent = Node::create();
    root->addChild(parent);
    Sprite* sprite = addSprite(parent, texture(), {20, 20});
    const Frame before(*root);
    expectQuadOver(before, 0, *sprite);

    parent->setPosition(15, -5);
    parent->setRotation(45);
    const Frame after(*root);
    expectQuadOver(after, 0, *sprite);
    // If the visit and convertToWorldSpace both used the parent's old transform, they would still
    // agree above. This makes sure that the quad really moved.
    EXPECT_NE(after.vertex(0, 1).position, before.vertex(0, 1).position);
}

TEST(RenderQueue, QuadColourIsTheDisplayedTintAndOpacity) {
    RefPtr<Node> root = Node::create();
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 128, 0});
    root->addChild(parent);
    Sprite* sprite = addSprite(parent, texture(), {50, 50});
    sprite->setColor({128, 255, 255});
    sprite->setOpacity(200);
    // The parent does not cascade yet, so its tint and opacity leave the sprite's own values
    // alone.
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(128, 255, 255, 200));

    // Each channel is now multiplied by the parent's and divided by 255: the opacity 200 * 128 /
    // 255 = 100.39 becomes 100, and the red 128 * 255 / 255 stays 128.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    const Frame cascaded(*root);
    for (std::size_t corner = 0; corner < 4; ++corner)
        EXPECT_EQ(cascaded.vertex(0, corner).color, Color4B(Color3B(128, 128, 0), 100));

    sprite->setOpacity(255);
    sprite->setColor({255, 255, 255});
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(255, 128, 0, 128));
}

// A parent that cascades white and full opacity changes nothing itself, but hands on what comes down to it.
TEST(RenderQueue, QuadColourCascadesThroughAWhiteOpaqueParent) {
    RefPtr<Node> root = Node::create();
    Node* tinted = Node::create();
    tinted->setColor({255, 128, 0});
    tinted->setOpacity(128);
    root->addChild(tinted);
    Node* plain = Node::create();
    tinted->addChild(plain);
    Sprite* sprite = addSprite(plain, texture(), {50, 50});
    for (Node* node : {tinted, plain}) {
        node->setCascadeOpacityEnabled(true);
        node->setCascadeColorEnabled(true);
    }
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(255, 128, 0, 128));

    // Colour and opacity cascade by separate switches: the tint stops here while the opacity of
    // 128 still comes down through the plain node.
    tinted->setCascadeColorEnabled(false);
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(255, 255, 255, 128));
    tinted->setCascadeOpacityEnabled(false);
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(255, 255, 255, 255));
    plain->setOpacity(254);
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(255, 255, 255, 254));
    // The blue tells cutting from rounding: 20 * 254 / 255 = 19.92 must come out as 19. The green
    // is multiplied by 255 / 255 and stays 10.
    sprite->setColor({0, 10, 20});
    plain->setColor({255, 255, 254});
    EXPECT_EQ(Frame(*root).vertex(0, 0).color, Color4B(0, 10, 19, 254));
}

// Three cascading levels (a layer, a menu in it, an item in that) over a sprite, drawn alone as a plain leaf
// or through its own visit (when it has a child): each change at any level reaches the sprite's quad in the
// next frame as each level hands down its displayed colour and opacity, and the quad shows what the sprite
// says it displays.
class ThreeCascadingLevels : public testing::TestWithParam<bool> {};

TEST_P(ThreeCascadingLevels, EachChangeAtAnyLevelReachesTheSpritesQuadInTheNextFrame) {
    RefPtr<Node> root = Node::create();
    Node* layer = Node::create();
    Node* menu = Node::create();
    Node* item = Node::create();
    root->addChild(layer);
    layer->addChild(menu);
    menu->addChild(item);
    for (Node* level : {layer, menu, item}) {
        level->setCascadeOpacityEnabled(true);
        level->setCascadeColorEnabled(true);
    }
    Sprite* sprite = addSprite(item, texture(), {50, 50});
    // The extra child is drawn after its parent, so quad 0 is the sprite's own in both runs.
    if (GetParam())
        addSprite(sprite, texture(), {4, 4});
    struct Step {
        const char* change;
        std::function<void()> make;
        Color4B drawn;
    };
    // The steps build on one another, so their order matters. With the menu's tint cut off, the
    // item's (128, 255, 255) times the sprite's (255, 255, 128) gives (128, 255, 128). When the
    // tint cascades again, the menu's zero blue wipes out the blue below it.
    const Step steps[] = {
        {"nothing tinted", [] {}, {255, 255, 255, 255}},
        {"the layer half clear", [&] { layer->setOpacity(128); }, {255, 255, 255, 128}},
        {"the menu tinted and fading",
         [&] {
             // The layer's 128 still applies: 200 * 128 / 255 = 100.39, cut to 100.
             menu->setColor({255, 128, 0}), menu->setOpacity(200);
         },
         {255, 128, 0, 100}},
        {"the item tinted",
         [&] {
             item->setColor({128, 255, 255});
         },
         {128, 128, 0, 100}},
        {"the sprite tinted and faint",
         [&] {
             // 51 * 100 / 255 is 20 here; once the layer is opaque again it is 51 * 200 / 255 =
             // 40.
             sprite->setColor({255, 255, 128}), sprite->setOpacity(51);
         },
         {128, 128, 0, 20}},
        {"the menu's tint no longer cascading",
         [&] { menu->setCascadeColorEnabled(false); },
         {128, 255, 128, 20}},
        {"the layer opaque again", [&] { layer->setOpacity(255); }, {128, 255, 128, 40}},
        {"the item's opacity no longer cascading",
         [&] { item->setCascadeOpacityEnabled(false); },
         {128, 255, 128, 51}},
        {"the menu's tint cascading again", [&] { menu->setCascadeColorEnabled(true); }, {128, 128, 0, 51}},
    };
    for (const Step& step : steps) {
        step.make();
        const Frame frame(*root);
        for (std::size_t corner = 0; corner < 4; ++corner)
            EXPECT_EQ(frame.vertex(0, corner).color, step.drawn) << step.change;
        EXPECT_EQ(Color4B(sprite->getDisplayedColor(), sprite->getDisplayedOpacity()), step.drawn)
            << step.change;
    }
}

INSTANTIATE_TEST_SUITE_P(RenderQueue, ThreeCascadingLevels, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ASpriteWithAChild" : "APlainLeaf";
                         });

TEST(RenderQueue, QuadsWhollyOutsideTheTargetAreLeftOut) {
    RefPtr<Node> root = Node::create();
    // Anchored at its middle, an 8 x 8 sprite at x = -10 covers -14 to -6 and one at 110 covers
    // 106 to 114, both clear of the target's 0 to 100.
    for (Vec2 away : {Vec2(-10, 50), Vec2(110, 50), Vec2(50, -10), Vec2(50, 110), Vec2(-10, -10)})
        addSprite(root.get(), texture(), away);
    EXPECT_EQ(Frame(*root).queue.quadCount(), 0u);

    // Over each edge, and over a corner with only one corner of the quad on the target.
    for (Vec2 across : {Vec2(-2, 50), Vec2(102, 50), Vec2(50, -2), Vec2(50, 102), Vec2(-3, 103)})
        addSprite(root.get(), texture(), across);
    // Half the diagonal of 20 x 20 is about 14.1, so the turned sprite reaches x = 8.1 with its
    // right corner alone. It joins the five sprites across the edges, which makes six quads.
    Sprite* turned = addSprite(root.get(), texture(20, 20), {-6, 50});
    turned->setRotation(45);  // its corners stick out to the left, up and down, but it reaches in
    EXPECT_EQ(Frame(*root).queue.quadCount(), 6u);
}

TEST(RenderQueue, HiddenAndFlattenedSpritesAddNoQuad) {
    RefPtr<Node> root = Node::create();
    Sprite* hidden = addSprite(root.get(), texture(), {50, 50});
    hidden->setVisible(false);
    Sprite* flattened = addSprite(root.get(), texture(), {50, 50});
    flattened->setScaleY(0);
    Sprite* parent = addSprite(root.get(), texture(), {50, 50});
    addSprite(parent, texture(), {4, 4});
    // Hiding the parent must also keep back its child, which is visible itself.
    parent->setVisible(false);
    EXPECT_EQ(Frame(*root).queue.quadCount(), 0u);

    flattened->setScaleY(1);
    EXPECT_EQ(Frame(*root).queue.quadCount(), 1u);
}

TEST(RenderQueue, SpriteChildrenDrawAroundTheirParentInZOrder) {
    RefPtr<Node> root = Node::create();
    Texture2D* parentPicture = texture();
    Texture2D* below = texture();
    Texture2D* above = texture();
    Texture2D* aboveThat = texture();
    Sprite* parent = addSprite(root.get(), parentPicture, {50, 50});
    // The children are added out of z order, so the drawing order below can only come from
    // sorting. A negative order draws before the parent itself.
    addSprite(parent, aboveThat, {2, 2}, 2);
    Sprite* child = addSprite(parent, above, {4, 4}, 1);
    addSprite(parent, below, {6, 6}, -1);

    Frame frame(*root);
    EXPECT_EQ(batchTextures(frame.queue), (std::vector<Texture2D*>{below, parentPicture, above, aboveThat}));
    expectQuadOver(frame, 2, *child);

    parent->reorderChild(child, 3);
    EXPECT_EQ(batchTextures(Frame(*root).queue),
              (std::vector<Texture2D*>{below, parentPicture, aboveThat, above}));
}

// A leaf sprite is drawn by its parent's visit without the general checks: each change to its children,
// its visibility or its picture shows on the next frame all the same.
TEST(RenderQueue, SpriteChangesShowWhetherOrNotItIsALeaf) {
    RefPtr<Node> root = Node::create();
    Texture2D* picture = texture();
    Texture2D* childPicture = texture();
    Sprite* sprite = addSprite(root.get(), picture, {50, 50});
    // Held in a RefPtr because the steps take the child out of the scene and put it back; it must
    // live on while it has no parent.
    RefPtr<Sprite> child = Sprite::createWithTexture(childPicture);
    struct Step {
        const char* change;
        std::function<void()> make;
        std::vector<Texture2D*> drawn;
    };
    // Each step starts from what the one before it left behind, so they cannot be reordered or
    // dropped singly.
    const std::vector<Step> steps{
        {"a leaf", [] {}, {picture}},
        {"a child added", [&] { sprite->addChild(child.get()); }, {picture, childPicture}},
        {"the child removed", [&] { sprite->removeChild(child.get()); }, {picture}},
        {"hidden", [&] { sprite->setVisible(false); }, {}},
        {"a child added while hidden", [&] { sprite->addChild(child.get()); }, {}},
        {"shown again", [&] { sprite->setVisible(true); }, {picture, childPicture}},
        {"all children removed", [&] { sprite->removeAllChildren(); }, {picture}},
        {"no texture", [&] { sprite->setTexture(nullptr); }, {}},
        {"the texture back", [&] { sprite->setTexture(picture); }, {picture}},
        {"an empty rectangle", [&] { sprite->setTextureRect(Rect(0, 0, 0, 8)); }, {}},
        {"the rectangle back", [&] { sprite->setTextureRect(Rect(0, 0, 8, 8)); }, {picture}},
    };
    for (const Step& step : steps) {
        step.make();
        const Frame frame(*root);
        EXPECT_EQ(batchTextures(frame.queue), step.drawn) << step.change;
        // An empty list means that there is no quad 0 to look at.
        if (!step.drawn.empty())
            expectQuadOver(frame, 0, *sprite);
    }
}

// Counts its draws, to show that a subclass's own draw is called.
struct CountingSprite : Sprite {
    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override {
        ++draws;
        // Without this call the sprite would count its draw but add no quad, and the test's quad
        // count would fail.
        Sprite::draw(queue, nodeToTarget);
    }
    int draws = 0;
};

TEST(RenderQueue, SpriteSubclassesDrawTheirOwnWay) {
    RefPtr<Node> root = Node::create();
    auto* sprite = engine::createAutoreleasedWith<CountingSprite>(
        [](CountingSprite& s) { return s.initWithTexture(texture(), Rect(0, 0, 8, 8)); });
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    const Frame frame(*root);
    // This sprite is a leaf, so the shortcut for leaves must not pass over the override, nor may a
    // frame draw it twice.
    EXPECT_EQ(sprite->draws, 1);
    ASSERT_EQ(frame.queue.quadCount(), 1u);
    expectQuadOver(frame, 0, *sprite);
}

TEST(RenderQueue, ConsecutiveQuadsOfOneTextureAndBlendShareADrawCall) {
    RefPtr<Node> root = Node::create();
    Texture2D* a = texture();
    Texture2D* b = texture();
    addSprite(root.get(), a, {10, 10});
    addSprite(root.get(), a, {20, 10});
    addSprite(root.get(), b, {30, 10});
    addSprite(root.get(), a, {40, 10})->setBlendMode(BlendMode::Additive);
    addSprite(root.get(), a, {50, 10})->setBlendMode(BlendMode::Additive);
    // The same texture and blend as the first two, but drawing it with them would put it under the
    // quads in between, so it gets its own batch.
    addSprite(root.get(), a, {60, 10});

    const Frame frame(*root);
    const auto& batches = frame.queue.batches();
    ASSERT_EQ(batches.size(), 4u);
    // Each first quad is the sum of the counts before it: 0, 2, 2 + 1 = 3, 3 + 2 = 5.
    const std::array<std::size_t, 4> first{0, 2, 3, 5}, count{2, 1, 2, 1};
    const std::array<Texture2D*, 4> textures{a, b, a, a};
    const std::array<BlendMode, 4> blends{BlendMode::Normal, BlendMode::Normal, BlendMode::Additive,
                                          BlendMode::Normal};
    for (std::size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].firstQuad, first[i]) << "batch " << i;
        EXPECT_EQ(batches[i].quadCount, count[i]) << "batch " << i;
        EXPECT_EQ(batches[i].texture.get(), textures[i]) << "batch " << i;
        EXPECT_EQ(batches[i].blend, blends[i]) << "batch " << i;
    }
}

// A blend change is a draw call but keeps the texture bound; a pass's batches come first, as the renderer
// draws them; a plain colour binds no texture.
TEST(RenderQueue, StatisticsCountDrawCallsTextureRunsQuadsAndTexturesPassesFirst) {
    RefPtr<Node> root = Node::create();
    Texture2D* a = texture();
    Texture2D* b = texture();
    addSprite(root.get(), a, {10, 10});
    addSprite(root.get(), a, {20, 10})->setBlendMode(BlendMode::Additive);
    addSprite(root.get(), b, {30, 10});
    Frame frame(*root);
    const AffineTransform identity = AffineTransform::identity();
    // The pass is filled after the scene was visited, yet its quads are counted ahead of the
    // scene's.
    RenderQueue& pass = frame.queue.beginPass(Texture2D::createRenderTarget(16, 16), identity, Color4B());
    pass.addQuad(b, BlendMode::Normal, identity, Rect(0, 0, 4, 4), {}, Color4B(255, 255, 255, 255));
    pass.addQuad(nullptr, BlendMode::Normal, identity, Rect(4, 4, 4, 4), {}, Color4B(255, 0, 0, 255));

    const engine::RenderStatistics counts = frame.queue.statistics();
    // b and a plain colour in the pass, then a, a added, b.
    EXPECT_EQ(counts.drawCalls, 5u);
    // The runs are b, the plain colour, a with both its blends, and b again. The plain colour
    // breaks the run but adds no texture, and the pass's render target is not counted either, so
    // only a and b make up the 2 textures below.
    EXPECT_EQ(counts.textureRuns, 4u);
    EXPECT_EQ(counts.quads, 5u);
    EXPECT_EQ(counts.textures, 2u);
}

TEST(RenderQueue, TextureCoordinatesFollowTheRectAndTheFlips) {
    RefPtr<Node> root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(texture(8, 8), Rect(4, 0, 4, 2));
    // In an 8 x 8 texture this rectangle runs from 4 / 8 = 0.5 to 8 / 8 = 1 across and from 0 to 2
    // / 8 = 0.25 down.
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    const auto texCoords = [&] {
        const Frame frame(*root);
        std::array<Vec2, 4> coords;
        for (std::size_t corner = 0; corner < 4; ++corner)
            coords[corner] = frame.vertex(0, corner).texCoord;
        return coords;
    };
    EXPECT_EQ(texCoords(),
              (std::array<Vec2, 4>{Vec2(0.5f, 0), Vec2(0.5f, 0.25f), Vec2(1, 0), Vec2(1, 0.25f)}));
    // A flip swaps the texture coordinates between opposite corners: corner 0 goes from (0.5, 0)
    // to (1, 0.25) when both are set.
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(texCoords(),
              (std::array<Vec2, 4>{Vec2(1, 0.25f), Vec2(1, 0), Vec2(0.5f, 0.25f), Vec2(0.5f, 0)}));
}

}  // namespace
