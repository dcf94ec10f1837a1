/*
 * Checks the grid effects, which draw a node through a mesh of cells and move the mesh's points or
 * tiles. The perspective is tested by itself first, then grids set by hand, then each effect run
 * as an action on a full-window picture. Most checks compare a frame with one taken before any
 * grid was set, by the share of pixels that differ or by the colour at chosen points. Time passes
 * by headless steps of a sixtieth of a second, so frame counts stand for moments of an effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "captured_log.h"
#include "engine/grid/grid_3d_effects.h"
#include "engine/grid/projection.h"
#include "engine/grid/tile_effects.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"
#include "pixel_checks.h"

namespace {

using engine::GridAction;
using engine::GridSize;
using engine::Vec2;
using engine::Vec3;
using testing_support::colourAt;
using testing_support::differingShare;

// kNothing is opaque black, the colour of the empty scene, and so what shows where a part of the
// picture has gone.
const engine::Color4B kRed(255, 0, 0, 255), kWhite(255, 255, 255, 255), kNothing(0, 0, 0, 255);

TEST(Projection3D, ShowsThePlaneAtItsSizeAndRaisedPointsLargerAwayFromTheCentre) {
    const engine::Projection3D projection({320, 480});
    // The distance at which a view 60 degrees high just takes in 480 points: 480 / (2 * 0.5774),
    // about 415.7.
    EXPECT_NEAR(projection.eyeDistance(), 480 / (2 * std::tan(std::numbers::pi / 6)), 1e-3);
    EXPECT_EQ(projection.project({10, 20, 0}), Vec2(10, 20));
    // The middle lies on the line of sight, so raising a point there does not shift it.
    EXPECT_EQ(projection.project({160, 240, 100}), Vec2(160, 240));
    const Vec2 raised = projection.project({260, 240, 100});
    // A raised point moves out from the centre by distance / (distance - z): 100 * 415.7 / 315.7
    // is about 131.7, so x becomes about 291.7. Lowered by the same 100 it comes in to about
    // 240.6.
    EXPECT_NEAR(raised.x, 160 + 100 * projection.eyeDistance() / (projection.eyeDistance() - 100), 1e-3);
    const Vec2 lowered = projection.project({260, 240, -100});
    EXPECT_LT(lowered.x, 260);
    // At or past the eye a point is held just before it rather than flipped behind.
    EXPECT_GT(projection.project({260, 240, 10000}).x, 260);
}

// The quartered picture with every other square of 20 pixels grey, so that moving any part of it shows.
engine::Texture2D* checkeredQuarters() {
    const engine::Texture2D* quarters = testing_support::quarteredTexture(320, 480);
    // A copy, so the squares are painted on it and not on the texture it came from.
    engine::Image image = quarters->image();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Integer division numbers the squares: pixel (10, 470) is in column 0 and row 23, an
            // odd sum, and keeps its colour, while (10, 10) sums to 0 and turns grey.
            if ((x / 20 + y / 20) % 2 == 0)
                image.setPixel(x, y, engine::Color4B(60, 60, 60, 255));
        }
    }
    return engine::Texture2D::createWithImage(std::move(image));
}

// A node showing the checkered quarters over the whole window, on a black scene. The picture's colours
// show on the squares whose column and row (of 20 pixels) add up to an odd number.
class GridStage : public testing::Test {
  protected:
    GridStage() {
        engine::Scene* scene = engine::Scene::create();
        picture_->setPosition(160, 240);
        scene->addChild(picture_);
        headless_.show(scene);
        // The picture without any grid, which the effects' frames are measured against.
        plain_ = headless_.picture();
    }

    // Declared before the sprite on purpose: members are made in this order and destroyed in
    // reverse, so the director is there before the texture is created and until the sprite's
    // pointer is gone.
    testing_support::HeadlessDirector headless_;
    engine::Sprite* picture_ = engine::Sprite::createWithTexture(checkeredQuarters());
    engine::Image plain_;
};

// SDL's software renderer may take a part of a texture a texel off, so a picture drawn cell by cell can
// differ from the whole along its sharp edges: the quarters have few of them.
TEST_F(GridStage, AGridLeftAsItIsDrawsTheNodeAsWithoutIt) {
    picture_->setTexture(testing_support::quarteredTexture(320, 480));
    headless_.step();
    const engine::Image quarters = headless_.picture();
    picture_->setGrid(engine::Grid3D::create({8, 12}));
    headless_.step();
    EXPECT_LT(differingShare(headless_.picture(), quarters), 0.01);
    // A node with a grid is first drawn into a texture, which is the one extra pass; without a
    // grid the frame has none.
    EXPECT_EQ(headless_.director().lastFrame().passes().size(), 1u);
    picture_->setGrid(engine::TiledGrid3D::create({8, 12}));
    headless_.step();
    EXPECT_LT(differingShare(headless_.picture(), quarters), 0.01);
}

TEST_F(GridStage, AMovedPointCarriesItsPartOfThePicture) {
    engine::TiledGrid3D* grid = engine::TiledGrid3D::create({2, 2});
    picture_->setGrid(grid);
    // The lower-left tile (blue) moved over the upper-right one (green), a little nearer the eye.
    grid->setTile(0, 0, engine::movedTile(grid->getOriginalTile(0, 0), {160, 240, 1}));
    headless_.step();
    const engine::Image moved = headless_.picture();
    // Points count from the picture's top-left corner. (230, 130) is where blue's (70, 370) lands
    // after moving 160 right and 240 up, the place it left shows black, and the red tile at the
    // upper left has not moved.
    EXPECT_TRUE(colourAt(moved, 230, 130, engine::Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(colourAt(moved, 70, 370, kNothing));
    EXPECT_TRUE(colourAt(moved, 70, 130, kRed));
}

struct EffectCase {
    const char* name;
    // A function instead of a finished action, because the cases are built when the tests are
    // registered, before any director is set up; the action is made inside the test that runs it.
    std::function<GridAction*()> make;  // lasting one second
};

void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name;
}

// GridStage is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GridEffect : public GridStage, public testing::WithParamInterface<EffectCase> {};

TEST_P(GridEffect, ReshapesThePictureWhileItRunsAndEndsWithTheNodeAsBefore) {
    GridAction* effect = GetParam().make();
    picture_->runAction(effect);
    // 18 frames are 0.3 s, well inside the effect's second. The 43 that follow make 61, one frame
    // past its end.
    headless_.step(18);
    EXPECT_NE(picture_->getGrid(), nullptr);
    EXPECT_GT(differingShare(headless_.picture(), plain_), 0.01) << "no change at 0.3 s";
    headless_.step(43);
    // With the effect over, the node must have lost the grid, the action and the extra pass, and
    // look as it did before.
    EXPECT_EQ(picture_->getGrid(), nullptr);
    EXPECT_EQ(picture_->numberOfRunningActions(), 0u);
    EXPECT_LT(differingShare(headless_.picture(), plain_), 0.002);
    EXPECT_TRUE(headless_.director().lastFrame().passes().empty());
}

// On the window of 320 by 480 this gives square cells of 40 points, each holding four squares of
// the checkered picture.
const GridSize kCells{8, 12};
// Off the quarters' meeting point, so that moving points away from it moves the quarters' borders.
const Vec2 kCentre{120, 300};

// The first argument is the duration, one second throughout, as the frame counts in the test
// require. The flips and the splits take no cell count: the splits are given a number of rows or
// columns instead.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, GridEffect,
    testing::Values(
        EffectCase{"Shaky3D", [] { return engine::Shaky3D::create(1, kCells, 6, true); }},
        EffectCase{"Waves3D", [] { return engine::Waves3D::create(1, kCells, 2, 40); }},
        EffectCase{"FlipX3D", [] { return engine::FlipX3D::create(1); }},
        EffectCase{"FlipY3D", [] { return engine::FlipY3D::create(1); }},
        EffectCase{"Ripple3D", [] { return engine::Ripple3D::create(1, kCells, kCentre, 200, 2, 60); }},
        EffectCase{"Liquid", [] { return engine::Liquid::create(1, kCells, 2, 20); }},
        EffectCase{"Waves", [] { return engine::Waves::create(1, kCells, 2, 20, true, true); }},
        EffectCase{"Twirl", [] { return engine::Twirl::create(1, kCells, kCentre, 1, 100); }},
        EffectCase{"Lens3D", [] { return engine::Lens3D::create(1, kCells, kCentre, 120); }},
        EffectCase{"PageTurn3D", [] { return engine::PageTurn3D::create(1, kCells); }},
        EffectCase{"ShakyTiles3D", [] { return engine::ShakyTiles3D::create(1, kCells, 6, false); }},
        EffectCase{"ShatteredTiles3D", [] { return engine::ShatteredTiles3D::create(1, kCells, 8, true); }},
        EffectCase{"ShuffleTiles", [] { return engine::ShuffleTiles::create(1, kCells, 7); }},
        EffectCase{"FadeOutTRTiles", [] { return engine::FadeOutTRTiles::create(1, kCells); }},
        EffectCase{"FadeOutBLTiles", [] { return engine::FadeOutBLTiles::create(1, kCells); }},
        EffectCase{"FadeOutUpTiles", [] { return engine::FadeOutUpTiles::create(1, kCells); }},
        EffectCase{"FadeOutDownTiles", [] { return engine::FadeOutDownTiles::create(1, kCells); }},
        EffectCase{"TurnOffTiles", [] { return engine::TurnOffTiles::create(1, kCells, 3); }},
        EffectCase{"WavesTiles3D", [] { return engine::WavesTiles3D::create(1, kCells, 2, 60); }},
        EffectCase{"JumpTiles3D", [] { return engine::JumpTiles3D::create(1, kCells, 2, 60); }},
        EffectCase{"SplitRows", [] { return engine::SplitRows::create(1, 3); }},
        EffectCase{"SplitCols", [] { return engine::SplitCols::create(1, 3); }}),
    [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

// A fifth of the way through, the tiles the sweep started from have gone and those it goes to are whole
// (points of the picture, from its top-left corner, on squares that show the quarters' colours).
struct SweepCase {
    const char* name;
    std::function<GridAction*()> make;  // lasting one second
    // Points that must already show the black behind the picture.
    std::vector<std::pair<int, int>> gone;
    // Points that must still show their quarter's full colour, each paired with that colour.
    std::vector<std::pair<std::pair<int, int>, engine::Color4B>> whole;
};

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << c.name;
}

class TileFades : public GridStage, public testing::WithParamInterface<SweepCase> {};

TEST_P(TileFades, TakesTheTilesItStartsFromFirst) {
    picture_->runAction(GetParam().make());
    // 12 frames are 0.2 s of the one second.
    headless_.step(12);
    const engine::Image early = headless_.picture();
    for (const auto& [x, y] : GetParam().gone)
        EXPECT_TRUE(colourAt(early, x, y, kNothing)) << "the tile at " << x << ", " << y << " is still there";
    for (const auto& [point, colour] : GetParam().whole)
        EXPECT_TRUE(colourAt(early, point.first, point.second, colour))
            << "the tile at " << point.first << ", " << point.second << " is not whole";
}

const engine::Color4B kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

// The diagonal sweeps name one corner that is gone and the opposite one that is whole, plus a
// third corner the sweep has not reached. Upward checks both ends of the bottom row and Downward
// both ends of the top, since a whole row must go at once. Each point lies on a coloured square:
// (290, 470) is column 14, row 23, an odd sum.
INSTANTIATE_TEST_SUITE_P(FourWays, TileFades,
                         testing::Values(SweepCase{"TowardTheTopRight",
                                                   [] { return engine::FadeOutTRTiles::create(1, kCells); },
                                                   {{10, 470}},
                                                   {{{310, 10}, kGreen}, {{290, 470}, kWhite}}},
                                         SweepCase{"TowardTheBottomLeft",
                                                   [] { return engine::FadeOutBLTiles::create(1, kCells); },
                                                   {{310, 10}},
                                                   {{{10, 470}, kBlue}, {{30, 10}, kRed}}},
                                         SweepCase{"Upward",
                                                   [] { return engine::FadeOutUpTiles::create(1, kCells); },
                                                   {{10, 470}, {290, 470}},
                                                   {{{30, 10}, kRed}}},
                                         SweepCase{"Downward",
                                                   [] { return engine::FadeOutDownTiles::create(1, kCells); },
                                                   {{30, 10}, {310, 10}},
                                                   {{{10, 470}, kBlue}}}),
                         [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

TEST_F(GridStage, TheSameSeedShufflesTheTilesAlike) {
    // Takes the picture halfway, at 30 frames, then runs 35 more so that the effect is over and
    // its grid gone. Without that the next call would start on a node still being shuffled.
    const auto shuffledPicture = [&](unsigned seed) {
        picture_->runAction(engine::ShuffleTiles::create(1, kCells, seed));
        headless_.step(30);
        engine::Image picture = headless_.picture();
        headless_.step(35);
        return picture;
    };
    const engine::Image first = shuffledPicture(5);
    EXPECT_LT(differingShare(shuffledPicture(5), first), 0.001);
    // The other seed has to give a clearly different order, or the match above would prove nothing
    // about the seed.
    EXPECT_GT(differingShare(shuffledPicture(6), first), 0.05);
}

TEST_F(GridStage, EffectsOfOneKindAndSizeShareTheGridUntilTheLastStops) {
    picture_->runAction(engine::Waves3D::create(0.5f, kCells, 1, 20));
    picture_->runAction(engine::Ripple3D::create(1, kCells, kCentre, 100, 1, 20));
    headless_.step(2);
    // Kept to compare addresses: the same pointer later means the grid was not replaced when the
    // first effect ended.
    engine::GridBase* shared = picture_->getGrid();
    ASSERT_NE(shared, nullptr);
    // 42 frames in all, or 0.7 s: the waves ended at 0.5 s and the ripple lasts until 1 s. The
    // next 20 frames go past that.
    headless_.step(40);
    EXPECT_EQ(picture_->getGrid(), shared);  // the ripple still runs
    headless_.step(20);
    EXPECT_EQ(picture_->getGrid(), nullptr);
}

TEST_F(GridStage, ANodeLeavingTheSceneTakesItsGridAway) {
    picture_->runAction(engine::Waves3D::create(1, kCells, 1, 20));
    headless_.step(5);
    // Leaving the scene drops the parent's hold on the node, so the test takes its own to be able
    // to look at the node afterwards, and gives it back at the end.
    picture_->retain();
    picture_->removeFromParentAndCleanup(true);
    EXPECT_EQ(picture_->getGrid(), nullptr);
    picture_->release();
}

// A mistaken count of cells asks for no gigabytes: each side is held to the most a grid has.
TEST_F(GridStage, AGridOfTooManyCellsIsHeldToTheMostOnASide) {
    // Has to exist before the effect is made, because the size is cut and the message logged
    // during create.
    testing_support::CapturedLog log;
    GridAction* effect = engine::Waves3D::create(1, {100000, 0}, 1, 10);
    // Too many cells are cut to the most, 256, and none at all is raised to 1, so a grid has at
    // least one cell each way.
    EXPECT_EQ(effect->getGridSize(), (GridSize{engine::kMostGridCells, 1}));
    EXPECT_EQ(log.countContaining("100000 x 0 cells is held to 256 a side"), 1);
    picture_->runAction(effect);
    headless_.step(2);
    ASSERT_NE(picture_->getGrid(), nullptr);
    EXPECT_EQ(picture_->getGrid()->getGridSize(), (GridSize{engine::kMostGridCells, 1}));
    // A grid made directly, without an effect, is held to the same limit, and the side that was in
    // range keeps its 3.
    EXPECT_EQ(engine::TiledGrid3D::create({3, 70000})->getGridSize(), (GridSize{3, engine::kMostGridCells}));
}

}  // namespace
