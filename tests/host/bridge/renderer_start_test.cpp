/*
 * Calls brenvikRendererStart in each situation it tells apart: with no view yet it sets the frame
 * size and runs the registered starter, with a view in place it only announces the return to the
 * foreground, and without a starter or an openable view it only logs. The starter and the view
 * opener are hooks shared by the whole program, so each test must leave them null for the next.
 */
#include "host/renderer_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_log.h"
#include "engine/app/director.h"
#include "foreground_counter.h"
#include "headless_director.h"

namespace {

class RendererStart : public testing::Test {
  protected:
    RendererStart() {
        brenvik::setApplicationStarter([this] {
            ++starts;
            // Read inside the starter, which shows that the size was set before the application
            // started and not merely by the end of the call.
            frameSizeAtStart = engine::Director::shared().getFrameSize();
        });
    }
    // The starter captures this fixture and must not outlive it.
    ~RendererStart() override { brenvik::setApplicationStarter(nullptr); }

    int starts = 0;
    engine::Size frameSizeAtStart;
    ForegroundCounter foreground;
};

TEST_F(RendererStart, TheFirstStartSetsTheFrameSizeAndStartsTheApplication) {
    brenvikRendererStart(640, 960);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(frameSizeAtStart, engine::Size(640, 960));
    EXPECT_EQ(foreground.posts, 0);
}

TEST_F(RendererStart, AStartOnceTheViewIsThereOnlyTellsTheScenesTheAppIsBack) {
    // Provides the view, with a frame of 320x480 that the later 960x640 start must leave
    // unchanged.
    testing_support::HeadlessDirector director;
    brenvikRendererStart(960, 640);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(foreground.posts, 1);
    EXPECT_EQ(engine::Director::shared().getFrameSize(), engine::Size(320, 480));
}

TEST_F(RendererStart, TheViewOpenerOpensTheViewBeforeTheApplicationStarts) {
    std::vector<std::string> order;
    // Replaces the fixture's starter, so starts is not counted here.
    brenvik::setApplicationStarter([&] { order.push_back("start"); });
    brenvik::setViewOpener([&](int width, int height) {
        order.push_back("open " + std::to_string(width) + "x" + std::to_string(height));
        return true;
    });
    brenvikRendererStart(640, 960);
    // The opener refers to the local list and has to go before the test returns.
    brenvik::setViewOpener(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"open 640x960", "start"}));
}

TEST_F(RendererStart, AViewThatCannotBeOpenedStartsNothing) {
    testing_support::CapturedLog log;
    brenvik::setViewOpener([](int, int) { return false; });
    brenvikRendererStart(640, 960);
    brenvik::setViewOpener(nullptr);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(log.countContaining("renderer start 640x960: no view could be opened"), 1);
}

// Uses no fixture, because the fixture's constructor would register a starter.
TEST(RendererStartWithoutAGame, OnlyLogs) {
    testing_support::CapturedLog log;
    brenvikRendererStart(320, 480);
    EXPECT_EQ(log.countContaining("renderer start 320x480: no game is registered"), 1);
}

}  // namespace
