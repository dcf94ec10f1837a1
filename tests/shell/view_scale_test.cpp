/*
 * Drives the ViewScale functions on a bare node. A test sets the globals ScalePixels and
 * IsScaleWithAnimation as a request, calls a step, then moves the shared ActionManager on by hand
 * and reads the node's scale and anchor point. Those globals and that manager outlive each test,
 * so the fixture's destructor clears them for the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/action/action_manager.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "shell/AppGlobals.h"
#include "shell/ViewScale.h"

namespace {

using engine::Vec2;

class ViewScaleTest : public testing::Test {
  protected:
    ViewScaleTest() { layer_->onEnter(); }
    ~ViewScaleTest() override {
        engine::ActionManager::shared().removeAllActions();
        layer_->onExit();
        ScalePixels = 100;
        IsScaleWithAnimation = false;
    }

    void runSeconds(float seconds) { engine::ActionManager::shared().update(seconds); }

    engine::RefPtr<engine::Node> layer_ = engine::Node::create();
};

struct PerFrameStep {
    std::string name;
    std::function<void(engine::Node*)> step;
    Vec2 pinnedEdge;
};

const PerFrameStep kPerFrameSteps[] = {
    {"ScaleMyView", ViewScale::ScaleMyView, {0.5f, 1}},
    {"ScaleMyViewBottomAds", ViewScale::ScaleMyViewBottomAds, {0.5f, 1}},
    {"ScaleMyViewTopAds", ViewScale::ScaleMyViewTopAds, {0.5f, 0}},
};

// The expected height is the whole part of scalePixels, without its sign, over 100: 50.9 gives
// 0.5, -40 gives 0.4 and -0.5 gives 0. The last request is one more than a 32-bit int can hold.
struct Request {
    float scalePixels;
    float heightScale;
};

// The request is truncated, and counts by its size.
const Request kRequests[] = {
    {76, 0.76f}, {-40, 0.4f}, {50.9f, 0.5f}, {-0.5f, 0}, {2147483648.0f, 21474836.48f}};

TEST_F(ViewScaleTest, AnAskedRescaleRunsOverHalfASecondToTheRequestedHeightAtFullWidth) {
    for (const PerFrameStep& perFrame : kPerFrameSteps) {
        for (const Request& request : kRequests) {
            SCOPED_TRACE(perFrame.name + " with ScalePixels " + std::to_string(request.scalePixels));
            // Scale and anchor start away from every expected result, so a step that did nothing
            // would fail.
            layer_->setScale(0.5f, 2);
            layer_->setAnchorPoint({0, 0});
            ScalePixels = request.scalePixels;
            IsScaleWithAnimation = true;

            perFrame.step(layer_.get());
            EXPECT_FALSE(IsScaleWithAnimation);
            EXPECT_EQ(layer_->getAnchorPoint(), perFrame.pinnedEdge);
            runSeconds(0.25f);
            // Halfway through the time, the width has covered half the distance from 0.5 to 1.
            EXPECT_FLOAT_EQ(layer_->getScaleX(), 0.75f);
            runSeconds(0.25f);
            EXPECT_FLOAT_EQ(layer_->getScaleX(), 1);
            EXPECT_FLOAT_EQ(layer_->getScaleY(), request.heightScale);
        }
    }
}

TEST_F(ViewScaleTest, ThePerFrameStepLeavesTheLayerAloneUntilTheHostAsksAgain) {
    for (const PerFrameStep& perFrame : kPerFrameSteps) {
        SCOPED_TRACE(perFrame.name);
        ScalePixels = 60;
        IsScaleWithAnimation = true;
        perFrame.step(layer_.get());
        runSeconds(1);
        // The anchor and the pixels change without the flag being raised, so a step that acted
        // would show in the anchor, the height or the running actions.
        layer_->setAnchorPoint({0, 0});
        ScalePixels = 30;
        perFrame.step(layer_.get());
        EXPECT_EQ(layer_->numberOfRunningActions(), 0u);
        EXPECT_EQ(layer_->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(layer_->getScaleY(), 0.6f);
    }
}

TEST_F(ViewScaleTest, TheSceneStartTakesTheHeightAtOnceAndDropsAPendingRescale) {
    ScalePixels = -60;
    IsScaleWithAnimation = true;
    ViewScale::ScaleMyView_Init(layer_.get());
    EXPECT_EQ(layer_->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(layer_->getScaleX(), 1);
    EXPECT_FLOAT_EQ(layer_->getScaleY(), 0.6f);
    EXPECT_FALSE(IsScaleWithAnimation);
    // The start has cleared the flag, so the next per-frame call finds nothing to do.
    ViewScale::ScaleMyView(layer_.get());
    EXPECT_EQ(layer_->numberOfRunningActions(), 0u);
}

}  // namespace
