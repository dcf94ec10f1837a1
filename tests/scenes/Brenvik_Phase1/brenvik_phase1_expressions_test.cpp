/*
 * Drives the running surgery scene through its facial expressions and checks which pictures show,
 * where the parts of the face stand and when the face returns to neutral. A test first brings the
 * scene to a settled neutral face, then starts an expression directly or moves a finger, steps
 * time and compares each part with the rest position the scene stores for it. The chosen patient
 * is shared global state: it is set before the scene starts, and the picture checks read it again
 * to build file names. Times are counted from the call or touch that starts an expression, so the
 * order and length of the steps matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/schedule/scheduler.h"
#include "scenes/Brenvik_Phase1/surgery_stage.h"
#include "toolkit/QelImage.h"

namespace {

using engine::Vec2;
using ExpressionState = Brenvik_Phase1::ExpressionState;

constexpr float kTolerance = 1e-3f;

class SurgeryExpressions : public game_testing::SurgeryStage {
  protected:
    // The scene's own blink at the start, and its return to neutral, have settled by then.
    void startCalm(int patient = 1) {
        // The patient has to be chosen before start(), and lidFrame() and showsBrows() put the
        // same number into the file names they look for.
        Character_Selection = patient;
        start();
        stepSeconds(1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(surgery().Expression_State, ExpressionState::kNeutral);
    }

    // The number of the eyelid picture a lid shows ('L' or 'R'), or 0 for another picture.
    static int lidFrame(const QelImage* lid, char side) {
        // Tries the fifteen names in turn and stops at the first match. With patient 2 and side
        // 'L', the sixth try is char2_eye_ani_L_6.png and gives 6. As frames count from 1, 0 is
        // free to mean no match.
        for (int frame = 1; frame <= 15; ++frame) {
            if (showsPicture(lid, "char" + std::to_string(Character_Selection) + "_eye_ani_" + side + "_" +
                                      std::to_string(frame) + ".png"))
                return frame;
        }
        return 0;
    }
    // Both brows must show the same image number; one brow on another picture makes this false.
    static bool showsBrows(const Brenvik_Phase1& scene, int image) {
        const std::string prefix = "char" + std::to_string(Character_Selection) + "_eyebrow_";
        return showsPicture(scene.Char_EyeBrow_L, prefix + "L_" + std::to_string(image) + ".png") &&
               showsPicture(scene.Char_EyeBrow_R, prefix + "R_" + std::to_string(image) + ".png");
    }

    // The scheduler is asked by method and target together, so another scheduled method of the
    // scene does not count as a pending return.
    static bool returnToNeutralPending(const Brenvik_Phase1& scene) {
        return engine::Scheduler::shared().isScheduled(engine::method(&Brenvik_Phase1::NormalExpression),
                                                       &scene);
    }

    // A shift of reference units from a rest position, in scene points.
    static Vec2 shifted(Vec2 rest, float dx, float dy) { return rest + reference(dx, dy); }

    // Each sprite is paired with its stored rest position, so a test can loop over the parts and
    // measure every shift from the part's own rest.
    static std::vector<std::pair<QelImage*, Vec2>> eyeballs(const Brenvik_Phase1& scene) {
        return {{scene.Char_EyeBall_L, scene.Char_EyeBall_L_Pos},
                {scene.Char_EyeBall_R, scene.Char_EyeBall_R_Pos}};
    }
    // What leans away from the finger.
    static std::vector<std::pair<QelImage*, Vec2>> head(const Brenvik_Phase1& scene) {
        return {{scene.Char_Ear_L, scene.Char_Ear_L_Pos},
                {scene.Char_Ear_R, scene.Char_Ear_R_Pos},
                {scene.Char_Hair, scene.Char_Hair_Pos},
                {scene.Char_Face, scene.Char_Face_Pos}};
    }

    // The zero point of the follow movement: the tests measure the finger's offset from here.
    static Vec2 windowCentre() {
        const engine::Size window = director().getWinSize();
        return {window.width / 2, window.height / 2};
    }
    // On the forehead, clear of every button.
    static Vec2 forehead() { return reference(384, 760); }
};

// Each axis is checked by itself, so the tolerance bounds x and y separately, not the distance.
void expectAt(const engine::Node* node, Vec2 point, float tolerance = kTolerance) {
    EXPECT_NEAR(node->getPositionX(), point.x, tolerance);
    EXPECT_NEAR(node->getPositionY(), point.y, tolerance);
}

// The sad face sets a return at 1.0 s. The happy face starts at 0.5 s and, by itself, would last
// until 1.5 s, but the pending return stays in charge and ends it at 1.0 s.
TEST_F(SurgeryExpressions, HappyHalfASecondAfterSadReturnsToNeutralAtTheSadFacesTime) {
    startCalm();
    Brenvik_Phase1& scene = surgery();
    scene.SadExpression();
    EXPECT_EQ(scene.Expression_State, ExpressionState::kSad);
    stepSeconds(0.5f);
    scene.HappyExpression();
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);

    // This reaches 0.95 s after the sad face, just before its return is due.
    stepSeconds(0.45f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);
    EXPECT_TRUE(showsBrows(scene, 5));
    stepSeconds(0.1f);  // 1.05 s after the sad face
    EXPECT_EQ(scene.Expression_State, ExpressionState::kNeutral);
    EXPECT_TRUE(showsBrows(scene, 3));
    // A second return set by the happy face at 0.5 s would still be waiting here, at 1.05 s, and
    // would show up as pending.
    EXPECT_FALSE(returnToNeutralPending(scene)) << "the happy face's own return was never set";
}

// Each new touch starts the five-second wait afresh. Four rounds of 4.9 s make about 19.6 s
// without a blink, far longer than one wait.
TEST_F(SurgeryExpressions, LiftingTheFingerAndTouchingAgainWithinFiveSecondsNeverBlinks) {
    startCalm();
    const Brenvik_Phase1& scene = surgery();
    for (int touch = 0; touch < 4; ++touch) {
        tap(forehead());
        // Steps 4.9 s as single frames, about 294 of them, so that even a blink lasting a moment
        // is caught and its frame is named.
        for (int frame = 0; frame < 4.9f * 60; ++frame) {
            step();
            ASSERT_NE(scene.Expression_State, ExpressionState::kBlinking)
                << "touch " << touch << ", frame " << frame;
        }
    }
    tap(forehead());
    stepSeconds(4.9f);
    EXPECT_NE(scene.Expression_State, ExpressionState::kBlinking);
    // Takes the time since the last release from 4.9 s to 5.05 s, across the five-second mark.
    stepSeconds(0.15f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kBlinking) << "five seconds after the last release";
}

TEST_F(SurgeryExpressions, NoBlinkWhileTheFingerStaysDown) {
    startCalm();
    const Brenvik_Phase1& scene = surgery();
    touchDown(forehead());
    // 720 frames are 12 s, more than two full waits, so a wait that ran on under a held finger
    // would have ended inside the loop.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        step();
        ASSERT_NE(scene.Expression_State, ExpressionState::kBlinking) << "frame " << frame;
    }
    touchUp(forehead());
}

// One row of the follow table: the two globals to set before the scene starts, and the share of
// the finger's offset from the window centre that the eyeballs move.
struct FollowCase {
    int checkwinsize;
    int patient;
    float factor;
};

class SurgeryEyesFollow : public SurgeryExpressions, public testing::WithParamInterface<FollowCase> {};

TEST_P(SurgeryEyesFollow, EyesLookTowardTheFingerAndTheHeadLeansAway) {
    // Set before the scene starts, like the patient, since the expected factor depends on both.
    checkwinsize = GetParam().checkwinsize;
    startCalm(GetParam().patient);
    const Brenvik_Phase1& scene = surgery();
    const Vec2 finger = reference(650, 250);
    // The touch begins on the forehead, where it presses no button, and only then moves to the
    // point under test.
    touchDown(forehead());
    touchMove(finger);
    // For an offset of 100 points along one axis, a factor of 0.029 puts the eyeballs 2.9 points
    // toward the finger, while the head parts move 0.7 points the other way. The head's 0.007 is
    // the same for every row.
    const Vec2 fromCentre = finger - windowCentre();
    for (const auto& [eyeball, rest] : eyeballs(scene))
        expectAt(eyeball, rest + fromCentre * GetParam().factor, 0.01f);
    for (const auto& [part, rest] : head(scene))
        expectAt(part, rest - fromCentre * 0.007f, 0.01f);
    touchUp(finger);
}

// With checkwinsize 1 all four patients share one factor. With 111 the first patient's eyes move
// further, 0.075 against 0.06 for the others.
INSTANTIATE_TEST_SUITE_P(Factors, SurgeryEyesFollow,
                         testing::Values(FollowCase{1, 1, 0.029f}, FollowCase{1, 2, 0.029f},
                                         FollowCase{1, 3, 0.029f}, FollowCase{1, 4, 0.029f},
                                         FollowCase{111, 1, 0.075f}, FollowCase{111, 2, 0.06f},
                                         FollowCase{111, 3, 0.06f}, FollowCase{111, 4, 0.06f}),
                         [](const auto& info) {
                             // Builds names such as Checkwinsize111Patient1. The pair of numbers
                             // differs in every row, which keeps the names unique as the test
                             // framework requires.
                             return "Checkwinsize" + std::to_string(info.param.checkwinsize) + "Patient" +
                                    std::to_string(info.param.patient);
                         });

TEST_F(SurgeryExpressions, AFingerAtTheWindowCentrePutsEveryFollowingPartAtRest) {
    startCalm();
    const Brenvik_Phase1& scene = surgery();
    touchDown(forehead());
    touchMove(reference(100, 100));
    // Proves that the parts have left their rest positions, so the checks below cannot pass merely
    // because nothing ever moved.
    ASSERT_NE(scene.Char_EyeBall_L->getPosition(), scene.Char_EyeBall_L_Pos);
    ASSERT_NE(scene.Char_Face->getPosition(), scene.Char_Face_Pos);
    // At the centre the offset is zero, so both the eyeballs' shift and the head's opposite lean
    // come to nothing.
    touchMove(windowCentre());
    for (const auto& [part, rest] : eyeballs(scene))
        expectAt(part, rest);
    for (const auto& [part, rest] : head(scene))
        expectAt(part, rest);
    touchUp(windowCentre());
}

TEST_F(SurgeryExpressions, ReleaseGlidesTheEyeballsHomeWhileTheHeadKeepsItsLean) {
    startCalm();
    const Brenvik_Phase1& scene = surgery();
    touchDown(forehead());
    touchMove(reference(700, 900));
    // Both positions are taken while the finger is still down; they are what the glide and the
    // kept lean are measured against.
    const Vec2 looking = scene.Char_EyeBall_R->getPosition();
    const Vec2 leaning = scene.Char_Hair->getPosition();
    touchUp(reference(700, 900));
    stepSeconds(0.1f);
    const Vec2 halfWay = scene.Char_EyeBall_R->getPosition();
    // After 0.1 s the eyeball must be nearer its rest but not there yet, which tells a glide from
    // a jump. By 0.25 s it has to be home.
    EXPECT_LT(halfWay.distance(scene.Char_EyeBall_R_Pos), looking.distance(scene.Char_EyeBall_R_Pos));
    EXPECT_GT(halfWay.distance(scene.Char_EyeBall_R_Pos), kTolerance);
    stepSeconds(0.15f);
    for (const auto& [eyeball, rest] : eyeballs(scene))
        expectAt(eyeball, rest);
    expectAt(scene.Char_Hair, leaning);
}

// One face to try: the scene method that starts it, called through a member pointer, and the
// seconds until the face is neutral again.
struct FaceCase {
    const char* name;
    void (Brenvik_Phase1::*start)();
    float neutralAfter;
};

class SurgeryFaceWhites : public SurgeryExpressions, public testing::WithParamInterface<FaceCase> {};

TEST_P(SurgeryFaceWhites, EnlargeTheEyeWhitesAtOnceAndShrinkThemOnlyOnNeutral) {
    startCalm();
    Brenvik_Phase1& scene = surgery();
    const Vec2 normal = reference(1, 1);
    const FaceCase& face = GetParam();
    (scene.*face.start)();
    step();
    // Stops just short of the return. For 1.0 s the loop runs 58 times after the first step, so 59
    // frames have passed when it ends; the next 0.1 s then goes past the return at frame 60 and
    // into the shrink.
    for (int frame = 1; frame < int(face.neutralAfter * 60) - 1; ++frame) {
        for (const QelImage* white : {scene.Char_WhitePart_L, scene.Char_WhitePart_R}) {
            ASSERT_NEAR(white->getScaleX(), normal.x * 1.2f, kTolerance) << "frame " << frame;
            ASSERT_NEAR(white->getScaleY(), normal.y * 1.2f, kTolerance) << "frame " << frame;
        }
        step();
    }
    stepSeconds(0.1f);  // neutral, a few frames into the shrink
    ASSERT_EQ(scene.Expression_State, ExpressionState::kNeutral);
    // Strictly between the two sizes: the shrink has begun and is not finished. A jump back to
    // normal size would fail here.
    EXPECT_GT(scene.Char_WhitePart_L->getScaleY(), normal.y + kTolerance);
    EXPECT_LT(scene.Char_WhitePart_L->getScaleY(), normal.y * 1.2f - kTolerance);
    stepSeconds(0.1f);
    for (const QelImage* white : {scene.Char_WhitePart_L, scene.Char_WhitePart_R}) {
        EXPECT_NEAR(white->getScaleX(), normal.x, kTolerance);
        EXPECT_NEAR(white->getScaleY(), normal.y, kTolerance);
    }
}

// The return comes after 1 s for the sad and happy faces, but after 0.8 s for the left wink and
// 0.4 s for the right one.
INSTANTIATE_TEST_SUITE_P(EveryFaceButTheBlink, SurgeryFaceWhites,
                         testing::Values(FaceCase{"Sad", &Brenvik_Phase1::SadExpression, 1.0f},
                                         FaceCase{"Happy", &Brenvik_Phase1::HappyExpression, 1.0f},
                                         FaceCase{"LeftWink", &Brenvik_Phase1::LeftEyeCloseAnimation, 0.8f},
                                         FaceCase{"RightWink", &Brenvik_Phase1::RightEyeCloseAnimation,
                                                  0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurgeryExpressions, TheBlinkLeavesTheEyeWhitesAloneAndStopsAfterItsFirstFiveFrames) {
    startCalm();
    Brenvik_Phase1& scene = surgery();
    const Vec2 normal = reference(1, 1);
    scene.EyeBlinkingExpression();
    EXPECT_EQ(scene.Expression_State, ExpressionState::kBlinking);
    std::vector<int> shown;
    // The state is read before each step, so the frame that returns the face to neutral is still
    // recorded, along with the lid picture it leaves.
    while (scene.Expression_State == ExpressionState::kBlinking) {
        step();
        EXPECT_NEAR(scene.Char_WhitePart_R->getScaleY(), normal.y, kTolerance);
        EXPECT_EQ(lidFrame(scene.Char_Eye_L, 'L'), lidFrame(scene.Char_Eye_R, 'R'));
        // Only changes are kept: lids showing 6, 6, 7, 7, 8 over five steps are stored as 6, 7, 8.
        if (shown.empty() || shown.back() != lidFrame(scene.Char_Eye_L, 'L'))
            shown.push_back(lidFrame(scene.Char_Eye_L, 'L'));
        // Leaves the test once twelve pictures have been stored, instead of following a lid
        // animation that keeps going.
        ASSERT_LT(shown.size(), 12u);
    }
    // The return to neutral settles the lids on frames 2 to 5 at once.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 5), (std::vector<int>{6, 7, 8, 9, 10}));
    for (std::size_t i = 5; i < shown.size(); ++i)
        EXPECT_LE(shown[i], 5) << "no frame of the blink's second half";
    stepSeconds(1);
    EXPECT_EQ(lidFrame(scene.Char_Eye_L, 'L'), 5);
    EXPECT_EQ(lidFrame(scene.Char_Eye_R, 'R'), 5);
}

// One wink to try. The side is that of the sprite that shuts, which is the opposite of the side in
// the method's name, and a negative browsUp moves the brows down.
struct WinkCase {
    const char* name;
    void (Brenvik_Phase1::*start)();
    char shutSide;  // the lid sprite that shows frames 13 to 15
    float browsUp;  // reference units the brows move up
};

class SurgeryWink : public SurgeryExpressions, public testing::WithParamInterface<WinkCase> {};

TEST_P(SurgeryWink, ShutsTheMirroredLidAndDrawsTheBrowsTogether) {
    startCalm();
    Brenvik_Phase1& scene = surgery();
    const WinkCase& wink = GetParam();
    (scene.*wink.start)();
    // Late enough for the shut lid to have reached frame 15, yet before the earlier of the two
    // returns, the right wink's at 0.4 s.
    stepSeconds(0.35f);
    const bool leftShut = wink.shutSide == 'L';
    EXPECT_EQ(lidFrame(scene.Char_Eye_L, 'L'), leftShut ? 15 : 1);
    EXPECT_EQ(lidFrame(scene.Char_Eye_R, 'R'), leftShut ? 1 : 15);
    // The left brow moves 5 units right and the right brow 5 units left, so they close in on each
    // other, while both rise or sink by the same amount.
    expectAt(scene.Char_EyeBrow_L, shifted(scene.Char_EyeBrow_L_Pos, 5, wink.browsUp));
    expectAt(scene.Char_EyeBrow_R, shifted(scene.Char_EyeBrow_R_Pos, -5, wink.browsUp));
    for (const auto& [ear, rest] : std::vector<std::pair<QelImage*, Vec2>>{
             {scene.Char_Ear_L, scene.Char_Ear_L_Pos}, {scene.Char_Ear_R, scene.Char_Ear_R_Pos}})
        expectAt(ear, shifted(rest, 0, -10));
}

INSTANTIATE_TEST_SUITE_P(Winks, SurgeryWink,
                         testing::Values(WinkCase{"Left", &Brenvik_Phase1::LeftEyeCloseAnimation, 'R', -5},
                                         WinkCase{"Right", &Brenvik_Phase1::RightEyeCloseAnimation, 'L', 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurgeryExpressions, NeutralAfterHappyLeavesTheEyesAndHairUpAndBringsTheRestHome) {
    startCalm(3);
    Brenvik_Phase1& scene = surgery();
    scene.HappyExpression();
    // The happy face ends at 1.0 s; the other 0.3 s lets the parts that go home arrive.
    stepSeconds(1.3f);
    ASSERT_EQ(scene.Expression_State, ExpressionState::kNeutral);
    // The return does not undo the happy face's lift of these parts, so they stay 5 units above
    // rest although the state is neutral.
    for (const auto& [part, rest] :
         std::vector<std::pair<QelImage*, Vec2>>{{scene.Char_WhitePart_L, scene.Char_WhitePart_L_Pos},
                                                 {scene.Char_WhitePart_R, scene.Char_WhitePart_R_Pos},
                                                 {scene.Char_Eye_L, scene.Char_Eye_L_Pos},
                                                 {scene.Char_Eye_R, scene.Char_Eye_R_Pos},
                                                 {scene.Char_Hair, scene.Char_Hair_Pos}})
        expectAt(part, shifted(rest, 0, 5));
    for (const auto& [part, rest] :
         std::vector<std::pair<QelImage*, Vec2>>{{scene.Char_Ear_L, scene.Char_Ear_L_Pos},
                                                 {scene.Char_Ear_R, scene.Char_Ear_R_Pos},
                                                 {scene.Char_EyeBall_L, scene.Char_EyeBall_L_Pos},
                                                 {scene.Char_EyeBrow_L, scene.Char_EyeBrow_L_Pos},
                                                 {scene.Char_EyeBrow_R, scene.Char_EyeBrow_R_Pos}})
        expectAt(part, rest);
    EXPECT_TRUE(showsBrows(scene, 3));
}

TEST_F(SurgeryExpressions, ABlinkDuringASadFaceLeavesTheEarsDown) {
    startCalm(2);
    Brenvik_Phase1& scene = surgery();
    scene.SadExpression();
    stepSeconds(0.3f);
    scene.EyeBlinkingExpression();
    // This is 0.6 s after the sad face, before its return at 1.0 s. The blink changes the state
    // but does not move the ears or hair, so the sad offsets of 5 and 3 units still hold.
    stepSeconds(0.3f);
    EXPECT_EQ(scene.Expression_State, ExpressionState::kBlinking);
    expectAt(scene.Char_Ear_L, shifted(scene.Char_Ear_L_Pos, 0, -5));
    expectAt(scene.Char_Hair, shifted(scene.Char_Hair_Pos, 0, -3));
}

}  // namespace
