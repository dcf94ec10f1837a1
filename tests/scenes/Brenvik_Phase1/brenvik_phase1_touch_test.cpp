/*
 * Drives the surgery scene through simulated touches and checks how each instrument answers being
 * picked, dragged over its wound and let go. A shared fixture works out where the finger must be
 * for an instrument's working point to reach its target. The tests then press, move and lift the
 * finger and step time forward, reading the scene's public fields and the recorded sounds after
 * each stage. Progress is counted in moves, so the single move made when an instrument is dragged
 * from its button counts towards the totals. Most of the treatment needs the torch on; the mouth
 * plate and the tissue are tested without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/schedule/scheduler.h"
#include "layout/NodeSpaces.h"
#include "layout/Parking.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"

namespace {

using engine::Vec2;
using game_testing::expectNear;
using game_testing::InstrumentsStage;
using game_testing::kShowerReach;
using game_testing::kTubeReach;
using game_testing::kVaccumeReach;
using Scene = Brenvik_Phase1;
using Strings = std::vector<std::string>;
using ExpressionState = Brenvik_Phase1::ExpressionState;
using Tool = Brenvik_Phase1::Tool;

constexpr float kTolerance = 0.01f;
// What a quick scale changes in one frame, for checks that may fall a frame either side of a step's end.
constexpr float kAFrameOfScale = 0.03f;

// The positions are worked out from the nodes at the moment of the call, so `start()` must have
// built the scene first. An instrument's working point stands away from the finger: the tube's
// tip, for one, is at the touch point plus `reference(0, 110)`. Aiming the finger itself at a
// wound would therefore put the instrument beside it.
class SurgeryTreatment : public InstrumentsStage {
  protected:
    // On the forehead, clear of every button.
    static Vec2 forehead() { return reference(384, 760); }
    // Where the shower's and the vacuum's working points reach the dirt and the tongue water.
    Vec2 overTheDirt() { return fingerFor(surgery().Mouth_Dust, kShowerReach); }
    Vec2 overTheWater() { return fingerFor(surgery().Tongue_Water, kVaccumeReach); }
    // `boil` indexes the scene's arrays of boils, hints and marks alike; the tests use 0 to 2.
    Vec2 overBoil(int boil) { return fingerFor(surgery().Tube_Injury[boil], kTubeReach); }

    // The instrument's button pressed and the finger moved on to `to`, without lifting it.
    void pickAndDragTo(const engine::Node* button, Vec2 to) {
        // The press on the button picks the instrument and the drag is exactly one move. When `to`
        // is over a wound that move already does its work, so a following `rub` of 29 makes 30
        // moves in all.
        touchDown(centreOf(button));
        touchMove(to);
    }
    // The finger lifted, and the instrument's flight home over.
    void liftAndSettle() {
        // Lifting at the scene's own last touch point means the finger does not travel on its way
        // up. The wait then matters to any test that picks again, as the instrument's button must
        // be back before it can be pressed.
        touchUp(surgery().Touch_Point);
        stepSeconds(kSettleSeconds);
    }

    // A node's position in the scene's space, wherever it hangs.
    Vec2 inScene(const engine::Node* node) { return NodeSpaces::positionIn(node, &surgery()); }
};

// The plate is dropped by the move that reaches its place, not by lifting the finger: everything
// down to the drool and the arrow is checked while the finger is still down. The lift comes last,
// to show that it no longer sends the plate home.
TEST_F(SurgeryTreatment, ThePlateDroppedOnItsPlaceHoldsTheTonguePointsAtTheTorchAndStartsTheDrool) {
    start();
    Brenvik_Phase1& scene = surgery();
    touchDown(centreOf(scene.MouthPlate_Item));
    // Cleared after the press, so that the list holds only what the drag plays.
    clearRecords();
    touchMove(forehead());
    EXPECT_TRUE(scene.MouthPlate_Active);
    expectNear(scene.MouthPlate_Tool->getPosition(), forehead());
    EXPECT_TRUE(effectsPlayed().empty());

    touchMove(centreOf(scene.MouthPlate_Target));
    EXPECT_EQ(effectsPlayed(), Strings{"tongue press.mp3"});
    EXPECT_FALSE(scene.MouthPlate_Active);
    EXPECT_TRUE(scene.MouthPlate_Placed);
    EXPECT_FALSE(scene.MouthPlate_Tool->isVisible());
    EXPECT_TRUE(showsPicture(scene.MouthPlate_Target, "Mouth_Pad2.png"));
    EXPECT_TRUE(scene.MouthPlate_Target->isVisible());
    EXPECT_TRUE(scene.Char_MouthUp->isVisible());
    EXPECT_FALSE(scene.Char_MouthDown->isVisible());
    EXPECT_TRUE(scene.Torch_Menu->isEnabled());
    expectNear(scene.Next_Menu->getPosition(), reference(635, 950));
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);
    // The arrow's resting place is taken from the torch's button, and the later check of its
    // bobbing measures from this same point: half a second after the drop it stands 10 reference
    // units lower.
    const Vec2 overTheTorch = scene.Torch_Menu->getPosition() + reference(10, -70);
    EXPECT_TRUE(scene.Hint_Arrow->isVisible());
    EXPECT_EQ(scene.Hint_Arrow->getRotation(), 0);
    expectNear(scene.Hint_Arrow->getPosition(), overTheTorch, 0.5f);

    // The drop swells to its size, then stretches; the arrow bobs down and up.
    stepSeconds(0.3f);
    EXPECT_NEAR(scene.Lip_Water->getScaleY(), ReferenceCanvas::scaleY(), kAFrameOfScale);
    stepSeconds(0.2f);
    EXPECT_NEAR(scene.Lip_Water->getScaleY(), ReferenceCanvas::scaleY() * 1.6f, kAFrameOfScale);
    EXPECT_NEAR(scene.Hint_Arrow->getPositionY(), overTheTorch.y - ReferenceCanvas::y(10), 0.5f);

    // Placed, it stays: the touch end sends nothing back and the plate's button never returns.
    touchUp(scene.Touch_Point);
    // Twice the usual settling time, so that a late flight home would have ended and would show in
    // the checks below.
    stepSeconds(2 * kSettleSeconds);
    EXPECT_FALSE(scene.MouthPlate_Menu->isVisible());
    EXPECT_FALSE(scene.MouthPlate_Tool->isVisible());
    EXPECT_TRUE(scene.MouthPlate_Target->isVisible());
}

// One node serves both as the hint of where the plate goes and as the plate once it lies there;
// only its picture tells the two apart, so visibility and picture are checked together. The plate
// is picked twice to show that a failed drop leaves it ready for another try.
TEST_F(SurgeryTreatment, ThePlatesDropPlaceShowsFromThePickUntilTheDropOrTheReturn) {
    start();
    Brenvik_Phase1& scene = surgery();
    EXPECT_FALSE(scene.MouthPlate_Target->isVisible());

    // Picked and carried back without a drop: the place shows while the plate is held, and goes with it.
    pickAndDragTo(scene.MouthPlate_Item, forehead());
    EXPECT_TRUE(scene.MouthPlate_Target->isVisible());
    EXPECT_TRUE(showsPicture(scene.MouthPlate_Target, "Mouth_Pad_Hint.png"));
    liftAndSettle();
    // The finger came up over the forehead, so lifting alone must not count as a drop.
    EXPECT_FALSE(scene.MouthPlate_Placed);
    EXPECT_FALSE(scene.MouthPlate_Target->isVisible());

    // Picked again and dropped on it: the place becomes the plate.
    pickAndDragTo(scene.MouthPlate_Item, forehead());
    EXPECT_TRUE(scene.MouthPlate_Target->isVisible());
    EXPECT_TRUE(showsPicture(scene.MouthPlate_Target, "Mouth_Pad_Hint.png"));
    touchMove(centreOf(scene.MouthPlate_Target));
    EXPECT_TRUE(scene.MouthPlate_Placed);
    EXPECT_TRUE(showsPicture(scene.MouthPlate_Target, "Mouth_Pad2.png"));
}

// The instruments that work only in the light, dragged over their wound with the torch off and on.
struct LightCase {
    const char* name;
    void (Scene::*pick)(engine::Ref*);
    // A function and not a node, because the table below is built before any scene exists; the
    // node is looked up in the scene of the running test.
    std::function<const engine::Node*(const Scene&)> wound;
    // The offset handed to `fingerFor` together with the wound, so that it is the working point
    // and not the finger that lands on it.
    Vec2 reach;
    // Sets the wound up where needed; then whether the wound is as it was.
    std::function<void(Scene&)> prepare;
    // Asked after the rubbing and compared with the torch's state, so it must be true before the
    // instrument has done anything.
    std::function<bool(const Scene&)> untouched;
};

// The shower leaves three traces: fainter dirt, water on the tongue and the spoken line. The
// vacuum's row fills the tongue first, since the water starts at scale 0 and there would be
// nothing to take away. For the tube one boil is enough.
const LightCase kLightCases[] = {
    {"Shower", &Scene::BTN_ShowerAction, [](const Scene& s) { return s.Mouth_Dust; }, kShowerReach,
     [](Scene&) {},
     [](const Scene& s) {
         return s.Mouth_Dust->getOpacity() == 255 && s.Tongue_Water->getScale() == 0 && !s.Mouthwash_Said;
     }},
    {"Vaccume", &Scene::BTN_VaccumeAction, [](const Scene& s) { return s.Tongue_Water; }, kVaccumeReach,
     [](Scene& s) { s.Tongue_Water->setScale(ReferenceCanvas::meanScale()); },
     [](const Scene& s) { return s.Tongue_Water->getScale() == ReferenceCanvas::meanScale(); }},
    {"Tube", &Scene::BTN_TubeAction, [](const Scene& s) { return s.Tube_Injury[0]; }, kTubeReach,
     [](Scene&) {}, [](const Scene& s) { return !s.Tube_Cleaned[0]; }},
};

class InTheDark : public SurgeryTreatment, public testing::WithParamInterface<std::tuple<LightCase, bool>> {};

// Before the torch the buttons are at scale 0, so the instrument is picked through its callback and the
// touch begins away from the panel.
TEST_P(InTheDark, TheInstrumentWorksOnlyInTheLight) {
    const auto& [instrument, torchOn] = GetParam();
    start();
    Brenvik_Phase1& scene = surgery();
    if (torchOn)
        switchTorchOn();
    instrument.prepare(scene);
    (scene.*instrument.pick)(nullptr);
    touchDown(forehead());
    // Drops the sounds of the torch and of the pick, so that the silence checked below is that of
    // the rubbing alone.
    clearRecords();

    // Twenty moves go well past the 11th, on which the shower's mouthwash line is due in the
    // light, so the silence in the dark means something.
    rub(fingerFor(instrument.wound(scene), instrument.reach), 20);
    // One check serves both halves. In the dark each trace must be as it was; in the light it is
    // enough that one of them has changed, since `untouched` joins them with "and". The exact
    // amounts are left to the tests of the single instruments.
    EXPECT_EQ(instrument.untouched(scene), !torchOn);
    if (!torchOn) {
        EXPECT_TRUE(effectsPlayed().empty()) << "no voice line, no burst";
    }
    touchUp(scene.Touch_Point);
}

// Three instruments by two torch states make six tests, with names such as ShowerDark and
// VaccumeLit.
INSTANTIATE_TEST_SUITE_P(TorchOffAndOn, InTheDark,
                         testing::Combine(testing::ValuesIn(kLightCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<LightCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Lit" : "Dark");
                         });

// Each move takes 3 from the opacity, so after the 74th it is 255 - 222 = 33. The 75th would leave
// 30 by the same sum, but it finishes the dirt and the opacity goes straight to 0.
TEST_F(SurgeryTreatment, FromFullOpacityTheDirtTakes75MovesAndTheMouthwashLineComesOnThe11th) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    touchDown(centreOf(scene.Shower_Item));
    clearRecords();
    const Vec2 dirt = overTheDirt();
    // Taken before the rubbing, to compare with the place of the burst afterwards.
    const Vec2 dirtInScene = inScene(scene.Mouth_Dust);
    for (int move = 1; move <= 75; ++move) {
        // Odd moves land half a point to one side and even moves half a point to the other, so no
        // two moves in a row have the same position, while the water stays on the dirt.
        touchMove(dirt + Vec2(move % 2 ? 0.5f : -0.5f, 0));
        // Checked on every move, so the line can come neither early nor twice. The loop uses
        // `ASSERT` to stop at the first wrong move and not report all that follow.
        ASSERT_EQ(timesPlayed("oh mouthwash.mp3"), move >= 11 ? 1 : 0) << "move " << move;
        ASSERT_EQ(scene.Shower_Done, move == 75) << "move " << move;
        // The last move is left out because the opacity no longer follows the formula there.
        if (move < 75) {
            ASSERT_EQ(scene.Mouth_Dust->getOpacity(), 255 - 3 * move);
        }
    }
    EXPECT_EQ(scene.Mouth_Dust->getOpacity(), 0);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 1);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), dirtInScene, 1.5f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);
    EXPECT_FLOAT_EQ(scene.Tongue_Water->getScale(), ReferenceCanvas::meanScale());
    expectNear(scene.Shower_Tool->getPosition(), scene.Touch_Point);
    expectNear(scene.Shower_Tip->getPosition(), scene.Touch_Point + reference(25, 140));
    expectNear(scene.Water_Particle->getPosition(), scene.Touch_Point + reference(20, 140));

    rub(dirt, 10);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 1) << "the rinsed dirt bursts once";
    EXPECT_EQ(timesPlayed("oh mouthwash.mp3"), 1);
    touchUp(scene.Touch_Point);
}

// The shower's 75 moves are split over two picks: 1 + 20 in the first and 1 + 52 + 1 in the
// second. In between, the vacuum takes all the water, which must not count as finished while dirt
// is left. Only when the shower is done does emptying the tongue again complete the vacuum's part.
TEST_F(SurgeryTreatment, TheVacuumEmptiesTheWaterBeforeTheShowerIsDoneButFinishesOnlyAfterIt) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    const float full = ReferenceCanvas::meanScale();
    pickAndDragTo(scene.Shower_Item, overTheDirt());
    rub(overTheDirt(), 20);
    EXPECT_EQ(scene.Tongue_Water->getScale(), full) << "full from the 21st move on";
    liftAndSettle();

    pickAndDragTo(scene.Vaccume_Item, overTheWater());
    clearRecords();
    // More moves than the 17 that empty a full tongue, so the scale must stop at 0 and not run
    // below it.
    rub(overTheWater(), 30);
    EXPECT_EQ(scene.Tongue_Water->getScale(), 0);
    EXPECT_FALSE(scene.Vaccume_Done);
    EXPECT_TRUE(effectsPlayed().empty());
    liftAndSettle();

    // The shower fills the tongue again while it finishes the dirt.
    pickAndDragTo(scene.Shower_Item, overTheDirt());
    // The drag's one move adds a twentieth of the full scale to an empty tongue.
    EXPECT_FLOAT_EQ(scene.Tongue_Water->getScale(), full * 0.05f);
    rub(overTheDirt(), 52);
    EXPECT_FALSE(scene.Shower_Done);
    // The 75th move on the dirt: 21 from the first pick and 54 from this one.
    rub(overTheDirt(), 1);
    EXPECT_TRUE(scene.Shower_Done);
    EXPECT_EQ(scene.Tongue_Water->getScale(), full);
    liftAndSettle();

    pickAndDragTo(scene.Vaccume_Item, overTheWater());
    // The drag has already made the first move on the water. With 15 more, 16 leave some of it,
    // and the 17th empties it.
    clearRecords();
    const Vec2 waterInScene = inScene(scene.Tongue_Water);
    rub(overTheWater(), 15);
    EXPECT_GT(scene.Tongue_Water->getScale(), 0);
    EXPECT_FALSE(scene.Vaccume_Done);
    rub(overTheWater(), 1);
    EXPECT_EQ(scene.Tongue_Water->getScale(), 0);
    EXPECT_TRUE(scene.Vaccume_Done);
    EXPECT_EQ(effectsPlayed(), (Strings{"feel good.mp3", "Partical.mp3"}));
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), waterInScene, 3);
    rub(overTheWater(), 5);
    EXPECT_EQ(timesPlayed("feel good.mp3"), 1);
    touchUp(scene.Touch_Point);
}

// A boil needs a single touch of the tube's tip, unlike the dirt and the water, which take many
// moves. The records are cleared only once, after the pick, so the counts and the list of sounds
// grow over all three boils.
TEST_F(SurgeryTreatment, EachBoilIsCleanedOnceAndTheTubeSpeaksWithTheThird) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    touchDown(centreOf(scene.Tube_Item));
    // The wink checked below comes from a neutral face, so the test makes sure that it starts with
    // one.
    ASSERT_EQ(scene.Expression_State, ExpressionState::kNeutral);
    clearRecords();

    const Vec2 boilInScene = inScene(scene.Tube_Injury[0]);
    rub(overBoil(0), 1);
    EXPECT_TRUE(scene.Tube_Cleaned[0]);
    EXPECT_EQ(effectsPlayed(), Strings{"boil remover.mp3"});
    ASSERT_NE(scene.Tube_Particle, nullptr);
    expectNear(scene.Tube_Particle->getPosition(), boilInScene, 1.5f);
    // The hint moves on from the cleaned boil to the next.
    EXPECT_FALSE(scene.Tube_Hint[0]->isVisible());
    EXPECT_TRUE(scene.Tube_Hint[1]->isVisible());
    EXPECT_EQ(scene.Expression_State, ExpressionState::kLeftWink) << "a neutral face winks";
    expectNear(scene.Tube_Tip->getPosition(), scene.Touch_Point + reference(0, 110));

    // The mark pops on the boil and the tube wobbles.
    stepSeconds(0.1f);
    EXPECT_NEAR(scene.Tube_Mark[0]->getScale(), ReferenceCanvas::meanScale() * 0.8f, kAFrameOfScale);
    EXPECT_NEAR(scene.Tube_Tool->getScaleX(), ReferenceCanvas::scaleX() * 0.7f, kAFrameOfScale);
    stepSeconds(0.1f);
    EXPECT_NEAR(scene.Tube_Mark[0]->getScale(), ReferenceCanvas::meanScale() * 0.5f, kAFrameOfScale);
    EXPECT_NEAR(scene.Tube_Tool->getScaleY(), ReferenceCanvas::scaleY() * 0.9f, kAFrameOfScale);
    // The boil itself has not begun to fade while its mark pops; it is gone only later, as the end
    // of the test checks.
    EXPECT_EQ(scene.Tube_Injury[0]->getOpacity(), 255);

    rub(overBoil(0), 10);
    EXPECT_EQ(timesPlayed("boil remover.mp3"), 1) << "a cleaned boil does not react again";

    rub(overBoil(1), 1);
    EXPECT_EQ(timesPlayed("boil remover.mp3"), 2);
    EXPECT_FALSE(scene.Tube_Done);
    EXPECT_EQ(timesPlayed("i am feeling much better.mp3"), 0);

    // The burst for finishing the tube comes at the tongue water and not at the last boil, so that
    // is the place to remember.
    const Vec2 waterInScene = inScene(scene.Tongue_Water);
    rub(overBoil(2), 1);
    EXPECT_TRUE(scene.Tube_Done);
    // The whole list in order: the third boil's own sound comes before the closing line and the
    // burst.
    EXPECT_EQ(effectsPlayed(), (Strings{"boil remover.mp3", "boil remover.mp3", "boil remover.mp3",
                                        "i am feeling much better.mp3", "Partical.mp3"}));
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), waterInScene, 3);

    stepSeconds(1.4f);
    for (int boil = 0; boil < 3; ++boil) {
        EXPECT_FALSE(scene.Tube_Injury[boil]->isVisible()) << "boil " << boil;
        EXPECT_FALSE(scene.Tube_Mark[boil]->isVisible()) << "mark " << boil;
    }
    // Rubbing where the last boil was, now that it is hidden, must still start nothing.
    rub(overBoil(2), 3);
    EXPECT_EQ(timesPlayed("boil remover.mp3"), 3);
    touchUp(scene.Touch_Point);
}

// The tissue needs the drool, which starts when the plate is dropped, and no torch. Touching the
// drool ends the drag, and from there the wipe runs on time and not on moves.
TEST_F(SurgeryTreatment, TheTissueWipesTheDroolInTheDarkAndGoesHomeFinished) {
    start();
    Brenvik_Phase1& scene = surgery();
    dropPlate();
    touchUp(scene.Touch_Point);
    // Gives the drop time to swell and stretch before it is wiped.
    stepSeconds(1);
    ASSERT_FALSE(scene.Torch_On);
    // Picked through its callback, so that the touch can begin on the forehead and not on the
    // panel.
    scene.BTN_TissueAction(nullptr);
    touchDown(forehead());
    clearRecords();

    const Vec2 drool = inScene(scene.Lip_Water);
    touchMove(centreOf(scene.Lip_Water));
    // The tissue has let go of the finger, which is why the later moves cannot pull it away.
    EXPECT_FALSE(scene.Tissue_Active);
    EXPECT_EQ(effectsPlayed(), Strings{"tissue.mp3"});
    ASSERT_FALSE(soundCalls().empty());
    // The wiping sound loops, so it has to be stopped when the wipe ends; both its playing and its
    // stopping are checked.
    EXPECT_TRUE(soundCalls().back().loop);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Tissue_Sound), engine::EffectState::Playing);
    // The wipe and the shrinking have made their first frame's step.
    EXPECT_NEAR(scene.Lip_Water->getScale(), ReferenceCanvas::meanScale(), kAFrameOfScale);
    // The wipe begins 40 reference units to the left of the drool.
    EXPECT_NEAR(scene.Tissue_Tool->getPositionX(), drool.x - ReferenceCanvas::x(40), 3);
    EXPECT_NEAR(scene.Tissue_Tool->getPositionY(), drool.y, 1.5f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);

    // The wipe goes on by itself, whatever the finger does.
    touchMove(forehead());
    EXPECT_NEAR(scene.Tissue_Tool->getPositionY(), drool.y, 1.5f);
    stepSeconds(0.6f);
    EXPECT_EQ(scene.Lip_Water->getScale(), 0);
    // The drool is gone after 0.6 s but the wipe still runs; it counts as done somewhere between
    // 0.6 and 0.85 s after the contact.
    EXPECT_FALSE(scene.Tissue_Done);
    stepSeconds(0.25f);
    EXPECT_TRUE(scene.Tissue_Done);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 1);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Tissue_Sound), engine::EffectState::Stopped);
    EXPECT_FALSE(isOnScreen(scene.Lip_Water));
    touchUp(forehead());
    // Time enough for a swelling still at work to show the drool again.
    stepSeconds(2);
    EXPECT_EQ(scene.Lip_Water->getScale(), 0) << "the drool does not swell again";
    EXPECT_FALSE(isOnScreen(scene.Lip_Water)) << "nor come back";
    EXPECT_FALSE(scene.Tissue_Tool->isVisible());
    EXPECT_TRUE(scene.Tissue_Menu->isVisible());
}

// The dirt and the water belong to the scene and not to the drag: 1 + 29 moves bring the opacity
// to 255 - 90 = 165, and it must still be 165 after the flight home and after a touch with no
// instrument.
TEST_F(SurgeryTreatment, LiftingTheFingerMidDragSendsTheInstrumentHomeAndKeepsWhatItDid) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    pickAndDragTo(scene.Shower_Item, overTheDirt());
    rub(overTheDirt(), 29);
    ASSERT_EQ(scene.Mouth_Dust->getOpacity(), 255 - 3 * 30);
    const float water = scene.Tongue_Water->getScale();

    touchUp(scene.Touch_Point);
    EXPECT_FALSE(scene.Shower_Active);
    // The working point leaves at once while the instrument itself takes time to fly home, so its
    // place is checked before any time is stepped.
    expectNear(scene.Shower_Tip->getPosition(), ReferenceCanvas::point(Parking::kFarAbove), 1);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Shower_Sound), engine::EffectState::Stopped);
    stepSeconds(kSettleSeconds);
    expectNear(scene.Shower_Tool->getPosition(), reference(150, 190));
    EXPECT_FALSE(scene.Shower_Tool->isVisible());
    EXPECT_TRUE(scene.Shower_Menu->isVisible());
    EXPECT_EQ(scene.Mouth_Dust->getOpacity(), 255 - 3 * 30);
    EXPECT_EQ(scene.Tongue_Water->getScale(), water);

    // A move with no instrument in play touches nothing.
    touchDown(forehead());
    rub(overTheDirt(), 5);
    touchUp(scene.Touch_Point);
    EXPECT_EQ(scene.Mouth_Dust->getOpacity(), 255 - 3 * 30);

    // The next pick goes on from there: 45 moves more finish the dirt.
    stepSeconds(kSettleSeconds);
    pickAndDragTo(scene.Shower_Item, overTheDirt());
    // The drag and these 43 moves make 44, or 74 with the 30 of the first pick; the next one is
    // the 75th.
    rub(overTheDirt(), 43);
    EXPECT_FALSE(scene.Shower_Done);
    rub(overTheDirt(), 1);
    EXPECT_TRUE(scene.Shower_Done);
    touchUp(scene.Touch_Point);
}

struct HintCase {
    const char* name;
    // A pointer to the member, since the button exists only once a test has started its scene.
    QelButtonImage* Scene::*item;
    const char* picture;
};

class InstrumentHint : public SurgeryTreatment, public testing::WithParamInterface<HintCase> {};

// The hint is tilted to 10 from the start of the touch, grows to full size by 0.5 s, stands at -10
// after 1 s and is back at 10 after 2 s. The steps below add up to these moments, so changing one
// of them shifts the later checks.
TEST_P(InstrumentHint, ShowsOnATouchThatBeginsWithTheInstrumentAndGoesOnItsEnd) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    touchDown(forehead());
    stepSeconds(0.5f);
    EXPECT_EQ(scene.Hint_Image->getScaleX(), 0) << "no instrument, no hint";
    touchUp(forehead());

    touchDown(centreOf(scene.*GetParam().item));
    EXPECT_TRUE(showsPicture(scene.Hint_Image, GetParam().picture));
    EXPECT_NEAR(scene.Hint_Image->getRotation(), 10, 0.5f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(scene.Hint_Image->getScaleX(), ReferenceCanvas::scaleX());
    EXPECT_FLOAT_EQ(scene.Hint_Image->getScaleY(), ReferenceCanvas::scaleY());
    stepSeconds(0.5f);
    EXPECT_NEAR(scene.Hint_Image->getRotation(), -10, 0.5f);
    stepSeconds(1);
    EXPECT_NEAR(scene.Hint_Image->getRotation(), 10, 0.5f);
    rub(forehead(), 3);

    touchUp(forehead());
    EXPECT_EQ(scene.Active_Tool, Tool::kNone);
    stepSeconds(0.5f);
    EXPECT_EQ(scene.Hint_Image->getScaleX(), 0);
    // At scale 0 a hint that still rocked could not be seen, so the running actions are counted as
    // well.
    EXPECT_EQ(scene.Hint_Image->numberOfRunningActions(), 0u) << "it rocks no more";
}

INSTANTIATE_TEST_SUITE_P(FirstPage, InstrumentHint,
                         testing::Values(HintCase{"Shower", &Scene::Shower_Item, "Hint_1.png"},
                                         HintCase{"Tube", &Scene::Tube_Item, "Hint_2.png"},
                                         HintCase{"Vaccume", &Scene::Vaccume_Item, "Hint_3.png"},
                                         HintCase{"Tissue", &Scene::Tissue_Item, "Hint_4.png"}),
                         [](const testing::TestParamInfo<HintCase>& info) {
                             return std::string(info.param.name);
                         });

// The system may take the finger away (a call); that ends the touch as lifting it does.
class TouchEnding : public SurgeryTreatment, public testing::WithParamInterface<bool> {
  protected:
    // The parameter chooses how the touch ends: true cancels it, false lifts the finger. The
    // expectations are the same for both.
    void endTouch(Vec2 at) {
        if (GetParam()) {
            touchCancel(at);
        } else {
            touchUp(at);
        }
    }
    // Asks the scheduler for this method on this very scene, so the blinking of another scene
    // would not count.
    static bool blinkScheduled(const Scene& scene) {
        return engine::Scheduler::shared().isScheduled(engine::method(&Scene::EyeBlinkingExpression), &scene);
    }
};

TEST_P(TouchEnding, SendsTheInstrumentHomeHidesTheHintAndLetsTheEyesBlinkAgain) {
    start();
    switchTorchOn();
    Brenvik_Phase1& scene = surgery();
    pickAndDragTo(scene.Shower_Item, overTheDirt());
    EXPECT_FALSE(blinkScheduled(scene));
    // Set by hand, so that finding it false afterwards shows that the end of the touch cleared it.
    scene.Injection_Sound_On = true;

    endTouch(scene.Touch_Point);
    EXPECT_EQ(scene.Active_Tool, Tool::kNone);
    EXPECT_FALSE(scene.Shower_Active);
    EXPECT_FALSE(scene.Injection_Sound_On);
    // Blinking is back as soon as the touch ends, before the instrument has flown home.
    EXPECT_TRUE(blinkScheduled(scene));
    stepSeconds(kSettleSeconds);
    EXPECT_EQ(scene.Hint_Image->getScaleX(), 0);
    EXPECT_TRUE(scene.Shower_Menu->isVisible());
    EXPECT_TRUE(scene.Shower_Menu->isEnabled());
    EXPECT_FALSE(scene.Shower_Tool->isVisible());
}

INSTANTIATE_TEST_SUITE_P(LiftedOrCancelled, TouchEnding, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Cancelled" : "Lifted");
                         });

}  // namespace
