/*
 * Checks how the patient's figure is put together: where parts stand, how they scale, which draws
 * over which, and how lips and layers move when nobody touches anything. The chosen patient and
 * the tall-screen offset are globals that the scene reads while it is built, so they are set
 * before it starts. Expected places are given in reference points and converted to the window,
 * which has other proportions than the reference. Patient numbers outside 1 to 4 are covered too
 * and must leave the face parts waiting off screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "layout/Parking.h"
#include "scenes/Brenvik_Phase1/surgery_stage.h"
#include "toolkit/QelImage.h"

namespace {

using engine::Vec2;

constexpr float kTolerance = 1e-3f;

class SurgeryRig : public game_testing::SurgeryStage {
  protected:
    // The order matters: the number must be in place when start() builds the scene, since the
    // parts are placed then.
    void startWithPatient(int patient) {
        Character_Selection = patient;
        start();
    }

    // Where parts without a place for the current patient are left; the tests expect it to be
    // outside the window.
    static Vec2 waitingPoint() { return ReferenceCanvas::point(Parking::kFarAway); }

    // The fourteen parts each patient places for itself, with their rest positions.
    static std::vector<std::pair<QelImage*, Vec2>> perPatientParts(const Brenvik_Phase1& scene) {
        // The rest positions are copied at the time of the call, so a test that lets time pass
        // asks for the list again to compare fresh values.
        return {{scene.Char_Body, scene.Char_Body_Pos},
                {scene.Char_Ear_R, scene.Char_Ear_R_Pos},
                {scene.Char_Ear_L, scene.Char_Ear_L_Pos},
                {scene.Char_Face, scene.Char_Face_Pos},
                {scene.Char_WhitePart_L, scene.Char_WhitePart_L_Pos},
                {scene.Char_WhitePart_R, scene.Char_WhitePart_R_Pos},
                {scene.Char_EyeBall_L, scene.Char_EyeBall_L_Pos},
                {scene.Char_EyeBall_R, scene.Char_EyeBall_R_Pos},
                {scene.Char_Eye_L, scene.Char_Eye_L_Pos},
                {scene.Char_Eye_R, scene.Char_Eye_R_Pos},
                {scene.Char_Hair, scene.Char_Hair_Pos},
                {scene.Char_Mustache, scene.Char_Mustache_Pos},
                {scene.Char_EyeBrow_L, scene.Char_EyeBrow_L_Pos},
                {scene.Char_EyeBrow_R, scene.Char_EyeBrow_R_Pos}};
    }

    // Listed by name, not by depth: the face layer draws below the eye layer although it comes
    // after it here.
    static std::array<engine::Layer*, 4> patientLayers(const Brenvik_Phase1& scene) {
        return {scene.Char_Body_Layer, scene.Char_Eye_Layer, scene.Char_Face_Layer, scene.Char_Mouth_Layer};
    }

    // Where a child draws among its siblings: later ones draw above.
    static long drawIndex(const engine::Node* child) {
        // The index means something only between children of one parent, so two results may be
        // compared only for siblings.
        const std::vector<engine::Node*>& siblings = child->getParent()->getChildren();
        return std::find(siblings.begin(), siblings.end(), child) - siblings.begin();
    }
};

void expectAt(const engine::Node* node, Vec2 point) {
    EXPECT_NEAR(node->getPositionX(), point.x, kTolerance);
    EXPECT_NEAR(node->getPositionY(), point.y, kTolerance);
}

struct MustacheCase {
    int patient;
    bool worn;
    // Left at its default for patients without one, where the test does not read it.
    Vec2 at;  // reference point, when worn
};

class SurgeryRigMustache : public SurgeryRig, public testing::WithParamInterface<MustacheCase> {};

// A patient without a mustache still has the node; it waits off screen instead of being absent, so
// code that moves it needs no null check.
TEST_P(SurgeryRigMustache, OnlyPatientsOneAndFourWearTheirOwnUnderTheFace) {
    const MustacheCase& patient = GetParam();
    startWithPatient(patient.patient);
    const Brenvik_Phase1& scene = surgery();
    if (patient.worn) {
        expectAt(scene.Char_Mustache, reference(patient.at.x, patient.at.y));
        // The picture's name carries the patient's number, so patient 4 must show
        // "char4_hair_mustachi.png" and not patient 1's.
        EXPECT_TRUE(showsPicture(scene.Char_Mustache,
                                 "char" + std::to_string(patient.patient) + "_hair_mustachi.png"));
        EXPECT_TRUE(isOnScreen(scene.Char_Mustache));
        // Drawing order is compared by index among siblings, so a shared parent has to be certain
        // first.
        ASSERT_EQ(scene.Char_Mustache->getParent(), scene.Char_Face->getParent());
        EXPECT_LT(drawIndex(scene.Char_Mustache), drawIndex(scene.Char_Face));
    } else {
        expectAt(scene.Char_Mustache, waitingPoint());
        EXPECT_FALSE(isOnScreen(scene.Char_Mustache));
    }
    // Holds in both cases: the stored rest position follows the node even when that is the waiting
    // point.
    EXPECT_EQ(scene.Char_Mustache_Pos, scene.Char_Mustache->getPosition());
}

INSTANTIATE_TEST_SUITE_P(Patients, SurgeryRigMustache,
                         testing::Values(MustacheCase{1, true, {402, 468}}, MustacheCase{2, false, {}},
                                         MustacheCase{3, false, {}}, MustacheCase{4, true, {386, 704}}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

class SurgeryRigUnknownPatient : public SurgeryRig, public testing::WithParamInterface<int> {};

TEST_P(SurgeryRigUnknownPatient, LeavesTheFacePartsWaitingOffScreenAndStillPlacesTheMouth) {
    startWithPatient(GetParam());
    stepSeconds(1);  // the eyebrows' hop of the first blink
    const Brenvik_Phase1& scene = surgery();
    // The rest positions must be the waiting point as well. Otherwise the eyebrows' hop would
    // bring those parts back into the window a moment later.
    for (const auto& [part, rest] : perPatientParts(scene)) {
        expectAt(part, waitingPoint());
        EXPECT_EQ(rest, waitingPoint());
        EXPECT_FALSE(isOnScreen(part));
    }
    // The mouth parts have the same place for any patient number, so they are set even when the
    // face is not.
    expectAt(scene.Char_Mouth, reference(388, 548));
    expectAt(scene.Char_MouthUp, reference(386, 488));
    expectAt(scene.Char_MouthUp2, reference(386, 488));
    expectAt(scene.Char_MouthDown, reference(382, 469));
    expectAt(scene.Char_Teeth, reference(388, 548));
    EXPECT_TRUE(isOnScreen(scene.Char_MouthUp));
}

// Named by index because a minus sign is not allowed in a test name. Patient0, Patient1 and
// Patient2 here stand for the numbers 0, 5 and -1.
INSTANTIATE_TEST_SUITE_P(OutsideOneToFour, SurgeryRigUnknownPatient, testing::Values(0, 5, -1),
                         [](const auto& info) { return "Patient" + std::to_string(info.index); });

class SurgeryRigPatient : public SurgeryRig, public testing::WithParamInterface<int> {};

TEST_P(SurgeryRigPatient, EveryPartStandsInTheWindowAtItsRestPosition) {
    startWithPatient(GetParam());
    const Brenvik_Phase1& scene = surgery();
    for (const auto& [part, rest] : perPatientParts(scene)) {
        // Patients 2 and 3 wear none, so the mustache may rightly be off screen; it has tests of
        // its own.
        if (part == scene.Char_Mustache)
            continue;
        EXPECT_TRUE(isOnScreen(part));
        EXPECT_FALSE(part->getTexture()->isPlaceholder());
    }
    // Ears and eyebrows stand where the faces keep bringing them home.
    stepSeconds(1);
    // The list is built anew after the second has passed. It includes the mustache, whose rest
    // position is right whether it is worn or waiting.
    for (const auto& [part, rest] : perPatientParts(scene))
        expectAt(part, rest);
}

TEST_P(SurgeryRigPatient, EyeballsKeepTheirProportionsWhileTheOtherPartsStretchWithTheWindow) {
    startWithPatient(GetParam());
    const Brenvik_Phase1& scene = surgery();
    // 320 x 480 is not 3:4, so the reference scale stretches the parts upwards.
    const float across = scene.Char_Face->getScaleX();
    const float up = scene.Char_Face->getScaleY();
    // Guards the test itself: in a 3:4 window both scales would be equal and the checks below
    // would prove nothing. At 320 x 480 the upward scale is 1.125 times the one across, because
    // 3:4 would make the window about 427 high.
    ASSERT_GT(up, across * 1.05f);
    for (const auto& [part, rest] : perPatientParts(scene)) {
        if (part == scene.Char_EyeBall_L || part == scene.Char_EyeBall_R) {
            // The mean of both scales on both axes keeps the eyeballs round; here it is about 1.06
            // times the scale across.
            EXPECT_FLOAT_EQ(part->getScaleX(), (across + up) / 2);
            EXPECT_FLOAT_EQ(part->getScaleY(), (across + up) / 2);
        } else {
            EXPECT_FLOAT_EQ(part->getScaleX(), across);
            EXPECT_FLOAT_EQ(part->getScaleY(), up);
        }
    }
}

TEST_P(SurgeryRigPatient, LayersStackIntoOneFigureAndTheLipsCoverTheTeeth) {
    startWithPatient(GetParam());
    const Brenvik_Phase1& scene = surgery();
    // The four layers are siblings, so their indices give the stacking from back to front: body,
    // face, eyes, mouth.
    EXPECT_LT(drawIndex(scene.Char_Body_Layer), drawIndex(scene.Char_Face_Layer));
    EXPECT_LT(drawIndex(scene.Char_Face_Layer), drawIndex(scene.Char_Eye_Layer));
    EXPECT_LT(drawIndex(scene.Char_Eye_Layer), drawIndex(scene.Char_Mouth_Layer));
    EXPECT_LT(drawIndex(scene.Char_Ear_L), drawIndex(scene.Char_Face));
    EXPECT_LT(drawIndex(scene.Char_Ear_R), drawIndex(scene.Char_Face));
    EXPECT_LT(drawIndex(scene.Char_WhitePart_L), drawIndex(scene.Char_EyeBall_L));
    EXPECT_LT(drawIndex(scene.Char_EyeBall_L), drawIndex(scene.Char_Eye_L));
    EXPECT_LT(drawIndex(scene.Char_Eye_R), drawIndex(scene.Char_Hair));
    // The teeth lie between the mouth and the upper lip, so the lip hides their edge. The second
    // upper lip lies above the first and can take its place.
    EXPECT_LT(drawIndex(scene.Char_Mouth), drawIndex(scene.Char_Teeth));
    EXPECT_LT(drawIndex(scene.Char_Teeth), drawIndex(scene.Char_MouthUp));
    EXPECT_LT(drawIndex(scene.Char_MouthDown), drawIndex(scene.Char_MouthUp));
    EXPECT_LT(drawIndex(scene.Char_MouthUp), drawIndex(scene.Char_MouthUp2));
}

INSTANTIATE_TEST_SUITE_P(Patients, SurgeryRigPatient, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Patient" + std::to_string(info.param); });

class SurgeryRigHandle : public SurgeryRig, public testing::WithParamInterface<int> {};

TEST_P(SurgeryRigHandle, ZoomHandleStartsAboveTheWindowRaisedByTheTallScreenOffset) {
    // Set before the scene is built, because the handle's start position includes it.
    I5_Height = GetParam();
    startWithPatient(1);
    const QelImage* handle = surgery().JoyStick_Handle;
    // The offset is added after the conversion to window points, so 40 raises the handle by 40
    // whatever the window's scale.
    expectAt(handle, {reference(463, 0).x, reference(0, 1200).y + float(I5_Height)});
    EXPECT_EQ(handle->getAnchorPoint(), Vec2(0.1f, 0.2f));
    EXPECT_EQ(handle->getZOrder(), 2);
    // With an anchor of 0.2 up the picture, part of the handle hangs below its position. The lower
    // edge is therefore what has to clear the top of the window.
    EXPECT_GT(handle->boundingBox().minY(), director().getWinSize().height);
    EXPECT_FALSE(isOnScreen(handle));
}

INSTANTIATE_TEST_SUITE_P(TallScreenOffsets, SurgeryRigHandle, testing::Values(0, 40),
                         [](const auto& info) { return "Offset" + std::to_string(info.param); });

TEST_F(SurgeryRig, LipsPoutEveryThreeSecondsAndTheSecondUpperLipStartsHidden) {
    startWithPatient(2);
    const Brenvik_Phase1& scene = surgery();
    // One reference unit upwards, which is the vertical scale of a lip at rest.
    const float up = reference(0, 1).y;
    EXPECT_FALSE(scene.Char_MouthDown->isVisible());
    EXPECT_FALSE(scene.Char_MouthUp2->isVisible());
    for (float cycle = 0; cycle < 2; ++cycle) {
        stepSeconds(1.0f);  // at its tallest
        // The hidden lips pout along with the visible one, so a change of lip falls in with the
        // movement.
        for (const QelImage* lip : {scene.Char_MouthUp, scene.Char_MouthUp2, scene.Char_MouthDown})
            EXPECT_NEAR(lip->getScaleY(), up * 1.1f, 1e-3f) << "cycle " << cycle;
        // Completes the 3 s cycle, so the second round starts from rest and would show any scale
        // left over from the first.
        stepSeconds(2.0f);  // back and rested
        for (const QelImage* lip : {scene.Char_MouthUp, scene.Char_MouthUp2, scene.Char_MouthDown})
            EXPECT_NEAR(lip->getScaleY(), up, 1e-3f) << "cycle " << cycle;
    }
}

TEST_F(SurgeryRig, BreathingLiftsEveryLayerEachSecondWithoutStoppingTheBreathBefore) {
    startWithPatient(3);
    const Brenvik_Phase1& scene = surgery();
    const float top = reference(0, 3).y;
    std::array<unsigned, 4> actionsBefore{};
    // The layers may already be running other actions, so breaths are counted as an increase over
    // this baseline.
    for (std::size_t i = 0; i < 4; ++i)
        actionsBefore[i] = patientLayers(scene)[i]->numberOfRunningActions();

    stepSeconds(0.9f);
    for (engine::Layer* layer : patientLayers(scene))
        EXPECT_EQ(layer->getPosition(), Vec2()) << "no breath in the first second";

    stepSeconds(0.6f);  // 1.5 s: half way up
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Layer* layer = patientLayers(scene)[i];
        // The first breath starts at 1 s and has risen for half a second. The 5 percent margin
        // allows for the length of a frame.
        EXPECT_NEAR(layer->getPositionY(), top / 2, top * 0.05f);
        EXPECT_EQ(layer->getPositionX(), 0);
        EXPECT_EQ(layer->numberOfRunningActions(), actionsBefore[i] + 1);
    }

    stepSeconds(1.0f);  // 2.5 s: the first breath sinks while the second rises
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Layer* layer = patientLayers(scene)[i];
        // Breaths overlap: the one from second 1 is still running when the one from second 2 joins
        // it, which makes two more actions than at the start. Replacing the old breath would leave
        // the count at one more.
        EXPECT_EQ(layer->numberOfRunningActions(), actionsBefore[i] + 2);
        EXPECT_GT(layer->getPositionY(), 0);
        // The sinking and the rising breath together must not lift a layer above the height of a
        // single breath.
        EXPECT_LE(layer->getPositionY(), top + kTolerance);
    }
}

}  // namespace
