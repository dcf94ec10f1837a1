/*
 * Takes a popup through its life on a running surgery scene: built hidden, called up directly or
 * by lifting a tool once four done flags are true, then sent away by its close or next button. The
 * panel and its blocker disappear by shrinking to 0, so their state is read from scales. Time is
 * stepped by hand, and the checks sit just before and just after an expected moment. Many tests
 * write the scene's flags themselves to skip the treatment; those writes must come before the tap
 * that makes the scene look at them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "shell/GameApp.h"
#include "toolkit/QelButton.h"

namespace {

using engine::Vec2;
using game_testing::expectNear;
using game_testing::InstrumentsStage;
using Scene = Brenvik_Phase1;
using Strings = std::vector<std::string>;
using PanelPage = Brenvik_Phase1::PanelPage;
using Tool = Brenvik_Phase1::Tool;

constexpr float kSpinSeconds = 0.5f;

class NextViewPopup : public InstrumentsStage {
  protected:
    // On the forehead, clear of every button.
    static Vec2 forehead() { return reference(384, 760); }

    // Both axes must equal the resting scale exactly, so a panel still spinning counts as neither
    // shown nor hidden. That lets a test tell the middle of the move from its end.
    static bool panelShown(const Scene& scene) {
        return scene.NextView_Panel->getScaleX() == ReferenceCanvas::meanScale() &&
               scene.NextView_Panel->getScaleY() == ReferenceCanvas::meanScale();
    }
    static bool panelHidden(const Scene& scene) {
        return scene.NextView_Panel->getScaleX() == 0 && scene.NextView_Panel->getScaleY() == 0;
    }
    // The blocker is stretched along the two axes separately, unlike the panel with its mean
    // scale, and then by a further 1.2 on both.
    static bool blockerUp(const Scene& scene) {
        return scene.NextView_Blocker->getScaleX() == ReferenceCanvas::scaleX() * 1.2f &&
               scene.NextView_Blocker->getScaleY() == ReferenceCanvas::scaleY() * 1.2f;
    }
    static bool blockerDown(const Scene& scene) { return scene.NextView_Blocker->getScaleX() == 0; }

    // The popup called up and spun in.
    void showPopup() {
        // Goes straight to the popup, past the done flags and the delay after a lift, so the tests
        // of its buttons need no treatment first.
        surgery().NextViewPanel_Popup();
        stepSeconds(kSpinSeconds + 0.05f);
    }
    // The first page's four instruments as their treatment leaves them.
    void finishFirstPageButTheTissue() {
        // Tissue_Done is left alone, so the caller decides how the fourth flag comes about:
        // written by hand, or earned by a real wipe.
        Scene& scene = surgery();
        scene.Shower_Done = scene.Vaccume_Done = scene.Tube_Done = true;
    }
};

// Nothing here calls the popup up; the checks read the scene as start() leaves it.
TEST_F(NextViewPopup, IsBuiltHiddenOverTheSceneWithItsButtonsAndTwoLabels) {
    start();
    Scene& scene = surgery();
    EXPECT_TRUE(panelHidden(scene));
    EXPECT_TRUE(blockerDown(scene));
    EXPECT_FALSE(scene.NextView_Shown_1 || scene.NextView_Shown_2 || scene.NextView_Shown_3);
    EXPECT_TRUE(showsPicture(scene.NextView_Panel, "Next_View_PopUp.png"));
    expectNear(scene.NextView_Panel->getPosition(), reference(384, 512));
    EXPECT_EQ(scene.NextView_Panel->getZOrder(), 1000);
    EXPECT_EQ(scene.NextView_Blocker_Menu->getZOrder(), 1000);
    EXPECT_EQ(scene.NextView_Blocker->getParent(), scene.NextView_Blocker_Menu);
    // Panel and blocker menu share z-order 1000, so their places among the scene's children decide
    // which draws on top.
    const auto& layers = scene.getChildren();
    EXPECT_LT(std::find(layers.begin(), layers.end(), scene.NextView_Blocker_Menu),
              std::find(layers.begin(), layers.end(), scene.NextView_Panel))
        << "the panel draws over the blocker";

    // Buttons and labels are placed as fractions of the panel's own size, not in reference points.
    // On a panel 440 wide the close button would sit at x 400, the next button at 88 and both
    // labels at 275.
    const engine::Size panel = scene.NextView_Panel->getContentSize();
    EXPECT_EQ(scene.NextView_Close_Menu->getParent(), scene.NextView_Panel);
    expectNear(scene.NextView_Close_Menu->getPosition(), {panel.width / 1.1f, panel.height / 1.1f});
    EXPECT_EQ(scene.NextView_Next_Menu->getParent(), scene.NextView_Panel);
    expectNear(scene.NextView_Next_Menu->getPosition(), {panel.width / 5, panel.height * 0.5f});
    const auto& onPanel = scene.NextView_Panel->getChildren();
    const auto back = std::find(onPanel.begin(), onPanel.end(), scene.NextView_Label_Back);
    ASSERT_NE(back, onPanel.end());
    // The two labels share one position, so the larger red copy shows as a rim only while it comes
    // earlier among the children than the white one.
    EXPECT_LT(back, std::find(onPanel.begin(), onPanel.end(), scene.NextView_Label)) << "white over red";
    for (const engine::Label* label : {scene.NextView_Label_Back, scene.NextView_Label}) {
        expectNear(label->getPosition(), {panel.width / 1.6f, panel.height * 0.5f});
        EXPECT_EQ(label->getFontName(), "Cookies");
    }
    EXPECT_EQ(scene.NextView_Label_Back->getColor(), (engine::Color3B{185, 46, 27}));
    EXPECT_EQ(scene.NextView_Label->getColor(), (engine::Color3B{255, 255, 255}));

    // The next button beats: up to 1.1 in 0.3 s, back in 0.5 s.
    stepSeconds(0.3f);
    EXPECT_NEAR(scene.NextView_Next_Item->getScale(), 1.1f, 0.01f);
    // The beat already runs while the panel is scaled to 0, so it does not depend on the popup
    // being called up.
    stepSeconds(0.5f);
    EXPECT_NEAR(scene.NextView_Next_Item->getScale(), 1.0f, 0.01f);
}

// The blocker must be up one frame after the call, while the panel still has its spin ahead;
// otherwise a touch during the spin could reach the scene below.
TEST_F(NextViewPopup, SpinsInWithTheBlockerOverTheWindow) {
    start();
    Scene& scene = surgery();
    scene.NextViewPanel_Popup();
    step();
    EXPECT_TRUE(blockerUp(scene)) << "at once";
    EXPECT_FALSE(panelShown(scene));
    // One frame and 0.4 s have passed here, still short of the spin's 0.5 s. The next 0.1 s
    // carries it over the end.
    stepSeconds(kSpinSeconds - 0.1f);
    EXPECT_FALSE(panelShown(scene));
    stepSeconds(0.1f);
    EXPECT_TRUE(panelShown(scene));
    // Two full turns, so the panel comes to rest upright.
    EXPECT_FLOAT_EQ(scene.NextView_Panel->getRotation(), -720);
    EXPECT_TRUE(isOnScreen(scene.NextView_Next_Item));
    EXPECT_TRUE(isOnScreen(scene.NextView_Close_Item));
}

TEST_F(NextViewPopup, ShowsOnce0_3SecondsAfterTheFourthToolOfTheFirstPageIsLifted) {
    start();
    switchTorchOn();
    Scene& scene = surgery();
    finishFirstPageButTheTissue();
    scene.Tissue_Done = true;
    // With the four flags already true, it is this lift of a tool that makes the scene check them.
    // The lifted tool need not be the one whose flag was set last.
    tap(scene.Tube_Item);
    stepSeconds(0.25f);
    EXPECT_TRUE(panelHidden(scene));
    EXPECT_TRUE(blockerDown(scene));
    // 0.35 s after the lift, with the popup due at 0.3 s; the check before it was at 0.25 s.
    stepSeconds(0.1f);
    EXPECT_TRUE(blockerUp(scene));
    stepSeconds(kSpinSeconds);
    EXPECT_TRUE(panelShown(scene));

    tap(centreOf(scene.NextView_Close_Item));
    stepSeconds(kSpinSeconds + kSettleSeconds);
    // The four flags are still true, so this lift meets the same condition as the first. The wait
    // of 1 s covers the 0.3 s delay and the 0.5 s spin, so a second popup would be seen.
    tap(scene.Tube_Item);
    stepSeconds(1);
    EXPECT_TRUE(panelHidden(scene)) << "once per once-flag";
    EXPECT_TRUE(blockerDown(scene));
}

// The second moment: the first page's popup has been and gone, and the second page's last tool is lifted.
TEST_F(NextViewPopup, ShowsOnceMore0_3SecondsAfterTheFourthToolOfTheSecondPageAndTurnsToTheZoomPage) {
    start();
    switchTorchOn();
    Scene& scene = surgery();
    finishFirstPageButTheTissue();
    // Marking the first popup as shown keeps it from coming up in place of the second one, because
    // the first page's four flags are true as well.
    scene.Tissue_Done = scene.NextView_Shown_1 = true;
    press(scene.Next_Item);
    scene.Injection_Done = scene.Cotton_Done = scene.Plucker_Done = true;
    tap(scene.Cotton_Item);
    stepSeconds(1);
    EXPECT_TRUE(panelHidden(scene)) << "three of four";
    // The once-flag must stay down after an incomplete check, or the popup would be used up before
    // the fourth tool is done.
    EXPECT_FALSE(scene.NextView_Shown_2);

    scene.PluckerCotton_Done = true;
    tap(scene.Cotton_Item);
    // The once-flag goes up at the lift itself, about 0.3 s before the popup appears, so a further
    // lift during the delay finds it already set.
    EXPECT_TRUE(scene.NextView_Shown_2);
    stepSeconds(0.25f);
    EXPECT_TRUE(blockerDown(scene));
    stepSeconds(0.1f);
    EXPECT_TRUE(blockerUp(scene));
    stepSeconds(kSpinSeconds);
    EXPECT_TRUE(panelShown(scene));

    // Its next button turns to the zoom page: the handle slides down to wait over the mouth, the patient
    // looks sad.
    tap(centreOf(scene.NextView_Next_Item));
    EXPECT_EQ(scene.Panel_Page, PanelPage::kZoom);
    stepSeconds(kSpinSeconds + 0.05f);
    EXPECT_TRUE(panelHidden(scene));
    ASSERT_NE(scene.JoyStick_Handle, nullptr);
    expectNear(scene.JoyStick_Handle->getPosition(),
               reference(Scene::kHandleWaiting.x, Scene::kHandleWaiting.y), 0.01f);
    EXPECT_EQ(scene.Expression_State, Scene::ExpressionState::kSad);

    // However often the check runs again, on this page or back on the second, the popup stays away.
    press(scene.Prev_Item);
    // Three lifts, each followed by a full second, so that a popup started by any of them would
    // have finished its spin by the checks below.
    for (int lift = 0; lift < 3; ++lift) {
        tap(scene.Cotton_Item);
        stepSeconds(1);
    }
    EXPECT_TRUE(panelHidden(scene)) << "once per once-flag";
    EXPECT_TRUE(blockerDown(scene));
}

// The wipe takes 0.8 s from the tissue reaching the drool; the popup comes 0.5 s after it.
TEST_F(NextViewPopup, ShowsHalfASecondAfterTheWipeWhenTheTissueIsLast) {
    start();
    Scene& scene = surgery();
    dropPlate();
    touchUp(scene.Touch_Point);
    press(scene.Torch_Item);
    finishFirstPageButTheTissue();
    // The tissue is carried for real in this test: Tissue_Done has to come from the wipe, since
    // the popup's delay counts from the wipe's end.
    touchDown(centreOf(scene.Tissue_Item));
    touchMove(centreOf(scene.Lip_Water));
    // The finger is still down here, so reaching the drool is what starts the wipe; the lift that
    // follows is not needed for it.
    ASSERT_FALSE(scene.Tissue_Active) << "the wipe has begun";
    touchUp(forehead());
    // The popup is due 0.8 + 0.5 = 1.3 s after contact. This stops at 1.25 s, and the next step
    // goes on to 1.35 s.
    stepSeconds(0.8f + 0.45f);
    EXPECT_TRUE(scene.Tissue_Done);
    EXPECT_TRUE(blockerDown(scene));
    stepSeconds(0.1f);
    EXPECT_TRUE(blockerUp(scene));
    stepSeconds(kSpinSeconds);
    EXPECT_TRUE(panelShown(scene));
}

TEST_F(NextViewPopup, TheCloseButtonClicksSquashesAndSpinsThePopupOut) {
    start();
    switchTorchOn();
    Scene& scene = surgery();
    showPopup();
    // Sounds from the start and the torch are dropped, so the list below holds just what the tap
    // played.
    clearRecords();
    tap(centreOf(scene.NextView_Close_Item));
    EXPECT_EQ(effectsPlayed(), Strings{"next step button.mp3"});
    EXPECT_EQ(scene.Panel_Page, PanelPage::kFirstInstruments);
    stepSeconds(0.1f);
    // The squash is at its deepest after 0.1 s and over by 0.4 s, before the 0.5 s spin ends. The
    // blocker is therefore checked while the panel is still leaving.
    EXPECT_NEAR(scene.NextView_Close_Item->getScale(), 0.5f, 0.05f);
    stepSeconds(0.3f);
    EXPECT_NEAR(scene.NextView_Close_Item->getScale(), 1.0f, 0.05f);
    EXPECT_TRUE(blockerUp(scene)) << "until the panel has gone";
    stepSeconds(0.15f);
    EXPECT_TRUE(panelHidden(scene));
    // The way out adds two more turns to the -720 left by the way in; the rotation is not set back
    // in between.
    EXPECT_FLOAT_EQ(scene.NextView_Panel->getRotation(), -1440);
    EXPECT_TRUE(blockerDown(scene));
}

TEST_F(NextViewPopup, TheNextButtonTurnsToTheSecondPageAndSpinsThePopupOutWithoutASoundOfItsOwn) {
    start();
    switchTorchOn();
    Scene& scene = surgery();
    showPopup();
    clearRecords();
    tap(centreOf(scene.NextView_Next_Item));
    EXPECT_EQ(scene.Panel_Page, PanelPage::kSecondInstruments);
    EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"}) << "the page's sound only";
    stepSeconds(kSpinSeconds + 0.05f);
    EXPECT_TRUE(panelHidden(scene));
    EXPECT_TRUE(blockerDown(scene));
    // The new page's buttons pop in on their own time, so their scales are read after a further
    // wait.
    stepSeconds(kSettleSeconds);
    for (QelButtonImage* item : game_testing::secondPageButtons(scene))
        EXPECT_FLOAT_EQ(item->getScale(), ReferenceCanvas::meanScale());
    for (QelButtonImage* item : game_testing::firstPageButtons(scene))
        EXPECT_EQ(item->getScale(), 0);
}

// A quick second tap on the next button while the popup spins away turns no second page: the first tap
// on page 1 would otherwise skip the second page's instruments, or the zoom page.
TEST_F(NextViewPopup, ASecondTapOnTheNextButtonWhileThePopupSpinsAwayTurnsNoSecondPage) {
    start();
    switchTorchOn();
    Scene& scene = surgery();
    showPopup();
    // Kept from before the spin, because the button moves with the panel once it is tapped.
    const Vec2 pressed = centreOf(scene.NextView_Next_Item);
    tap(pressed);
    ASSERT_EQ(scene.Panel_Page, PanelPage::kSecondInstruments);
    for (int frame = 0; frame < 20; ++frame) {
        // Even rounds aim at the button where it is now, odd rounds at the place where it was
        // first pressed, so both a moving and a resting finger are covered.
        tap(frame % 2 ? pressed : centreOf(scene.NextView_Next_Item));
        ASSERT_EQ(scene.Panel_Page, PanelPage::kSecondInstruments) << "frame " << frame;
    }
}

TEST_F(NextViewPopup, WhileItShowsTheBlockerSwallowsEveryTouchUnderIt) {
    start();
    switchTorchOn();
    Scene& scene = surgery();
    showPopup();
    // An unchanged Touch_Point shows that the scene itself heard nothing, beyond the tool button
    // staying inactive.
    const Vec2 before = scene.Touch_Point;
    touchDown(centreOf(scene.Tube_Item));
    touchMove(forehead());
    EXPECT_FALSE(scene.Tube_Active) << "the panel's buttons hear nothing";
    expectNear(scene.Touch_Point, before);
    touchUp(forehead());
    EXPECT_EQ(scene.Active_Tool, Tool::kNone);

    // The popup's own button still answers while the blocker is up. Once it has closed the popup,
    // the same touch on the tube picks the tool up.
    tap(centreOf(scene.NextView_Close_Item));
    stepSeconds(kSpinSeconds + 0.05f);
    touchDown(centreOf(scene.Tube_Item));
    EXPECT_TRUE(scene.Tube_Active) << "free again once the popup has gone";
    touchUp(centreOf(scene.Tube_Item));
}

struct WordsCase {
    const char* locale;
    const char* text;
    // The sizes the table fixes; none where the pair is ours to choose or is drawn smaller to fit its room.
    std::optional<float> backSize;
    // Must be set whenever backSize is: the test asks backSize alone and then reads both.
    std::optional<float> frontSize;
};

// Italian, Hungarian, Portuguese and Swedish carry the English words and sizes. In the rows with
// fixed sizes the red copy is 1 to 4 larger, as in 65 over 61 or 40 over 39.
const WordsCase kWordsCases[] = {
    {"en", "Next Step", 65, 61},
    {"zh", "下一步", 65, 61},
    {"fr", "Étape suivante", 40, 39},
    {"it", "Next Step", 65, 61},
    {"de", "Nächster Schritt", 40, 39},
    {"es", "Siguiente paso", 42, 40},
    {"nl", "Volgende stap", 40, 39},
    {"ru", "Следующий шаг", std::nullopt, std::nullopt},  // drawn smaller, to fit its room
    {"ko", "다음 단계", std::nullopt, std::nullopt},
    {"ja", "次の ステップ", 50, 48},
    {"hu", "Next Step", 65, 61},
    {"pt", "Next Step", 65, 61},
    {"ar", "الخطوة القادمة", std::nullopt, std::nullopt},
    {"hi", "अगला चरण", 65, 61},
    {"sv", "Next Step", 65, 61},
};

class NextViewWords : public NextViewPopup, public testing::WithParamInterface<WordsCase> {};

// The language must be set before start(), since text and sizes are read from the labels as soon
// as the scene stands.
TEST_P(NextViewWords, TheDeviceLanguageChoosesTheTextAndALargerRedCopyBehindIt) {
    const WordsCase& words = GetParam();
    setDeviceLanguage(words.locale);
    GameApp device;  // the device's language is asked of the application
    start();
    const Scene& scene = surgery();
    EXPECT_EQ(scene.NextView_Text, words.text);
    EXPECT_EQ(scene.NextView_Label_Back->getString(), words.text);
    EXPECT_EQ(scene.NextView_Label->getString(), words.text);
    const float back = scene.NextView_Label_Back->getFontSize();
    const float front = scene.NextView_Label->getFontSize();
    if (words.backSize) {
        EXPECT_EQ(back, *words.backSize);
        EXPECT_EQ(front, *words.frontSize);
    }
    // Holds for rows without fixed sizes too, so a language drawn smaller to fit must shrink both
    // labels together.
    EXPECT_GE(back - front, 1);
    EXPECT_LE(back - front, 4);
    EXPECT_NE(front, 25) << "each language sets its own sizes";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, NextViewWords, testing::ValuesIn(kWordsCases),
                         [](const testing::TestParamInfo<WordsCase>& info) {
                             // The locale becomes the end of the test's name, so it must be unique
                             // in the table and made of letters, digits or underscores.
                             return std::string(info.param.locale);
                         });

}  // namespace
