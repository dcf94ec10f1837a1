/*
 * Checks that brenvikRendererStart starts the registered game on the first call, only restores its
 * graphics on later ones even when the size changes, and just logs when no game is registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_log.h"
#include "host/renderer_start.h"

namespace {

// A game that records how the renderer start reached it; its view appears with the application.
class RecordingGame : public brenvik::RendererClient {
  public:
    bool hasView() const override { return started_; }
    void startApplication(int width, int height) override {
        started_ = true;
        events.push_back("start " + std::to_string(width) + "x" + std::to_string(height));
    }
    void restoreGraphics() override { events.push_back("restore"); }

    std::vector<std::string> events;

  private:
    bool started_ = false;
};

class RendererStart : public testing::Test {
  protected:
    // The game is a local of the test body and is destroyed before the fixture, so the
    // registration is cleared here; otherwise the next test would start with a pointer to a dead
    // object.
    ~RendererStart() override { brenvik::setRendererClient(nullptr); }
};

TEST_F(RendererStart, TheFirstStartCreatesTheApplicationAndLaterOnesOnlyRestoreGraphics) {
    RecordingGame game;
    brenvik::setRendererClient(&game);
    brenvikRendererStart(640, 960);
    brenvikRendererStart(640, 960);
    brenvikRendererStart(960, 640);
    EXPECT_EQ(game.events, (std::vector<std::string>{"start 640x960", "restore", "restore"}));
}

TEST_F(RendererStart, WithoutAGameItOnlyLogs) {
    testing_support::CapturedLog log;
    brenvikRendererStart(320, 480);
    EXPECT_EQ(log.countContaining("renderer start 320x480: no game is registered"), 1);
}

}  // namespace
