/*
 * Checks the toolkit's facades over the engine's grid effects from one table, whose rows pair a
 * facade call with the engine's own factory call that should give the same effect. The first test
 * runs the facade's effect on a fresh node and follows its life: kind, grid size and duration,
 * then the grid appearing on the node and going away at the end. The second runs both effects of a
 * row from the same random seed and compares the grid points they reach after a few frames. A
 * further facade needs only a further row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/base/random.h"
#include "toolkit/QelGridEffects.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

struct FacadeCase {
    const char* name;
    // A function and not a finished effect, because GoogleTest builds the table before a fixture
    // exists, and because each run needs a new action.
    std::function<engine::GridAction*()> make;
    // The engine's own effect with the arguments the facade was given, in its order.
    std::function<engine::GridAction*()> direct;
    // std::type_info cannot be copied, so the row holds a reference. The object that typeid refers
    // to lives until the program ends.
    const std::type_info& kind;
    // Columns first, then rows. Some facades take no full grid size, and the effect settles it:
    // the flips use {1, 1}, five split rows give {1, 5} and four split columns give {4, 1}.
    engine::GridSize size;
};

void PrintTo(const FacadeCase& c, std::ostream* out) {
    *out << c.name;
}

class GridFacades : public ToolkitStage, public testing::WithParamInterface<FacadeCase> {};

TEST_P(GridFacades, MakeTheEnginesEffectOfTheirKindThatRunsAndEnds) {
    const FacadeCase& c = GetParam();
    engine::GridAction* effect = c.make();
    ASSERT_NE(effect, nullptr);
    // On a dereferenced pointer typeid gives the dynamic type, so the effect must be exactly of
    // this class; a related class fails.
    EXPECT_EQ(typeid(*effect), c.kind);
    EXPECT_EQ(effect->getGridSize(), c.size);
    EXPECT_FLOAT_EQ(effect->getDuration(), 0.25f);
    engine::Node* node = engine::Node::create();
    scene_->addChild(node);
    node->runAction(effect);
    // Two frames let the effect start and put its grid on the node.
    step(2);
    EXPECT_NE(node->getGrid(), nullptr);
    // With the two frames before, this makes 17, about 0.283 s at 60 frames a second. That is past
    // the 0.25 s of the effect, which must have taken its grid off the node by then.
    step(15);
    EXPECT_EQ(node->getGrid(), nullptr);
}

// Run from the same random state, the facade's effect moves the grid's points exactly as the engine's own
// effect made with the arguments in the facade's order: no argument is dropped or swapped.
TEST_P(GridFacades, PassTheirArgumentsThroughInTheirOrder) {
    // Runs one effect on a node of its own and returns the points of its grid column by column.
    // The fixed order lets two results be compared element by element.
    const auto pointsAfterAFewFrames = [this](const std::function<engine::GridAction*()>& make) {
        // Seeded in each call and before make(), so random numbers drawn while the effect is
        // created, as well as while it runs, are the same in both runs.
        engine::Random::shared().seed(17);
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        node->runAction(make());
        // Seven frames are about 0.117 s, not quite half of the duration, so the effect is under
        // way and its grid is still on the node.
        step(7);
        std::vector<engine::Vec3> points;
        // Neighbouring cells of this grid share their corner points, so there is one more point
        // than cells in each direction. {4, 6} gives 5 x 7 = 35 points, hence the <= in both
        // loops.
        if (const auto* grid = dynamic_cast<const engine::Grid3D*>(node->getGrid())) {
            for (int x = 0; x <= grid->getGridSize().columns; ++x) {
                for (int y = 0; y <= grid->getGridSize().rows; ++y)
                    points.push_back(grid->getVertex(x, y));
            }
        } else if (const auto* tiles = dynamic_cast<const engine::TiledGrid3D*>(node->getGrid())) {
            // Each tile has four corners of its own, so here the loops stop before the size. {4,
            // 6} gives 24 tiles and 96 points.
            for (int x = 0; x < tiles->getGridSize().columns; ++x) {
                for (int y = 0; y < tiles->getGridSize().rows; ++y) {
                    const engine::TiledGrid3D::Tile& tile = tiles->getTile(x, y);
                    points.insert(points.end(),
                                  {tile.bottomLeft, tile.bottomRight, tile.topLeft, tile.topRight});
                }
            }
        }
        // Takes the node out and stops its action, so the second run does not share the scene with
        // the first effect.
        node->removeFromParentAndCleanup(true);
        return points;
    };
    const std::vector<engine::Vec3> facade = pointsAfterAFewFrames(GetParam().make);
    // A node without a grid, or with a grid of neither kind, yields no points. Two empty lists
    // would compare equal and prove nothing.
    ASSERT_FALSE(facade.empty());
    // Compared without a tolerance: the same class with the same arguments and random state has to
    // arrive at the same numbers.
    EXPECT_EQ(facade, pointsAfterAFewFrames(GetParam().direct));
}

// Many rows use unequal neighbouring arguments, such as 4 columns and 6 rows, so that a swap shows
// in the grid size or in the points. The row's name becomes part of the test name and must be
// unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Every, GridFacades,
    testing::Values(FacadeCase{"Shaky3D",
                               [] { return QelShaky3D::applyShaky3D(0.25f, 4, 6, 5, true); },
                               [] {
                                   // The facade takes columns and rows as two plain numbers. The
                                   // engine wants them joined in one grid size, and the other
                                   // arguments follow in the facade's order.
                                   return engine::Shaky3D::create(0.25f, {4, 6}, 5, true);
                               },
                               typeid(engine::Shaky3D),
                               {4, 6}},
                    FacadeCase{"Waves3D",
                               [] { return QelWaves3D::applyWaves3D(0.25f, 5, 7, 2, 30); },
                               [] {
                                   return engine::Waves3D::create(0.25f, {5, 7}, 2, 30);
                               },
                               typeid(engine::Waves3D),
                               {5, 7}},
                    FacadeCase{"FlipX3D",
                               [] { return QelFlipX3D::applyFlipX3D(0.25f); },
                               [] { return engine::FlipX3D::create(0.25f); },
                               typeid(engine::FlipX3D),
                               {1, 1}},
                    FacadeCase{"FlipY3D",
                               [] { return QelFlipY3D::applyFlipY3D(0.25f); },
                               [] { return engine::FlipY3D::create(0.25f); },
                               typeid(engine::FlipY3D),
                               {1, 1}},
                    FacadeCase{"Ripple3D",
                               [] { return QelRipple3D::applyRipple3D(0.25f, 6, 8, 160, 240, 100, 2, 40); },
                               [] {
                                   // 160 and 240, the facade's fourth and fifth arguments, are
                                   // joined into the centre point of the ripple.
                                   return engine::Ripple3D::create(0.25f, {6, 8}, {160, 240}, 100, 2, 40);
                               },
                               typeid(engine::Ripple3D),
                               {6, 8}},
                    FacadeCase{"Liquid",
                               [] { return QelLiquid::applyLiquid(0.25f, 4, 4, -3, 10); },
                               [] {
                                   // The facade is given -3 where the engine's effect gets 0, so a
                                   // negative value in that place has to act as zero.
                                   return engine::Liquid::create(0.25f, {4, 4}, 0, 10);
                               },
                               typeid(engine::Liquid),
                               {4, 4}},
                    FacadeCase{"Waves",
                               [] { return QelWaves::applyWaves(0.25f, 3, 9, 2, 10, true, false); },
                               [] {
                                   // The two flags differ, so a facade that exchanged them would
                                   // ask for a different effect.
                                   return engine::Waves::create(0.25f, {3, 9}, 2, 10, true, false);
                               },
                               typeid(engine::Waves),
                               {3, 9}},
                    FacadeCase{"Twirl",
                               [] { return QelTwirl::applyTwirl(0.25f, 8, 8, 100, 140, 1, 50); },
                               [] {
                                   // The centre's coordinates differ, 100 and 140, so exchanging x
                                   // and y would twirl the grid around another point.
                                   return engine::Twirl::create(0.25f, {8, 8}, {100, 140}, 1, 50);
                               },
                               typeid(engine::Twirl),
                               {8, 8}},
                    FacadeCase{"ShakyTiles3D",
                               [] { return QelShakyTiles3D::applyShakyTiles3D(0.25f, 4, 6, 3, false); },
                               [] {
                                   return engine::ShakyTiles3D::create(0.25f, {4, 6}, 3, false);
                               },
                               typeid(engine::ShakyTiles3D),
                               {4, 6}},
                    FacadeCase{
                        "ShatteredTiles3D",
                        [] { return QelShatteredTiles3D::applyShatteredTiles3D(0.25f, 4, 6, 3, true); },
                        [] {
                            return engine::ShatteredTiles3D::create(0.25f, {4, 6}, 3, true);
                        },
                        typeid(engine::ShatteredTiles3D),
                        {4, 6}},
                    FacadeCase{"ShuffleTiles",
                               [] { return QelShuffleTiles::applyShuffleTiles(0.25f, 5, 5, 9); },
                               [] {
                                   return engine::ShuffleTiles::create(0.25f, {5, 5}, 9);
                               },
                               typeid(engine::ShuffleTiles),
                               {5, 5}},
                    FacadeCase{"FadeOutTRTiles",
                               [] { return QelFadeOutTRTiles::applyFadeOutTRTiles(0.25f, 6, 6); },
                               [] {
                                   // The four fade-out rows share the same numbers, so it is the
                                   // expected class that directly catches a facade making the
                                   // wrong direction.
                                   return engine::FadeOutTRTiles::create(0.25f, {6, 6});
                               },
                               typeid(engine::FadeOutTRTiles),
                               {6, 6}},
                    FacadeCase{"FadeOutBLTiles",
                               [] { return QelFadeOutBLTiles::applyFadeOutBLTiles(0.25f, 6, 6); },
                               [] {
                                   return engine::FadeOutBLTiles::create(0.25f, {6, 6});
                               },
                               typeid(engine::FadeOutBLTiles),
                               {6, 6}},
                    FacadeCase{"FadeOutUpTiles",
                               [] { return QelFadeOutUpTiles::applyFadeOutUpTiles(0.25f, 6, 6); },
                               [] {
                                   return engine::FadeOutUpTiles::create(0.25f, {6, 6});
                               },
                               typeid(engine::FadeOutUpTiles),
                               {6, 6}},
                    FacadeCase{"FadeOutDownTiles",
                               [] { return QelFadeOutDownTiles::applyFadeOutDownTiles(0.25f, 6, 6); },
                               [] {
                                   return engine::FadeOutDownTiles::create(0.25f, {6, 6});
                               },
                               typeid(engine::FadeOutDownTiles),
                               {6, 6}},
                    FacadeCase{"TurnOffTiles",
                               [] { return QelTurnOffTiles::applyTurnOffTiles(0.25f, 7, 3); },
                               [] {
                                   // There is no seed among these arguments, so any random choice
                                   // of tiles agrees between the two runs only through the common
                                   // seeding of the shared generator.
                                   return engine::TurnOffTiles::create(0.25f, {7, 3});
                               },
                               typeid(engine::TurnOffTiles),
                               {7, 3}},
                    FacadeCase{"WavesTiles3D",
                               [] { return QelWavesTiles3D::applyWavesTiles3D(0.25f, 4, 4, 2, 20); },
                               [] {
                                   return engine::WavesTiles3D::create(0.25f, {4, 4}, 2, 20);
                               },
                               typeid(engine::WavesTiles3D),
                               {4, 4}},
                    FacadeCase{"JumpTiles3D",
                               [] { return QelJumpTiles3D::applyJumpTiles3D(0.25f, 4, 4, 2, 20); },
                               [] {
                                   // These are the numbers of the WavesTiles3D row again, so the
                                   // class and the resulting points have to tell the two facades
                                   // apart.
                                   return engine::JumpTiles3D::create(0.25f, {4, 4}, 2, 20);
                               },
                               typeid(engine::JumpTiles3D),
                               {4, 4}},
                    FacadeCase{"SplitRows",
                               [] { return QelSplitRows::applySplitRows(0.25f, 5); },
                               [] { return engine::SplitRows::create(0.25f, 5); },
                               typeid(engine::SplitRows),
                               {1, 5}},
                    FacadeCase{"SplitCols",
                               [] { return QelSplitCols::applySplitCols(0.25f, 4); },
                               [] { return engine::SplitCols::create(0.25f, 4); },
                               typeid(engine::SplitCols),
                               {4, 1}},
                    FacadeCase{"Lens3D",
                               [] { return QelLens3D::applyLens3D(0.25f, 6, 6, 160, 240, 80); },
                               [] {
                                   // As with the ripple, 160 and 240 arrive as separate numbers
                                   // and form one point, and 80 stays last.
                                   return engine::Lens3D::create(0.25f, {6, 6}, {160, 240}, 80);
                               },
                               typeid(engine::Lens3D),
                               {6, 6}}),
    [](const testing::TestParamInfo<FacadeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace toolkit_testing
