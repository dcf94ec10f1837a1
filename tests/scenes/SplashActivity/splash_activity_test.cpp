/*
 * Tests the splash screen, where a touch that ends on the play picture starts the music and opens
 * the title screen. The fixture shows the scene headless and offers one point on the play picture
 * and one off it, from which the tests build taps, drags and a two-finger lift. Further tests
 * cover the layout upright and on its side, the back key, and the shrinking that the host requests
 * through the globals ScalePixels and IsScaleWithAnimation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "captured_log.h"
#include "engine/audio/audio_engine.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/SplashActivity/SplashActivity.h"
#include "scenes/game_stage.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelImage.h"

namespace {

class Splash : public game_testing::GameStage {
  protected:
    void start() { show(SplashActivity::scene); }
    static SplashActivity& splash() { return runningOrFail<SplashActivity>("splash"); }
    // Measured on the live picture, so it throws once the splash has given way to the title
    // screen.
    static engine::Vec2 onPlay() { return centreOf(splash().Play_Image); }
    static engine::Vec2 offPlay() { return {160, 400}; }
    // Music started, as the audio engine heard it.
    int musicPlays() const { return soundCallCount(engine::AudioOp::MusicPlay); }
};

TEST_F(Splash, HidesTheMoreButtonAndPlacesItsPicturesByTheWindowsWidth) {
    start();
    EXPECT_EQ(hostCalls().front(), (brenvik::HostCall{"hideMore", {}}));
    const SplashActivity& layer = splash();
    EXPECT_EQ(layer.Splash_Image->getPosition(), engine::Vec2(160, 240));
    // 0.9 x 320 / 768 is 0.375. The narrowing applies across the picture and not to its height.
    EXPECT_FLOAT_EQ(layer.Splash_Image->getScaleX(), 0.9f * 320 / 768);
    EXPECT_FLOAT_EQ(layer.Splash_Image->getScaleY(), 480.0f / 1024);
    EXPECT_FLOAT_EQ(layer.Play_Image->getPositionX(), 320.0f / 768 * 398);
    // 73.75 is 177 x 320 / 768. The height's factor, 480 / 1024, would turn the same 177 into
    // about 82.97.
    EXPECT_FLOAT_EQ(layer.Play_Image->getPositionY(), 73.75f) << "from the width, not the height";
    EXPECT_FLOAT_EQ(layer.Play_Image->getScaleX(), 320.0f / 768);
    EXPECT_FLOAT_EQ(layer.Play_Image->getScaleY(), 480.0f / 1024);
    EXPECT_TRUE(showsPicture(layer.Splash_Image, "splash_Vorlane_portarit.png"));
    EXPECT_TRUE(showsPicture(layer.Play_Image, "play_portrait.png"));
}

// The game's design size is always upright; a window on its side still gets its own picture and places.
TEST_F(Splash, OnItsSideShowsTheLandscapePictureAtTheLandscapePlaces) {
    show(
        [] {
            // Set inside the factory because show opens the view first, and the scene then lays
            // itself out by the window's size.
            director().setDesignResolutionSize({480, 320}, engine::ResolutionPolicy::FillAndCrop);
            return SplashActivity::scene();
        },
        {960, 640});
    const SplashActivity& layer = splash();
    EXPECT_TRUE(showsPicture(layer.Splash_Image, "splash_Vorlane_landscape.png"));
    EXPECT_EQ(layer.Splash_Image->getPosition(), engine::Vec2(240, 160));
    EXPECT_FLOAT_EQ(layer.Splash_Image->getScaleX(), 480.0f / 1024) << "no narrowing on its side";
    EXPECT_FLOAT_EQ(layer.Splash_Image->getScaleY(), 320.0f / 768);
    EXPECT_TRUE(showsPicture(layer.Play_Image, "play_portrait.png"));
    EXPECT_FLOAT_EQ(layer.Play_Image->getPositionX(), 480.0f / 1024 * 538);
    EXPECT_FLOAT_EQ(layer.Play_Image->getPositionY(), 320.0f / 768 * 203);
    EXPECT_FLOAT_EQ(layer.Play_Image->getScaleX(), 480.0f / 1024);
    EXPECT_FLOAT_EQ(layer.Play_Image->getScaleY(), 320.0f / 768);
}

TEST_F(Splash, ATapOnThePlayPictureStartsTheMusicQuietlyAndOpensTheTitleScreenAtOnce) {
    start();
    testing_support::CapturedLog debug(engine::LogLevel::Debug);
    clearRecords();
    tap(onPlay());
    // Must hold before the search below, whose result is read without a check of its own.
    ASSERT_EQ(musicPlays(), 1);
    const auto played =
        std::find_if(soundCalls().begin(), soundCalls().end(),
                     [](const engine::AudioEvent& e) { return e.op == engine::AudioOp::MusicPlay; });
    EXPECT_EQ(played->file, "BGM.mp3");
    EXPECT_TRUE(played->loop);
    // Quiet at first; the title screen, built at once, brings it to its own volume.
    ASSERT_NE(played + 1, soundCalls().end());
    // The volume call must directly follow the play call, so the music is not left at another
    // level in between.
    EXPECT_EQ(played[1].op, engine::AudioOp::MusicVolume);
    EXPECT_FLOAT_EQ(played[1].value, 0.2f);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NE(running<HelloWorld>(), nullptr);
    EXPECT_EQ(debug.countContaining("method called"), 1);
    EXPECT_EQ(debug.countContaining("ccp(POSX*"), 1);
}

TEST_F(Splash, ATapElsewhereOnlyWritesWhereItEnded) {
    start();
    testing_support::CapturedLog debug(engine::LogLevel::Debug);
    clearRecords();
    tap(offPlay());
    // Leaves a few frames for a late scene change to show itself.
    step(5);
    EXPECT_EQ(musicPlays(), 0);
    EXPECT_NE(running<SplashActivity>(), nullptr);
    EXPECT_EQ(debug.countContaining("ccp(POSX*160,POSY*400)"), 1);
    EXPECT_EQ(debug.countContaining("method called"), 0);
}

TEST_F(Splash, OnlyWhereTheTouchEndsCounts) {
    start();
    touchDown(onPlay());
    touchMove(offPlay());
    touchUp(offPlay());
    EXPECT_EQ(musicPlays(), 0);
    ASSERT_NE(running<SplashActivity>(), nullptr);

    // The reverse drag: a touch that begins elsewhere still counts when it is lifted on the
    // picture.
    touchDown(offPlay());
    touchMove(onPlay());
    touchUp(onPlay());
    EXPECT_EQ(musicPlays(), 1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

// A child's two fingers lifting off the play picture in the same frame: one title screen is built (one
// analytics hit, one set of host calls), and the music starts once.
TEST_F(Splash, TwoFingersLiftingOnThePlayPictureInOneFrameOpenOneTitleScreen) {
    start();
    touchDown(onPlay(), 0);
    touchDown(onPlay(), 1);
    // The events are injected by hand because touchUp runs a frame after each one, which would let
    // the first lift replace the scene before the second arrives. The fixture still counts both
    // fingers as down and cancels them at the end.
    for (int finger : {0, 1}) {
        engine::ViewEvent up;
        up.type = engine::ViewEvent::Type::TouchEnded;
        up.touchId = finger;
        up.location = director().convertToUI(onPlay());
        director().injectViewEvent(up);
    }
    step();
    EXPECT_EQ(musicPlays(), 1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
    EXPECT_EQ(log().countContaining("in bg"), 1) << "title screens built";
}

TEST_F(Splash, TheBackKeyOnlyTellsTheHost) {
    start();
    const SplashActivity* staying = &splash();
    clearRecords();
    // Compared as a whole list, so a second host call would fail the test too.
    backKey();
    EXPECT_EQ(hostCalls(), (std::vector<brenvik::HostCall>{{"getInstance", {}}}));
    EXPECT_EQ(running<SplashActivity>(), staying);
}

struct ScaleCase {
    const char* name;
    float requested;  // as ScalePixels holds it
    float height;     // the layer's scale across its height once it has shrunk
};

// Found by GoogleTest through the argument's type, so failures name the case instead of dumping
// its bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class SplashViewScale : public Splash, public testing::WithParamInterface<ScaleCase> {};

// The host asks for room for its banner at the bottom: the splash shrinks towards its top edge.
TEST_P(SplashViewScale, ShrinksWithinHalfASecondKeepingItsTopEdgeAndOnlyWhenAsked) {
    start();
    SplashActivity& layer = splash();
    // The layer's upper edge in world points. It stays put only if the shrinking is anchored
    // there: about the middle of a 480-point layer, a scale of 0.8 would lower it to 432.
    const auto topEdge = [&] { return layer.convertToWorldSpace({0, layer.getContentSize().height}).y; };
    const float top = topEdge();
    ScalePixels = GetParam().requested;
    IsScaleWithAnimation = true;
    step();
    EXPECT_FALSE(IsScaleWithAnimation) << "one request, one change";
    stepSeconds(0.5f);
    EXPECT_NEAR(layer.getScaleY(), GetParam().height, 1e-4f);
    EXPECT_FLOAT_EQ(layer.getScaleX(), 1);
    EXPECT_NEAR(topEdge(), top, 0.01f);

    // Changes the amount without raising IsScaleWithAnimation, which the frame after the first
    // request cleared.
    ScalePixels = 100;
    stepSeconds(1);
    EXPECT_NEAR(layer.getScaleY(), GetParam().height, 1e-4f) << "without a second request nothing changes";
}

// The negative case expects the sign and the fraction to be dropped: -75.6 counts as 75 and gives
// 0.75, as 0.756 would lie outside the tolerance of 0.0001.
INSTANTIATE_TEST_SUITE_P(Requests, SplashViewScale,
                         testing::Values(ScaleCase{"EightyPerCent", 80, 0.8f},
                                         ScaleCase{"Negative", -75.6f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
