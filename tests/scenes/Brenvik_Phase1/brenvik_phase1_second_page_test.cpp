#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "layout/NodeSpaces.h"
#include "layout/Parking.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1_Data.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"

namespace {

using engine::Vec2;
using game_testing::expectNear;
using game_testing::InstrumentsStage;
using Scene = Brenvik_Phase1;
using Tool = Scene::Tool;
using ExpressionState = Scene::ExpressionState;
using PanelPage = Scene::PanelPage;
using Strings = std::vector<std::string>;

constexpr float kTolerance = 0.01f;
// How far a wound moves in the patient's mouth from one frame to the next as the patient breathes.
constexpr float kBreath = 0.5f;

// The working points' offsets from the finger, in reference units.
constexpr Vec2 kInjectionReach = Brenvik_Phase1_Data::kInstruments[Tool::kInjection].reach;
constexpr Vec2 kCottonReach = Brenvik_Phase1_Data::kInstruments[Tool::kCotton].reach;
constexpr Vec2 kPluckerReach = Brenvik_Phase1_Data::kInstruments[Tool::kPlucker].reach;
constexpr Vec2 kPluckerCottonReach = Brenvik_Phase1_Data::kInstruments[Tool::kPluckerCotton].reach;
// Where the held fork rides from the finger.
constexpr Vec2 kHeldForkReach = {-100, 70};

class SecondPage : public InstrumentsStage {
  protected:
    // The second page's instruments in the panel, the torch on.
    void openSecondPage() {
        start();
        dropPlate();
        touchUp(surgery().Touch_Point);
        press(surgery().Torch_Item);
        press(surgery().Next_Item);
        ASSERT_EQ(surgery().Panel_Page, PanelPage::kSecondInstruments);
    }

    // On the forehead, clear of every button.
    static Vec2 forehead() { return reference(384, 760); }
    Vec2 inScene(const engine::Node* node) { return NodeSpaces::positionIn(node, &surgery()); }
    engine::Rect boxInScene(const engine::Node* node) { return NodeSpaces::boundingBoxIn(node, &surgery()); }

    // The finger in `steps` moves from where it is to `to`, each a frame.
    void glide(Vec2 to, int steps) {
        const Vec2 from = surgery().Touch_Point;
        for (int step = 1; step <= steps; ++step)
            touchMove(from + (to - from) * (float(step) / float(steps)));
    }
    void liftAndSettle() {
        touchUp(surgery().Touch_Point);
        stepSeconds(kSettleSeconds);
    }
    // The burst of a finished instrument of this page comes up over the middle stain.
    Vec2 burstPlace() { return inScene(surgery().PluckerCotton_Injury[1]); }
};

// --- Injection -------------------------------------------------------------------------------------------

class Injection : public SecondPage {
  protected:
    // The tip is wider than the gap between the first two swellings: on the first, it keeps to its right.
    Vec2 overSwelling(int swelling) {
        const Vec2 aside = swelling == 0 ? reference(15, 0) : Vec2();
        return fingerFor(surgery().Injection_Injury[swelling], kInjectionReach) + aside;
    }
    // The syringe picked and set on the swelling, the finger lifted.
    void setOn(int swelling) {
        touchDown(centreOf(surgery().Injection_Item));
        touchMove(overSwelling(swelling));
        ASSERT_TRUE(surgery().Injecting);
        touchUp(surgery().Touch_Point);
    }
    Vec2 grip() { return centreOf(surgery().Injection_Touch); }
    // Downward strokes of a reference unit each, starting on the grip.
    void strokes(int count) {
        for (int stroke = 0; stroke < count; ++stroke)
            touchMove(surgery().Touch_Point - reference(0, 1));
    }
    // The syringe set on the swelling and pressed until its dose is given.
    void inject(int swelling) {
        setOn(swelling);
        touchDown(grip());
        strokes(7);
        ASSERT_FALSE(surgery().Injecting);
        liftAndSettle();
    }
};

TEST_F(Injection, TheSyringeIsSetOnTheSwellingItsTipMeetsAndWaitsThereBetweenTouches) {
    openSecondPage();
    Scene& scene = surgery();
    touchDown(centreOf(scene.Injection_Item));
    clearRecords();
    touchMove(forehead());
    expectNear(scene.Injection_Tool->getPosition(), forehead());
    expectNear(scene.Injection_Tip->getPosition(), forehead() + reference(3, 120));
    EXPECT_FALSE(scene.Injecting);

    const Vec2 swelling = inScene(scene.Injection_Injury[0]);
    touchMove(overSwelling(0));
    EXPECT_TRUE(scene.Injecting);
    EXPECT_FALSE(scene.Injection_Active);
    EXPECT_EQ(scene.Injection_Index, 0);
    EXPECT_EQ(effectsPlayed(), Strings{"its paining so much.mp3"});
    EXPECT_EQ(scene.Expression_State, ExpressionState::kLeftWink)
        << "the left eye closes for the first swelling";
    EXPECT_FALSE(scene.Injection_Tool->isVisible());
    for (QelImage* hint : scene.Injection_Hint)
        EXPECT_FALSE(hint->isVisible());
    // On the swelling as it stood in that frame; the mouth breathes a little under it.
    const Vec2 set = scene.Injection_Part1->getPosition();
    expectNear(set, swelling, kBreath);
    expectNear(scene.Injection_Part0->getPosition(), set);
    expectNear(scene.Injection_Part2->getPosition(), set + reference(-6, -210));
    expectNear(scene.Injection_Part3->getPosition(), set + reference(-2.5f, -78));
    expectNear(scene.Injection_Touch->getPosition(), set + reference(-6, -210));

    // Lifted, the finger leaves the syringe where it is, the instrument still in use and its button away.
    touchUp(scene.Touch_Point);
    stepSeconds(2 * kSettleSeconds);
    EXPECT_EQ(scene.Active_Tool, Tool::kInjection);
    EXPECT_TRUE(scene.Injecting);
    EXPECT_FALSE(scene.Injection_Menu->isVisible());
    expectNear(scene.Injection_Part2->getPosition(), set + reference(-6, -210));
    // A new touch shows no hint of its own and moves nothing but the plunger.
    touchDown(forehead());
    touchMove(overSwelling(1));
    EXPECT_EQ(scene.Injection_Index, 0);
    expectNear(scene.Injection_Part1->getPosition(), set);
    touchUp(scene.Touch_Point);
}

TEST_F(Injection, WhenTheTipMeetsTwoSwellingsTheLaterOneWins) {
    openSecondPage();
    Scene& scene = surgery();
    // A point where the boxes of the first two swellings overlap.
    const engine::Rect first = boxInScene(scene.Injection_Injury[0]);
    const engine::Rect second = boxInScene(scene.Injection_Injury[1]);
    const float left = std::max(first.minX(), second.minX());
    const float right = std::min(first.maxX(), second.maxX());
    const float bottom = std::max(first.minY(), second.minY());
    const float top = std::min(first.maxY(), second.maxY());
    ASSERT_LT(left, right);
    ASSERT_LT(bottom, top);
    const Vec2 onBoth((left + right) / 2, (bottom + top) / 2);
    touchDown(centreOf(scene.Injection_Item));
    clearRecords();
    touchMove(onBoth - reference(kInjectionReach.x, kInjectionReach.y));
    EXPECT_EQ(scene.Injection_Index, 1);
    expectNear(scene.Injection_Part1->getPosition(), inScene(scene.Injection_Injury[1]), kBreath);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kRightWink)
        << "the right eye closes for the second swelling";
    EXPECT_EQ(effectsPlayed(), Strings{"its paining so much.mp3"}) << "once";
    touchUp(scene.Touch_Point);
}

TEST_F(Injection, SevenDownwardStrokesOnTheGripGiveTheDoseAndTheSyringeFliesHome) {
    openSecondPage();
    Scene& scene = surgery();
    setOn(0);
    QelImage* swelling = scene.Injection_Injury[0];
    const float start = ReferenceCanvas::meanScale();
    ASSERT_FLOAT_EQ(swelling->getScale(), start);
    touchDown(grip());
    clearRecords();
    for (int stroke = 1; stroke <= 6; ++stroke) {
        const float plungerWas = scene.Injection_Part2->getPositionY();
        strokes(1);
        ASSERT_TRUE(scene.Injecting) << "stroke " << stroke;
        EXPECT_NEAR(swelling->getScale(), start - 0.05f * stroke, 1e-5f);
        EXPECT_NEAR(scene.Injection_Part2->getPositionY(), plungerWas - ReferenceCanvas::y(2), kTolerance);
        expectNear(scene.Injection_Touch->getPosition(),
                   scene.Injection_Part2->getPosition() - Vec2(0, ReferenceCanvas::y(2)));
    }
    EXPECT_EQ(effectsPlayed(), Strings{"injection.mp3"}) << "the strokes come quicker than the sound";

    strokes(1);
    EXPECT_FALSE(scene.Injecting);
    EXPECT_EQ(swelling->getScale(), 0);
    EXPECT_FALSE(isOnScreen(swelling));
    for (QelImage* part :
         {scene.Injection_Part0, scene.Injection_Part1, scene.Injection_Part2, scene.Injection_Part3}) {
        EXPECT_FALSE(part->isVisible());
        EXPECT_FALSE(isOnScreen(part));
    }
    EXPECT_EQ(scene.Active_Tool, Tool::kNone);
    EXPECT_FALSE(scene.Injection_Sound_On);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Injection_Sound), engine::EffectState::Stopped);
    EXPECT_FALSE(scene.Injection_Done) << "two swellings are left";
    EXPECT_EQ(timesPlayed("Partical.mp3"), 0);
    EXPECT_TRUE(scene.Injection_Tool->isVisible());
    stepSeconds(kSettleSeconds);
    expectNear(scene.Injection_Tool->getPosition(), reference(150, 190));
    EXPECT_EQ(scene.Hint_Image->getScaleX(), 0);
    EXPECT_TRUE(scene.Injection_Menu->isVisible());
    EXPECT_TRUE(scene.Injection_Menu->isEnabled());

    // Each swelling needs its own pick: the finger still down treats nothing more.
    glide(overSwelling(1), 4);
    EXPECT_FLOAT_EQ(scene.Injection_Injury[1]->getScale(), start);
    touchUp(scene.Touch_Point);
}

// Moves on the grip that are not downward strokes, or strokes that miss it.
struct NoStrokeCase {
    const char* name;
    Vec2 from;  // reference units from the grip's centre
    Vec2 by;    // reference units
};

const NoStrokeCase kNoStrokeCases[] = {
    {"Upward", {0, 0}, {0, 1}},
    {"Sideways", {0, 0}, {1, 0}},
    {"DownwardBesideTheGrip", {-60, 0}, {0, -1}},
    {"DownwardBelowTheGrip", {0, -200}, {0, -1}},
};

class PlungerNoStroke : public Injection, public testing::WithParamInterface<NoStrokeCase> {};

TEST_P(PlungerNoStroke, LeavesThePlungerAndTheSwellingAlone) {
    openSecondPage();
    Scene& scene = surgery();
    setOn(0);
    const NoStrokeCase& moves = GetParam();
    touchDown(grip() + reference(moves.from.x, moves.from.y));
    clearRecords();
    const float plunger = scene.Injection_Part2->getPositionY();
    for (int move = 0; move < 10; ++move)
        touchMove(scene.Touch_Point + reference(moves.by.x, moves.by.y));
    EXPECT_FLOAT_EQ(scene.Injection_Injury[0]->getScale(), ReferenceCanvas::meanScale());
    EXPECT_FLOAT_EQ(scene.Injection_Part2->getPositionY(), plunger);
    EXPECT_TRUE(effectsPlayed().empty());
    touchUp(scene.Touch_Point);
}

INSTANTIATE_TEST_SUITE_P(Moves, PlungerNoStroke, testing::ValuesIn(kNoStrokeCases),
                         [](const testing::TestParamInfo<NoStrokeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Injection, StrokesOverSeveralTouchesAddUpAndTheSoundComesAgainAfterItsTime) {
    openSecondPage();
    Scene& scene = surgery();
    setOn(2);
    touchDown(grip());
    clearRecords();
    strokes(3);
    touchUp(scene.Touch_Point);
    EXPECT_TRUE(scene.Injecting);
    EXPECT_EQ(scene.Active_Tool, Tool::kInjection);
    stepSeconds(1);
    touchDown(grip());
    strokes(1);
    EXPECT_EQ(effectsPlayed(), (Strings{"injection.mp3", "injection.mp3"}));
    strokes(2);
    EXPECT_TRUE(scene.Injecting);
    stepSeconds(0.95f);
    strokes(1);
    EXPECT_FALSE(scene.Injecting) << "seven strokes in all";
    EXPECT_EQ(effectsPlayed(), (Strings{"injection.mp3", "injection.mp3", "injection.mp3"}));
    touchUp(scene.Touch_Point);
}

TEST_F(Injection, ThePainLineComesWithTheFirstSwellingOnlyAndTheThirdDoseBursts) {
    openSecondPage();
    Scene& scene = surgery();
    clearRecords();
    inject(0);
    inject(1);
    EXPECT_FALSE(scene.Injection_Done);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 0);
    inject(2);
    EXPECT_TRUE(scene.Injection_Done);
    EXPECT_EQ(timesPlayed("its paining so much.mp3"), 1);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 1);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), burstPlace(), 1.5f);
    for (QelImage* swelling : scene.Injection_Injury)
        EXPECT_EQ(swelling->getScale(), 0);
}

// --- Cotton ----------------------------------------------------------------------------------------------

class Cotton : public SecondPage {
  protected:
    Vec2 overSpot(int spot) { return fingerFor(surgery().Cotton_Injury[spot], kCottonReach); }
    engine::AudioEvent lastSoundCall() const { return soundCalls().back(); }
};

TEST_F(Cotton, EachMoveShrinksTheSpotUntilItGoesAndTheSoundLoopsOnlyWhileOnASpot) {
    openSecondPage();
    Scene& scene = surgery();
    touchDown(centreOf(scene.Cotton_Item));
    QelImage* spot = scene.Cotton_Injury[0];
    const Vec2 onSpot = overSpot(0);
    clearRecords();
    touchMove(onSpot);
    EXPECT_EQ(effectsPlayed(), Strings{"red part remover.mp3"});
    EXPECT_TRUE(lastSoundCall().loop);
    EXPECT_TRUE(scene.Cotton_Sound_On);
    EXPECT_FALSE(scene.Cotton_Hint[0]->isVisible());
    EXPECT_TRUE(scene.Cotton_Hint[1]->isVisible());
    EXPECT_NEAR(spot->getScaleX(), ReferenceCanvas::scaleX() * 0.98f, 1e-5f);
    EXPECT_NEAR(spot->getScaleY(), ReferenceCanvas::scaleY() * 0.98f, 1e-5f);
    expectNear(scene.Cotton_Tip->getPosition(), scene.Touch_Point + reference(-5, 150));

    // Off both spots the sound stops at once, and it starts again on the next contact.
    touchMove(forehead());
    EXPECT_FALSE(scene.Cotton_Sound_On);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Cotton_Sound), engine::EffectState::Stopped);
    touchMove(onSpot);
    EXPECT_EQ(effectsPlayed(), (Strings{"red part remover.mp3", "red part remover.mp3"}));
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Cotton_Sound), engine::EffectState::Playing);

    // Shrinking by a fiftieth of the reference scale a move towards its corner, which the finger follows,
    // it goes at a tenth.
    int moves = 2;
    while (spot->getScaleX() > 0 && moves < 60) {
        touchMove(overSpot(0) + Vec2(moves % 2 ? 0.5f : -0.5f, 0));
        ++moves;
    }
    EXPECT_GE(moves, 45);
    EXPECT_LE(moves, 47);
    EXPECT_EQ(spot->getScaleY(), 0);
    EXPECT_FALSE(isOnScreen(spot));
    EXPECT_FALSE(scene.Cotton_Done);
    EXPECT_EQ(timesPlayed("i am feeling much better.mp3"), 0);
    touchMove(onSpot);
    EXPECT_FALSE(scene.Cotton_Sound_On) << "the gone spot is no longer under the tip";
    touchUp(scene.Touch_Point);
}

TEST_F(Cotton, TheSecondSpotGoneFinishesItWithTheVoiceTheBurstAndASmile) {
    openSecondPage();
    Scene& scene = surgery();
    scene.Cotton_Injury[0]->setScale(0);
    scene.Cotton_Injury[0]->setPosition(10000, 10000);
    scene.Cotton_Injury[1]->setScale(ReferenceCanvas::scaleX() * 0.1f, ReferenceCanvas::scaleY() * 0.1f);
    scene.NormalExpression();
    touchDown(centreOf(scene.Cotton_Item));
    const Vec2 onSpot = overSpot(1);
    clearRecords();
    touchMove(onSpot);
    EXPECT_TRUE(scene.Cotton_Done);
    EXPECT_EQ(effectsPlayed(),
              (Strings{"red part remover.mp3", "i am feeling much better.mp3", "Partical.mp3"}));
    EXPECT_FALSE(scene.Cotton_Sound_On);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.Cotton_Sound), engine::EffectState::Stopped);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), burstPlace(), 1.5f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);
    rub(onSpot, 5);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 1);
    touchUp(scene.Touch_Point);
}

// --- Plucker ---------------------------------------------------------------------------------------------

class Plucker : public SecondPage {
  protected:
    Vec2 overFork(int fork) { return fingerFor(surgery().Fork[fork], kPluckerReach); }
    // Where the finger puts the held fork on the middle of the plate's drop area.
    Vec2 overPlate() {
        return centreOf(surgery().Plate_Target) - reference(kHeldForkReach.x, kHeldForkReach.y);
    }
    // The plucker picked and a fork gripped, the finger still down.
    void grip(int fork) {
        touchDown(centreOf(surgery().Plucker_Item));
        glide(overFork(fork), 6);
        ASSERT_TRUE(surgery().Fork_Held);
    }
    // The finger taken to `to` in moves short enough for the plucker's box to keep it; a held fork dropped
    // on the way ends the carry there.
    void carry(Vec2 to) {
        const Vec2 from = surgery().Touch_Point;
        const bool holding = surgery().Fork_Held;
        const int steps = std::max(1, static_cast<int>((to - from).length() / 10));
        for (int step = 1; step <= steps && surgery().Fork_Held == holding; ++step)
            touchMove(from + (to - from) * (float(step) / float(steps)));
    }
    // From the plate to its place in the scene, the reference point given.
    static Vec2 placeOf(Vec2 referencePoint) { return reference(referencePoint.x, referencePoint.y); }
};

TEST_F(Plucker, TheGripPullsTheForkOutOfItsSkinAndSlidesThePlateIn) {
    openSecondPage();
    Scene& scene = surgery();
    touchDown(centreOf(scene.Plucker_Item));
    glide(overFork(1) + Vec2(20, 0), 4);
    clearRecords();
    touchMove(overFork(1));
    EXPECT_TRUE(scene.Fork_Held);
    EXPECT_FALSE(scene.Plucker_Active);
    EXPECT_EQ(effectsPlayed(), (Strings{"twizzer.mp3", "aaa.mp3"}));
    EXPECT_TRUE(showsPicture(scene.Plucker_Tool, "Move_Plucker1.png"));
    EXPECT_TRUE(scene.Plucker_Tool2->isVisible());
    EXPECT_TRUE(scene.Held_Fork->isVisible());
    expectNear(scene.Held_Fork->getPosition(), scene.Touch_Point + reference(-100, 70));
    expectNear(scene.Plucker_Tool2->getPosition(), scene.Touch_Point);
    EXPECT_FALSE(scene.Fork[1]->isVisible());
    expectNear(scene.Fork[1]->getPosition(), Parking::kPulledFork, 1);
    EXPECT_TRUE(scene.Fork[0]->isVisible());
    for (QelImage* hint : scene.Plucker_Hint)
        EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(scene.Expression_State, ExpressionState::kRightWink)
        << "the right eye closes for the second fork";
    expectNear({scene.Plate_Target->getScaleX(), scene.Plate_Target->getScaleY()},
               ReferenceCanvas::ref(2.5f, 4));

    stepSeconds(0.1f);
    expectNear(scene.Dust_Plate->getPosition(), placeOf(Scene::kDustPlateIn), 0.5f);
    stepSeconds(0.2f);
    EXPECT_EQ(scene.Fork_Skin[1]->getScale(), 0);
    EXPECT_GT(scene.Fork_Skin[0]->getScale(), 0);
    // The plate lies under the drop area.
    EXPECT_TRUE(boxInScene(scene.Dust_Plate).containsPoint(centreOf(scene.Plate_Target)));
    touchUp(scene.Touch_Point);
}

TEST_F(Plucker, AForkLetGoOffThePlateStaysInThePluckerWhichWaitsWhereTheFingerLeftIt) {
    openSecondPage();
    Scene& scene = surgery();
    grip(0);
    carry(reference(560, 700));
    const Vec2 left = scene.Touch_Point;
    touchUp(left);
    stepSeconds(2 * kSettleSeconds);
    EXPECT_TRUE(scene.Fork_Held);
    EXPECT_EQ(scene.Active_Tool, Tool::kPlucker);
    EXPECT_FALSE(scene.Plucker_Menu->isVisible());
    expectNear(scene.Plucker_Tool->getPosition(), left);
    expectNear(scene.Held_Fork->getPosition(), left + reference(-100, 70));
    EXPECT_TRUE(scene.Held_Fork->isVisible());

    // A touch beside the plucker moves nothing; one that starts on it carries on.
    touchDown(forehead() + reference(-300, 0));
    rub(forehead() + reference(-300, 0), 4);
    touchUp(scene.Touch_Point);
    expectNear(scene.Plucker_Tool->getPosition(), left);
    touchDown(left);
    clearRecords();
    carry(overPlate());
    EXPECT_FALSE(scene.Fork_Held);
    EXPECT_EQ(effectsPlayed(), Strings{"plate.mp3"});
    touchUp(scene.Touch_Point);
}

// From a point inside the band a little way out of it, each edge: the held fork and the plucker stay.
struct BandEdgeCase {
    const char* name;
    Vec2 inside;
    Vec2 outside;  // reference points
};

const BandEdgeCase kBandEdges[] = {
    {"OverThePanel", {500, 205}, {500, 195}},
    {"LeftEdge", {55, 600}, {45, 600}},
    {"RightEdge", {695, 600}, {705, 600}},
    {"Top", {384, 995}, {384, 1005}},
};

class PluckerBand : public Plucker, public testing::WithParamInterface<BandEdgeCase> {};

TEST_P(PluckerBand, OutsideTheBandTheHeldForkDoesNotMove) {
    openSecondPage();
    Scene& scene = surgery();
    grip(0);
    const BandEdgeCase& edge = GetParam();
    carry(reference(edge.inside.x, edge.inside.y));
    const Vec2 inside = scene.Touch_Point;
    expectNear(scene.Plucker_Tool->getPosition(), inside);
    touchMove(reference(edge.outside.x, edge.outside.y));
    ASSERT_TRUE(scene.Plucker_Tool->boundingBox().containsPoint(scene.Touch_Point))
        << "only the band holds it";
    expectNear(scene.Plucker_Tool->getPosition(), inside);
    expectNear(scene.Plucker_Tool2->getPosition(), inside);
    expectNear(scene.Held_Fork->getPosition(), inside + reference(-100, 70));
    EXPECT_TRUE(scene.Fork_Held);
    touchUp(scene.Touch_Point);
}

INSTANTIATE_TEST_SUITE_P(Edges, PluckerBand, testing::ValuesIn(kBandEdges),
                         [](const testing::TestParamInfo<BandEdgeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Plucker, TheForkDroppedOnThePlateGoesWithItAndTheSecondDropBursts) {
    openSecondPage();
    Scene& scene = surgery();
    grip(0);
    stepSeconds(0.2f);
    clearRecords();
    carry(overPlate());
    EXPECT_FALSE(scene.Fork_Held);
    EXPECT_TRUE(scene.Plucker_Active);
    EXPECT_EQ(effectsPlayed(), Strings{"plate.mp3"});
    EXPECT_TRUE(showsPicture(scene.Plucker_Tool, "Move_Plucker2.png"));
    EXPECT_FALSE(scene.Plucker_Tool2->isVisible());
    EXPECT_EQ(scene.Plate_Target->getScaleX(), 0);
    EXPECT_FALSE(scene.Plucker_Done);
    // Where the finger held it when it was dropped.
    const Vec2 dropped = scene.Touch_Point + reference(kHeldForkReach.x, kHeldForkReach.y);
    stepSeconds(0.35f);
    expectNear(scene.Dust_Plate->getPosition(), placeOf(Scene::kDustPlateAway), 0.5f);
    expectNear(scene.Held_Fork->getPosition(), dropped - reference(320, 0), 0.5f);
    EXPECT_FALSE(scene.Held_Fork->isVisible());
    EXPECT_FALSE(isOnScreen(scene.Dust_Plate));

    // The next touch end sends the plucker home; the second fork needs a new pick.
    liftAndSettle();
    EXPECT_EQ(scene.Active_Tool, Tool::kNone);
    EXPECT_TRUE(scene.Plucker_Menu->isVisible());
    grip(1);
    carry(overPlate());
    EXPECT_TRUE(scene.Plucker_Done);
    EXPECT_EQ(timesPlayed("Partical.mp3"), 1);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), burstPlace(), 1.5f);
    liftAndSettle();
}

// Two slides of the plate running at once would pull it against each other and leave it on screen.
TEST_F(Plucker, AForkDroppedWithinATenthOfASecondOfItsGripLeavesThePlateAtItsRestingPlace) {
    openSecondPage();
    Scene& scene = surgery();
    grip(0);
    const Vec2 plate = overPlate();
    const float length = (plate - scene.Touch_Point).length();
    const int moves = std::max(1, static_cast<int>(length / 30));
    ASSERT_LT(moves, 6) << "within the slide's 0.1 s";
    glide(plate, moves);
    ASSERT_FALSE(scene.Fork_Held);
    stepSeconds(0.5f);
    expectNear(scene.Dust_Plate->getPosition(), placeOf(Scene::kDustPlateAway), kTolerance);
    EXPECT_FALSE(isOnScreen(scene.Dust_Plate));
    touchUp(scene.Touch_Point);
}

// --- Plucker with cotton ---------------------------------------------------------------------------------

class PluckerCotton : public SecondPage {
  protected:
    Vec2 overStain(int stain) {
        return fingerFor(surgery().PluckerCotton_Injury[stain], kPluckerCottonReach);
    }
};

TEST_F(PluckerCotton, AFullyOpaqueStainGoesOnThe78thMoveAndTheSoundLoopsOnlyWhileOnAStain) {
    openSecondPage();
    Scene& scene = surgery();
    // Only the middle stain, so that the tip is on one stain at a time.
    scene.PluckerCotton_Injury[0]->setOpacity(0);
    scene.PluckerCotton_Injury[2]->setOpacity(0);
    QelImage* stain = scene.PluckerCotton_Injury[1];
    touchDown(centreOf(scene.PluckerCotton_Item));
    const Vec2 onStain = overStain(1);
    clearRecords();
    touchMove(onStain);
    EXPECT_EQ(effectsPlayed(), Strings{"cotton.mp3"});
    EXPECT_TRUE(soundCalls().back().loop);
    EXPECT_FALSE(scene.PluckerCotton_Hint[1]->isVisible());
    expectNear(scene.PluckerCotton_Tip->getPosition(), scene.Touch_Point + reference(-10, 150));
    touchMove(forehead());
    EXPECT_FALSE(scene.PluckerCotton_Sound_On);
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.PluckerCotton_Sound),
              engine::EffectState::Stopped);
    touchMove(onStain);
    EXPECT_EQ(timesPlayed("cotton.mp3"), 2);
    for (int move = 3; move <= 77; ++move) {
        rub(onStain, 1);
        ASSERT_EQ(stain->getOpacity(), 255 - 3 * move) << "move " << move;
    }
    EXPECT_EQ(timesPlayed("cotton.mp3"), 2) << "one loop while the tip stays on";
    rub(onStain, 1);
    EXPECT_EQ(stain->getOpacity(), 0);
    EXPECT_FALSE(scene.PluckerCotton_Sound_On);
    EXPECT_TRUE(scene.PluckerCotton_Done);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    expectNear(scene.Complete_Particle->getPosition(), burstPlace(), 1.5f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);

    // A wiped stain is no longer there: rubbing over it is silent and bursts no more.
    const int soundCalls = static_cast<int>(this->soundCalls().size());
    rub(onStain, 10);
    EXPECT_EQ(static_cast<int>(this->soundCalls().size()), soundCalls);
    touchUp(scene.Touch_Point);
}

// The tip is wide enough for two stains: when one goes, the loop goes on over the other.
TEST_F(PluckerCotton, AWipedStainNoLongerStopsTheLoopOverTheStainLeft) {
    openSecondPage();
    Scene& scene = surgery();
    scene.PluckerCotton_Injury[0]->setOpacity(24);
    scene.PluckerCotton_Injury[2]->setOpacity(0);
    touchDown(centreOf(scene.PluckerCotton_Item));
    // Between the first two stains, so that the tip meets both.
    const Vec2 between = (overStain(0) + overStain(1)) * 0.5f;
    glide(between, 4);
    ASSERT_EQ(scene.PluckerCotton_Injury[0]->getOpacity(), 0) << "the tip must meet the first stain";
    ASSERT_LT(scene.PluckerCotton_Injury[1]->getOpacity(), 255) << "and the second";
    ASSERT_TRUE(scene.PluckerCotton_Sound_On);
    clearRecords();
    rub(between, 10);
    EXPECT_TRUE(soundCalls().empty()) << "the loop runs on, neither stopped nor started again";
    EXPECT_EQ(engine::AudioEngine::shared().effectState(scene.PluckerCotton_Sound),
              engine::EffectState::Playing);
    touchUp(scene.Touch_Point);
}

// --- In the dark -----------------------------------------------------------------------------------------

// Each second-page instrument dragged over its wound before the torch: nothing changes, nothing sounds.
struct DarkCase {
    const char* name;
    void (Scene::*pick)(engine::Ref*);
    std::function<const engine::Node*(const Scene&)> wound;
    Vec2 reach;
    std::function<bool(const Scene&)> untouched;
};

const DarkCase kDarkCases[] = {
    {"Injection", &Scene::BTN_InjectionAction, [](const Scene& s) { return s.Injection_Injury[0]; },
     kInjectionReach,
     [](const Scene& s) {
         return !s.Injecting && s.Injection_Injury[0]->getScale() == ReferenceCanvas::meanScale();
     }},
    {"Cotton", &Scene::BTN_CottonAction, [](const Scene& s) { return s.Cotton_Injury[0]; }, kCottonReach,
     [](const Scene& s) { return s.Cotton_Injury[0]->getScaleX() == ReferenceCanvas::scaleX(); }},
    {"Plucker", &Scene::BTN_PluckerAction, [](const Scene& s) { return s.Fork[0]; }, kPluckerReach,
     [](const Scene& s) { return !s.Fork_Held && s.Fork[0]->getScale() == ReferenceCanvas::meanScale(); }},
    {"PluckerCotton", &Scene::BTN_PluckerCottonAction,
     [](const Scene& s) { return s.PluckerCotton_Injury[0]; }, kPluckerCottonReach,
     [](const Scene& s) { return s.PluckerCotton_Injury[0]->getOpacity() == 255; }},
};

class SecondPageInTheDark : public SecondPage, public testing::WithParamInterface<DarkCase> {};

TEST_P(SecondPageInTheDark, TheInstrumentDoesNothing) {
    start();
    Scene& scene = surgery();
    leavePlateAsPlaced();
    const DarkCase& instrument = GetParam();
    (scene.*instrument.pick)(nullptr);
    touchDown(forehead());
    clearRecords();
    rub(fingerFor(instrument.wound(scene), instrument.reach), 20);
    EXPECT_TRUE(instrument.untouched(scene));
    EXPECT_TRUE(effectsPlayed().empty());
    touchUp(scene.Touch_Point);
}

INSTANTIATE_TEST_SUITE_P(SecondPage, SecondPageInTheDark, testing::ValuesIn(kDarkCases),
                         [](const testing::TestParamInfo<DarkCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
