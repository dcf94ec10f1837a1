#pragma once

#include <string>

#include "engine/audio/audio_engine.h"

// The toolkit's sound: every call goes to the engine's shared audio engine. Volumes are 0.0 to 1.0.
class QelSound {
  public:
    static void applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
    static void playMusic(const std::string& file, bool loop) { audio().playMusic(file, loop); }
    static void playMusic(const std::string& file) { playMusic(file, false); }
    // Keeps the music loaded for a later play unless `release` is set.
    static void stopMusic(bool release) { audio().stopMusic(release); }
    static void stopMusic() { stopMusic(false); }
    static void pauseMusic() { audio().pauseMusic(); }
    static void resumeMusic() { audio().resumeMusic(); }
    static void rewindMusic() { audio().rewindMusic(); }
    // Whether there is music to play.
    static bool checkPlayMusic() { return audio().willPlayMusic(); }
    static bool checkMusicPlaying() { return audio().isMusicPlaying(); }
    static float fetchMusicVolume() { return audio().musicVolume(); }
    static void applyMusicVolume(float volume) { audio().setMusicVolume(volume); }
    static float fetchEffectsVolume() { return audio().effectsVolume(); }
    static void applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

    // The id returned stops, pauses or resumes that one effect.
    static engine::EffectId playEffect(const std::string& file, bool loop) {
        return audio().playEffect(file, loop);
    }
    static engine::EffectId playEffect(const std::string& file) { return playEffect(file, false); }
    static void pauseEffect(engine::EffectId id) { audio().pauseEffect(id); }
    static void resumeEffect(engine::EffectId id) { audio().resumeEffect(id); }
    static void stopEffect(engine::EffectId id) { audio().stopEffect(id); }
    // Stops the effect only while it still sounds (playing or paused); one that has ended, been stopped or
    // never been played is left alone.
    static void stopEffectIfSounding(engine::EffectId id) {
        if (audio().effectState(id) != engine::EffectState::Stopped)
            audio().stopEffect(id);
    }
    static void pauseAllEffects() { audio().pauseAllEffects(); }
    static void resumeAllEffects() { audio().resumeAllEffects(); }
    static void stopAllEffects() { audio().stopAllEffects(); }
    static void preloadEffect(const std::string& file) { audio().preloadEffect(file); }
    static void unloadEffect(const std::string& file) { audio().unloadEffect(file); }

  private:
    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
};
