/*
 * Checks the layers made by QelLayer::layerAdd: a colour layer without a size fills the 320 x 480
 * window, one with a size fills only that area, and a plain layer converts points into its own
 * space.
 */
#include <gtest/gtest.h>

#include "toolkit/QelLayer.h"
#include "toolkit_stage.h"

namespace {

using engine::Color4B;
using engine::Vec2;

using QelLayerTest = toolkit_testing::ToolkitStage;

TEST_F(QelLayerTest, AColourLayerCoversTheWindowInItsColour) {
    QelLayerColor* shade = QelLayer::layerAdd(scene_, 0, 128, 255, 255);
    step();

    EXPECT_EQ(shade->getParent(), scene_);
    EXPECT_EQ(shade->getContentSize(), engine::Size(320, 480));
    EXPECT_EQ(pixelAt({5, 5}), Color4B(0, 128, 255, 255));
    EXPECT_EQ(pixelAt({315, 475}), Color4B(0, 128, 255, 255));
}

TEST_F(QelLayerTest, AColourLayerOfAGivenSizeCoversOnlyThat) {
    QelLayerColor* patch = QelLayer::layerAdd(scene_, 255, 0, 0, 255, 100, 50);
    patch->applyPosition(20, 30);
    step();

    EXPECT_EQ(pixelAt({25, 35}), Color4B(255, 0, 0, 255));
    // This sample lies 105 to the right of the patch's position, beyond its width of 100, so the
    // black background shows.
    EXPECT_EQ(pixelAt({125, 35}), Color4B(0, 0, 0, 255));
}

TEST_F(QelLayerTest, APlainLayerConvertsPointsIntoItsSpaceAndReportsBeingHidden) {
    QelLayer* layer = QelLayer::layerAdd(scene_);
    layer->applyPosition(100, 50);
    layer->applyContentSize(40, 40);

    // The result is the point minus the layer's position: (110 - 100, 70 - 50) gives (10, 20).
    EXPECT_EQ(layer->QelconvertToNodeSpace({110, 70}), Vec2(10, 20));
    EXPECT_FALSE(layer->checkHidden());
    layer->applyHidden(true);
    EXPECT_TRUE(layer->checkHidden());
}

}  // namespace
