#include <array>
#include <optional>
#include <span>

#include "engine/base/array.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "shell/AppGlobals.h"
#include "shell/PatientPictures.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelFrameAnimation.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"
#include "toolkit/QelTimer.h"

// The patient's faces, and the eyes that follow the finger. Every face but the neutral one brings its own
// return to neutral; a return already pending is not put off by a later face, so the first one ends them
// all. A face stops the parts it animates before it starts them, and leaves the others to what they were
// doing.

namespace {

using Scene = Brenvik_Phase1;
using engine::Vec2;
using Frames = std::span<const int>;

// Eyelid picture numbers.
constexpr int kLidsClosing[] = {1, 2, 3, 4, 5, 6};
constexpr int kLidsOpening[] = {5, 4, 3, 2, 1};
constexpr int kLidShut[] = {13, 14, 15};
constexpr int kLidsSettling[] = {2, 3, 4, 5};
// Two closings and openings, frame 10 twice at each turn. At 0.08 s a frame it would last 1.76 s, but the
// blink's return to neutral cuts it after its first five frames: half a blink.
constexpr int kBlink[] = {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5};

constexpr float kQuickFrame = 0.01f;
constexpr float kBlinkFrame = 0.08f;
constexpr float kEarSeconds = 0.2f;
constexpr float kHairSeconds = 0.1f;
constexpr float kWhitesShrinkSeconds = 0.1f;
constexpr float kEnlargedWhites = 1.2f;
constexpr float kEyeballsHomeSeconds = 0.2f;
constexpr float kHeadFollow = 0.007f;

enum class Units { Pixels, Reference };

// Both eyebrows hop in `duration` to their rest positions plus their shifts, `jumps` hops of `height`.
struct BrowJump {
    float duration;
    Vec2 left;
    Vec2 right;
    float height;
    Units heightUnits = Units::Pixels;
    int jumps = 1;
};

// A face, in the order it is put on. Shifts are in reference units from the parts' rest positions; a
// part without one is not touched.
struct Expression {
    int state;  // `Expression_State`
    std::optional<Vec2> hair = std::nullopt;
    std::optional<Vec2> ears = std::nullopt;
    bool whitesEnlarged = true;
    std::optional<Vec2> whites = std::nullopt;
    std::optional<Vec2> lids = std::nullopt;
    Frames leftLid;
    Frames rightLid;
    float frameSeconds = kQuickFrame;
    bool eyeballsStopped = false;
    Vec2 eyeballs;
    BrowJump brows;
    float neutralAfter;
};

constexpr Expression kSad{
    .state = Scene::ExpressionState::kSad,
    .hair = Vec2{0, -3},
    .ears = Vec2{0, -5},
    .whites = Vec2{0, 0},
    .lids = Vec2{0, 0},
    .leftLid = kLidsClosing,
    .rightLid = kLidsClosing,
    .eyeballs = {0, -5},
    .brows = {.duration = 0.3f, .left = {0, 0}, .right = {0, 0}, .height = 2, .jumps = 2},
    .neutralAfter = 1.0f,
};

constexpr Expression kHappy{
    .state = Scene::ExpressionState::kHappy,
    .hair = Vec2{0, 5},
    .ears = Vec2{0, 5},
    .whites = Vec2{0, 5},
    .lids = Vec2{0, 5},
    .leftLid = kLidsOpening,
    .rightLid = kLidsOpening,
    .eyeballs = {0, 5},
    .brows = {.duration = 0.05f, .left = {0, 7}, .right = {0, 7}, .height = 5},
    .neutralAfter = 1.0f,
};

constexpr Expression kBlinking{
    .state = Scene::ExpressionState::kBlinking,
    .whitesEnlarged = false,
    .leftLid = kBlink,
    .rightLid = kBlink,
    .frameSeconds = kBlinkFrame,
    .eyeballsStopped = true,
    .eyeballs = {0, -7},
    .brows =
        {.duration = 0.3f, .left = {0, 0}, .right = {0, 0}, .height = 10, .heightUnits = Units::Reference},
    .neutralAfter = 0.4f,
};

// In the winks L and R name the sprites: the right-hand lid shuts in the left wink. The brows draw
// together, down in the left wink and up in the right one.
constexpr Expression kLeftWink{
    .state = Scene::ExpressionState::kLeftWink,
    .ears = Vec2{0, -10},
    .leftLid = kLidsOpening,
    .rightLid = kLidShut,
    .eyeballs = {0, -7},
    .brows = {.duration = 0.3f, .left = {5, -5}, .right = {-5, -5}, .height = 10},
    .neutralAfter = 0.8f,
};

constexpr Expression kRightWink{
    .state = Scene::ExpressionState::kRightWink,
    .ears = Vec2{0, -10},
    .leftLid = kLidShut,
    .rightLid = kLidsOpening,
    .eyeballs = {0, -7},
    .brows = {.duration = 0.3f, .left = {5, 5}, .right = {-5, 5}, .height = 10},
    .neutralAfter = 0.4f,
};

// A part of the rig with the position the faces bring it home to.
struct Part {
    QelImage* image;
    engine::Point rest;
};

std::array<Part, 2> ears(const Scene& scene) {
    return {{{scene.Char_Ear_L, scene.Char_Ear_L_Pos}, {scene.Char_Ear_R, scene.Char_Ear_R_Pos}}};
}
std::array<Part, 2> whites(const Scene& scene) {
    return {{{scene.Char_WhitePart_L, scene.Char_WhitePart_L_Pos},
             {scene.Char_WhitePart_R, scene.Char_WhitePart_R_Pos}}};
}
std::array<Part, 2> lids(const Scene& scene) {
    return {{{scene.Char_Eye_L, scene.Char_Eye_L_Pos}, {scene.Char_Eye_R, scene.Char_Eye_R_Pos}}};
}
std::array<Part, 2> eyeballs(const Scene& scene) {
    return {
        {{scene.Char_EyeBall_L, scene.Char_EyeBall_L_Pos}, {scene.Char_EyeBall_R, scene.Char_EyeBall_R_Pos}}};
}
// What leans away from the finger while the eyes follow it, in this order.
std::array<Part, 4> head(const Scene& scene) {
    return {{{scene.Char_Ear_L, scene.Char_Ear_L_Pos},
             {scene.Char_Ear_R, scene.Char_Ear_R_Pos},
             {scene.Char_Hair, scene.Char_Hair_Pos},
             {scene.Char_Face, scene.Char_Face_Pos}}};
}

engine::Point shifted(engine::Point rest, Vec2 shift) {
    return rest + ReferenceCanvas::point(shift.x, shift.y);
}

void restart(QelImage* part, engine::Action* action) {
    part->stopAllActions();
    part->applyAction(action);
}

void moveHair(const Scene& scene, Vec2 shift) {
    const engine::Point to = shifted(scene.Char_Hair_Pos, shift);
    restart(scene.Char_Hair, QelEaseBounce::applyEaseBounce(QelMoveTo::applyMove(kHairSeconds, to.x, to.y)));
}

void moveEars(const Scene& scene, Vec2 shift) {
    for (const Part& ear : ears(scene)) {
        const engine::Point to = shifted(ear.rest, shift);
        restart(ear.image, QelEaseBackInOut::applyAction(QelMoveTo::applyMove(kEarSeconds, to.x, to.y)));
    }
}

void enlargeWhites(const Scene& scene) {
    for (const Part& white : whites(scene)) {
        restart(white.image, QelScaleTo::applyScale(0, kEnlargedWhites * ReferenceCanvas::scaleX(),
                                                    kEnlargedWhites * ReferenceCanvas::scaleY()));
    }
}

template <std::size_t N>
void place(const std::array<Part, N>& parts, Vec2 shift) {
    for (const Part& part : parts)
        part.image->setPosition(shifted(part.rest, shift));
}

// Plays the frames once on the lid of the eye on `side` ("L" or "R"), whose pictures are the patient's
// "eye_ani_L_1" to "eye_ani_L_15".
void playLid(QelImage* lid, const char* side, Frames frames, float frameSeconds) {
    engine::Array* pictures = engine::Array::create();
    for (int frame : frames)
        pictures->addObject(
            QelString::stringWithFormat("char%d_eye_ani_%s_%d.png", Character_Selection, side, frame));
    restart(lid, QelFrameAnimation::applyFrame(frameSeconds, pictures));
}

void playLids(const Scene& scene, Frames left, Frames right, float frameSeconds) {
    playLid(scene.Char_Eye_L, "L", left, frameSeconds);
    playLid(scene.Char_Eye_R, "R", right, frameSeconds);
}

void setEyeballs(const Scene& scene, bool stopped, Vec2 shift) {
    for (const Part& eyeball : eyeballs(scene)) {
        if (stopped)
            eyeball.image->stopAllActions();
        eyeball.image->applyScale(ReferenceCanvas::meanScale());
    }
    place(eyeballs(scene), shift);
}

// `left` and `right` are the patient's eyebrow parts, such as "eyebrow_L_5".
void swapBrows(const Scene& scene, const char* left, const char* right) {
    scene.Char_EyeBrow_L->imageChange(PatientPictures::named(left));
    scene.Char_EyeBrow_R->imageChange(PatientPictures::named(right));
}

void jumpBrow(QelImage* brow, engine::Point rest, const BrowJump& jump, Vec2 shift) {
    const engine::Point to = shifted(rest, shift);
    const float height = jump.heightUnits == Units::Reference ? ReferenceCanvas::y(jump.height) : jump.height;
    restart(brow, QelJumpTo::applyJump(jump.duration, to.x, to.y, height, jump.jumps));
}

void jumpBrows(const Scene& scene, const BrowJump& jump) {
    jumpBrow(scene.Char_EyeBrow_L, scene.Char_EyeBrow_L_Pos, jump, jump.left);
    jumpBrow(scene.Char_EyeBrow_R, scene.Char_EyeBrow_R_Pos, jump, jump.right);
}

void putOn(Scene& scene, const Expression& face) {
    scene.Expression_State = face.state;
    if (face.hair)
        moveHair(scene, *face.hair);
    if (face.ears)
        moveEars(scene, *face.ears);
    if (face.whitesEnlarged)
        enlargeWhites(scene);
    if (face.whites)
        place(whites(scene), *face.whites);
    if (face.lids)
        place(lids(scene), *face.lids);
    playLids(scene, face.leftLid, face.rightLid, face.frameSeconds);
    setEyeballs(scene, face.eyeballsStopped, face.eyeballs);
    swapBrows(scene, "eyebrow_L_5", "eyebrow_R_5");
    jumpBrows(scene, face.brows);
    // Already pending, the return keeps the time it was first given.
    QelTimer::QelScheduleOnce(&scene, engine::method(&Brenvik_Phase1::NormalExpression), face.neutralAfter);
}

// How far the eyes follow the finger: the same for everyone on a tall screen.
float eyeFollow() {
    if (checkwinsize == 1)
        return 0.029f;
    return Character_Selection == 1 ? 0.075f : 0.06f;
}

}  // namespace

void Brenvik_Phase1::SadExpression() {
    putOn(*this, kSad);
}

void Brenvik_Phase1::HappyExpression() {
    putOn(*this, kHappy);
}

void Brenvik_Phase1::EyeBlinkingExpression(float) {
    putOn(*this, kBlinking);
}

void Brenvik_Phase1::LeftEyeCloseAnimation() {
    putOn(*this, kLeftWink);
}

void Brenvik_Phase1::RightEyeCloseAnimation() {
    putOn(*this, kRightWink);
}

// Hair, eye whites and lids stay where the last face put them.
void Brenvik_Phase1::NormalExpression(float) {
    Expression_State = ExpressionState::kNeutral;
    moveEars(*this, {0, 0});
    playLids(*this, kLidsSettling, kLidsSettling, kQuickFrame);
    for (const Part& white : whites(*this))
        restart(white.image, QelScaleTo::applyScale(kWhitesShrinkSeconds, ReferenceCanvas::scaleX(),
                                                    ReferenceCanvas::scaleY()));
    setEyeballs(*this, true, {0, 0});
    swapBrows(*this, "eyebrow_L_3", "eyebrow_R_3");
    jumpBrows(*this, {.duration = 0.1f, .left = {0, 0}, .right = {0, 0}, .height = 10});
}

// The eyes look toward the finger while the head leans a little the other way; set directly, over
// whatever else moves those parts.
void Brenvik_Phase1::EyeRotation() {
    const engine::Size window = ReferenceCanvas::window();
    const Vec2 fromCentre = Touch_Point - Vec2(window.width * 0.5f, window.height * 0.5f);
    for (const Part& eyeball : eyeballs(*this))
        eyeball.image->setPosition(eyeball.rest + fromCentre * eyeFollow());
    for (const Part& part : head(*this))
        part.image->setPosition(part.rest - fromCentre * kHeadFollow);
}

// Ears, hair and face keep their lean until a face or the next look moves them.
void Brenvik_Phase1::NormalEyeRotation() {
    for (const Part& eyeball : eyeballs(*this))
        restart(eyeball.image, QelMoveTo::applyMove(kEyeballsHomeSeconds, eyeball.rest.x, eyeball.rest.y));
}
