/*
 * Drives the language chooser over the title screen, patient selection and the surgery. The
 * fixture's helpers start one of these screens headless, let it settle, press its language button
 * and return the chooser held by that screen's global: lng, lng2 or lng1. A test then chooses,
 * closes, touches the background or presses the back key, and checks the globals, the recorded
 * host calls and sounds, the settings file and the running scene. Opening a screen again replaces
 * the view but not the game's globals, so the chosen language carries over within a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/settings_store.h"
#include "file_text.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LanguageSelection/LanguageSelection.h"
#include "scenes/game_stage.h"
#include "shell/StoredSettingsKeys.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace {

using Strings = std::vector<std::string>;

class LanguageChooser : public game_testing::GameStage {
  protected:
    // The title screen settled, and its language button pressed.
    LanguageSelection& openOverTitle() {
        show(HelloWorld::scene);
        // 2.8 s is 168 frames of 1/60 s, run before the tap so that the button is pressed on a
        // settled screen.
        stepSeconds(2.8f);
        tap(running<HelloWorld>()->Language_Item);
        return opened(lng);
    }
    LanguageSelection& openOverSelection() {
        show(Character_Selection_Screen::scene);
        stepSeconds(1.7f);
        tap(running<Character_Selection_Screen>()->Sel_Language_Item);
        return opened(lng2);
    }
    // The surgery scene keeps its language button outside the window: it is pressed through its callback.
    LanguageSelection& openOverSurgery() {
        show(Brenvik_Phase1::scene);
        stepSeconds(2);
        Brenvik_Phase1& surgery = *running<Brenvik_Phase1>();
        surgery.onmulticlick(surgery.Language_Item);
        // The direct callback bypasses the injected touches, which run a frame themselves, so the
        // frame is run here.
        step();
        return opened(lng1);
    }
    static LanguageSelection& opened(LanguageSelection* chooser) {
        // ASSERT macros need a function returning void. The exception ends the test as a failure
        // instead of letting a null reference out.
        if (!chooser)
            throw std::logic_error("no chooser was opened");
        return *chooser;
    }
    void choose(LanguageSelection& chooser, int languageId) { tap(chooser.Language_Item[languageId]); }
    static engine::Vec2 atReference(engine::Vec2 reference) {
        return ReferenceCanvas::point(reference.x, reference.y);
    }
};

TEST_F(LanguageChooser, OpensOverTheTitleScreenOnTopWithElevenLanguagesAndHidesTheMoreButton) {
    LanguageSelection& chooser = openOverTitle();
    EXPECT_EQ(isOpenMore, 1);
    EXPECT_EQ(chooser.getParent(), running<HelloWorld>());
    EXPECT_EQ(chooser.getZOrder(), 500000);
    // Compared with the last call, since the title screen makes host calls of its own before the
    // chooser opens.
    EXPECT_EQ(hostCalls().back(), (brenvik::HostCall{"hideMore", {}}));

    const float mean = ReferenceCanvas::meanScale();
    EXPECT_EQ(chooser.Background_Item->getTag(), 1000);
    EXPECT_EQ(chooser.Background_Item->getNormalImage()->getOpacity(), 150);
    EXPECT_NEAR(chooser.Background_Item->getScaleX(), ReferenceCanvas::scaleX(), 1e-5f);
    EXPECT_NEAR(chooser.Background_Item->getScaleY(), ReferenceCanvas::scaleY(), 1e-5f);
    // The centre of the default 320 x 480 window, while the other menus are placed through the
    // reference canvas.
    EXPECT_EQ(chooser.Background_Menu->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(chooser.Close_Item->getTag(), 1001);
    EXPECT_EQ(chooser.Close_Menu->getPosition(), atReference({675, 850}));
    // The index is the language id: three rows of three, then a last row of two for ids 8 to 10
    // after the break in the list's pattern at 8.
    const engine::Vec2 places[] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                                   {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};
    for (int id = 0; id < 11; ++id) {
        EXPECT_EQ(chooser.Language_Item[id]->getTag(), id);
        EXPECT_TRUE(showsPicture(chooser.Language_Item[id]->getNormalImage(),
                                 "Language_" + std::to_string(id) + ".png"));
        // One mean factor on the buttons keeps their proportions. The background is instead
        // stretched by a separate factor along each axis.
        EXPECT_NEAR(chooser.Language_Item[id]->getScaleX(), 0.6f * mean, 1e-5f);
        EXPECT_EQ(chooser.Language_Menu[id]->getPosition(), atReference(places[id])) << id;
    }
}

TEST_F(LanguageChooser, AChoiceStoresItTellsTheHostAndRebuildsTheTitleScreenEvenForTheLanguageInForce) {
    // The first 6 changes the language, the second picks the one already in force, and 10 is
    // English.
    for (const int id : {6, 6, 10}) {
        SCOPED_TRACE(id);
        LanguageSelection& chooser = openOverTitle();
        // Kept for comparing addresses and not read through afterwards, because the choice
        // replaces this layer.
        const HelloWorld* before = running<HelloWorld>();
        // Drops the calls made while the first title screen was built, which would otherwise add
        // to the call_multilang count below.
        clearRecords();
        choose(chooser, id);
        EXPECT_EQ(LanguageID, id);
        EXPECT_EQ(isOpenMore, 0);
        // English is told twice: by the choice, and by the title screen, which tells it for every language
        // without a title of its own.
        EXPECT_EQ(hostCallCount({"call_multilang", {std::to_string(id)}}), id == 10 ? 2 : 1);
        EXPECT_EQ(effectsPlayed().front(), "other button.mp3");
        // The title screen must be replaced without a fade. During a transition running() would
        // return null.
        EXPECT_FALSE(director().isInTransition());
        ASSERT_NE(running<HelloWorld>(), nullptr);
        EXPECT_NE(running<HelloWorld>(), before);
        // A new store read from the file, so the checks cover what reached the disk and not values
        // held in memory.
        const engine::SettingsStore stored = storedSettings();
        EXPECT_TRUE(stored.boolForKey(kIsLocalAppLanguageKey));
        EXPECT_EQ(stored.intForKey(kMyLanguageCodeKey), id);
        EXPECT_EQ(stored.intForKey(kIsSetLanguageManuallyKey), 1);
    }
    EXPECT_TRUE(showsPicture(running<HelloWorld>()->Title_Image, "MainScreen_Title.png"));
}

TEST_F(LanguageChooser, AChoiceFromPatientSelectionOrTheSurgeryLandsOnTheTitleScreenInThatLanguage) {
    choose(openOverSelection(), 1);
    ASSERT_NE(running<HelloWorld>(), nullptr);
    EXPECT_TRUE(showsPicture(running<HelloWorld>()->Title_Image, "French.png"));

    // Starts from a fresh view with French still in force, so German on the title proves that the
    // second choice took effect.
    choose(openOverSurgery(), 2);
    ASSERT_NE(running<HelloWorld>(), nullptr);
    EXPECT_TRUE(showsPicture(running<HelloWorld>()->Title_Image, "German.png"));
}

TEST_F(LanguageChooser, AfterAChoiceTheBackKeyDoesTheTitleScreensUsualThing) {
    choose(openOverSelection(), 3);
    clearRecords();
    backKey();
    // This call is the title screen's own answer to the back key. A chooser still counted as open
    // would use up the key and leave the count at 0.
    EXPECT_EQ(hostCallCount({"getInstance", {}}), 1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

TEST_F(LanguageChooser, ClosingShowsTheMoreButtonOverTheTitleAndSelectionAndKeepsItHiddenInTheSurgery) {
    struct Case {
        const char* screen;
        // The lambdas below spell out their reference return type. A deduced one would be a value,
        // not the chooser on the screen.
        std::function<LanguageSelection&()> open;
        const char* hostCall;
    };
    const Case cases[] = {
        {"title", [this]() -> LanguageSelection& { return openOverTitle(); }, "showMore"},
        {"selection", [this]() -> LanguageSelection& { return openOverSelection(); }, "showMore"},
        {"surgery", [this]() -> LanguageSelection& { return openOverSurgery(); }, "hideMore"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        LanguageSelection& chooser = c.open();
        // Fetched before the tap, because closing removes the chooser and its parent could not be
        // asked for later.
        engine::Node* screen = chooser.getParent();
        clearRecords();
        tap(chooser.Close_Item);
        EXPECT_EQ(isOpenMore, 0);
        EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"});
        ASSERT_FALSE(hostCalls().empty());
        EXPECT_EQ(hostCalls().front(), (brenvik::HostCall{c.hostCall, {}}));
        step();
        EXPECT_EQ(lng, nullptr);
        EXPECT_EQ(lng1, nullptr);
        EXPECT_EQ(lng2, nullptr);
        // Null globals alone would not show that the node left the tree, so the screen's children
        // are searched as well.
        for (const engine::Node* child : screen->getChildren())
            EXPECT_EQ(dynamic_cast<const LanguageSelection*>(child), nullptr) << "still there";
    }
}

TEST_F(LanguageChooser, ATouchOnTheBackgroundBetweenButtonsReachesNothingUnderneath) {
    // Over patient selection: patient 3's button and the patient on the stage lie under the background.
    openOverSelection();
    clearRecords();
    // Both points lie between the button rows at 570 and 400, so no language is hit.
    tap(atReference({630, 490}));
    tap(atReference({293, 480}));
    // Gives anything the touches might have started underneath a second to play a sound or change
    // the scene.
    stepSeconds(1);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(Character_Selection, 1);
    ASSERT_NE(running<Character_Selection_Screen>(), nullptr);
    EXPECT_EQ(isOpenMore, 1);

    // Over the title screen: the title, whose tap would say its name.
    openOverTitle();
    clearRecords();
    tap(atReference({380, 490}));
    stepSeconds(0.5f);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(LanguageChooser, TheBackKeyOfTheScreenUnderneathTakesItAwayFirst) {
    openOverSelection();
    backKey();
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(lng2, nullptr);
    ASSERT_NE(running<Character_Selection_Screen>(), nullptr);
    // The first key was spent on the chooser. This second one reaches patient selection itself and
    // leaves for the title.
    backKey();
    EXPECT_NE(running<HelloWorld>(), nullptr);

    openOverTitle();
    clearRecords();
    backKey();
    EXPECT_EQ(lng, nullptr);
    EXPECT_EQ(hostCallCount({"getInstance", {}}), 0);
}

// The patient on the stage was touched, and the language button pressed while the patient grows: the
// surgery opens with the chooser gone, so its first back key leaves as usual instead of closing nothing.
TEST_F(LanguageChooser, AChooserThatGoesWithItsScreenLeavesNoneOpenForTheNextScreen) {
    show(Character_Selection_Screen::scene);
    stepSeconds(1.7f);
    tap(atReference({293, 414}));
    tap(running<Character_Selection_Screen>()->Sel_Language_Item);
    // Without a chooser open at this point, the null check after the surgery opens would prove
    // nothing.
    ASSERT_NE(lng2, nullptr);
    stepSeconds(1);
    ASSERT_NE(running<Brenvik_Phase1>(), nullptr);
    EXPECT_EQ(lng2, nullptr);
    EXPECT_EQ(isOpenMore, 0);
    backKey();
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

TEST_F(LanguageChooser, ASettingsFileThatCannotBeWrittenLeavesTheGameInTheChosenLanguageWithALogLine) {
    // The data folder cannot be made: a file stands where its parent should be.
    const std::filesystem::path blocked = dataFolder() / "a-file";
    testing_support::writeFileText(blocked, "not a folder");
    // A folder cannot be created beneath a regular file, so storing fails. The fixture's
    // destructor puts the previous data folder back.
    engine::SettingsStore::setDataFolder(blocked / "data");
    LanguageSelection& chooser = openOverTitle();
    choose(chooser, 8);
    EXPECT_EQ(LanguageID, 8);
    ASSERT_NE(running<HelloWorld>(), nullptr);
    EXPECT_TRUE(showsPicture(running<HelloWorld>()->Title_Image, "Arabic.png"));
    EXPECT_EQ(log().countContaining("could not store the choice of language 8"), 1);
    // Three more seconds show that the failed write does not bring the game down later.
    stepSeconds(3);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

}  // namespace
