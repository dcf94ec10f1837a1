/*
 * Drives the audio engine with real sound files and checks effects, music, volumes, ids and the
 * events its listeners get. The fixture writes its sounds to a scratch folder, points the resource
 * search there, and shuts the shared engine down after each test; the next call to
 * AudioEngine::shared() opens a device again. Playing returns an id, and the tests follow a sound
 * by asking for that id's state. Sounds end in the device's own time, so tests that need an ending
 * poll for it. Two tests change the SDL driver, one to record the output and one to have no
 * device.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "audio_test_sounds.h"
#include "captured_log.h"
#include "engine/base/frame_loads.h"
#include "engine/base/resources.h"
#include "scratch_folder.h"

namespace {

using engine::AudioEngine;
using engine::AudioOp;
using engine::EffectId;
using engine::EffectState;
using testing_support::CapturedLog;
using testing_support::ScopedEnvironment;
using testing_support::ScratchFolder;

// Sounds long enough to outlast any test, and one that ends almost at once.
constexpr double kLongSeconds = 30;
constexpr double kBlipSeconds = 0.05;

// Waits for a condition the sound device brings about in its own time; false if it never comes.
template <class Condition>
bool eventually(Condition condition) {
    // A steady clock, so a change of the system time cannot shorten or stretch the ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        // Looked at only after the condition has failed, so a condition that already holds returns
        // true without any sleep.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class AudioEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        // Lets the tests name sounds by bare file name.
        engine::Resources::shared().setSearchDirectories({assets_.path().string()});
        testing_support::writeToneWav(assets_ / "long.wav", kLongSeconds);
        testing_support::writeToneWav(assets_ / "blip.wav", kBlipSeconds);
        testing_support::writeUndecodableM4a(assets_ / "Joystick.m4a");
        // The first use of the engine in a test opens the device. A fatal failure here keeps the
        // test body from running.
        ASSERT_TRUE(audio().hasDevice()) << "the dummy audio driver should open";
    }
    void TearDown() override {
        // The 30-second tones would otherwise still occupy channels when the next test begins.
        AudioEngine::shutdown();
        engine::Resources::shared().setSearchDirectories(searchDirectories_);
    }

    // Asks for the shared engine each time, because a reference kept across shutdown() would not
    // reach the new one.
    static AudioEngine& audio() { return AudioEngine::shared(); }

    // Takes every channel with a long sound. The ids come back in the order of starting, so ids[0]
    // is the oldest; with `loopFirst` it is also the only one that loops.
    std::vector<EffectId> fillChannels(bool loopFirst) {
        std::vector<EffectId> ids;
        for (int i = 0; i < AudioEngine::kChannelCount; ++i) {
            ids.push_back(audio().playEffect("long.wav", loopFirst && i == 0));
        }
        return ids;
    }

    ScratchFolder assets_;
    // Read while the fixture is constructed, before SetUp replaces the directories, so TearDown
    // can put them back.
    const std::vector<std::string> searchDirectories_ = engine::Resources::shared().searchDirectories();
};

TEST_F(AudioEngineTest, EveryPlayGetsAFreshIdEvenWhenSilentOrOnANewDevice) {
    CapturedLog log;
    std::set<EffectId> seen;
    // Files repeat, and some cannot be played: neither the same name nor a failed play may bring
    // an old id back.
    for (const char* file : {"long.wav", "missing.mp3", "long.wav", "Joystick.m4a", "missing.mp3"}) {
        const EffectId id = audio().playEffect(file);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came twice";
    }
    AudioEngine::shutdown();
    // The numbering goes on across a shutdown, so an id kept from the old engine cannot name a
    // sound of the new one.
    EXPECT_TRUE(seen.insert(audio().playEffect("long.wav")).second) << "an id came again after a shutdown";
}

TEST_F(AudioEngineTest, ABusyDeviceGivesTheOldestNonLoopingChannelAndItsOldIdGoesStale) {
    const std::vector<EffectId> ids = fillChannels(false);
    // One play more than there are channels, so one sound has to give way, and that is the oldest.
    const EffectId newest = audio().playEffect("long.wav");

    EXPECT_EQ(audio().effectState(ids[0]), EffectState::Stopped);
    EXPECT_EQ(audio().effectState(ids[1]), EffectState::Playing);
    EXPECT_EQ(audio().effectState(newest), EffectState::Playing);

    // The stale id names the channel the newest effect now plays on; it must not reach it.
    audio().pauseEffect(ids[0]);
    EXPECT_EQ(audio().effectState(newest), EffectState::Playing);
    audio().stopEffect(ids[0]);
    EXPECT_EQ(audio().effectState(newest), EffectState::Playing);
}

TEST_F(AudioEngineTest, StealingSparesLoopingEffects) {
    // ids[0] is the oldest but loops, so the next oldest, ids[1], loses its channel.
    const std::vector<EffectId> ids = fillChannels(true);
    const EffectId newest = audio().playEffect("long.wav");

    EXPECT_EQ(audio().effectState(ids[0]), EffectState::Playing);
    EXPECT_EQ(audio().effectState(ids[1]), EffectState::Stopped);
    EXPECT_EQ(audio().effectState(newest), EffectState::Playing);
}

TEST_F(AudioEngineTest, WhenEveryChannelLoopsANewEffectStaysSilent) {
    for (int i = 0; i < AudioEngine::kChannelCount; ++i)
        audio().playEffect("long.wav", true);
    CapturedLog log;
    // No channel can be taken, yet the caller still gets an id. Its state is Stopped, and one log
    // line names the file.
    const EffectId extra = audio().playEffect("blip.wav");

    EXPECT_EQ(audio().effectState(extra), EffectState::Stopped);
    EXPECT_EQ(log.countContaining("blip.wav"), 1);
}

TEST_F(AudioEngineTest, AFinishedEffectEndsAndItsIdStaysStale) {
    const EffectId blip = audio().playEffect("blip.wav");
    // The id goes stale by itself when the sound runs out; nobody stops it.
    ASSERT_TRUE(eventually([&] { return audio().effectState(blip) == EffectState::Stopped; }));

    // The next effect takes the channel the blip left; the blip's id must not reach it.
    const EffectId next = audio().playEffect("long.wav");
    audio().stopEffect(blip);
    EXPECT_EQ(audio().effectState(next), EffectState::Playing);
}

TEST_F(AudioEngineTest, AnUnplayableFileIsLoggedOnceAndItsIdsDoNothing) {
    for (const char* file : {"missing.mp3", "Joystick.m4a"}) {
        SCOPED_TRACE(file);
        CapturedLog log;
        const EffectId playing = audio().playEffect("long.wav");
        std::vector<EffectId> silent;
        // Three plays, one of them looping, and the preload below all fail on the same file, yet
        // only the first failure is logged.
        for (int i = 0; i < 3; ++i)
            silent.push_back(audio().playEffect(file, i == 0));
        audio().preloadEffect(file);

        EXPECT_EQ(log.countContaining(file), 1);
        for (EffectId id : silent) {
            EXPECT_EQ(audio().effectState(id), EffectState::Stopped);
            // Stopping a silent id must do nothing, least of all to the long sound that is playing
            // meanwhile.
            audio().stopEffect(id);
        }
        EXPECT_EQ(audio().effectState(playing), EffectState::Playing);
    }
}

TEST_F(AudioEngineTest, DecodesTheGameFormats) {
    for (const char* file : {"tone.wav", "tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(file);
        const std::string name = file;
        if (name.ends_with(".wav")) {
            // The wave file is written directly; the compressed formats need the sox program.
            testing_support::writeToneWav(assets_ / name, kLongSeconds);
        } else {
            ASSERT_TRUE(testing_support::encodeTone(assets_ / name, 2)) << "sox could not write " << name;
        }
        CapturedLog log;
        EXPECT_EQ(audio().effectState(audio().playEffect(name)), EffectState::Playing);
        audio().playMusic(name, true);
        EXPECT_TRUE(audio().isMusicPlaying());
        // The message is evaluated only when the check fails, so front() is not reached while the
        // list is empty.
        EXPECT_EQ(log.lines().size(), 0u) << log.lines().front();
        audio().stopAllEffects();
    }
}

TEST_F(AudioEngineTest, EffectsPauseAndResumeOneByOneAndAllTogether) {
    const EffectId first = audio().playEffect("long.wav");
    const EffectId second = audio().playEffect("long.wav", true);

    audio().pauseEffect(first);
    EXPECT_EQ(audio().effectState(first), EffectState::Paused);
    EXPECT_EQ(audio().effectState(second), EffectState::Playing);
    audio().resumeEffect(first);
    EXPECT_EQ(audio().effectState(first), EffectState::Playing);

    audio().pauseAllEffects();
    EXPECT_EQ(audio().effectState(first), EffectState::Paused);
    EXPECT_EQ(audio().effectState(second), EffectState::Paused);
    audio().resumeAllEffects();
    EXPECT_EQ(audio().effectState(first), EffectState::Playing);
    EXPECT_EQ(audio().effectState(second), EffectState::Playing);

    // Stopping covers the looping effect as well as the plain one.
    audio().stopAllEffects();
    EXPECT_EQ(audio().effectState(first), EffectState::Stopped);
    EXPECT_EQ(audio().effectState(second), EffectState::Stopped);
}

TEST_F(AudioEngineTest, UnloadingAnEffectStopsWhatPlaysIt) {
    // It loops, so it cannot have ended on its own, and a Stopped state below can only come from
    // the unloading.
    const EffectId unloaded = audio().playEffect("blip.wav", true);
    const EffectId kept = audio().playEffect("long.wav");
    audio().unloadEffect("blip.wav");
    EXPECT_EQ(audio().effectState(unloaded), EffectState::Stopped);
    EXPECT_EQ(audio().effectState(kept), EffectState::Playing);
    // Unloading does not bar the file: playing it again loads it and gives a sounding effect.
    EXPECT_EQ(audio().effectState(audio().playEffect("blip.wav", true)), EffectState::Playing);
}

// What a scene that left decoded goes, unless the scenes in play name it or it still sounds: playing it
// again decodes it anew (a load on the main thread), while the others play at once.
TEST_F(AudioEngineTest, IdleEffectsNoOneKeepsAreFreedAndDecodedAgainWhenNextPlayed) {
    testing_support::writeToneWav(assets_ / "ended.wav", kBlipSeconds);
    testing_support::writeToneWav(assets_ / "ahead.wav", kBlipSeconds);
    // The four sounds cover the four cases: "ahead" is loaded but not played, "ended" has played
    // out, "blip" has played out but is named below, and "long" still sounds.
    audio().preloadEffect("ahead.wav");
    const EffectId sounding = audio().playEffect("long.wav");
    const EffectId ended = audio().playEffect("ended.wav");
    const EffectId keptEnded = audio().playEffect("blip.wav");
    // Both must be idle before the unloading, or they would be spared for still sounding.
    ASSERT_TRUE(eventually([&] {
        return audio().effectState(ended) == EffectState::Stopped &&
               audio().effectState(keptEnded) == EffectState::Stopped;
    }));
    audio().unloadIdleEffectsExcept({"blip.wav"});
    EXPECT_EQ(audio().effectState(sounding), EffectState::Playing) << "nothing is cut off";

    // Taking the count also sets it back to zero; this call throws away the loads made so far, so
    // each later take counts a single play.
    engine::takeFrameLoads();
    for (const char* kept : {"blip.wav", "long.wav"}) {
        audio().playEffect(kept);
        EXPECT_EQ(engine::takeFrameLoads(), 0u) << kept;
    }
    for (const char* freed : {"ended.wav", "ahead.wav"}) {
        EXPECT_EQ(audio().effectState(audio().playEffect(freed)), EffectState::Playing) << freed;
        // One load for each freed file shows that it was really let go; the kept ones above play
        // with none.
        EXPECT_EQ(engine::takeFrameLoads(), 1u) << freed;
    }
}

TEST_F(AudioEngineTest, MusicStateQueries) {
    EXPECT_FALSE(audio().willPlayMusic());
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().playMusic("long.wav", true);
    EXPECT_TRUE(audio().willPlayMusic());
    EXPECT_TRUE(audio().isMusicPlaying());

    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // isMusicPlaying tells whether music sounds now, willPlayMusic whether a track is there to go
    // on with. Pausing and a plain stop end the first but not the second.
    EXPECT_TRUE(audio().willPlayMusic());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());

    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().willPlayMusic());
    // After a plain stop the track can still be started from the beginning.
    audio().rewindMusic();
    EXPECT_TRUE(audio().isMusicPlaying());

    // With `true` the track itself is given up, so the resume and rewind that follow have nothing
    // to start.
    audio().stopMusic(true);
    EXPECT_FALSE(audio().willPlayMusic());
    audio().resumeMusic();
    audio().rewindMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioEngineTest, MusicThatDoesNotLoopEnds) {
    audio().playMusic("blip.wav");
    EXPECT_TRUE(eventually([] { return !AudioEngine::shared().isMusicPlaying(); }));
    // A track that runs out by itself is kept, just as after a plain stop.
    EXPECT_TRUE(audio().willPlayMusic());
}

TEST_F(AudioEngineTest, UnplayableMusicIsLoggedOnceAndLeavesTheOldTrackStopped) {
    CapturedLog log;
    audio().playMusic("long.wav", true);
    // The failed track still ends the long one, and nothing is left to play. The second try fails
    // too but adds no log line.
    audio().playMusic("Joystick.m4a", true);
    audio().playMusic("Joystick.m4a", true);
    EXPECT_EQ(log.countContaining("Joystick.m4a"), 1);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().willPlayMusic());
}

TEST_F(AudioEngineTest, VolumesStayWithinZeroAndOne) {
    struct Case {
        float asked, kept;
    };
    // A value within the range is kept as it is; 1.5 becomes 1 and -0.5 becomes 0, for music and
    // effects alike.
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}}) {
        audio().setMusicVolume(c.asked);
        audio().setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), c.kept);
    }
}

TEST_F(AudioEngineTest, ListenersHearEveryCallWithItsDetails) {
    std::vector<engine::AudioEvent> events;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    const int listener = AudioEngine::addListener([&](const engine::AudioEvent& e) { events.push_back(e); });
    audio().playMusic("long.wav", true);
    audio().setMusicVolume(0.5f);
    // Reported with its file and id although it makes no sound: listeners hear the call, not its
    // success.
    const EffectId id = audio().playEffect("missing.mp3", true);
    audio().stopEffect(id);
    audio().pauseAllEffects();
    audio().stopMusic(true);
    AudioEngine::removeListener(listener);
    // Comes after the removal, so it must not be recorded: six events, not seven.
    audio().pauseMusic();

    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].op, AudioOp::MusicPlay);
    EXPECT_EQ(events[0].file, "long.wav");
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[1].op, AudioOp::MusicVolume);
    EXPECT_FLOAT_EQ(events[1].value, 0.5f);
    EXPECT_EQ(events[2].op, AudioOp::EffectPlay);
    EXPECT_EQ(events[2].file, "missing.mp3");
    EXPECT_EQ(events[2].id, id);
    EXPECT_EQ(events[3].op, AudioOp::EffectStop);
    EXPECT_EQ(events[3].id, id);
    EXPECT_EQ(events[4].op, AudioOp::EffectPauseAll);
    EXPECT_EQ(events[5].op, AudioOp::MusicStop);
    // The flag given to stopMusic travels in the event's number, as 1 for true.
    EXPECT_FLOAT_EQ(events[5].value, 1);
    EXPECT_STREQ(engine::audioOpName(events[4].op), "effect.pauseAll");
}

TEST_F(AudioEngineTest, NoSoundIsNeitherStoppedNorPausedNorReported) {
    const EffectId id = audio().playEffect("long.wav", true);
    std::vector<engine::AudioEvent> events;
    const int listener = AudioEngine::addListener([&](const engine::AudioEvent& e) { events.push_back(e); });
    // These three calls must neither touch the looping sound nor reach the listener, so the one
    // event left is the stop of the real id.
    audio().stopEffect(engine::kNoEffect);
    audio().pauseEffect(engine::kNoEffect);
    audio().resumeEffect(engine::kNoEffect);
    EXPECT_EQ(audio().effectState(id), engine::EffectState::Playing);
    audio().stopEffect(id);
    AudioEngine::removeListener(listener);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].op, AudioOp::EffectStop);
    EXPECT_EQ(events[0].id, id);
    EXPECT_NE(id, engine::kNoEffect);
}

// The peak sample of 16-bit output SDL's disk driver wrote, from 0 to 1.
double peakOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::int16_t sample = 0;
    int peak = 0;
    // Reads one sample of two bytes at a time, in the machine's own byte order. A missing or empty
    // file gives no samples, and the peak stays 0.
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
        peak = std::max(peak, std::abs(int{sample}));
    // A sample of -32768 gives exactly 1, while the highest positive one, 32767, stays just below
    // it.
    return peak / 32768.0;
}

// SDL's disk driver writes what the device would play to a file: the sound must come out, scaled by its
// volume.
TEST_F(AudioEngineTest, TheDevicePlaysEffectsAndMusicAtTheirVolume) {
    // The driver is chosen when the device is opened, so the engine from SetUp has to go before
    // the variables are set.
    AudioEngine::shutdown();
    ScopedEnvironment diskDriver("SDL_AUDIODRIVER", "disk");
    const auto output = assets_ / "output.raw";
    ScopedEnvironment diskFile("SDL_DISKAUDIOFILE", output.string());
    testing_support::writeToneWav(assets_ / "tone.wav", 0.2);
    // Plays the tone once on a fresh engine and returns the peak of what was written. The volume
    // is set before the sound starts, so no louder samples come first.
    const auto peakAt = [&](bool music, float volume) {
        CapturedLog quiet;
        AudioEngine& audio = AudioEngine::shared();
        if (music) {
            audio.setMusicVolume(volume);
            audio.playMusic("tone.wav");
            EXPECT_TRUE(eventually([&] { return !audio.isMusicPlaying(); }));
        } else {
            audio.setEffectsVolume(volume);
            const EffectId id = audio.playEffect("tone.wav");
            EXPECT_TRUE(eventually([&] { return audio.effectState(id) == EffectState::Stopped; }));
        }
        // Closes the device, so that the output is complete before it is read.
        AudioEngine::shutdown();
        return peakOf(output);
    };
    for (const bool music : {false, true}) {
        SCOPED_TRACE(music ? "music" : "effect");
        const double full = peakAt(music, 1.0f);
        EXPECT_NEAR(full, 0.3, 0.02) << "the tone's own peak";
        // Compared with the measured full peak, not with a fixed number: about 0.15 / 0.3 = 0.5.
        EXPECT_NEAR(peakAt(music, 0.5f) / full, 0.5, 0.02);
        // Exactly zero, which also needs the file to hold nothing from the louder runs before.
        EXPECT_EQ(peakAt(music, 0.0f), 0.0);
    }
}

// Does not use the fixture, whose SetUp demands a device.
TEST(AudioEngineWithoutDevice, EverythingWorksSilently) {
    // An engine that is still open would keep its working device, so it is closed before the
    // unknown driver is named.
    AudioEngine::shutdown();
    ScopedEnvironment noDriver("SDL_AUDIODRIVER", "no-such-driver");
    CapturedLog log;
    AudioEngine& audio = AudioEngine::shared();

    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(log.countContaining("no sound device"), 1);
    audio.playMusic("title.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    const EffectId first = audio.playEffect("click.mp3");
    // Ids stay distinct without a device, so callers can keep and compare them as usual.
    EXPECT_NE(audio.playEffect("click.mp3"), first);
    EXPECT_EQ(audio.effectState(first), EffectState::Stopped);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.setEffectsVolume(0.5f);
    // The volume is remembered even though nothing can sound.
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
    // A plain TEST has no TearDown to do this, and later tests must not inherit the engine without
    // a device.
    AudioEngine::shutdown();
}

}  // namespace
