/*
 * Picks up the surgery instruments by touch or callback and checks what the scene does while one
 * is held, when it returns and when a page of work is finished. Tables of member pointers and
 * small functions let one test body serve several instruments. Work on the wounds is not performed
 * here: tests write the resulting state, such as a Done flag or a wound's scale, straight into the
 * scene and then trigger the step that reads it. That state has to be in place before the pick or
 * release that acts on it. Delays are checked by stepping to just before and just after the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "layout/NodeSpaces.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "toolkit/QelButton.h"

namespace {

using engine::Vec2;
using game_testing::InstrumentsStage;
using game_testing::touchHintsOf;
using game_testing::woundsOf;
using Scene = Brenvik_Phase1;
using PanelPage = Brenvik_Phase1::PanelPage;
using Tool = Brenvik_Phase1::Tool;

using SurgeryTools = InstrumentsStage;

// One instrument and what its pick affects. The member pointers are resolved against the running
// scene, as in scene.*pick.tool, because no scene exists yet when the table is built. The home
// point is in reference units and is converted before it is compared.
struct PickCase {
    const char* name;
    // The panel page that holds the button. Pages other than kBeforeTorch need the torch on.
    int page;
    int activeTool;  // kNone for the mouth plate, which leaves it alone
    QelButtonImage* Scene::*item;
    // The menu that holds the item. It is hidden while the instrument is out and comes back after
    // the flight home.
    QelBeganMenu* Scene::*menu;
    QelImage* Scene::*tool;
    bool Scene::*active;
    Vec2 home;
};

// Home points may repeat between pages, since both use the same panel: Shower and Injection share
// {150, 190}. The plate's row has kNone, so its test also expects Active_Tool to stay at kNone
// during the hold.
const PickCase kPickCases[] = {
    {"MouthPlate",
     PanelPage::kBeforeTorch,
     Tool::kNone,
     &Scene::MouthPlate_Item,
     &Scene::MouthPlate_Menu,
     &Scene::MouthPlate_Tool,
     &Scene::MouthPlate_Active,
     {100, 190}},
    {"Shower",
     PanelPage::kFirstInstruments,
     Tool::kShower,
     &Scene::Shower_Item,
     &Scene::Shower_Menu,
     &Scene::Shower_Tool,
     &Scene::Shower_Active,
     {150, 190}},
    {"Tube",
     PanelPage::kFirstInstruments,
     Tool::kTube,
     &Scene::Tube_Item,
     &Scene::Tube_Menu,
     &Scene::Tube_Tool,
     &Scene::Tube_Active,
     {300, 190}},
    {"Vaccume",
     PanelPage::kFirstInstruments,
     Tool::kVaccume,
     &Scene::Vaccume_Item,
     &Scene::Vaccume_Menu,
     &Scene::Vaccume_Tool,
     &Scene::Vaccume_Active,
     {450, 190}},
    {"Tissue",
     PanelPage::kFirstInstruments,
     Tool::kTissue,
     &Scene::Tissue_Item,
     &Scene::Tissue_Menu,
     &Scene::Tissue_Tool,
     &Scene::Tissue_Active,
     {625, 165}},
    {"Injection",
     PanelPage::kSecondInstruments,
     Tool::kInjection,
     &Scene::Injection_Item,
     &Scene::Injection_Menu,
     &Scene::Injection_Tool,
     &Scene::Injection_Active,
     {150, 190}},
    {"Cotton",
     PanelPage::kSecondInstruments,
     Tool::kCotton,
     &Scene::Cotton_Item,
     &Scene::Cotton_Menu,
     &Scene::Cotton_Tool,
     &Scene::Cotton_Active,
     {300, 150}},
    {"Plucker",
     PanelPage::kSecondInstruments,
     Tool::kPlucker,
     &Scene::Plucker_Item,
     &Scene::Plucker_Menu,
     &Scene::Plucker_Tool,
     &Scene::Plucker_Active,
     {450, 195}},
    {"PluckerCotton",
     PanelPage::kSecondInstruments,
     Tool::kPluckerCotton,
     &Scene::PluckerCotton_Item,
     &Scene::PluckerCotton_Menu,
     &Scene::PluckerCotton_Tool,
     &Scene::PluckerCotton_Active,
     {625, 150}},
};

class PickAndRelease : public InstrumentsStage, public testing::WithParamInterface<PickCase> {
  protected:
    // For the plate the torch stays off and nothing is pressed. Otherwise the count starts at
    // kFirstInstruments, so an instrument of the first page needs no turn and a later page gets
    // one press for each step.
    void openPage(int page) {
        if (page == PanelPage::kBeforeTorch)
            return;
        switchTorchOn();
        for (int turned = PanelPage::kFirstInstruments; turned < page; ++turned)
            press(surgery().Next_Item);
    }
};

// Positions pass through float scaling, so they are compared within 0.01 instead of exactly.
// Checking the axes separately lets a failure tell which one is off.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_P(PickAndRelease, TheInstrumentComesUpOnThePressAndFliesBackOnTheReleaseWithItsButtonAfterHalfASecond) {
    const PickCase& pick = GetParam();
    start();
    openPage(pick.page);
    Brenvik_Phase1& scene = surgery();
    QelImage* tool = scene.*pick.tool;
    QelBeganMenu* menu = scene.*pick.menu;
    // Taken before the press, while the button is still shown, and used for the release as well.
    // The finger does not move, so the instrument has to fly home by itself.
    const Vec2 button = centreOf(scene.*pick.item);
    // Leaves the pick's own sound as the first one in the list.
    clearRecords();

    touchDown(button);
    EXPECT_EQ(scene.Active_Tool, pick.activeTool);
    EXPECT_TRUE(scene.*pick.active);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(tool->isVisible());
    // On the press the tool appears at its home point, while Touch_Point takes the position of the
    // finger. The two are kept apart.
    expectNear(tool->getPosition(), reference(pick.home.x, pick.home.y));
    expectNear(scene.Touch_Point, button);
    // The gift button and the page turn are locked during the hold, so the panel cannot change
    // under an instrument in use.
    EXPECT_FALSE(scene.Gift_Menu->isEnabled());
    EXPECT_FALSE(scene.Next_Menu->isVisible());
    ASSERT_FALSE(effectsPlayed().empty());
    EXPECT_EQ(effectsPlayed().front(), "next step button.mp3");

    // Gives the corner picture time to reach its full size before its scale is measured.
    stepSeconds(0.5f);
    // The corner picture of the instrument in use; the mouth plate has none.
    EXPECT_FLOAT_EQ(scene.Hint_Image->getScaleX(),
                    pick.activeTool != Tool::kNone ? ReferenceCanvas::scaleX() : 0);

    touchUp(button);
    // The instrument is given up at the release itself, before the flight back has ended. What
    // waits for the flight is the button and the gift menu.
    EXPECT_EQ(scene.Active_Tool, Tool::kNone);
    EXPECT_FALSE(scene.*pick.active);
    // 0.45 s and then another 0.1 s bracket the half second: the button is still hidden at the
    // first check and back at 0.55 s.
    stepSeconds(0.45f);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(scene.Gift_Menu->isEnabled());
    stepSeconds(0.1f);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(scene.Gift_Menu->isEnabled());
    // The tool is hidden but already at its home point again, ready for the next pick.
    EXPECT_FALSE(tool->isVisible());
    expectNear(tool->getPosition(), reference(pick.home.x, pick.home.y));
    EXPECT_EQ(scene.Hint_Image->getScaleX(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryInstrument, PickAndRelease, testing::ValuesIn(kPickCases),
                         [](const testing::TestParamInfo<PickCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SurgeryTools, ALoopingSoundStopsWhenItsInstrumentReturns) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    clearRecords();
    touchDown(centreOf(scene.Shower_Item));
    // Read after the press, because it is the pick that stores the id of the loop it starts.
    const engine::EffectId water = scene.Shower_Sound;
    // The pick plays other sounds too, so the loop is looked up by its file and not by its place
    // in the list.
    const auto playedWater = std::find_if(soundCalls().begin(), soundCalls().end(), [](const auto& call) {
        return call.op == engine::AudioOp::EffectPlay && call.file == "water clean.mp3";
    });
    // Has to hold before the iterator is used: the end of the list refers to no call.
    ASSERT_NE(playedWater, soundCalls().end());
    EXPECT_TRUE(playedWater->loop);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(water), engine::EffectState::Playing);

    touchUp(centreOf(scene.Shower_Item));
    EXPECT_EQ(engine::AudioEngine::shared().effectState(water), engine::EffectState::Stopped);
}

// Describes how a treated wound looks to the scene and which hints belong to the instrument. The
// functions receive the running scene, since the wounds exist only after start().
struct HintCase {
    const char* name;
    int page;
    QelButtonImage* Scene::*item;
    // Leaves the first wound as the instrument's treatment leaves it.
    std::function<void(Scene&)> treatFirst;
    std::function<std::vector<QelImage*>(Scene&)> hints;
};

// Taking the array by reference keeps its length N, so hint arrays of different sizes share one
// function. The braces build the vector from the iterator pair, not from a list of two elements,
// because a pointer to a hint pointer is not itself a hint pointer.
template <std::size_t N>
std::vector<QelImage*> all(QelImage* (&hints)[N]) {
    return {std::begin(hints), std::end(hints)};
}

// The instruments mark a treated wound in different ways: the tube by a flag, the injection and
// the plucker by scale 0, the cotton by a vertical scale of 0 and the plucker cotton by opacity 0.
// Each row has to use the mark its own instrument looks at, or the first hint would still appear.
const HintCase kHintCases[] = {
    {"Tube", 0, &Scene::Tube_Item, [](Scene& s) { s.Tube_Cleaned[0] = true; },
     [](Scene& s) { return all(s.Tube_Hint); }},
    {"Injection", 1, &Scene::Injection_Item, [](Scene& s) { s.Injection_Injury[0]->setScale(0); },
     [](Scene& s) { return all(s.Injection_Hint); }},
    {"Cotton", 1, &Scene::Cotton_Item, [](Scene& s) { s.Cotton_Injury[0]->setScaleY(0); },
     [](Scene& s) { return all(s.Cotton_Hint); }},
    {"Plucker", 1, &Scene::Plucker_Item, [](Scene& s) { s.Fork_Skin[0]->setScale(0); },
     [](Scene& s) { return all(s.Plucker_Hint); }},
    {"PluckerCotton", 1, &Scene::PluckerCotton_Item,
     [](Scene& s) { s.PluckerCotton_Injury[0]->setOpacity(0); },
     [](Scene& s) { return all(s.PluckerCotton_Hint); }},
};

class TouchHints : public InstrumentsStage, public testing::WithParamInterface<HintCase> {};

TEST_P(TouchHints, PickingAnInstrumentShowsTheHintsOfTheWoundsLeftAndReturningHidesThem) {
    const HintCase& hint = GetParam();
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    for (int turned = 0; turned < hint.page; ++turned)
        press(scene.Next_Item);
    // The wound is treated before the pick, since the hints to show are chosen when the instrument
    // is taken.
    hint.treatFirst(scene);
    const std::vector<QelImage*> hints = hint.hints(scene);

    touchDown(centreOf(scene.*hint.item));
    // Hint 0 belongs to the treated wound and stays hidden. The loop therefore starts at 1 and
    // expects the rest to be really on screen, not just flagged visible.
    EXPECT_FALSE(hints.front()->isVisible());
    for (std::size_t i = 1; i < hints.size(); ++i)
        EXPECT_TRUE(isOnScreen(hints[i])) << "hint " << i;

    touchUp(centreOf(scene.*hint.item));
    // Covers the first hint as well, so the return may not bring it up either.
    for (QelImage* shown : hints)
        EXPECT_FALSE(shown->isVisible());
}

INSTANTIATE_TEST_SUITE_P(WoundsLeft, TouchHints, testing::ValuesIn(kHintCases),
                         [](const testing::TestParamInfo<HintCase>& info) {
                             return std::string(info.param.name);
                         });

// Before the torch the instrument buttons are at scale 0 and cannot be touched, so this test picks the
// instruments through their callbacks.
TEST_F(SurgeryTools, InTheDarkNoInstrumentShowsAHint) {
    start();
    Brenvik_Phase1& scene = surgery();
    // The five are taken one after another without a release between them. A hint shown by an
    // earlier pick would still have to be gone in the frame stepped afterwards.
    for (auto pick : {&Scene::BTN_TubeAction, &Scene::BTN_InjectionAction, &Scene::BTN_CottonAction,
                      &Scene::BTN_PluckerAction, &Scene::BTN_PluckerCottonAction})
        (scene.*pick)(nullptr);
    step();
    for (QelImage* hint : touchHintsOf(scene))
        EXPECT_FALSE(hint->isVisible());
}

// An opacity of the mouth's dirt and the value Mouthwash_Said should have after the shower is
// picked at that opacity.
struct MouthwashCase {
    int dirtOpacity;
    bool saidAfterThePick;
};

class MouthwashLine : public InstrumentsStage, public testing::WithParamInterface<MouthwashCase> {};

TEST_P(MouthwashLine, ThePickLetsTheLineComeAgainOnlyWhileTheDirtIsAlmostUntouched) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // Starts as already said, so a false afterwards can come only from the pick having cleared it.
    scene.Mouthwash_Said = true;
    scene.Mouth_Dust->setOpacity(static_cast<std::uint8_t>(GetParam().dirtOpacity));
    touchDown(centreOf(scene.Shower_Item));
    EXPECT_EQ(scene.Mouthwash_Said, GetParam().saidAfterThePick);
}

// 226 and 225 sit on either side of the limit: at 226 the pick clears the flag and the line may
// come again, at 225 the flag stays set. 255 is untouched dirt and 90 lies well below the limit.
INSTANTIATE_TEST_SUITE_P(DirtOpacities, MouthwashLine,
                         testing::Values(MouthwashCase{255, false}, MouthwashCase{226, false},
                                         MouthwashCase{225, true}, MouthwashCase{90, true}),
                         [](const testing::TestParamInfo<MouthwashCase>& info) {
                             return "Opacity" + std::to_string(info.param.dirtOpacity);
                         });

// The next-step popup is a later part of the scene: these tests watch the delayed call that opens it,
// the one action the scene runs on itself.
class NextStepPopup : public InstrumentsStage {
  protected:
    // Says that a delayed call is waiting, not that the popup is open: it turns false once the
    // call has run.
    bool popupPending() { return surgery().numberOfRunningActions() > 0; }
};

TEST_F(NextStepPopup, AFinishedFirstPageOpensItOnce0_3SecondsAfterTheFingerLifts) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // Makes sure nothing is pending beforehand. Otherwise the true expected after the tap would
    // prove nothing.
    EXPECT_FALSE(popupPending());
    // The four instruments' work, as the treatment leaves it.
    scene.Shower_Done = scene.Vaccume_Done = scene.Tube_Done = scene.Tissue_Done = true;
    // Any instrument of the page will do: picking it and letting go makes the scene look at the
    // four flags.
    tap(scene.Tube_Item);
    // The flag is set as soon as the finger lifts, ahead of the delayed call, which is what keeps
    // a later release from scheduling a second one.
    EXPECT_TRUE(scene.NextView_Shown_1);
    EXPECT_TRUE(popupPending());
    // 0.25 s and then 0.1 s more bracket the delay: the call still waits at 0.25 s and has run by
    // 0.35 s.
    stepSeconds(0.25f);
    EXPECT_TRUE(popupPending());
    stepSeconds(0.1f);
    EXPECT_FALSE(popupPending());

    // Lets the tube return to the panel, so that the second tap finds its button again.
    stepSeconds(kSettleSeconds);
    tap(scene.Tube_Item);
    EXPECT_FALSE(popupPending());
    EXPECT_FALSE(scene.NextView_Shown_2);
}

TEST_F(NextStepPopup, AFinishedSecondPageOpensItOnceToo) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    press(scene.Next_Item);
    // The first page's flags stay unset, so this also shows that the two pages are judged
    // separately.
    scene.Injection_Done = scene.Cotton_Done = scene.Plucker_Done = scene.PluckerCotton_Done = true;
    press(scene.Cotton_Item);
    EXPECT_TRUE(scene.NextView_Shown_2);
    EXPECT_FALSE(scene.NextView_Shown_1);
    // By now the first call has run and NextView_Shown_2 is set, so another pick and release must
    // leave nothing waiting.
    tap(scene.Cotton_Item);
    EXPECT_FALSE(popupPending());
}

// The tissue's wipe belongs to the treatment; the test calls what its end calls.
TEST_F(NextStepPopup, TheTissueFinishingThePageOpensIt0_5SecondsAfterItsWipe) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    // Tissue_Done is left out on purpose, as it is the one flag the end of the wipe has to supply.
    scene.Shower_Done = scene.Vaccume_Done = scene.Tube_Done = true;
    touchDown(centreOf(scene.Tissue_Item));
    scene.Tissue_Active = false;  // the wipe takes the tissue off the finger
    touchUp(centreOf(scene.Tissue_Item));
    // With the tissue no longer active and its work not yet marked done, the release alone must
    // not finish the page.
    EXPECT_FALSE(scene.NextView_Shown_1);
    clearRecords();

    // The drool hangs in the breathing mouth; the burst comes up over it in the scene.
    const Vec2 drool = NodeSpaces::positionIn(scene.Lip_Water, &scene);
    scene.Tissue_after_Tag();
    EXPECT_TRUE(scene.Tissue_Done);
    EXPECT_TRUE(scene.NextView_Shown_1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Partical.mp3"});
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), drool);
    EXPECT_FALSE(isOnScreen(scene.Lip_Water));
    // The popup's call and the tissue's button share one window: both are still outstanding at 0.4
    // s and both are settled by 0.55 s.
    stepSeconds(0.4f);
    EXPECT_TRUE(popupPending());
    EXPECT_FALSE(scene.Tissue_Menu->isVisible());
    stepSeconds(0.15f);
    EXPECT_FALSE(popupPending());
    EXPECT_TRUE(scene.Tissue_Menu->isVisible());

    // Ending the wipe again finds the page already announced, so no second popup is scheduled.
    scene.Tissue_after_Tag();
    EXPECT_FALSE(popupPending());
}

TEST_F(SurgeryTools, TheBurstsComeUpOverTheScene) {
    start();
    Brenvik_Phase1& scene = surgery();
    const Vec2 at = reference(391, 529);
    scene.Partical_method(at);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    // As a direct child of the scene, the burst has its position in scene coordinates, so it can
    // be compared with the requested point without conversion.
    EXPECT_EQ(scene.Complete_Particle->getParent(), &scene);
    EXPECT_EQ(scene.Complete_Particle->getZOrder(), 1000);
    expectNear(scene.Complete_Particle->getPosition(), at);

    // The tube's burst has a field of its own and a much lower z-order, 10 against 1000. Its
    // height follows the vertical scale of the canvas.
    scene.Tube_fade();
    ASSERT_NE(scene.Tube_Particle, nullptr);
    EXPECT_EQ(scene.Tube_Particle->getZOrder(), 10);
    EXPECT_FLOAT_EQ(scene.Tube_Particle->getScaleY(), ReferenceCanvas::scaleY());
}

}  // namespace
