#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "shell/AppGlobals.h"
#include "shell/PatientPictures.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelTimer.h"

// The patient rig: twenty pictures on four layers, made, placed and breathing.

namespace {

using Scene = Brenvik_Phase1;

enum class PartScale {
    Reference,  // stretches with the window: W / 768 across, H / 1024 up
    Uniform,    // keeps its proportions: the mean of the two on both axes
};

// A picture of the chosen patient's own, by its part ("face" for "char2_face.png"), or one file for all.
struct RigPicture {
    const char* name;
    bool patientsOwn;
};

constexpr RigPicture part(const char* name) {
    return {name, true};
}
constexpr RigPicture file(const char* name) {
    return {name, false};
}

std::string pictureName(const RigPicture& picture) {
    return picture.patientsOwn ? PatientPictures::named(picture.name) : picture.name;
}

struct RigPart {
    QelImage* Scene::*field;
    RigPicture picture;
    engine::Layer* Scene::*layer;
    PartScale scale = PartScale::Reference;
    int zOrder = 0;
};

// In the order they are made: within a layer, parts of equal z-order draw in this order, later above.
constexpr RigPart kRigParts[] = {
    {&Scene::Char_Body, part("body"), &Scene::Char_Body_Layer},
    // Patient 1's piece for everyone; those who wear their own have it swapped in.
    {&Scene::Char_Mustache, file("char1_hair_mustachi.png"), &Scene::Char_Face_Layer},
    {&Scene::Char_Ear_L, part("ear_L"), &Scene::Char_Face_Layer},
    {&Scene::Char_Ear_R, part("ear_R"), &Scene::Char_Face_Layer},
    {&Scene::Char_Face, part("face"), &Scene::Char_Face_Layer},
    {&Scene::Char_WhitePart_L, part("white_part_L"), &Scene::Char_Eye_Layer},
    {&Scene::Char_WhitePart_R, part("white_part_R"), &Scene::Char_Eye_Layer},
    {&Scene::Char_EyeBall_L, part("eyeball_L"), &Scene::Char_Eye_Layer, PartScale::Uniform},
    {&Scene::Char_EyeBall_R, part("eyeball_R"), &Scene::Char_Eye_Layer, PartScale::Uniform},
    {&Scene::Char_Eye_L, part("eye_ani_L_1"), &Scene::Char_Eye_Layer},
    {&Scene::Char_Eye_R, part("eye_ani_R_1"), &Scene::Char_Eye_Layer},
    {&Scene::Char_EyeBrow_R, part("eyebrow_R_5"), &Scene::Char_Eye_Layer},
    {&Scene::Char_EyeBrow_L, part("eyebrow_L_5"), &Scene::Char_Eye_Layer},
    {&Scene::Char_Hair, part("hair"), &Scene::Char_Eye_Layer},
    {&Scene::Char_Mouth, part("mouth"), &Scene::Char_Mouth_Layer},
    {&Scene::JoyStick_Handle, file("Move_JoyStick.png"), &Scene::Char_Mouth_Layer, PartScale::Reference, 2},
    {&Scene::Char_MouthDown, part("mouth_down"), &Scene::Char_Mouth_Layer, PartScale::Reference, 2},
    {&Scene::Char_MouthUp, part("mouth_up"), &Scene::Char_Mouth_Layer, PartScale::Reference, 2},
    {&Scene::Char_MouthUp2, part("mouth_up"), &Scene::Char_Mouth_Layer, PartScale::Reference, 2},
    {&Scene::Char_Teeth, part("teeths"), &Scene::Char_Mouth_Layer},
};

bool wearsOwnMustache(int patient) {
    return patient == 1 || patient == 4;
}

void applyPartScale(QelImage* part, PartScale scale) {
    if (scale == PartScale::Uniform) {
        part->applyScale(ReferenceCanvas::meanScale());
    } else {
        part->applyScaleX(ReferenceCanvas::scaleX());
        part->applyScaleY(ReferenceCanvas::scaleY());
    }
}

// A reference point of one patient's placement, or none: that patient leaves the part where it waits.
struct Spot {
    constexpr Spot() = default;
    constexpr Spot(float x, float y) : at(x, y), placed(true) {}
    engine::Vec2 at;
    bool placed = false;
};

constexpr int kPatients = 4;
constexpr Spot kNotPlaced;

struct Placement {
    QelImage* Scene::*part;
    engine::Point Scene::*rest;  // where the faces bring the part home to
    Spot patients[kPatients];
};

// The face and body of each patient, in reference points. The body's centre lies below the bottom edge:
// only its upper part shows under the head.
constexpr Placement kPlacements[] = {
    // part, rest position                       patient 1     patient 2     patient 3     patient 4
    {&Scene::Char_Body, &Scene::Char_Body_Pos, {{390, -185}, {385, -120}, {397, -160}, {375, -140}}},
    {&Scene::Char_Face, &Scene::Char_Face_Pos, {{380, 673}, {390, 665}, {386, 649}, {392, 664}}},
    {&Scene::Char_Ear_R, &Scene::Char_Ear_R_Pos, {{597, 596}, {593, 595}, {595, 620}, {606, 609}}},
    {&Scene::Char_Ear_L, &Scene::Char_Ear_L_Pos, {{179, 599}, {182, 595}, {180, 620}, {173, 609}}},
    {&Scene::Char_EyeBrow_R, &Scene::Char_EyeBrow_R_Pos, {{485, 796}, {476, 752}, {478, 773}, {475, 788}}},
    {&Scene::Char_EyeBrow_L, &Scene::Char_EyeBrow_L_Pos, {{279, 794}, {299, 754}, {295, 773}, {295, 788}}},
    {&Scene::Char_Hair, &Scene::Char_Hair_Pos, {{394, 812}, {382, 770}, {395, 844}, {377, 812}}},
    {&Scene::Char_Mustache, &Scene::Char_Mustache_Pos, {{402, 468}, kNotPlaced, kNotPlaced, {386, 704}}},
    {&Scene::Char_EyeBall_L, &Scene::Char_EyeBall_L_Pos, {{284, 707}, {287, 687}, {280, 696}, {283, 701}}},
    {&Scene::Char_EyeBall_R, &Scene::Char_EyeBall_R_Pos, {{487, 707}, {486, 687}, {493, 696}, {487, 701}}},
    {&Scene::Char_WhitePart_L,
     &Scene::Char_WhitePart_L_Pos,
     {{284, 709}, {288, 686}, {280, 696}, {283, 701}}},
    {&Scene::Char_WhitePart_R,
     &Scene::Char_WhitePart_R_Pos,
     {{487, 709}, {486, 686}, {493, 696}, {487, 701}}},
    {&Scene::Char_Eye_L, &Scene::Char_Eye_L_Pos, {{279, 716}, {288, 693}, {280, 706}, {278, 711}}},
    {&Scene::Char_Eye_R, &Scene::Char_Eye_R_Pos, {{492, 716}, {485, 693}, {492, 706}, {489, 711}}},
};

struct MouthPlacement {
    QelImage* Scene::*part;
    engine::Vec2 at;
};

// The same for every patient.
constexpr MouthPlacement kMouthPlacements[] = {
    {&Scene::Char_Mouth, {388, 548}},
    {&Scene::Char_MouthDown, {382, 469}},
    {&Scene::Char_MouthUp, {386, 488}},
    {&Scene::Char_Teeth, {388, 548}},
};

// The lips' endless pout, a 3 s cycle: up to a tenth taller, back, and a rest.
engine::Action* lipLoop() {
    const float across = ReferenceCanvas::scaleX();
    const float up = ReferenceCanvas::scaleY();
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelScaleTo::applyScale(1.0f, across, up * 1.1f), QelScaleTo::applyScale(1.5f, across, up),
        QelDelayTime::applyDelayTime(0.5f)));
}

constexpr float kBreathSeconds = 1.0f;
constexpr float kBreathHeight = 3;  // reference units

}  // namespace

// The tall-screen offset raises the handle's places with the rest of the mouth.
engine::Vec2 Brenvik_Phase1::handlePlace(engine::Vec2 reference) {
    return ReferenceCanvas::point(reference) + engine::Vec2(0, float(I5_Height));
}

void Brenvik_Phase1::Character_Create() {
    // Every part but the zoom handle waits far outside the window until it is placed.
    const engine::Vec2 waiting = ReferenceCanvas::point(Parking::kFarAway);
    for (const RigPart& recipe : kRigParts) {
        QelImage* part =
            QelImage::imageAdd(this->*recipe.layer, pictureName(recipe.picture), waiting.x, waiting.y);
        applyPartScale(part, recipe.scale);
        this->*recipe.field = part;
    }
    if (wearsOwnMustache(Character_Selection))
        Char_Mustache->imageChange(PatientPictures::named("hair_mustachi"));

    // Above the window until the tool panel slides it in.
    JoyStick_Handle->setPosition(handlePlace(kHandleAbove));
    JoyStick_Handle->applyAnchorPoint(0.1f, 0.2f);
    JoyStick_Handle->applyRotation(0);
    Char_MouthUp2->applyHidden(true);

    for (const RigPart& recipe : kRigParts) {
        if (recipe.zOrder != 0)
            (this->*recipe.layer)->reorderChild(this->*recipe.field, recipe.zOrder);
    }
}

void Brenvik_Phase1::Character_Position() {
    if (Character_Selection >= 1 && Character_Selection <= kPatients) {
        for (const Placement& placement : kPlacements) {
            const Spot& spot = placement.patients[Character_Selection - 1];
            if (spot.placed)
                (this->*placement.part)->setPosition(ReferenceCanvas::point(spot.at.x, spot.at.y));
        }
    }
    for (const MouthPlacement& placement : kMouthPlacements)
        (this->*placement.part)->setPosition(ReferenceCanvas::point(placement.at.x, placement.at.y));
    Char_MouthDown->applyHidden(true);

    Char_MouthUp->applyAction(lipLoop());
    Char_MouthUp2->setPosition(Char_MouthUp->getPosition());
    Char_MouthUp2->applyAction(lipLoop());
    Char_MouthDown->applyAction(lipLoop());

    for (const Placement& placement : kPlacements)
        this->*placement.rest = (this->*placement.part)->getPosition();

    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::Character_Breathing), kBreathSeconds);
}

void Brenvik_Phase1::Character_Breathing(float) {
    // Earlier breaths are not stopped: each starts while the one before is still sinking back.
    for (engine::Layer* layer : {Char_Body_Layer, Char_Eye_Layer, Char_Face_Layer, Char_Mouth_Layer}) {
        layer->runAction(QelSequence::applySequence(
            QelMoveTo::applyMove(kBreathSeconds, 0, ReferenceCanvas::y(kBreathHeight)),
            QelMoveTo::applyMove(kBreathSeconds, 0, 0)));
    }
}
