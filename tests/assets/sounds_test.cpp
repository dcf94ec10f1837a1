// Decodes every sound the way the audio engine's SDL backend does (its own MP3 decoding for MP3 effects,
// Mix_LoadWAV for the others, Mix_LoadMUS for music) and measures it.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "asset_manifest.h"
#include "backend/sdl/mp3_chunk.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPeakCeilingDb = -1.0;

// The sounds the game starts looping, and the voice lines.
const std::set<std::string> kLoops = {
    "BGM.mp3",          "Joystick.m4a",     "water clean.mp3",
    "water vacuum.mp3", "tissue.mp3",       "red part remover.mp3",
    "cotton.mp3",       "zoom machine.mp3", "zoomer movement.mp3",
    "laser.mp3",
};
const std::set<std::string> kVoices = {
    "brenvik.mp3",
    "hey doctor can you help me plz.mp3",
    "you can see germs.mp3",
    "oh mouthwash.mp3",
    "feel good.mp3",
    "i am feeling much better.mp3",
    "its paining so much.mp3",
    "aaa.mp3",
    "thanks for helping me doctor.mp3",
};

double decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

struct Sound {
    std::vector<float> samples;  // mono, -1 to 1

    double seconds() const { return double(samples.size()) / kRate; }

    double peakDb() const {
        float peak = 0;
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        return decibels(peak);
    }

    double mean() const {
        double sum = 0;
        for (float s : samples) {
            sum += s;
        }
        return sum / double(samples.size());
    }

    double rms(size_t from, size_t count) const {
        double power = 0;
        for (size_t i = from; i < from + count; ++i) {
            power += double(samples[i % samples.size()]) * samples[i % samples.size()];
        }
        return std::sqrt(power / double(count));
    }

    // The loudness of what is heard: the RMS over the 20 ms windows within 30 dB of the loudest one, so
    // that pauses between words do not count.
    double activeRmsDb() const {
        const size_t window = kRate / 50;
        std::vector<double> powers;
        for (size_t start = 0; start + window <= samples.size(); start += window) {
            powers.push_back(std::pow(rms(start, window), 2));
        }
        const double floor = *std::max_element(powers.begin(), powers.end()) * std::pow(10, -3.0);
        double sum = 0;
        int count = 0;
        for (double p : powers) {
            if (p >= floor) {
                sum += p;
                ++count;
            }
        }
        return decibels(std::sqrt(sum / count));
    }

    // The quietest 10 ms window among those starting in [from, from + span), wrapping past the end.
    double quietestWindowDb(size_t from, size_t span) const {
        const size_t window = kRate / 100;
        double quietest = 1e9;
        for (size_t start = from; start < from + span; start += window / 2) {
            quietest = std::min(quietest, decibels(rms(start, window)));
        }
        return quietest;
    }
};

class Sounds : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        channels_ = channels;
    }

    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<std::string> soundNames() {
        const asset_test::Groups manifest = asset_test::readManifest();
        return manifest.at("sounds");
    }

    static std::optional<Sound> decode(const std::string& name) {
        const std::string path = (asset_test::assetDir() / name).string();
        const engine::audio::Mp3Chunk mp3 = engine::audio::decodeMp3Chunk(path);
        if (mp3.isMp3 && !mp3.chunk)
            Mix_SetError("%s", mp3.error.c_str());
        Mix_Chunk* chunk = mp3.isMp3 ? mp3.chunk : Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            return std::nullopt;
        }
        Sound sound;
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t frames = chunk->alen / sizeof(Sint16) / channels_;
        for (size_t frame = 0; frame < frames; ++frame) {
            float sum = 0;
            for (int channel = 0; channel < channels_; ++channel) {
                sum += pcm[frame * channels_ + channel] / 32768.0f;
            }
            sound.samples.push_back(sum / float(channels_));
        }
        Mix_FreeChunk(chunk);
        return sound;
    }

    static Sound decoded(const std::string& name) {
        std::optional<Sound> sound = decode(name);
        EXPECT_TRUE(sound) << name << ": " << Mix_GetError();
        return sound.value_or(Sound{{0.0f}});
    }

    static inline int channels_ = 1;
};

TEST_F(Sounds, EverySoundDecodesAndPeaksAtMostOneDecibelBelowFullScale) {
    for (const std::string& name : soundNames()) {
        std::optional<Sound> sound = decode(name);
        ASSERT_TRUE(sound) << name << " does not decode: " << Mix_GetError();
        EXPECT_GT(sound->seconds(), 0.05) << name;
        EXPECT_LE(sound->peakDb(), kPeakCeilingDb) << name;
    }
}

// The game mixes its sounds in one channel: a sound of two would lose its sides.
TEST_F(Sounds, EverySoundIsAnMp3StreamOfOneChannel) {
    for (const std::string& name : soundNames()) {
        const engine::audio::Mp3Chunk mp3 =
            engine::audio::decodeMp3Chunk((asset_test::assetDir() / name).string());
        EXPECT_TRUE(mp3.isMp3) << name;
        EXPECT_EQ(mp3.channels, 1) << name;
        if (mp3.chunk)
            Mix_FreeChunk(mp3.chunk);
    }
}

TEST_F(Sounds, JoystickM4aIsAnMp3StreamTheMixerPlays) {
    // SDL_mixer has no AAC decoder; it tells formats apart by their first bytes, so an MP3 stream under the
    // game's file name plays like any other effect.
    const Sound joystick = decoded("Joystick.m4a");
    EXPECT_NEAR(joystick.seconds(), 1.0, 0.01);
}

TEST_F(Sounds, OneShotsStartAndEndSoftly) {
    // A sound that jumps in or out at full strength clicks; faded ones begin and end far below their peak.
    const size_t edge = kRate / 1000;
    for (const std::string& name : soundNames()) {
        if (kLoops.contains(name)) {
            continue;
        }
        const Sound sound = decoded(name);
        EXPECT_LE(decibels(sound.rms(0, edge)), sound.peakDb() - 20) << name << " starts with a click";
        EXPECT_LE(decibels(sound.rms(sound.samples.size() - edge, edge)), sound.peakDb() - 20)
            << name << " ends with a click";
    }
}

TEST_F(Sounds, NoSoundLeansToOneSideOfSilence) {
    // A wave that stays on one side of zero is heard as a thump without a pitch, and pops where it starts
    // and stops; the low knocks of the presses lean a little, a tone that came out one-signed leans by half.
    for (const std::string& name : soundNames()) {
        const Sound sound = decoded(name);
        EXPECT_LE(std::abs(sound.mean()), 0.3 * sound.rms(0, sound.samples.size()))
            << name << " is offset from silence by " << sound.mean();
    }
}

TEST_F(Sounds, LoopsRunOnIntoTheirStartWithoutASeam) {
    for (const std::string& name : kLoops) {
        const Sound sound = decoded(name);
        const size_t size = sound.samples.size();
        float largestStep = 0;
        for (size_t i = 1; i < size; ++i) {
            largestStep = std::max(largestStep, std::abs(sound.samples[i] - sound.samples[i - 1]));
        }
        EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), largestStep)
            << name << " clicks at the seam";
        // No dip and no gap where the end meets the start: the seam is as loud as the rest of the loop.
        const size_t around = kRate / 10;
        const double atSeam = sound.quietestWindowDb(size - around, 2 * around);
        const double elsewhere = sound.quietestWindowDb(around, size - 3 * around);
        EXPECT_GE(atSeam, elsewhere - 6) << name << " falls quiet where it loops";
    }
}

TEST_F(Sounds, VoiceLinesAreEquallyLoud) {
    double quietest = 0, loudest = -200;
    for (const std::string& name : kVoices) {
        const double loudness = decoded(name).activeRmsDb();
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    EXPECT_LE(loudest - quietest, 2.0);
}

TEST_F(Sounds, MusicStaysUnderTheEffectsAndTheVoices) {
    std::vector<double> effects;
    double quietestVoice = 0;
    for (const std::string& name : soundNames()) {
        if (name == "BGM.mp3") {
            continue;
        }
        const double loudness = decoded(name).activeRmsDb();
        if (kVoices.contains(name)) {
            quietestVoice = std::min(quietestVoice, loudness);
        } else {
            effects.push_back(loudness);
        }
    }
    std::sort(effects.begin(), effects.end());
    const double music = decoded("BGM.mp3").activeRmsDb();
    EXPECT_LE(music, effects[effects.size() / 2] - 3);
    EXPECT_LE(music, quietestVoice - 6);
}

TEST_F(Sounds, BackgroundMusicStreamsForThirtyToSixtySeconds) {
    Mix_Music* music = Mix_LoadMUS((asset_test::assetDir() / "BGM.mp3").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
    const double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, 30);
    EXPECT_LE(seconds, 60);
    Mix_FreeMusic(music);
}

TEST(GameSounds, PlayThroughTheAudioEngineWithoutAComplaint) {
    std::vector<std::string> complaints;
    const int listener =
        engine::addLogListener([&](std::string_view line) { complaints.emplace_back(line); });
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    ASSERT_TRUE(audio.hasDevice());
    const asset_test::Groups manifest = asset_test::readManifest();
    for (const std::string& name : manifest.at("sounds")) {
        if (name == "BGM.mp3") {
            audio.playMusic(name, true);
            EXPECT_TRUE(audio.isMusicPlaying());
        } else {
            audio.stopEffect(audio.playEffect(name, kLoops.contains(name)));
        }
    }
    engine::removeLogListener(listener);
    engine::AudioEngine::shutdown();
    EXPECT_TRUE(complaints.empty()) << complaints.size() << " log line(s), the first: " << complaints.front();
}

}  // namespace
