#include "backend/sdl/audio_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "backend/sdl/mp3_chunk.h"
#include "engine/base/log.h"

namespace engine::audio {

struct Clip {
    Mix_Chunk* chunk;
};

struct Track {
    Mix_Music* music;
};

namespace {

constexpr int kSampleRate = 44100;
// Every sound of the game has one channel: mixed in one, each decoded effect takes half the memory it
// would in two (the surgery's, some 6 MB), and the device plays it on both speakers alike.
constexpr int kOutputChannels = 1;
constexpr int kBufferFrames = 1024;

// Set once the process has begun to exit (std::exit or the end of main). Registered as the backend opens,
// after the audio engine's own holder was made, so it is set before that holder lets the engine go.
bool processExiting = false;

void noteProcessExit() {
    static const bool registered = std::atexit([] { processExiting = true; }) == 0;
    (void)registered;
}

bool onDummyDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerBackend final : public AudioBackend {
  public:
    explicit MixerBackend(bool dummy) : dummy_(dummy) {}
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Closing waits for SDL's audio thread to drain: about three buffers (70 ms) on the dummy driver,
        // which has no device to give back. A process on its way out leaves it to the system instead.
        if (dummy_ && processExiting)
            return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Clip* loadClip(const std::string& path, std::string& error) override {
        Mp3Chunk mp3 = decodeMp3Chunk(path);
        if (mp3.isMp3) {
            if (!mp3.chunk) {
                error = mp3.error;
                return nullptr;
            }
            return new Clip{mp3.chunk};
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        return new Clip{chunk};
    }
    void freeClip(Clip* clip) override {
        Mix_FreeChunk(clip->chunk);
        delete clip;
    }
    void play(int channel, Clip* clip, bool loop) override {
        if (Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0) < 0) {
            log("audio: channel %d did not start: %s", channel, Mix_GetError());
        }
    }
    void pause(int channel) override { Mix_Pause(channel); }
    void resume(int channel) override { Mix_Resume(channel); }
    void halt(int channel) override { Mix_HaltChannel(channel); }
    bool isBusy(int channel) const override { return Mix_Playing(channel) != 0; }
    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }

    Track* loadTrack(const std::string& path, std::string& error) override {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) {
            error = Mix_GetError();
            return nullptr;
        }
        return new Track{music};
    }
    void freeTrack(Track* track) override {
        Mix_FreeMusic(track->music);
        delete track;
    }
    void playTrack(Track* track, bool loop) override {
        if (Mix_PlayMusic(track->music, loop ? -1 : 0) < 0) {
            log("audio: music did not start: %s", Mix_GetError());
        }
    }
    void pauseTrack() override { Mix_PauseMusic(); }
    void resumeTrack() override { Mix_ResumeMusic(); }
    void haltTrack() override { Mix_HaltMusic(); }
    bool isTrackPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

  private:
    bool dummy_;
};

void reportMissingDecoders(int loaded) {
    if (!(loaded & MIX_INIT_MP3))
        log("audio: no MP3 decoder: %s", Mix_GetError());
    if (!(loaded & MIX_INIT_OGG))
        log("audio: no Ogg Vorbis decoder: %s", Mix_GetError());
}

// Says which driver SDL took when the environment named none: the sound card's, or the dummy one a
// headless run asks for. Whoever names one knows it already.
void reportDriverTaken() {
    if (!SDL_getenv("SDL_AUDIODRIVER"))
        log("audio: sound device opened (%s driver)", SDL_GetCurrentAudioDriver());
}

}  // namespace

std::unique_ptr<AudioBackend> openMixerBackend(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    reportMissingDecoders(Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG));
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    reportDriverTaken();
    noteProcessExit();
    return std::make_unique<MixerBackend>(onDummyDriver());
}

}  // namespace engine::audio
