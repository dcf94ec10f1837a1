/*
 * Drives the title screen on a stage whose time moves only as the tests step it, and checks its
 * entrance, the language of its title, its taps and buttons, its sound and the back key. A test
 * first sets stored settings or globals such as status_sound, then shows the scene, steps and
 * taps, and reads the outcome from positions, pictures and the recorded host and sound calls. The
 * language and the sound state are taken up as the scene opens, so they have to be set before
 * start(). The globals outlive a visit, and clearRecords() has to come just before the action
 * whose calls are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/HelloWorld/title_stage.h"
#include "shell/StartScene.h"
#include "shell/StoredSettingsKeys.h"

namespace {

using Strings = std::vector<std::string>;

class TitleScreen : public game_testing::TitleStage {
  protected:
    static float mean() { return ReferenceCanvas::meanScale(); }
    void tapTitle() { tap(centreOf(title().Title_Image)); }
    // Counts only since the last clearRecords(), so a test can leave out the voice that the
    // entrance plays by itself.
    int titleVoices() const {
        const Strings played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), "brenvik.mp3"));
    }
    // The player's stored choice, as the language chooser leaves it.
    void storeChoice(int languageId) {
        // The two keys go together: the flag says that there is a choice, the number says which
        // one. The flag alone does not make the number valid, as the test with -3 shows.
        engine::SettingsStore& store = engine::SettingsStore::shared();
        store.setBool(kIsLocalAppLanguageKey, true);
        store.setInt(kMyLanguageCodeKey, languageId);
    }
};

TEST_F(TitleScreen, TellsTheHostItIsTheMainScreenShowsMoreTwiceAndSaysTheTitleAfterAMoment) {
    // Starts from false so that the check after start() proves that the screen itself set it.
    is_main_screen = false;
    start();
    EXPECT_TRUE(is_main_screen);
    // The next two lines index the first two calls, and their order is part of the check.
    ASSERT_GE(hostCalls().size(), 2u);
    EXPECT_EQ(hostCalls()[0], (brenvik::HostCall{"mainScreenTrue", {}}));
    EXPECT_EQ(hostCalls()[1], (brenvik::HostCall{"showMore", {}}));
    EXPECT_EQ(titleVoices(), 0);
    stepSeconds(0.6f);
    EXPECT_EQ(titleVoices(), 1);
    // 0.6 + 0.45 is 1.05 seconds after the start, by when the second showMore has been made.
    stepSeconds(0.45f);
    EXPECT_EQ(hostCallCount({"showMore", {}}), 2);
}

// The stored choice decides the language again at every visit; without one the device does.
struct TitleCase {
    int languageId;
    const char* image;
};

class TitleInEveryLanguage : public TitleScreen, public testing::WithParamInterface<TitleCase> {};

TEST_P(TitleInEveryLanguage, ShowsItsOwnTitleWhereTheEntranceLeftIt) {
    storeChoice(GetParam().languageId);
    start();
    EXPECT_EQ(LanguageID, GetParam().languageId);
    EXPECT_TRUE(showsPicture(title().Title_Image, GetParam().image));
    stepSeconds(3);
    const QelImage* image = title().Title_Image;
    // Each axis is checked by itself, so the unused coordinate given to reference() is simply 0.
    EXPECT_NEAR(image->getPositionX(), reference(124, 0).x, 0.01f);
    EXPECT_NEAR(image->getPositionY(), reference(0, 510).y, 0.01f);
    EXPECT_NEAR(image->getRotation(), 0, 1e-3f);
    // Among the stored choices only English, number 10, is told to the host as the title opens;
    // the others must make no such call.
    EXPECT_EQ(hostCallCount({"call_multilang", {"10"}}), GetParam().languageId == 10 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleInEveryLanguage,
                         testing::Values(TitleCase{0, "Chinese-Simplified.png"}, TitleCase{1, "French.png"},
                                         TitleCase{2, "German.png"},
                                         TitleCase{3, "Main_Screen_Title_Spanish.png"},
                                         TitleCase{4, "Main_Screen_Title_Russian.png"},
                                         TitleCase{5, "korian.png"},
                                         TitleCase{6, "Main_Screen_Title_Japanese.png"},
                                         TitleCase{7, "Dutch.png"}, TitleCase{8, "Arabic.png"},
                                         TitleCase{9, "Hindi.png"}, TitleCase{10, "MainScreen_Title.png"}),
                         [](const auto& info) { return "Language" + std::to_string(info.param.languageId); });

TEST_F(TitleScreen, ADeviceLanguageWithoutTextsShowsTheEnglishTitleAndTellsTheHostTen) {
    // The device's language is the application's to say: the game is launched onto the title screen.
    setDeviceLanguage("it");
    // The choice of start scene has to precede launch(), and it is reset right after so that later
    // tests do not inherit it.
    StartScene::choose("main");
    launch();
    StartScene::reset();
    // Drops the calls made during the launch, so the count below covers only the visit that
    // start() makes.
    clearRecords();
    start();
    // The language number stays 11 although the picture is the English one and the host is told
    // 10.
    EXPECT_EQ(LanguageID, 11);
    EXPECT_TRUE(showsPicture(title().Title_Image, "MainScreen_Title.png"));
    EXPECT_EQ(hostCallCount({"call_multilang", {"10"}}), 1);
}

TEST_F(TitleScreen, AStoredChoiceThatNamesNoLanguageShowsTheEnglishTitleAndTellsTheHostTen) {
    // -3 lies outside the range 0 to 10 that has titles, while the flag still says that a choice
    // was made.
    storeChoice(-3);
    start();
    EXPECT_TRUE(showsPicture(title().Title_Image, "MainScreen_Title.png"));
    EXPECT_EQ(hostCallCount({"call_multilang", {"10"}}), 1);
}

TEST_F(TitleScreen, TheButtonsAndTheTitleTapComeOnAtTheEndOfTheEntrance) {
    start();
    HelloWorld& screen = title();
    for (const QelButton* menu : {screen.Play_Menu, screen.Sound_Menu, screen.Setting_Menu})
        EXPECT_FALSE(menu->fetchEnable());
    // At 1.7 seconds the buttons already stand in their places, but the title tap is still off; it
    // comes on by 2.8 seconds, after the title's wobble.
    stepSeconds(1.7f);
    EXPECT_NEAR(screen.Play_Menu->getPositionX(), reference(392, 0).x, 0.01f);
    EXPECT_NEAR(screen.Play_Menu->getPositionY(), reference(0, 300).y, 0.01f);
    EXPECT_NEAR(screen.Setting_Item->getScaleX(), mean(), 1e-4f);
    EXPECT_NEAR(screen.Sound_Item->getScaleX(), mean(), 1e-4f);
    EXPECT_NEAR(screen.Sound_Menu->getPositionX(), reference(520, 0).x, 0.01f);
    EXPECT_FALSE(screen.Title_Tap_Enabled);
    stepSeconds(1.1f);
    EXPECT_TRUE(screen.Title_Tap_Enabled);
    for (const QelButton* menu : {screen.Play_Menu, screen.Sound_Menu, screen.Setting_Menu})
        EXPECT_TRUE(menu->fetchEnable());
}

TEST_F(TitleScreen, TapsOnTheTitleWaitForTheEntranceThenReplayTheVoiceAndTheDropsWithARestBetween) {
    start();
    // 2.4 seconds is just before the 2.7 at which taps are let through; the next 0.4 takes the
    // screen past it.
    stepSeconds(2.4f);
    clearRecords();
    tapTitle();
    EXPECT_EQ(titleVoices(), 0) << "during the entrance";

    stepSeconds(0.4f);
    tapTitle();
    EXPECT_EQ(titleVoices(), 1);
    HelloWorld& screen = title();
    EXPECT_NEAR(screen.Drop1->getPositionX(), reference(447, 0).x, 0.01f);
    stepSeconds(0.2f);
    tapTitle();
    EXPECT_EQ(titleVoices(), 1) << "within the rest of 1.6 s";
    // 0.2 + 0.75 is 0.95 seconds after the tap that counted, enough for the second drop to have
    // jumped.
    stepSeconds(0.75f);
    EXPECT_NEAR(screen.Drop2->getPositionX(), reference(800, 0).x, 0.01f) << "the drops jumped off again";

    // Another 0.7 makes 1.65 seconds since that tap, just over the rest of 1.6, so this tap speaks
    // again.
    stepSeconds(0.7f);
    tapTitle();
    EXPECT_EQ(titleVoices(), 2);
}

// A hand resting on the screen keeps the screen's touch: a second finger on the title taps nothing until
// the first has lifted, or the system has taken it.
TEST_F(TitleScreen, OnlyTheFirstFingerDownTapsTheTitle) {
    startSettled();
    const engine::Vec2 resting = reference(384, 60);
    // The resting finger must lie off the title, or it would be a tap on the title itself and the
    // test would prove nothing.
    ASSERT_FALSE(title().Title_Image->boundingBox().containsPoint(resting));
    clearRecords();
    touchDown(resting, 0);
    tap(centreOf(title().Title_Image), 1);
    EXPECT_EQ(titleVoices(), 0);
    touchUp(resting, 0);
    tap(centreOf(title().Title_Image), 1);
    EXPECT_EQ(titleVoices(), 1) << "the next finger down is the screen's";

    // Two seconds outlast the rest of 1.6 after the last voice, so only the touch handling can
    // decide what the next tap does.
    stepSeconds(2);
    touchDown(resting, 2);
    touchCancel(resting, 2);
    tapTitle();
    EXPECT_EQ(titleVoices(), 2);
}

TEST_F(TitleScreen, OneSettingsPressPutsTheSoundButtonAwayTheNextBringsItBackAndTheChoiceOutlivesTheVisit) {
    startSettled();
    // The presses below toggle this flag, so the sequence only makes sense from the opened state.
    ASSERT_TRUE(MainScreen_Setting_Tag);
    tap(title().Setting_Item);
    stepSeconds(0.5f);
    EXPECT_FALSE(MainScreen_Setting_Tag);
    // The collapse flattens the button in height alone: its width keeps the canvas's horizontal
    // scale while its height goes to 0.
    EXPECT_NEAR(title().Sound_Item->getScaleX(), ReferenceCanvas::scaleX(), 1e-4f);
    EXPECT_EQ(title().Sound_Item->getScaleY(), 0);
    tap(title().Setting_Item);
    stepSeconds(0.5f);
    EXPECT_TRUE(MainScreen_Setting_Tag);
    EXPECT_NEAR(title().Sound_Item->getScaleY(), mean(), 1e-4f);

    // Puts the button away once more, so that the new visit starts from the collapsed state kept
    // in the global.
    tap(title().Setting_Item);
    stepSeconds(0.5f);
    start();
    stepSeconds(2);
    EXPECT_NEAR(title().Setting_Item->getScaleX(), mean(), 1e-4f);
    // Here the width is 0 as well, unlike after a collapse, because the new visit never unfolded
    // the button.
    EXPECT_EQ(title().Sound_Item->getScaleX(), 0) << "a new visit shows only the settings button";
}

// Pressed while it collapses, the sound button stays away and the sound as it was.
TEST_F(TitleScreen, ASoundPressDuringTheCollapseLeavesTheSoundButtonAwayAndTheSoundAsItWas) {
    // The three moments are the start of the collapse, a point early in it and one later on.
    for (const int pressedAfterMs : {0, 100, 250}) {
        // Both globals keep what the previous round left, so each round sets them again before its
        // visit.
        MainScreen_Setting_Tag = true;
        status_sound = 1;
        startSettled();
        tap(title().Setting_Item);
        stepSeconds(pressedAfterMs / 1000.0f);
        // Clears what the settings press played, so that the empty list below speaks for the sound
        // press alone.
        clearRecords();
        tap(title().Sound_Item);
        stepSeconds(1.0f);
        const std::string when = "pressed " + std::to_string(pressedAfterMs) + " ms into the collapse";
        EXPECT_FALSE(MainScreen_Setting_Tag) << when;
        EXPECT_EQ(title().Sound_Item->getScaleY(), 0) << when;
        EXPECT_EQ(status_sound, 1) << when;
        EXPECT_TRUE(effectsPlayed().empty()) << when;
        EXPECT_TRUE(showsPicture(title().Sound_Item->getNormalImage(), "Btn_SoundOn.png")) << when;
    }
}

TEST_F(TitleScreen, WithTheSoundOffItStartsSilentWithTheOffPicture) {
    status_sound = 0;
    start();
    EXPECT_TRUE(showsPicture(title().Sound_Item->getNormalImage(), "Btn_SoundOff.png"));
    EXPECT_TRUE(showsPicture(title().Sound_Item->getSelectedImage(), "Btn_SoundOff.png"));
    // The picture and the volume alone would not show that the music was stopped too.
    EXPECT_EQ(soundCallCount(engine::AudioOp::MusicPause), 1);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 0);
}

TEST_F(TitleScreen, TheSoundButtonSwitchesTheSoundAndItsPictureBothWays) {
    startSettled();
    clearRecords();
    tap(title().Sound_Item);
    EXPECT_EQ(status_sound, 0);
    // The list records the calls to play and not what can be heard, so the press's own effect
    // appears although the volume ends at 0.
    EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"});
    EXPECT_TRUE(showsPicture(title().Sound_Item->getNormalImage(), "Btn_SoundOff.png"));
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 0);
    stepSeconds(0.7f);
    tap(title().Sound_Item);
    EXPECT_EQ(status_sound, 1);
    EXPECT_TRUE(showsPicture(title().Sound_Item->getNormalImage(), "Btn_SoundOn.png"));
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 1);
    EXPECT_EQ(soundCallCount(engine::AudioOp::MusicResume), 1);
}

TEST_F(TitleScreen, PlayStopsTheEffectsAndLeadsToPatientSelectionThroughAHalfSecondFade) {
    startSettled();
    clearRecords();
    tap(title().Play_Item);
    EXPECT_EQ(soundCallCount(engine::AudioOp::EffectStopAll), 1);
    EXPECT_EQ(effectsPlayed(), Strings{"play button.mp3"});
    // The tap only begins the change. The new scene counts as running once the fade of 0.5 seconds
    // is over, which the step of 0.55 passes.
    EXPECT_TRUE(director().isInTransition());
    stepSeconds(0.55f);
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

TEST_F(TitleScreen, TheBackKeyClosesAnOpenChooserWithoutTheHostAndOtherwiseCallsTheHost) {
    startSettled();
    clearRecords();
    // Stands in for an open chooser. The first back key only clears it, and the second finds it
    // cleared and goes to the host.
    isOpenMore = 1;
    backKey();
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(hostCallCount({"getInstance", {}}), 0);
    backKey();
    EXPECT_EQ(hostCallCount({"getInstance", {}}), 1);
    EXPECT_NE(runningTitle(), nullptr) << "the host decides what the back key does here";
}

}  // namespace
