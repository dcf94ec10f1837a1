/*
 * Runs the surgery scene through the test stage, operates it with taps, drags, the back key and
 * direct callback calls, and compares what the scene and its surroundings did. Results are read
 * from scene fields, from globals such as status_sound and isOpenMore, from the recorded sounds
 * and host calls, and from the director's running scene. A global that the scene takes up while
 * starting has to be set before start(). Records pile up from the start on, so tests that judge a
 * single action clear them just before it. One fixture covers the settings panel and the exits,
 * and a parameterised one pairs looping sounds with ways of leaving.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "scenes/Brenvik_Phase1/surgery_stage.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LanguageSelection/LanguageSelection.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace {

using Strings = std::vector<std::string>;

class SurgeryShell : public game_testing::SurgeryStage {
  protected:
    void openSettings() { tap(surgery().Setting_Item); }
    void closeSettings() { tap(surgery().Setting_Close_Item); }
    // The panel's buttons wait for their squash to end before they are pressed again.
    void pressSoundSwitch() {
        tap(surgery().Setting_Sound_Item);
        stepSeconds(0.5f);
    }
    void waitForTheStartToSettle() { stepSeconds(2); }
};

TEST_F(SurgeryShell, StartsWithTheGreetingTellsTheHostItIsNotTheMainScreenAndHidesMoreEveryFrame) {
    // Both flags begin with the opposite of the expected value, so finding them false shows that
    // starting the scene cleared them.
    is_main_screen = true;
    JoyStick_Open = true;
    start();
    EXPECT_FALSE(is_main_screen);
    EXPECT_FALSE(JoyStick_Open);
    // Comparing the first effect alone leaves room for other sounds that may follow the greeting.
    EXPECT_EQ(effectsPlayed().front(), "hey doctor can you help me plz.mp3");
    EXPECT_EQ(hostCallCount({"mainScreenFalse", {}}), 1);

    // The start may already have hidden the button, so the count is taken as a baseline. Ten
    // frames must then add exactly ten calls, one for each frame.
    const int hiddenBefore = hostCallCount({"hideMore", {}});
    step(10);
    EXPECT_EQ(hostCallCount({"hideMore", {}}), hiddenBefore + 10);
}

TEST_F(SurgeryShell, SoundSwitchedOffBeforehandShowsTheOffImageFromTheStart) {
    // Set before start(), because the expectation is about the picture the switch is built with
    // and not about a later change. 0 stands for off and 1 for on.
    status_sound = 0;
    start();
    EXPECT_TRUE(showsPicture(surgery().Setting_Sound_Item->getNormalImage(), "Setting_Sound-off.png"));
    EXPECT_TRUE(showsPicture(surgery().Setting_Sound_Item->getSelectedImage(), "Setting_Sound-off.png"));
}

TEST_F(SurgeryShell, SwitchingSoundOffIsSilentAndOnAgainPlaysTwoClicksInOrder) {
    start();
    waitForTheStartToSettle();
    openSettings();
    // Drops the sounds of the start and of opening the panel, so that the empty list below speaks
    // for the switch alone.
    clearRecords();

    pressSoundSwitch();
    EXPECT_EQ(status_sound, 0);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(soundCallCount(engine::AudioOp::MusicPause), 1);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 0);
    EXPECT_TRUE(showsPicture(surgery().Setting_Sound_Item->getNormalImage(), "Setting_Sound-off.png"));

    // Without this second clearing, the records of switching off would mix with the clicks and the
    // resume call expected from switching on.
    clearRecords();
    pressSoundSwitch();
    EXPECT_EQ(status_sound, 1);
    // Comparing whole lists checks order and number together: swapped clicks or a third one would
    // fail.
    EXPECT_EQ(effectsPlayed(), (Strings{"other button.mp3", "more button.mp3"}));
    EXPECT_EQ(soundCallCount(engine::AudioOp::MusicResume), 1);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 1);
    EXPECT_TRUE(showsPicture(surgery().Setting_Sound_Item->getNormalImage(), "Setting_Sound-on.png"));
    EXPECT_TRUE(showsPicture(surgery().Setting_Sound_Item->getSelectedImage(), "Setting_Sound-on.png"));
}

TEST_F(SurgeryShell, AnOpenSettingsPanelBlocksEveryControlAndTheScenesOwnTouches) {
    start();
    waitForTheStartToSettle();
    Brenvik_Phase1& scene = surgery();
    openSettings();
    EXPECT_TRUE(scene.Popup_Bg->isVisible());
    EXPECT_FALSE(scene.isTouchEnabled());
    EXPECT_FALSE(scene.JoyStick_Drag_Enabled);
    // The menus have different classes, and a braced list in a range-for needs one element type,
    // hence the casts to the common base. Next_Menu and Prev_Menu go in without one.
    for (QelButton* menu :
         {static_cast<QelButton*>(scene.Shower_Menu), static_cast<QelButton*>(scene.Tube_Menu),
          static_cast<QelButton*>(scene.Vaccume_Menu), static_cast<QelButton*>(scene.Tissue_Menu),
          static_cast<QelButton*>(scene.Injection_Menu), static_cast<QelButton*>(scene.Cotton_Menu),
          static_cast<QelButton*>(scene.Plucker_Menu), static_cast<QelButton*>(scene.PluckerCotton_Menu),
          scene.Next_Menu, scene.Prev_Menu, static_cast<QelButton*>(scene.Gift_Menu)}) {
        // A null menu is passed over, so a control that does not exist counts as blocked.
        if (menu) {
            EXPECT_FALSE(menu->fetchEnable());
        }
    }
    EXPECT_FALSE(scene.Setting_Menu->isVisible());
    EXPECT_FALSE(scene.Next_Menu->isVisible());

    clearRecords();
    // A copy of the point from before the touches. If it is unchanged after the press and the drag
    // below, the scene did not follow the finger.
    const engine::Point lastTouch = scene.Touch_Point;
    // The plate is checked while the finger is down and again after the lift and a drag across the
    // scene, so neither a press nor a movement may pick it up behind the panel.
    touchDown(centreOf(scene.MouthPlate_Item));
    EXPECT_FALSE(scene.MouthPlate_Active);
    touchUp(centreOf(scene.MouthPlate_Item));
    touchDown(reference(600, 300));
    touchMove(reference(400, 500));
    touchUp(reference(400, 500));
    EXPECT_FALSE(scene.MouthPlate_Active);
    EXPECT_EQ(scene.Touch_Point, lastTouch);
    EXPECT_TRUE(effectsPlayed().empty());

    closeSettings();
    EXPECT_FALSE(scene.Popup_Bg->isVisible());
    EXPECT_TRUE(scene.isTouchEnabled());
    EXPECT_TRUE(scene.Setting_Menu->isVisible());
    // The same press at the same button now takes the plate. This shows that the earlier refusal
    // came from the open panel and not from a touch that missed.
    touchDown(centreOf(scene.MouthPlate_Item));
    EXPECT_TRUE(scene.MouthPlate_Active);
    touchUp(centreOf(scene.MouthPlate_Item));
}

TEST_F(SurgeryShell, OnlyThePanelsOwnButtonsShowWhileItIsOpen) {
    start();
    waitForTheStartToSettle();
    Brenvik_Phase1& scene = surgery();
    const QelButton* panelMenus[] = {scene.Setting_Home_Menu, scene.Setting_Sound_Menu,
                                     scene.Setting_Close_Menu};
    // The negated "or" requires both to be false: a button that is hidden but still enabled, or
    // shown but disabled, fails here.
    for (const QelButton* menu : panelMenus)
        EXPECT_FALSE(menu->isVisible() || menu->fetchEnable());

    openSettings();
    for (const QelButton* menu : panelMenus)
        EXPECT_TRUE(menu->isVisible() && menu->fetchEnable());
    EXPECT_TRUE(isOnScreen(scene.Setting_Home_Item));
    // The two comparisons fix the order from left to right as home, sound, close.
    EXPECT_LT(centreOf(scene.Setting_Home_Item).x, centreOf(scene.Setting_Sound_Item).x);
    EXPECT_LT(centreOf(scene.Setting_Sound_Item).x, centreOf(scene.Setting_Close_Item).x);

    closeSettings();
    for (const QelButton* menu : panelMenus)
        EXPECT_FALSE(menu->isVisible() || menu->fetchEnable());
}

TEST_F(SurgeryShell, TheHomeButtonLeavesForPatientSelectionThroughAOneSecondFade) {
    start();
    waitForTheStartToSettle();
    openSettings();
    clearRecords();
    tap(surgery().Setting_Home_Item);
    EXPECT_EQ(effectsPlayed().front(), "other button.mp3");
    EXPECT_TRUE(director().isInTransition());
    // The two waits bracket the one-second fade: it still runs after 0.9 s and has ended by 1.1 s,
    // when patient selection is the running scene.
    stepSeconds(0.9f);
    EXPECT_TRUE(director().isInTransition());
    stepSeconds(0.2f);
    EXPECT_EQ(runningSurgery(), nullptr);
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

// The scene hides the host's more button every frame; through the home button's fade it must stop as it
// starts leaving, or its last frames hide the button that patient selection has just asked for again.
TEST_F(SurgeryShell, PatientSelectionReachedThroughTheHomeButtonsFadeKeepsTheMoreButtonShown) {
    start();
    waitForTheStartToSettle();
    openSettings();
    tap(surgery().Setting_Home_Item);
    // Cleared after the tap, so the host calls looked at are those of the fade and of the screen
    // behind it.
    clearRecords();
    // Long enough for the one-second fade to finish and for patient selection to run for a while,
    // so a late hide would be caught as well.
    stepSeconds(2.5f);
    ASSERT_NE(running<Character_Selection_Screen>(), nullptr);
    std::vector<std::string> moreButton;
    for (const brenvik::HostCall& call : hostCalls()) {
        if (call.method == "showMore" || call.method == "hideMore")
            moreButton.push_back(call.method);
    }
    // Equality with a one-entry list rejects a hideMore at any place and also a second showMore.
    EXPECT_EQ(moreButton, Strings{"showMore"})
        << "hidden by the fade's last frames, after selection had shown it";
}

TEST_F(SurgeryShell, TheBackKeyLeavesForPatientSelectionAtOnceAlsoWithAnInstrumentInHand) {
    start();
    waitForTheStartToSettle();
    // The finger is left down on purpose, so that the key arrives while the plate is held.
    touchDown(centreOf(surgery().MouthPlate_Item));
    ASSERT_TRUE(surgery().MouthPlate_Active);

    backKey();
    // Unlike the home button, the back key swaps the scenes without a fade, so patient selection
    // is already running here.
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(runningSurgery(), nullptr);
    ASSERT_NE(running<Character_Selection_Screen>(), nullptr);
    // The finger that held the plate lifts over the new screen, which takes no patient from it.
    touchUp(reference(100, 190));
    // The release has no press on this screen before it, so it must neither change the chosen
    // patient nor move on to another scene.
    EXPECT_EQ(Character_Selection, 1);
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

// Every looping sound of the scene, each started as a player starts it: the instrument picked and, for
// those whose loop plays over a wound, dragged there. The finger stays down.
struct LoopCase {
    const char* name;
    // Number of presses on Next_Item once the torch is on, so 0 stays on the first page of
    // instruments.
    int page;
    void (Brenvik_Phase1::*pick)(engine::Ref*);
    // A pointer to the field and not an id, because the id is known only after the pick has
    // started the loop in the running scene.
    engine::EffectId Brenvik_Phase1::*sound;
    // The wound the working point goes to, `reach` reference units from the finger; null: none.
    std::function<const engine::Node*(const Brenvik_Phase1&)> wound;
    engine::Vec2 reach;
};

// In the Cotton row, for example, page 1 turns the panel once, and the finger then goes where
// fingerFor puts it for Cotton_Injury[0] with a reach of {-5, 150}. Shower and Vaccume have no
// wound, so their finger stays where it came down and the reach goes unused.
const LoopCase kLoopCases[] = {
    {"Shower", 0, &Brenvik_Phase1::BTN_ShowerAction, &Brenvik_Phase1::Shower_Sound, nullptr, {}},
    {"Vaccume", 0, &Brenvik_Phase1::BTN_VaccumeAction, &Brenvik_Phase1::Vaccume_Sound, nullptr, {}},
    {"TissueWiping",
     0,
     &Brenvik_Phase1::BTN_TissueAction,
     &Brenvik_Phase1::Tissue_Sound,
     [](const Brenvik_Phase1& s) { return s.Lip_Water; },
     {0, 0}},
    {"Cotton",
     1,
     &Brenvik_Phase1::BTN_CottonAction,
     &Brenvik_Phase1::Cotton_Sound,
     [](const Brenvik_Phase1& s) { return s.Cotton_Injury[0]; },
     {-5, 150}},
    {"PluckerCotton",
     1,
     &Brenvik_Phase1::BTN_PluckerCottonAction,
     &Brenvik_Phase1::PluckerCotton_Sound,
     [](const Brenvik_Phase1& s) { return s.PluckerCotton_Injury[1]; },
     {-10, 150}},
};

// The ways out of the scene while a loop plays. The home button is hidden while an instrument is in play
// and the language button stays outside the window, so both are pressed through their callbacks; the
// language is chosen by a second finger, the first still holding the instrument.
enum class Leaving { kBackKey, kHomeButton, kLanguageChoice };

// Each parameter is a pair of one loop and one exit: five loops and three exits give fifteen
// tests.
class LeavingWithALoop : public game_testing::InstrumentsStage,
                         public testing::WithParamInterface<std::tuple<LoopCase, Leaving>> {};

// The loop has stopped by the frame in which the next scene comes in.
TEST_P(LeavingWithALoop, StopsTheLoopBeforeTheNextSceneStarts) {
    const auto& [loop, leaving] = GetParam();
    start();
    // The order matters: the plate is placed and the finger lifted before the torch is pressed,
    // and the torch comes before the page is turned to the instrument.
    dropPlate();
    touchUp(surgery().Touch_Point);
    press(surgery().Torch_Item);
    for (int page = 0; page < loop.page; ++page)
        press(surgery().Next_Item);
    Brenvik_Phase1& scene = surgery();
    // The pick callback is called directly with a null sender, so the touch has to be made
    // separately and first. touchMove then has a finger to drag.
    touchDown(reference(384, 760));
    (scene.*loop.pick)(nullptr);
    if (loop.wound)
        touchMove(fingerFor(loop.wound(scene), loop.reach));
    // Copied before leaving, because the final check comes when the scene may already have been
    // replaced and its fields are no longer to be read.
    const engine::EffectId id = scene.*loop.sound;
    // Without this check a loop that never started could pass the final expectation.
    ASSERT_EQ(engine::AudioEngine::shared().effectState(id), engine::EffectState::Playing);
    switch (leaving) {
        case Leaving::kBackKey:
            backKey();
            ASSERT_NE(running<Character_Selection_Screen>(), nullptr);
            break;
        case Leaving::kHomeButton:
            // A single frame is stepped, so the fade is still running at the final check. The loop
            // therefore has to stop as the leaving begins, not when the old scene goes away at the
            // end of the fade.
            scene.fun_MenuAction(nullptr);
            step();
            ASSERT_TRUE(director().isInTransition());
            break;
        case Leaving::kLanguageChoice:
            // The chooser is reached through lng1, which is checked after one frame and before its
            // items are used.
            scene.onmulticlick(scene.Language_Item);
            step();
            ASSERT_NE(lng1, nullptr);
            tap(centreOf(lng1->Language_Item[1]), 1);
            ASSERT_NE(running<HelloWorld>(), nullptr);
            break;
    }
    EXPECT_EQ(engine::AudioEngine::shared().effectState(id), engine::EffectState::Stopped);
}

std::string leavingCaseName(const testing::TestParamInfo<std::tuple<LoopCase, Leaving>>& info) {
    // Indexed by the value of the enumerator, so the order must match Leaving. Shower with
    // kHomeButton gives ShowerByTheHomeButton.
    static const char* const kBy[] = {"ByTheBackKey", "ByTheHomeButton", "ByALanguageChoice"};
    return std::string(std::get<0>(info.param).name) + kBy[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, LeavingWithALoop,
                         testing::Combine(testing::ValuesIn(kLoopCases),
                                          testing::Values(Leaving::kBackKey, Leaving::kHomeButton,
                                                          Leaving::kLanguageChoice)),
                         leavingCaseName);

TEST_F(SurgeryShell, TheBackKeyWithAChooserOpenOnlyClosesIt) {
    start();
    // Comparing the pointer shows that the very same scene object stays, which a freshly started
    // surgery would not satisfy.
    const Brenvik_Phase1* staying = &surgery();
    // Setting the counter stands in for opening a chooser. The key brings it back to 0 and goes no
    // further.
    isOpenMore = 1;
    backKey();
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(runningSurgery(), staying);
}

TEST_F(SurgeryShell, TheLanguageButtonIsNeverOnScreen) {
    start();
    Brenvik_Phase1& scene = surgery();
    // Checked with the panel not yet opened, open and closed again, since opening and closing
    // change what the scene shows.
    EXPECT_FALSE(isOnScreen(scene.Language_Item));
    waitForTheStartToSettle();
    openSettings();
    EXPECT_FALSE(isOnScreen(scene.Language_Item));
    closeSettings();
    EXPECT_FALSE(isOnScreen(scene.Language_Item));
    EXPECT_TRUE(scene.Language_Menu->fetchTouchEnable());
}

}  // namespace
