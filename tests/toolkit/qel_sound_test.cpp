/*
 * Plays effects and music through the toolkit's static calls and reads the result back from the
 * shared audio engine or the toolkit's own queries.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "toolkit/QelSound.h"

namespace {

using engine::AudioEngine;
using engine::EffectState;

// The game's own sounds, on SDL's dummy audio device.
class QelSoundTest : public testing::Test {
  protected:
    QelSoundTest() { EXPECT_TRUE(AudioEngine::shared().hasDevice()); }
    // The audio engine is shared by the tests; shutting it down keeps one test's sounds from
    // running on into the next.
    ~QelSoundTest() override { AudioEngine::shutdown(); }
};

TEST_F(QelSoundTest, PlayEffectGivesTheIdThatStopEffectStops) {
    const engine::EffectId laser = QelSound::playEffect("laser.mp3", true);
    const engine::EffectId cotton = QelSound::playEffect("cotton.mp3", true);
    EXPECT_NE(laser, cotton);
    EXPECT_EQ(AudioEngine::shared().effectState(laser), EffectState::Playing);

    QelSound::stopEffect(laser);

    EXPECT_EQ(AudioEngine::shared().effectState(laser), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::shared().effectState(cotton), EffectState::Playing);
}

TEST_F(QelSoundTest, StoppingMusicWithoutArgumentKeepsItReadyToPlay) {
    QelSound::playMusic("BGM.mp3");
    EXPECT_TRUE(QelSound::checkMusicPlaying());

    QelSound::stopMusic();
    // Stopped music no longer plays but can be played again; stopMusic(true) below ends that too.
    EXPECT_FALSE(QelSound::checkMusicPlaying());
    EXPECT_TRUE(QelSound::checkPlayMusic());

    QelSound::stopMusic(true);
    EXPECT_FALSE(QelSound::checkPlayMusic());
}

}  // namespace
