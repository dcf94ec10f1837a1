/*
 * Launches the game inside the test process and checks what its start, its way to the background
 * and back, a second renderer start and its end do to the settings file, the globals, the host
 * calls and the sound calls. Whatever a launch is to find, such as stored settings or the device's
 * language, is set before launch(). Tests that count calls from a later step clear the records
 * after the launch, so that the start's own calls don't count. Settings are checked through
 * storedSettings(), after the game had its chance to write them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foreground_counter.h"
#include "scenes/Brenvik_Phase1/surgery_stage.h"
#include "scenes/SplashActivity/SplashActivity.h"
#include "shell/StoredSettingsKeys.h"

namespace {

using engine::AudioOp;

class GameStartUp : public game_testing::SurgeryStage {
  protected:
    // Writes to the settings file before the game reads it, as an earlier launch would have.
    void storeBeforeLaunch(const std::string& key, int value) {
        // A store of its own on the game's file, not the shared one; the flush puts the value on
        // disk before launch() reads it.
        engine::SettingsStore store(dataFolder() / engine::SettingsStore::kFileName);
        store.setInt(key, value);
        store.flush();
    }
    // The type of the argument picks the overload: `true` is stored as a bool, a language code as
    // an int.
    void storeBeforeLaunch(const std::string& key, bool value) {
        engine::SettingsStore store(dataFolder() / engine::SettingsStore::kFileName);
        store.setBool(key, value);
        store.flush();
    }
    // The game ends; the next launch starts afresh from the renderer start entry and the file on disk.
    void endTheGame() {
        // The director lets go of its scenes before the game shuts down. Setting the same data
        // folder again makes the next launch in this process begin from the file.
        director().purge();
        GameStart::shutdown();
        engine::SettingsStore::setDataFolder(dataFolder());
    }
};

TEST_F(GameStartUp, RunsTheSplashInTheDesignSizeWhateverTheSurface) {
    launch({640, 1136});
    ASSERT_NE(running<SplashActivity>(), nullptr);
    EXPECT_EQ(Character_Selection, 1);
    // The surface is of another shape than the design, 640 by 1136 against 320 by 480, yet only
    // the frame size follows it.
    EXPECT_EQ(director().getWinSize(), engine::Size(320, 480));
    EXPECT_EQ(director().getFrameSize(), engine::Size(640, 1136));
}

// An empty `storedChoice` stands for a first launch, in which the device's locale alone decides.
struct LanguageCase {
    const char* name;
    const char* deviceLocale;
    std::optional<int> storedChoice;
    int languageId;
};

// The locales come with region and encoding, with region only, and as a bare language. A stored 6
// wins over an English device, three languages share 11, and one that isn't in the table gets 10.
const LanguageCase kLanguageCases[] = {
    {"FrenchFirstLaunch", "fr_FR.UTF-8", std::nullopt, 1},
    {"StoredJapaneseOnAnEnglishDevice", "en_US", 6, 6},
    {"Italian", "it_IT", std::nullopt, 11},
    {"Hungarian", "hu", std::nullopt, 11},
    {"Portuguese", "pt_BR", std::nullopt, 11},
    {"SwedishIsNotInTheTable", "sv_SE", std::nullopt, 10},
};

// Takes WithParamInterface and not TestWithParam, because the fixture already is a testing::Test
// and a second such base would be ambiguous.
class StartUpLanguage : public GameStartUp, public testing::WithParamInterface<LanguageCase> {};

TEST_P(StartUpLanguage, DecidesTheLanguageAndTellsTheHostFirst) {
    const LanguageCase& c = GetParam();
    setDeviceLanguage(c.deviceLocale);
    if (c.storedChoice) {
        storeBeforeLaunch(kIsLocalAppLanguageKey, true);
        storeBeforeLaunch(kMyLanguageCodeKey, *c.storedChoice);
    }
    launch();
    EXPECT_EQ(LanguageID, c.languageId);
    ASSERT_FALSE(hostCalls().empty());
    // The language must be the very first thing the host hears, and the count below makes sure it
    // is told only once.
    EXPECT_EQ(hostCalls().front(), (brenvik::HostCall{"call_multilang", {std::to_string(c.languageId)}}));
    EXPECT_EQ(hostCallCount({"call_multilang", {std::to_string(c.languageId)}}), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, StartUpLanguage, testing::ValuesIn(kLanguageCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// The flag is set again before each launch, so the second round shows that clearing it isn't a
// matter of the first launch only.
TEST_F(GameStartUp, ClearsIsDisplayOnDiskAtEveryLaunch) {
    for (int launchNumber = 1; launchNumber <= 2; ++launchNumber) {
        SCOPED_TRACE(launchNumber);
        storeBeforeLaunch(kIsDisplayKey, true);
        launch();
        EXPECT_FALSE(storedSettings().boolForKey(kIsDisplayKey));
        endTheGame();
    }
}

TEST_F(GameStartUp, WritesUnwrittenSettingsWhenTheAppGoesToTheBackground) {
    launch();
    // Nothing here flushes the store, so the value can reach the disk only by the game's going to
    // the background.
    engine::SettingsStore::shared().setInt(kMyLanguageCodeKey, 3);
    goToBackground();
    EXPECT_EQ(storedSettings().intForKey(kMyLanguageCodeKey), 3);
}

TEST_F(GameStartUp, WritesUnwrittenSettingsWhenTheGameEnds) {
    launch();
    engine::SettingsStore::shared().setInt(kMyLanguageCodeKey, 4);
    director().purge();
    GameStart::shutdown();
    EXPECT_EQ(storedSettings().intForKey(kMyLanguageCodeKey), 4);
}

struct BackgroundCase {
    const char* name;
    int statusSound;
    int pausesAndResumes;
};

// With the sound on, each pause and resume call is expected once; with it off, none at all.
const BackgroundCase kBackgroundCases[] = {{"SoundOn", 1, 1}, {"SoundOff", 0, 0}};

class BackgroundAndForeground : public GameStartUp, public testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundAndForeground, StopTheFramesAndPauseTheSoundOnlyWhenItIsOn) {
    launch();
    status_sound = GetParam().statusSound;
    clearRecords();
    const int expected = GetParam().pausesAndResumes;

    goToBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(soundCallCount(AudioOp::MusicPause), expected);
    EXPECT_EQ(soundCallCount(AudioOp::EffectPauseAll), expected);
    EXPECT_EQ(soundCallCount(AudioOp::MusicResume), 0);

    comeToForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(soundCallCount(AudioOp::MusicResume), expected);
    EXPECT_EQ(soundCallCount(AudioOp::EffectResumeAll), expected);
    // The total rules out any other sound call: 4 * 1 = 4 with the sound on, the two pauses and
    // two resumes counted above, and 4 * 0 = 0 with it off.
    EXPECT_EQ(static_cast<int>(soundCalls().size()), 4 * expected);
}

INSTANTIATE_TEST_SUITE_P(Sound, BackgroundAndForeground, testing::ValuesIn(kBackgroundCases),
                         [](const testing::TestParamInfo<BackgroundCase>& info) { return info.param.name; });

TEST_F(GameStartUp, ASecondRendererStartPostsTheForegroundNoticeOnceAndChangesNoScene) {
    launch();
    step(5);
    const SplashActivity* splash = running<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    clearRecords();
    // Built after the launch and just before the second start, so it counts only the notices from
    // there on.
    ForegroundCounter foreground;

    brenvikRendererStart(320, 480);
    step(5);
    EXPECT_EQ(foreground.posts, 1);
    // Comparing the pointers shows that the same splash object still runs, not a new one of the
    // same class.
    EXPECT_EQ(running<SplashActivity>(), splash);
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(hostCallCount({"call_multilang", {"10"}}), 0);
    EXPECT_EQ(hostCallCount({"mainScreenFalse", {}}), 0);
    EXPECT_EQ(hostCallCount({"hideMore", {}}), 0) << "the splash is not built again";
}

}  // namespace
