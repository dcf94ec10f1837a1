#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_event.h"

namespace engine {

class BackgroundTask;

namespace audio {
class AudioBackend;
struct Clip;
struct Track;
}  // namespace audio

// Every effect played gets a new id; ids are never reused while the process lives, so an id kept after its
// sound ended can never touch a newer one.
using EffectId = unsigned;
// No sound: what an effect field holds before its sound first plays. Stopping, pausing or resuming it does
// nothing and is not reported.
constexpr EffectId kNoEffect = 0;

enum class EffectState { Stopped, Playing, Paused };

// The game's sound: one background music track and short effects on a fixed set of channels. Files are
// found by bare name among the assets. A file that is missing or cannot be decoded is logged once by name;
// playing it does nothing but still returns a fresh id. Without a sound device everything works silently.
// Main thread only; effects loaded ahead are decoded by the backend on worker threads.
class AudioEngine {
  public:
    static constexpr int kChannelCount = 16;

    static AudioEngine& shared();
    // Closes the sound device and forgets every sound; the next shared() opens it again.
    static void shutdown();
    // Whether shared() has opened the engine (and not been shut down since), without opening it.
    static bool isOpen();

    // Every call below is reported to the listeners, whether or not it is heard.
    static int addListener(AudioListener listener);
    static void removeListener(int id);

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    bool hasDevice() const { return backend_ != nullptr; }

    // Background music. The music has one track: playing or preloading another file replaces it.
    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = false);
    // Keeps the track loaded for a later play unless releaseData is set.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    // Starts the current track again from its beginning.
    void rewindMusic();
    // Whether there is a track to play: one is loaded and the device is open.
    bool willPlayMusic() const;
    // Whether the track is sounding now: started, not paused, not finished.
    bool isMusicPlaying() const;
    float musicVolume() const { return musicVolume_; }
    // Clamped to 0.0 to 1.0.
    void setMusicVolume(float volume);

    // Effects. When every channel is busy, a new effect takes the channel of the oldest one that does not
    // loop; when all of them loop, the new effect stays silent.
    EffectId playEffect(const std::string& file, bool loop = false);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    EffectState effectState(EffectId id) const;
    float effectsVolume() const { return effectsVolume_; }
    // One volume for all effects, clamped to 0.0 to 1.0.
    void setEffectsVolume(float volume);
    // Decodes the effect on a worker thread, so that playing it later decodes nothing on the main thread;
    // playing it before that has finished waits for it. A file that cannot be played is logged when it is
    // first played.
    void preloadEffect(const std::string& file);
    // Stops the channels playing the file and frees its data.
    void unloadEffect(const std::string& file);
    // Frees the decoded effects that `keep` does not name and no channel holds, and those being decoded
    // ahead; they are decoded again when next played. An effect still sounding stays, so nothing is cut off.
    void unloadIdleEffectsExcept(const std::unordered_set<std::string>& keep);

  private:
    struct ChannelSlot {
        EffectId id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    // An effect being decoded on a worker.
    struct Decoding {
        std::shared_ptr<BackgroundTask> task;
        std::shared_ptr<std::pair<audio::Clip*, std::string>> result;  // the clip, or why there is none
    };
    struct Music {
        std::string file;
        audio::Track* track = nullptr;
        bool loop = false;
    };

    AudioEngine();

    // Empty when the file is known to be unplayable, is missing, or there is no device.
    std::string pathToLoad(const std::string& file);
    audio::Clip* clipFor(const std::string& file);
    // The clip of an effect decoded ahead, once its decoding has finished; null when it could not be.
    audio::Clip* takeDecoded(const std::string& file, Decoding& decoding);
    void cancelDecoding(Decoding& decoding);
    bool loadTrack(const std::string& file);
    void releaseTrack();
    void reportUnplayable(const std::string& file, const std::string& reason);
    int freeChannel() const;
    int oldestNonLoopingChannel() const;
    int channelOf(EffectId id) const;
    bool isBusy(int channel) const;
    void setPaused(int channel, bool paused);
    void haltAllChannels();
    void notify(AudioOp op, const std::string& file = {}, bool loop = false, EffectId id = 0,
                float value = 0) const;

    std::unique_ptr<audio::AudioBackend> backend_;
    std::vector<ChannelSlot> channels_;
    std::unordered_map<std::string, audio::Clip*> clips_;
    std::unordered_map<std::string, Decoding> decoding_;
    std::set<std::string> unplayable_;
    Music music_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
