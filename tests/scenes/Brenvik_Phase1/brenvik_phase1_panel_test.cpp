/*
 * Walks the tool panel through its pages, from before the torch over two instrument pages and the
 * zoom page to the gift page, and back until the scene is left for patient selection. A turn
 * scales one page's buttons to 0 and pops the next page's in, with the menus held until that is
 * over. The tests check the page value together with what is on screen, because a turn also moves
 * the handle, changes the expression and opens or closes the mouth. Wounds and done flags must
 * come through the paging unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelButton.h"

namespace {

using engine::Vec2;
using game_testing::firstPageButtons;
using game_testing::InstrumentsStage;
using game_testing::secondPageButtons;
using game_testing::woundsOf;
using ExpressionState = Brenvik_Phase1::ExpressionState;
using PanelPage = Brenvik_Phase1::PanelPage;

using SurgeryPanel = InstrumentsStage;

// Reads the horizontal scale alone. A page that is put away keeps its buttons at scale 0, so the
// same lists serve for pages in and out of sight.
void expectScale(const std::vector<QelButtonImage*>& buttons, float scale) {
    for (QelButtonImage* button : buttons)
        EXPECT_FLOAT_EQ(button->getScaleX(), scale);
}

// What the treatment changes about a wound. A wound treated away may be hidden or faded out; paging may show
// it again, but a faded one stays out of sight.
struct WoundState {
    bool inSight;
    float scaleX, scaleY;
    int opacity;
    Vec2 position;
    // Compares member by member and exactly, floats included, so paging must put back the very
    // same numbers and not merely close ones.
    bool operator==(const WoundState&) const = default;
};

// Visibility and opacity are folded into one value. A wound with opacity 0 gives false whether its
// visible flag is off or was switched on again by paging, so the two states compare equal.
WoundState stateOf(const engine::Node* wound, Vec2 position) {
    return {wound->isVisible() && wound->getOpacity() > 0, wound->getScaleX(), wound->getScaleY(),
            wound->getOpacity(), position};
}

std::vector<WoundState> woundStates(Brenvik_Phase1& scene) {
    // The waters sway for ever: only their scale and opacity tell their progress.
    std::vector<WoundState> states = {stateOf(scene.Tongue_Water, {}), stateOf(scene.Lip_Water, {})};
    // These wounds do not sway, so their real position is compared. The two waters above pass an
    // empty position, which takes it out of the comparison.
    for (const engine::Node* wound : woundsOf(scene))
        states.push_back(stateOf(wound, wound->getPosition()));
    return states;
}

// The first four belong to the first page's tools, the last four to the second page's, which helps
// to read a failed comparison by its index.
std::vector<bool> doneFlags(const Brenvik_Phase1& scene) {
    return {scene.Shower_Done,    scene.Tube_Done,   scene.Vaccume_Done, scene.Tissue_Done,
            scene.Injection_Done, scene.Cotton_Done, scene.Plucker_Done, scene.PluckerCotton_Done};
}

Vec2 handlePosition(const Brenvik_Phase1& scene) {
    return scene.JoyStick_Handle->getPosition();
}

// Before the torch the press is answered by the button alone: it turns and shrinks, then returns,
// while the page stays put and no sound plays.
TEST_F(SurgeryPanel, NextBeforeTheTorchOnlySpinsTheButton) {
    start();
    Brenvik_Phase1& scene = surgery();
    clearRecords();
    tap(scene.Next_Item);
    // Early enough to catch the spin under way; by 0.55 s it must be over.
    stepSeconds(0.05f);
    EXPECT_LT(scene.Next_Item->getRotation(), -10);
    EXPECT_LT(scene.Next_Item->getScaleX(), ReferenceCanvas::meanScale());

    stepSeconds(0.5f);
    EXPECT_EQ(scene.Next_Item->getRotation(), 0);
    EXPECT_FLOAT_EQ(scene.Next_Item->getScaleX(), ReferenceCanvas::meanScale());
    EXPECT_EQ(scene.Panel_Page, PanelPage::kBeforeTorch);
    expectScale(firstPageButtons(scene), 0);
    EXPECT_TRUE(effectsPlayed().empty());
}

// A spin that left some rotation behind would add up over repeated presses, so the angle is
// compared with 0 exactly.
TEST_F(SurgeryPanel, EveryPressSpinsTheButtonBackUpright) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    press(scene.Next_Item);
    press(scene.Prev_Item);
    press(scene.Next_Item);
    EXPECT_EQ(scene.Next_Item->getRotation(), 0);
    EXPECT_EQ(scene.Prev_Item->getRotation(), 0);
}

TEST_F(SurgeryPanel, TheSecondPageTakesThePlaceOfTheFirstAndThePreviousButtonComesIn) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // The first page has no earlier instrument page, so the previous button waits outside the
    // window until the second page comes in.
    EXPECT_FALSE(isOnScreen(scene.Prev_Item));
    clearRecords();

    press(scene.Next_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kSecondInstruments);
    expectScale(firstPageButtons(scene), 0);
    expectScale(secondPageButtons(scene), ReferenceCanvas::meanScale());
    EXPECT_TRUE(isOnScreen(scene.Prev_Item));
    EXPECT_TRUE(scene.Injection_Menu->isEnabled());
    // One turn gives one sound, and the button's own spin adds none.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"other button.mp3"});

    press(scene.Prev_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kFirstInstruments);
    expectScale(firstPageButtons(scene), ReferenceCanvas::meanScale());
    expectScale(secondPageButtons(scene), 0);
    EXPECT_FALSE(isOnScreen(scene.Prev_Item));
    EXPECT_TRUE(scene.Shower_Menu->isEnabled());
}

// The buttons stay disabled while a page pops in; the last pop-in enables them.
TEST_F(SurgeryPanel, APageChangeHoldsTheButtonsUntilItsLastPopIn) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // A tap and not a press: the other tests find the page settled right after press, and here the
    // moment before that is wanted.
    tap(scene.Next_Item);
    EXPECT_FALSE(scene.Injection_Menu->isEnabled());
    EXPECT_FALSE(scene.Next_Menu->isVisible());
    // The last pop-in ends between 0.25 s and 0.35 s after the tap. Until then the menus are
    // disabled and the next button's menu is hidden, which keeps a second turn from starting
    // halfway through.
    stepSeconds(0.25f);
    EXPECT_FALSE(scene.PluckerCotton_Menu->isEnabled());
    stepSeconds(0.1f);
    EXPECT_TRUE(scene.PluckerCotton_Menu->isEnabled());
    EXPECT_TRUE(scene.Next_Menu->isVisible());
}

TEST_F(SurgeryPanel, PagingFromTheSecondPageBackAndForthKeepsEveryWoundAndDoneFlag) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // Progress as the treatment would leave it.
    scene.Mouth_Dust->setOpacity(120);
    scene.Tube_Injury[1]->setOpacity(0);
    // Hidden as well as faded, because a page turn may make the node visible again; its opacity
    // must then still keep it out of sight.
    scene.Tube_Injury[1]->setVisible(false);
    scene.Tongue_Water->setScale(0.3f);
    scene.Cotton_Injury[0]->setScale(0);
    scene.Shower_Done = true;
    scene.Tube_Done = true;
    scene.Cotton_Done = true;
    press(scene.Next_Item);
    // Taken after the first turn, so this snapshot and the later one both belong to the second
    // page and differ only by the trip back and forth.
    const std::vector<WoundState> onPageOne = woundStates(scene);
    const std::vector<bool> doneOnPageOne = doneFlags(scene);

    press(scene.Prev_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kFirstInstruments);
    press(scene.Next_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kSecondInstruments);
    EXPECT_EQ(woundStates(scene), onPageOne);
    EXPECT_EQ(doneFlags(scene), doneOnPageOne);
    // The snapshots cannot show a loss that happened in the very first turn, so two values are
    // also checked against what was set by hand.
    EXPECT_EQ(scene.Mouth_Dust->getOpacity(), 120);
    EXPECT_EQ(scene.Tube_Injury[1]->getOpacity(), 0);
}

struct ZoomPageCase {
    bool zoomViewCompleted;
    // In reference points: 960 is the handle's waiting place over the face, 1200 its place above
    // the window.
    float handleReferenceY;
    int expression;
};

class ZoomPage : public InstrumentsStage, public testing::WithParamInterface<ZoomPageCase> {};

TEST_P(ZoomPage, TheHandleComesDownOnlyUntilTheZoomViewIsDone) {
    // A global read by the scene, so it is set before start().
    JoyStick_Completed = GetParam().zoomViewCompleted;
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    press(scene.Next_Item);
    // From the first page it takes two presses to reach the zoom page, with the second instruments
    // in between.
    press(scene.Next_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kZoom);
    const Vec2 handle = handlePosition(scene);
    EXPECT_NEAR(handle.x, reference(463, 0).x, 0.01f);
    EXPECT_NEAR(handle.y, reference(0, GetParam().handleReferenceY).y, 0.01f);
    EXPECT_EQ(scene.Expression_State, GetParam().expression);
    // The way on to the gift page is open in both cases; finishing the zoom view is not a
    // condition for it.
    EXPECT_TRUE(scene.Next_Menu->isEnabled());
    expectScale(secondPageButtons(scene), 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheZoomView, ZoomPage,
                         testing::Values(ZoomPageCase{false, 960, ExpressionState::kSad},
                                         ZoomPageCase{true, 1200, ExpressionState::kHappy}),
                         [](const testing::TestParamInfo<ZoomPageCase>& info) {
                             return std::string(info.param.zoomViewCompleted ? "Completed" : "NotYet");
                         });

TEST_F(SurgeryPanel, TheClosingPagesCloseTheMouthAndTheTreatmentPagesOpenItAgain) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    press(scene.Next_Item);
    press(scene.Next_Item);
    // A sample from the wounds, waters, torch and panel, with the open upper lip among them. It
    // must vanish as Char_MouthUp2 appears, or two lips would be drawn at once.
    const std::vector<const engine::Node*> treatment = {
        scene.Mouth_Dust, scene.Tube_Injury[0], scene.Fork[1],      scene.Tongue_Water,
        scene.Lip_Water,  scene.Torch,          scene.Torch_Switch, scene.Torch_Light,
        scene.Torch_Item, scene.Tool_Panel,     scene.Char_MouthUp};
    for (const engine::Node* node : treatment)
        EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(scene.Char_MouthUp2->isVisible());

    press(scene.Prev_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kSecondInstruments);
    for (const engine::Node* node : treatment)
        EXPECT_TRUE(node->isVisible());
    // Going back must undo the closed mouth as well as show the treatment again, and send the
    // handle back out of the window.
    EXPECT_FALSE(scene.Char_MouthUp2->isVisible());
    EXPECT_FALSE(scene.Char_MouthDown->isVisible());
    EXPECT_FALSE(isOnScreen(scene.JoyStick_Handle));
}

TEST_F(SurgeryPanel, OnTheGiftPageTheNextButtonIsGoneAndPreviousBringsBackTheZoomPage) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // Three presses from the first page: second instruments, zoom page, gift page.
    for (int page = 1; page <= 3; ++page)
        press(scene.Next_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kGift);
    EXPECT_FALSE(isOnScreen(scene.Next_Item));
    EXPECT_FLOAT_EQ(scene.Gift_Item->getScaleX(), ReferenceCanvas::meanScale());
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);

    press(scene.Prev_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kZoom);
    EXPECT_TRUE(isOnScreen(scene.Next_Item));
    EXPECT_EQ(scene.Gift_Item->getScaleX(), 0);
    // The zoom view has not been done here, so the handle comes down again to 960 and does not
    // stay up at 1200.
    EXPECT_NEAR(handlePosition(scene).y, reference(0, 960).y, 0.01f);
}

// Before the torch and on the first page the previous button stands outside the window, so these tests
// press it through its callback.
TEST_F(SurgeryPanel, PreviousOnTheFirstPageLeavesForPatientSelectionOnceThroughAFade) {
    start();
    switchTorchOn();
    Brenvik_Phase1* scene = &surgery();
    clearRecords();
    scene->BTN_PrevAction(scene->Prev_Item);
    // Called twice with no frame in between, as in a double tap. The first call has already set
    // the page to kLeaving, so the second must start neither another fade nor another sound.
    scene->BTN_PrevAction(scene->Prev_Item);
    EXPECT_EQ(scene->Panel_Page, PanelPage::kLeaving);
    const std::vector<std::string> played = effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "other button.mp3"), 1);
    step();
    // One frame later the surgery is no longer the running scene, so the pointer is not used from
    // here on. The selection screen is looked for after 0.5 s, when the fade is over.
    EXPECT_EQ(runningSurgery(), nullptr);

    stepSeconds(0.5f);
    EXPECT_EQ(runningSurgery(), nullptr);
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

// Leaving does not depend on the torch: with no instruments out yet, the previous button leads to
// the same fade.
TEST_F(SurgeryPanel, PreviousBeforeTheTorchLeavesToo) {
    start();
    Brenvik_Phase1& scene = surgery();
    scene.BTN_PrevAction(scene.Prev_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kLeaving);
    step();
    EXPECT_EQ(runningSurgery(), nullptr);
    stepSeconds(0.5f);
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

}  // namespace
