/*
 * Plays music and effects through a backend and keeps the books for it: loaded clips, running
 * decodes, unplayable files, and which effect sits on which channel. playEffect() gets a clip from
 * clipFor(), which takes it from the cache, from a decode that preloadEffect() posted to a worker,
 * or straight from the file, then puts it on a channel. One music track is held at a time, and
 * loadTrack() replaces it. Play, pause, stop and volume calls are announced before the backend
 * acts, so listeners hear them even without a device.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>

#include "audio/audio_backend.h"
#include "backend/sdl/audio_mixer_backend.h"
#include "base/worker_pool.h"
#include "engine/base/frame_loads.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& sharedEngine() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

// Kept apart from the engine, so listeners can be added before it exists and stay registered after
// shutdown().
ListenerList<AudioEvent>& listeners() {
    static ListenerList<AudioEvent> list;
    return list;
}

// Process-wide, so that ids stay unique across a shutdown and a new device.
EffectId nextEffectId() {
    static EffectId last = kNoEffect;
    // Should the counter come round to kNoEffect, that value is skipped, since channelOf() and the
    // calls that take an id treat it as no sound.
    if (++last == kNoEffect)
        ++last;
    return last;
}

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine& AudioEngine::shared() {
    auto& engine = sharedEngine();
    if (!engine)
        engine.reset(new AudioEngine);
    return *engine;
}

void AudioEngine::shutdown() {
    sharedEngine().reset();
}

// Asks without creating the engine, as shared() would. It is also true when no sound device could
// be opened, because the engine then exists with a null backend_.
bool AudioEngine::isOpen() {
    return sharedEngine() != nullptr;
}

int AudioEngine::addListener(AudioListener listener) {
    return listeners().add(std::move(listener));
}

void AudioEngine::removeListener(int id) {
    listeners().remove(id);
}

AudioEngine::AudioEngine() : channels_(kChannelCount) {
    std::string error;
    backend_ = audio::openMixerBackend(kChannelCount, error);
    if (!backend_)
        log("audio: no sound device (%s); the game runs without sound", error.c_str());
}

AudioEngine::~AudioEngine() {
    if (!backend_)
        return;
    // No decoding may outlast the device it decodes for.
    for (auto& [file, decoding] : decoding_)
        cancelDecoding(decoding);
    // Channels and music stop before the clips are freed, so that the backend does not play from
    // freed data.
    haltAllChannels();
    releaseTrack();
    for (auto& [file, clip] : clips_)
        backend_->freeClip(clip);
}

void AudioEngine::notify(AudioOp op, const std::string& file, bool loop, EffectId id, float value) const {
    listeners().notify(AudioEvent{op, file, loop, id, value});
}

void AudioEngine::reportUnplayable(const std::string& file, const std::string& reason) {
    if (unplayable_.insert(file).second)
        log("audio: cannot play \"%s\": %s", file.c_str(), reason.c_str());
}

std::string AudioEngine::pathToLoad(const std::string& file) {
    // An empty path tells callers to give up: there is no device, or the file failed before and is
    // not looked up again.
    if (!backend_ || unplayable_.count(file))
        return {};
    // The lookup logs a missing file itself.
    std::string path = Resources::shared().fullPathForFilename(file);
    if (path.empty())
        unplayable_.insert(file);
    return path;
}

// ---- Music ----

bool AudioEngine::loadTrack(const std::string& file) {
    if (music_.track && music_.file == file)
        return true;
    // The old track goes first, so if the new file fails to load there is no music rather than the
    // old one.
    releaseTrack();
    const std::string path = pathToLoad(file);
    if (path.empty())
        return false;
    std::string error;
    music_.track = backend_->loadTrack(path, error);
    if (!music_.track) {
        reportUnplayable(file, error);
        return false;
    }
    music_.file = file;
    return true;
}

void AudioEngine::releaseTrack() {
    if (!music_.track)
        return;
    backend_->haltTrack();
    backend_->freeTrack(music_.track);
    music_ = Music{};
}

// With a single track slot, preloading a different file halts and frees the music that is playing.
void AudioEngine::preloadMusic(const std::string& file) {
    loadTrack(file);
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    notify(AudioOp::MusicPlay, file, loop);
    if (!loadTrack(file))
        return;
    music_.loop = loop;
    backend_->playTrack(music_.track, loop);
}

void AudioEngine::stopMusic(bool releaseData) {
    // Sent first, because releaseTrack() resets music_ and the file name with it. The event's
    // value is 1 when the data is released too.
    notify(AudioOp::MusicStop, music_.file, false, 0, releaseData ? 1 : 0);
    if (!music_.track)
        return;
    backend_->haltTrack();
    if (releaseData)
        releaseTrack();
}

void AudioEngine::pauseMusic() {
    notify(AudioOp::MusicPause, music_.file);
    if (music_.track)
        backend_->pauseTrack();
}

void AudioEngine::resumeMusic() {
    notify(AudioOp::MusicResume, music_.file);
    if (music_.track)
        backend_->resumeTrack();
}

void AudioEngine::rewindMusic() {
    notify(AudioOp::MusicRewind, music_.file);
    if (!music_.track)
        return;
    // Halting and playing again starts from the beginning with the stored loop setting. A paused
    // or stopped track that is still loaded starts sounding as well.
    backend_->haltTrack();
    backend_->playTrack(music_.track, music_.loop);
}

bool AudioEngine::willPlayMusic() const {
    return music_.track != nullptr;
}

bool AudioEngine::isMusicPlaying() const {
    return music_.track && backend_->isTrackPlaying();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    notify(AudioOp::MusicVolume, {}, false, 0, musicVolume_);
    if (backend_)
        backend_->setMusicVolume(musicVolume_);
}

// ---- Effects ----

audio::Clip* AudioEngine::clipFor(const std::string& file) {
    if (const auto found = clips_.find(file); found != clips_.end())
        return found->second;
    // takeDecoded() gets a reference into decoding_, so the entry may be erased only after it
    // returns.
    if (const auto ahead = decoding_.find(file); ahead != decoding_.end()) {
        audio::Clip* clip = takeDecoded(file, ahead->second);
        decoding_.erase(ahead);
        return clip;
    }
    const std::string path = pathToLoad(file);
    if (path.empty())
        return nullptr;
    countFrameLoad();
    std::string error;
    audio::Clip* clip = backend_->loadClip(path, error);
    if (!clip) {
        reportUnplayable(file, error);
        return nullptr;
    }
    clips_.emplace(file, clip);
    return clip;
}

// The id alone is not enough, as the slot keeps it after the sound has ended; the backend knows
// whether the sound is still there, playing or paused.
bool AudioEngine::isBusy(int channel) const {
    return backend_ && channels_[channel].id != 0 && backend_->isBusy(channel);
}

int AudioEngine::freeChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!isBusy(channel))
            return channel;
    }
    return -1;
}

// Ids grow with every play, so the smallest id is the oldest sound.
int AudioEngine::oldestNonLoopingChannel() const {
    int oldest = -1;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const ChannelSlot& slot = channels_[channel];
        // Loops are not sacrificed: with ids 7 (looping), 9 and 12 on the channels, 9 gives way.
        // If all of them loop, the result is -1.
        if (slot.loop)
            continue;
        if (oldest < 0 || slot.id < channels_[oldest].id)
            oldest = channel;
    }
    return oldest;
}

int AudioEngine::channelOf(EffectId id) const {
    if (id == kNoEffect || !backend_)
        return -1;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // An id sits on one channel at most, so the first match settles it; a sound that has ended
        // gives -1 like an unknown id.
        if (channels_[channel].id == id)
            return isBusy(channel) ? channel : -1;
    }
    return -1;
}

EffectId AudioEngine::playEffect(const std::string& file, bool loop) {
    // The caller gets an id even if nothing will sound; effectState() then reports Stopped for it.
    const EffectId id = nextEffectId();
    notify(AudioOp::EffectPlay, file, loop, id);
    audio::Clip* clip = clipFor(file);
    if (!clip)
        return id;
    int channel = freeChannel();
    if (channel < 0)
        channel = oldestNonLoopingChannel();
    if (channel < 0) {
        log("audio: every channel holds a looping effect; \"%s\" stays silent", file.c_str());
        return id;
    }
    // The channel may be taken from a sound still playing. Overwriting its slot makes the old id
    // unknown, so a later pause or stop with that id does not touch the new sound.
    backend_->halt(channel);
    channels_[channel] = ChannelSlot{id, file, loop, false};
    backend_->play(channel, clip, loop);
    return id;
}

void AudioEngine::setPaused(int channel, bool paused) {
    // channelOf() gives -1 for a sound that has ended or was displaced, and pausing or resuming
    // such a sound has no effect.
    if (channel < 0)
        return;
    if (paused) {
        backend_->pause(channel);
    } else {
        backend_->resume(channel);
    }
    channels_[channel].paused = paused;
}

void AudioEngine::pauseEffect(EffectId id) {
    if (id == kNoEffect)
        return;
    notify(AudioOp::EffectPause, {}, false, id);
    setPaused(channelOf(id), true);
}

void AudioEngine::resumeEffect(EffectId id) {
    if (id == kNoEffect)
        return;
    notify(AudioOp::EffectResume, {}, false, id);
    setPaused(channelOf(id), false);
}

void AudioEngine::stopEffect(EffectId id) {
    if (id == kNoEffect)
        return;
    notify(AudioOp::EffectStop, {}, false, id);
    const int channel = channelOf(id);
    if (channel < 0)
        return;
    backend_->halt(channel);
    channels_[channel] = ChannelSlot{};
}

void AudioEngine::pauseAllEffects() {
    notify(AudioOp::EffectPauseAll);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (isBusy(channel))
            setPaused(channel, true);
    }
}

void AudioEngine::resumeAllEffects() {
    notify(AudioOp::EffectResumeAll);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (isBusy(channel) && channels_[channel].paused)
            setPaused(channel, false);
    }
}

void AudioEngine::stopAllEffects() {
    notify(AudioOp::EffectStopAll);
    haltAllChannels();
}

void AudioEngine::haltAllChannels() {
    if (!backend_)
        return;
    for (int channel = 0; channel < kChannelCount; ++channel)
        backend_->halt(channel);
    std::fill(channels_.begin(), channels_.end(), ChannelSlot{});
}

EffectState AudioEngine::effectState(EffectId id) const {
    const int channel = channelOf(id);
    if (channel < 0)
        return EffectState::Stopped;
    return channels_[channel].paused ? EffectState::Paused : EffectState::Playing;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    notify(AudioOp::EffectVolume, {}, false, 0, effectsVolume_);
    if (backend_)
        backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (clips_.count(file) || decoding_.count(file))
        return;
    const std::string path = pathToLoad(file);
    if (path.empty())
        return;
    Decoding decoding;
    decoding.result = std::make_shared<std::pair<audio::Clip*, std::string>>(nullptr, std::string());
    // The task shares ownership of the result but has only a bare pointer to the backend, so
    // decodes must be finished or cancelled before the backend goes.
    decoding.task = WorkerPool::shared().post([backend = backend_.get(), result = decoding.result, path] {
        result->first = backend->loadClip(path, result->second);
    });
    decoding_.emplace(file, std::move(decoding));
}

audio::Clip* AudioEngine::takeDecoded(const std::string& file, Decoding& decoding) {
    if (!decoding.task->finish())
        countFrameLoad();
    audio::Clip* clip = decoding.result->first;
    // Ownership passes to clips_, so the result must not keep a second pointer to the clip.
    decoding.result->first = nullptr;
    if (!clip) {
        reportUnplayable(file, decoding.result->second);
        return nullptr;
    }
    clips_.emplace(file, clip);
    return clip;
}

void AudioEngine::cancelDecoding(Decoding& decoding) {
    // A clip the decode already produced is not in clips_ yet and would be lost if not freed here.
    if (decoding.task->cancel() && decoding.result->first)
        backend_->freeClip(decoding.result->first);
    decoding.result->first = nullptr;
}

void AudioEngine::unloadEffect(const std::string& file) {
    // Forgetting the failure lets the file be tried again.
    unplayable_.erase(file);
    if (const auto ahead = decoding_.find(file); ahead != decoding_.end()) {
        cancelDecoding(ahead->second);
        decoding_.erase(ahead);
    }
    const auto found = clips_.find(file);
    if (found == clips_.end())
        return;
    // The clip may be on several channels, and each must let go of it before it is freed. Slots of
    // ended sounds with this file are cleared too.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channels_[channel].file != file)
            continue;
        backend_->halt(channel);
        channels_[channel] = ChannelSlot{};
    }
    backend_->freeClip(found->second);
    clips_.erase(found);
}

void AudioEngine::unloadIdleEffectsExcept(const std::unordered_set<std::string>& keep) {
    for (auto ahead = decoding_.begin(); ahead != decoding_.end();) {
        if (keep.contains(ahead->first)) {
            ++ahead;
            continue;
        }
        cancelDecoding(ahead->second);
        ahead = decoding_.erase(ahead);
    }
    // The file name alone does not show that a clip is in use, since a slot keeps it after the
    // sound ends.
    const auto sounding = [this](const std::string& file) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (channels_[channel].file == file && isBusy(channel))
                return true;
        }
        return false;
    };
    std::erase_if(clips_, [&](const auto& entry) {
        if (keep.contains(entry.first) || sounding(entry.first))
            return false;
        backend_->freeClip(entry.second);
        return true;
    });
}

}  // namespace engine
