#pragma once

#include <memory>
#include <string>

namespace engine::audio {

// A decoded effect and a streamed music track; their insides belong to the backend.
struct Clip;
struct Track;

// The sound device as the audio engine sees it: clips played on numbered channels, and one music track at a
// time. The engine keeps the ids, the channel bookkeeping and the music state; the backend only plays.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Null when the file cannot be read or decoded; the reason goes to `error`. The only call that may come
    // from a worker thread, while the device is open, beside the main thread's calls.
    virtual Clip* loadClip(const std::string& path, std::string& error) = 0;
    virtual void freeClip(Clip* clip) = 0;
    virtual void play(int channel, Clip* clip, bool loop) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void halt(int channel) = 0;
    // Whether the channel still holds a sound, playing or paused.
    virtual bool isBusy(int channel) const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual Track* loadTrack(const std::string& path, std::string& error) = 0;
    virtual void freeTrack(Track* track) = 0;
    virtual void playTrack(Track* track, bool loop) = 0;
    virtual void pauseTrack() = 0;
    virtual void resumeTrack() = 0;
    virtual void haltTrack() = 0;
    // Started, not paused and not finished.
    virtual bool isTrackPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine::audio
