/*
 * Checks the loading screen inside the test process: its picture, the sound state it sets, and the
 * timed change to the title screen. The fixture shows the scene headless, and the second test
 * counts frames around the deadline while touching the screen.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LoadingScene/LoadingScene.h"
#include "scenes/game_stage.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelImage.h"

namespace {

class Loading : public game_testing::GameStage {
  protected:
    void start() { show(LoadingScene::scene); }
};

TEST_F(Loading, ShowsItsPictureOverEverythingAndSwitchesTheSoundOnWithTheMusicSilent) {
    // Starts from the opposite value, so the 1 found below must come from the scene.
    status_sound = 0;
    start();
    EXPECT_EQ(hostCalls().front(), (brenvik::HostCall{"hideMore", {}}));
    EXPECT_EQ(log().countContaining("in main screen loading screen"), 1);
    EXPECT_EQ(status_sound, 1);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().musicVolume(), 0);
    const LoadingScene& loading = *running<LoadingScene>();
    EXPECT_TRUE(showsPicture(loading.Loading_Image, "splash.png"));
    EXPECT_EQ(loading.Loading_Image->getZOrder(), 10000);
    EXPECT_EQ(loading.Loading_Image->getPosition(), engine::Vec2(160, 240));
    EXPECT_FLOAT_EQ(loading.Loading_Image->getScaleX(), 320.0f / 768);
    EXPECT_FLOAT_EQ(loading.Loading_Image->getScaleY(), 480.0f / 1024);
}

TEST_F(Loading, OpensTheTitleScreenAfterThreePointTwoSecondsWhateverIsTouched) {
    start();
    // A texture only the cache holds goes with the first touch; the screen stays as it is.
    engine::TextureCache::shared().addTexture(engine::Texture2D::createBlank(4, 4), "unused");
    // Run before the tap to show that a passing frame alone leaves the cached texture in place.
    step();
    ASSERT_NE(engine::TextureCache::shared().textureForKey("unused"), nullptr);
    tap({160, 240});
    EXPECT_EQ(engine::TextureCache::shared().textureForKey("unused"), nullptr);
    EXPECT_TRUE(showsPicture(running<LoadingScene>()->Loading_Image, "splash.png"));
    stepSeconds(1.5f);
    touchDown({50, 50});
    touchMove({100, 300});
    touchUp({100, 300});
    stepSeconds(1.5f);
    // So far 187 frames have run: 1 in show, 1 step, 2 for the tap, 3 for the drag and twice 90.
    // That is short of the 192 in 3.2 s, and the next 12 pass it.
    ASSERT_NE(running<LoadingScene>(), nullptr);
    EXPECT_FALSE(running<LoadingScene>()->isKeypadEnabled());
    stepSeconds(0.2f);
    EXPECT_EQ(running<LoadingScene>(), nullptr);
    EXPECT_NE(running<HelloWorld>(), nullptr);
    EXPECT_FALSE(director().isInTransition());
}

}  // namespace
