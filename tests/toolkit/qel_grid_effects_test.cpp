#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "toolkit/QelGridEffects.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

struct FacadeCase {
    const char* name;
    std::function<engine::GridAction*()> make;
    const std::type_info& kind;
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
    EXPECT_EQ(typeid(*effect), c.kind);
    EXPECT_EQ(effect->getGridSize(), c.size);
    EXPECT_FLOAT_EQ(effect->getDuration(), 0.25f);
    engine::Node* node = engine::Node::create();
    scene_->addChild(node);
    node->runAction(effect);
    step(2);
    EXPECT_NE(node->getGrid(), nullptr);
    step(15);
    EXPECT_EQ(node->getGrid(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Every, GridFacades,
    testing::Values(
        FacadeCase{"Shaky3D",
                   [] { return QelShaky3D::applyShaky3D(0.25f, 4, 6, 5, true); },
                   typeid(engine::Shaky3D),
                   {4, 6}},
        FacadeCase{"Waves3D",
                   [] { return QelWaves3D::applyWaves3D(0.25f, 5, 7, 2, 30); },
                   typeid(engine::Waves3D),
                   {5, 7}},
        FacadeCase{
            "FlipX3D", [] { return QelFlipX3D::applyFlipX3D(0.25f); }, typeid(engine::FlipX3D), {1, 1}},
        FacadeCase{
            "FlipY3D", [] { return QelFlipY3D::applyFlipY3D(0.25f); }, typeid(engine::FlipY3D), {1, 1}},
        FacadeCase{"Ripple3D",
                   [] { return QelRipple3D::applyRipple3D(0.25f, 6, 8, 160, 240, 100, 2, 40); },
                   typeid(engine::Ripple3D),
                   {6, 8}},
        FacadeCase{"Liquid",
                   [] { return QelLiquid::applyLiquid(0.25f, 4, 4, -3, 10); },
                   typeid(engine::Liquid),
                   {4, 4}},
        FacadeCase{"Waves",
                   [] { return QelWaves::applyWaves(0.25f, 3, 9, 2, 10, true, false); },
                   typeid(engine::Waves),
                   {3, 9}},
        FacadeCase{"Twirl",
                   [] { return QelTwirl::applyTwirl(0.25f, 8, 8, 100, 100, 1, 50); },
                   typeid(engine::Twirl),
                   {8, 8}},
        FacadeCase{"ShakyTiles3D",
                   [] { return QelShakyTiles3D::applyShakyTiles3D(0.25f, 4, 6, 3, false); },
                   typeid(engine::ShakyTiles3D),
                   {4, 6}},
        FacadeCase{"ShatteredTiles3D",
                   [] { return QelShatteredTiles3D::applyShatteredTiles3D(0.25f, 4, 6, 3, true); },
                   typeid(engine::ShatteredTiles3D),
                   {4, 6}},
        FacadeCase{"ShuffleTiles",
                   [] { return QelShuffleTiles::applyShuffleTiles(0.25f, 5, 5, 9); },
                   typeid(engine::ShuffleTiles),
                   {5, 5}},
        FacadeCase{"FadeOutTRTiles",
                   [] { return QelFadeOutTRTiles::applyFadeOutTRTiles(0.25f, 6, 6); },
                   typeid(engine::FadeOutTRTiles),
                   {6, 6}},
        FacadeCase{"FadeOutBLTiles",
                   [] { return QelFadeOutBLTiles::applyFadeOutBLTiles(0.25f, 6, 6); },
                   typeid(engine::FadeOutBLTiles),
                   {6, 6}},
        FacadeCase{"FadeOutUpTiles",
                   [] { return QelFadeOutUpTiles::applyFadeOutUpTiles(0.25f, 6, 6); },
                   typeid(engine::FadeOutUpTiles),
                   {6, 6}},
        FacadeCase{"FadeOutDownTiles",
                   [] { return QelFadeOutDownTiles::applyFadeOutDownTiles(0.25f, 6, 6); },
                   typeid(engine::FadeOutDownTiles),
                   {6, 6}},
        FacadeCase{"TurnOffTiles",
                   [] { return QelTurnOffTiles::applyTurnOffTiles(0.25f, 7, 3); },
                   typeid(engine::TurnOffTiles),
                   {7, 3}},
        FacadeCase{"WavesTiles3D",
                   [] { return QelWavesTiles3D::applyWavesTiles3D(0.25f, 4, 4, 2, 20); },
                   typeid(engine::WavesTiles3D),
                   {4, 4}},
        FacadeCase{"JumpTiles3D",
                   [] { return QelJumpTiles3D::applyJumpTiles3D(0.25f, 4, 4, 2, 20); },
                   typeid(engine::JumpTiles3D),
                   {4, 4}},
        FacadeCase{"SplitRows",
                   [] { return QelSplitRows::applySplitRows(0.25f, 5); },
                   typeid(engine::SplitRows),
                   {1, 5}},
        FacadeCase{"SplitCols",
                   [] { return QelSplitCols::applySplitCols(0.25f, 4); },
                   typeid(engine::SplitCols),
                   {4, 1}},
        FacadeCase{"Lens3D",
                   [] { return QelLens3D::applyLens3D(0.25f, 6, 6, 160, 240, 80); },
                   typeid(engine::Lens3D),
                   {6, 6}}),
    [](const testing::TestParamInfo<FacadeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace toolkit_testing
