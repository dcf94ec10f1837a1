/*
 * Drives the patient selection scene with taps, the back key and stepped time, then checks what a
 * player or the host would notice: where figures and buttons stand, which pictures show, which
 * effects play and which scene runs next. A test enters with start(), which leaves the entrance
 * still running, or startSettled() when it needs the scene at rest. Most then call clearRecords()
 * so that the effects and host calls they read come from the action alone. Because outcomes depend
 * on time, waits are set just before or just after a movement ends, and positions go through
 * reference() to fit the view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/particles/particle_system.h"
#include "scenes/Character_Selection_Screen/selection_stage.h"
#include "scenes/HelloWorld/HelloWorld.h"

namespace {

using Strings = std::vector<std::string>;

class PatientSelection : public game_testing::SelectionStage {
  protected:
    // Where the chosen patient stands. Patients off the stage wait at the same height, 414, so a
    // swap is told apart by x alone.
    static engine::Vec2 stage() { return reference(293, 414); }

    // The menus that are switched together with Sel_Buttons_Active. The language menu is not among
    // them, so expectButtonsOn says nothing about it.
    static std::vector<QelButton*> switchedMenus(const Character_Selection_Screen& screen) {
        return {screen.Sel_Menu1, screen.Sel_Menu2, screen.Sel_Menu3, screen.Sel_Menu4, screen.Sel_Back_Menu};
    }
    // Checks the flag and the five menus as one state, so a change that updates one without the
    // other fails here.
    static void expectButtonsOn(const Character_Selection_Screen& screen, bool on) {
        EXPECT_EQ(screen.Sel_Buttons_Active, on);
        for (const QelButton* menu : switchedMenus(screen))
            EXPECT_EQ(menu->fetchEnable(), on);
    }
    static void expectAt(const engine::Node* node, engine::Vec2 at) {
        EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
    }
    // Takes x and y apart because figures stretch with the canvas by scaleX() and scaleY(), which
    // may differ, while buttons use mean() for both and keep their proportions.
    static void expectScale(const engine::Node* node, float x, float y) {
        EXPECT_NEAR(node->getScaleX(), x, 1e-4f);
        EXPECT_NEAR(node->getScaleY(), y, 1e-4f);
    }
    static float mean() { return ReferenceCanvas::meanScale(); }
};

TEST_F(PatientSelection, EveryVisitStartsANewTreatmentWithPatientOneAndTellsTheHost) {
    // Set to values other than the expected ones first; otherwise the checks below would pass even
    // if the scene reset nothing.
    Character_Selection = 3;
    Gift_No = 7;
    JoyStick_Completed = true;
    start();
    EXPECT_EQ(Character_Selection, 1);
    EXPECT_EQ(Gift_No, 1);
    EXPECT_FALSE(JoyStick_Completed);
    EXPECT_TRUE(is_main_screen);
    // Compared as a whole list, so the order counts and an extra call during the first frame fails
    // too.
    const std::vector<brenvik::HostCall> atStart = {
        {"showMore", {}}, {"showInterstitialAd", {}}, {"mainScreenFalse", {}}};
    EXPECT_EQ(hostCalls(), atStart);

    stepSeconds(1.05f);
    EXPECT_EQ(hostCallCount({"showMore", {}}), 2) << "once more a second later";
}

TEST_F(PatientSelection, TheButtonsSlideInFromTheRightAndComeOnOncePatientOneHasLanded) {
    start();
    Character_Selection_Screen& screen = selection();
    // One frame has run.
    expectButtonsOn(screen, false);
    for (int patient = 1; patient <= 4; ++patient)
        EXPECT_NEAR(screen.patientMenu(patient)->getPositionX(), reference(850, 0).x, 0.01f) << patient;
    // One frame of growth has already run, so the scale is checked against a small bound instead
    // of zero.
    EXPECT_LT(screen.Sel_Body1->getScaleX(), 0.02f * ReferenceCanvas::scaleX()) << "grows from nothing";
    EXPECT_LT(screen.Sel_Body1->getPositionX(), reference(-400, 0).x) << "from the waiting place";

    stepSeconds(kLandedSeconds + 0.05f);
    expectButtonsOn(screen, true);
    expectAt(screen.Sel_Body1, stage());
    expectScale(screen.Sel_Body1, ReferenceCanvas::scaleX(), ReferenceCanvas::scaleY());
    EXPECT_TRUE(showsPicture(screen.Sel_Body1, "char1_body_2.png")) << "ready to be touched";
    // Still right of its resting x of 630 by more than a point: the buttons come on with patient
    // 1's landing, not with the end of their own slide.
    EXPECT_GT(screen.Sel_Menu4->getPositionX(), reference(630, 0).x + 1) << "the last button still slides";

    // Adds up to kSettledSeconds + 0.05 from the first check, since kLandedSeconds + 0.05 has been
    // stepped already.
    stepSeconds(kSettledSeconds - kLandedSeconds);
    const float restingY[] = {851, 650, 450, 250};
    for (int patient = 1; patient <= 4; ++patient)
        expectAt(screen.patientMenu(patient), reference(630, restingY[patient - 1]));
    expectAt(screen.Sel_Back_Menu, reference(200, 920));
    // The item's position is relative to its menu, so it is converted before comparing; the check
    // then covers the menu's place and the item's offset together.
    const engine::Vec2 language =
        screen.Sel_Language_Menu->convertToWorldSpace(screen.Sel_Language_Item->getPosition());
    EXPECT_NEAR(language.x, reference(324, 0).x, 0.01f);
    EXPECT_NEAR(language.y, reference(0, 922).y, 0.01f);
}

TEST_F(PatientSelection, TouchingTheStageBeforePatientOneHasLandedDoesNothing) {
    start();
    // Between two hops, on the ground near the stage.
    stepSeconds(0.74f);
    const QelImage* landing = selection().Sel_Body1;
    clearRecords();
    tap(centreOf(landing));
    // Proves that the tap fell inside the figure's box. Without this, a missed tap would also play
    // nothing and the test would pass for the wrong reason.
    ASSERT_TRUE(landing->boundingBox().containsPoint(centreOf(landing)));
    // Longer than the 0.8 s within which a picked patient's surgery opens, so a delayed scene
    // change would show up here.
    stepSeconds(1.0f);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_NE(runningSelection(), nullptr);
    EXPECT_EQ(Character_Selection, 1);
}

TEST_F(PatientSelection, PressingTheButtonOfThePatientOnTheStageOnlyBouncesIt) {
    startSettled();
    Character_Selection_Screen& screen = selection();
    clearRecords();
    tap(screen.Sel_Button1);
    EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"});
    // Still null because no swap has happened in this visit; only a change of patient makes a
    // burst.
    EXPECT_EQ(screen.Sel_Particle, nullptr);
    expectButtonsOn(screen, true);
    // The peak is searched frame by frame, as it may fall between two frames; hence also the wide
    // tolerance of 0.02 on a peak of 1.3.
    float largest = 0;
    for (int frame = 0; frame < 24; ++frame, step())
        largest = std::max(largest, screen.Sel_Button1->getScaleX());
    EXPECT_NEAR(largest, 1.3f * mean(), 0.02f * mean());
    stepSeconds(0.3f);
    expectScale(screen.Sel_Button1, mean(), mean());
    expectAt(screen.Sel_Body1, stage());
    EXPECT_TRUE(showsPicture(screen.Sel_Body1, "char1_body_2.png"));
}

TEST_F(PatientSelection, AnotherPatientsButtonBurstsThereAndSwapsThePatientOnTheStage) {
    startSettled();
    Character_Selection_Screen& screen = selection();
    clearRecords();
    tap(screen.Sel_Button3);
    EXPECT_EQ(effectsPlayed(), (Strings{"other button.mp3", "Partical.mp3"}));
    EXPECT_EQ(Character_Selection, 3);
    // Off while the new patient jumps in, and on again below once it has landed, though the old
    // one is still walking away.
    expectButtonsOn(screen, false);
    ASSERT_NE(screen.Sel_Particle, nullptr);
    EXPECT_EQ(screen.Sel_Particle->getPosition(), screen.Sel_Menu3->getPosition());
    EXPECT_EQ(screen.Sel_Particle->getZOrder(), 1000);
    EXPECT_TRUE(showsPicture(screen.Sel_Body3, "char3_body_1.png"));
    EXPECT_LT(screen.Sel_Body3->getScaleX(), 0.1f * ReferenceCanvas::scaleX()) << "grows from nothing";

    stepSeconds(kJumpSeconds + 0.05f);
    expectAt(screen.Sel_Body3, stage());
    expectScale(screen.Sel_Body3, ReferenceCanvas::scaleX(), ReferenceCanvas::scaleY());
    EXPECT_TRUE(showsPicture(screen.Sel_Body3, "char3_body_2.png"));
    expectButtonsOn(screen, true);
    EXPECT_LT(screen.Sel_Body1->getPositionX(), stage().x) << "patient 1 walks off to the left";

    // Patients 2 and 4 never moved and patient 1 has walked off by now, so the three share one
    // waiting place.
    stepSeconds(2.0f);
    for (const QelImage* offStage : {screen.Sel_Body1, screen.Sel_Body2, screen.Sel_Body4})
        expectAt(offStage, reference(-493, 414));
}

TEST_F(PatientSelection, EachSwapsBurstLeavesTheSceneOnceItHasPlayedOut) {
    startSettled();
    Character_Selection_Screen& screen = selection();
    // Counts by plist name among the scene's direct children, which are of mixed types; the cast
    // gives null for those that are not particle systems.
    const auto bursts = [&screen] {
        return std::count_if(screen.getChildren().begin(), screen.getChildren().end(),
                             [](engine::Node* child) {
                                 const auto* particles = dynamic_cast<const engine::ParticleSystem*>(child);
                                 return particles && particles->getPlistFile() == "Tool_Complete.plist";
                             });
    };
    const std::size_t children = screen.getChildren().size();
    // Each patient differs from the one before, starting from patient 1 on the stage, because
    // pressing the current patient's button makes no burst. Patients 2 and 3 come twice, so that
    // figures which have already been on and off the stage are covered too.
    for (const int patient : {2, 3, 4, 1, 2, 3}) {
        swapTo(patient);
        EXPECT_EQ(bursts(), 1) << "patient " << patient << "'s burst still plays";
        stepSeconds(2.0f);
        EXPECT_EQ(bursts(), 0) << "patient " << patient << "'s burst has played out";
        EXPECT_EQ(screen.getChildren().size(), children);
    }
    // The field keeps pointing at the last burst after it has left the children. Reading it here
    // relies on a reference other than the parent's keeping it alive.
    ASSERT_NE(screen.Sel_Particle, nullptr);
    EXPECT_TRUE(screen.Sel_Particle->isFinished());
    EXPECT_EQ(screen.Sel_Particle->getParent(), nullptr);
}

TEST_F(PatientSelection, TheTouchGoesByTheFiguresBoxesInPatientOrderNotByThePatientOnTheStage) {
    startSettled();
    Character_Selection_Screen& screen = selection();
    // Patients 3 and 4 brought in by hand, one over the other, away from patient 1.
    const engine::Vec2 elsewhere = reference(450, 300);
    // Their actions are stopped first, so that none can move the figures away from the shared
    // point before the tap.
    for (QelImage* figure : {screen.Sel_Body4, screen.Sel_Body3}) {
        figure->stopAllActions();
        figure->setPosition(elsewhere);
    }
    // Patient 1 comes first in the order, so if its box covered the point it would be picked
    // instead of patient 3.
    ASSERT_FALSE(screen.Sel_Body1->boundingBox().containsPoint(elsewhere));
    clearRecords();
    tap(elsewhere);
    EXPECT_EQ(effectsPlayed(), Strings{"play button.mp3"});
    EXPECT_EQ(Character_Selection, 3);
    stepSeconds(0.8f);
    ASSERT_NE(runningSurgery(), nullptr);
    EXPECT_TRUE(showsPicture(runningSurgery()->Char_Face, "char3_face.png"));
}

// Small hands: with a finger resting on the screen, another one on the patient picks nothing.
TEST_F(PatientSelection, OnlyTheFirstFingerDownPicksThePatient) {
    startSettled();
    Character_Selection_Screen& screen = selection();
    // Has to lie outside the four boxes, or the resting finger would itself pick a patient and the
    // second finger would prove nothing.
    const engine::Vec2 resting = reference(384, 30);
    for (int patient = 1; patient <= 4; ++patient)
        ASSERT_FALSE(screen.patientFigure(patient)->boundingBox().containsPoint(resting)) << patient;
    clearRecords();
    touchDown(resting, 0);
    tap(stage(), 1);
    EXPECT_TRUE(effectsPlayed().empty());
    expectButtonsOn(screen, true);
    // A cancelled touch must free the scene for the next finger just as a lifted one does;
    // otherwise it would stay deaf to the second tap.
    touchCancel(resting, 0);
    tap(stage(), 1);
    EXPECT_EQ(effectsPlayed(), Strings{"play button.mp3"}) << "free again once the system took the first";
    EXPECT_EQ(Character_Selection, 1);
}

TEST_F(PatientSelection, TheTouchedPatientGrowsTheButtonsLeaveAndTheSurgeryOpensForItAtOnce) {
    startSettled();
    swapTo(2);
    Character_Selection_Screen& screen = selection();
    // The figure moves by (100, -90) on the reference canvas while it grows to one and a half
    // times its size.
    const engine::Vec2 grownAt = stage() + reference(100, -90);
    clearRecords();
    tap(stage());
    EXPECT_EQ(effectsPlayed(), Strings{"play button.mp3"});
    EXPECT_EQ(Character_Selection, 2);
    expectButtonsOn(screen, false);

    // At 0.55 s the growth is over but nothing has been handed on yet; the host call and the new
    // scene come in the 0.2 s after that.
    stepSeconds(0.55f);
    expectScale(screen.Sel_Body2, 1.5f * ReferenceCanvas::scaleX(), 1.5f * ReferenceCanvas::scaleY());
    expectAt(screen.Sel_Body2, grownAt);
    EXPECT_EQ(hostCallCount({"hideMore", {}}), 0);
    EXPECT_EQ(runningSurgery(), nullptr);
    for (int patient = 1; patient <= 4; ++patient)
        EXPECT_GT(screen.patientMenu(patient)->getPositionX(), reference(630, 0).x) << patient;

    stepSeconds(0.2f);
    ASSERT_NE(runningSurgery(), nullptr);
    EXPECT_FALSE(director().isInTransition());
    // Only the first call is checked, so calls made later by the surgery scene do not matter. It
    // can be first only because clearRecords() dropped those made on entry.
    EXPECT_EQ(hostCalls().front(), (brenvik::HostCall{"hideMore", {}}));
    EXPECT_TRUE(showsPicture(runningSurgery()->Char_Face, "char2_face.png"));
}

TEST_F(PatientSelection, PanelHideSlidesThePatientButtonsOutOneAfterTheOtherAndTheBackButtonLeft) {
    startSettled();
    Character_Selection_Screen& screen = selection();
    screen.PANEL_HIDE();
    stepSeconds(0.55f);
    EXPECT_NEAR(screen.Sel_Menu1->getPositionX(), reference(850, 0).x, 0.01f);
    EXPECT_LT(screen.Sel_Menu4->getPositionX(), reference(850, 0).x - 1) << "the last one starts 0.3 s later";
    EXPECT_NEAR(screen.Sel_Back_Menu->getPositionX(), reference(-20, 0).x, 0.01f);
    // 0.85 s in total: the last button, starting 0.3 s late, has then had the same 0.55 s as the
    // first had above.
    stepSeconds(0.3f);
    for (int patient = 1; patient <= 4; ++patient)
        EXPECT_NEAR(screen.patientMenu(patient)->getPositionX(), reference(850, 0).x, 0.01f) << patient;
}

TEST_F(PatientSelection, TheBackButtonPressesGreysAndLeavesForTheTitleScreenThroughAHalfSecondFade) {
    startSettled();
    const Character_Selection_Screen* leaving = &selection();
    QelButtonImage* back = leaving->Sel_Back_Item;
    // Keeps the item alive even if its scene goes during the fade. The release at the end must be
    // reached, so use EXPECT and not ASSERT in between, since a failed ASSERT returns early.
    back->retain();
    clearRecords();
    tap(back);
    EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"});
    EXPECT_FALSE(leaving->Sel_Buttons_Active);
    EXPECT_TRUE(director().isInTransition());
    // Close to the deepest point of the press: the item is shrunk and darkened here, and 0.2 s
    // later it is back to full size and white.
    stepSeconds(0.19f);
    EXPECT_LT(back->getScaleX(), 0.83f * mean());
    EXPECT_LT(back->getColor().r, 165);
    EXPECT_EQ(back->getColor().r, back->getColor().b) << "grey";
    stepSeconds(0.2f);
    EXPECT_EQ(back->getScaleX(), mean());
    EXPECT_EQ(back->getColor(), engine::Color3B::white());
    // 0.54 s since the tap in total, just past the half-second fade.
    stepSeconds(0.15f);
    EXPECT_EQ(runningSelection(), nullptr);
    EXPECT_NE(running<HelloWorld>(), nullptr);
    back->release();
}

TEST_F(PatientSelection, WithAChooserOpenTheFirstBackKeyClosesItAndTheSecondLeavesForTheTitleScreenAtOnce) {
    startSettled();
    const Character_Selection_Screen* staying = &selection();
    // This global alone stands for an open chooser; the scene must clear it on the first back key
    // and stay.
    isOpenMore = 1;
    backKey();
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(runningSelection(), staying);
    EXPECT_EQ(log().countContaining("Tested OK"), 1);

    backKey();
    // Unlike the back button, the key changes scenes without a fade, so the title screen is there
    // with no time stepped.
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(runningSelection(), nullptr);
    EXPECT_NE(running<HelloWorld>(), nullptr);
    EXPECT_EQ(log().countContaining("Tested OK"), 2);
}

TEST_F(PatientSelection, EachEyeBlinksThereAndBackThenRestsForItsPatientsPause) {
    start();
    const Character_Selection_Screen& screen = selection();
    struct Look {
        const QelImage* eye;
        const char* frames;
        float cycle;  // 0.9 s of blinking and the pause
    };
    const Look looks[] = {{screen.Sel_Eye1, "char1_eye_", 2.9f},
                          {screen.Sel_Eye2, "char2_eye_", 2.9f},
                          {screen.Sel_Eye3, "char3_eye_", 1.9f},
                          {screen.Sel_Eye4, "char4_eye_", 1.9f}};
    // Builds the picture's name, for example "char1_eye_" and 4 give "char1_eye_4.png".
    const auto frame = [](const Look& look, int number) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%d.png", look.frames, number);
        return std::string(name);
    };
    // Samples in the middle of a frame's tenth of a second.
    struct Sample {
        float seconds;
        int frame;
    };
    // Starts at one frame, because start() has already run one.
    float now = 1.0f / 60;
    // Steps to a time counted from the scene's start, moving on by the difference only, so the
    // times must be given in rising order.
    const auto at = [&](float seconds) {
        stepSeconds(seconds - now);
        now = seconds;
    };
    // The blink shows 0 1 2 3 4 3 2 1 0, a tenth of a second each: 0.45 s falls in the fifth
    // picture, 4, and 0.65 s in the seventh, 2. At 1.5 s the four eyes are in their pause.
    for (const Sample sample : {Sample{0.45f, 4}, Sample{0.65f, 2}, Sample{1.5f, 0}}) {
        at(sample.seconds);
        for (const Look& look : looks)
            EXPECT_TRUE(showsPicture(look.eye, frame(look, sample.frame))) << look.frames << " at " << now;
    }
    // Patient 3's second round began at 1.9 s, so 0.15 s into it picture 1 shows; patient 1's
    // begins only at 2.9 s.
    at(2.05f);
    EXPECT_TRUE(showsPicture(looks[0].eye, frame(looks[0], 0))) << "patient 1 still rests";
    EXPECT_TRUE(showsPicture(looks[2].eye, frame(looks[2], 1))) << "patient 3 blinks again";
}

TEST_F(PatientSelection, TheHairOfPatientsOneAndFourIsDrawnOverTheirEyes) {
    start();
    const Character_Selection_Screen& screen = selection();
    const std::pair<const QelImage*, const QelImage*> worn[] = {{screen.Sel_Body1, screen.Sel_Hair1},
                                                                {screen.Sel_Body4, screen.Sel_Hair4}};
    for (const auto& [figure, hair] : worn) {
        ASSERT_NE(hair, nullptr);
        EXPECT_EQ(hair->getParent(), figure);
        ASSERT_EQ(figure->getChildren().size(), 2u);
        // Children of equal z are drawn in list order, so hair has to be last to cover the eye.
        EXPECT_EQ(figure->getChildren().back(), hair);
        const engine::Size size = figure->getContentSize();
        EXPECT_EQ(hair->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    }
    const engine::Size size = screen.Sel_Body4->getContentSize();
    EXPECT_NEAR(screen.Sel_Eye4->getPositionX(), size.width / 2, 1e-3f);
    EXPECT_NEAR(screen.Sel_Eye4->getPositionY(), size.height / 1.32f, 1e-3f);
    // A patient without a hair picture has a single child.
    EXPECT_EQ(screen.Sel_Body2->getChildren().size(), 1u);
}

}  // namespace
