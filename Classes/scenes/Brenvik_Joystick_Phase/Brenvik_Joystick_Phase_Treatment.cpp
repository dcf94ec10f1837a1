#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/base/array.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelFrameAnimation.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"
#include "toolkit/QelTimer.h"

// What the instruments do as the finger drags them: each works only on the items under the lens, and the
// last item of an instrument finishes it. The fourth instrument finished completes the view.
//
// The items, tools and lens areas are all children of the view, so their boxes are compared in its space.

using namespace Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;

namespace {

constexpr int kBlastFrames = 14;
constexpr float kBlastFrameSeconds = 0.1f;

// Where a working point rides: `shift` reference units from `from`.
Vec2 shifted(Vec2 from, Vec2 shift) {
    return from + ReferenceCanvas::point(shift);
}

void moveIfThere(engine::Node* node, Vec2 to) {
    if (node)
        node->setPosition(to);
}

template <std::size_t N>
bool allSet(const bool (&flags)[N]) {
    return std::all_of(std::begin(flags), std::end(flags), [](bool flag) { return flag; });
}

bool allWiped(QelImage* const (&patches)[7]) {
    return std::all_of(std::begin(patches), std::end(patches),
                       [](const QelImage* patch) { return patch->getOpacity() == 0; });
}

// A treated wound's mark pops up on it and fades; the wound fades after it.
void fadeWound(QelImage* wound, QelImage* mark) {
    const float mean = ReferenceCanvas::meanScale();
    mark->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.1f, mean * 0.8f), QelScaleTo::applyScale(0.1f, mean / 2),
        QelScaleTo::applyScale(0.1f, mean * 0.8f), QelFadeOut::applyFadeOut(1), QelHide::create()));
    wound->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f),
                                                  QelFadeOut::applyFadeOut(1), QelHide::create()));
}

// The tube is squeezed: squashed one way and the other, and back to its size.
void squeeze(QelImage* tube) {
    const float sx = ReferenceCanvas::scaleX();
    const float sy = ReferenceCanvas::scaleY();
    tube->stopAllActions();
    tube->applyAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(0), QelScaleTo::applyScale(0.1f, sx * 0.7f, sy),
        QelScaleTo::applyScale(0.1f, sx, sy * 0.9f), QelScaleTo::applyScale(0.1f, sx * 0.9f, sy),
        QelScaleTo::applyScale(0.1f, sx, sy * 0.9f), QelScaleTo::applyScale(0.1f, sx, sy)));
}

engine::Array* blastFrames() {
    engine::Array* pictures = engine::Array::create();
    for (int frame = 2; frame < 2 + kBlastFrames; ++frame)
        pictures->addObject(QelString::stringWithFormat("Germ_Blsat%d.png", frame));
    return pictures;
}

}  // namespace

bool Brenvik_Joystick_Phase::Under_Lens(engine::Point point) const {
    for (const QelImage* area : {JoyStick_Touch1, JoyStick_Touch2, JoyStick_Touch3}) {
        if (area->boundingBox().containsPoint(point))
            return true;
    }
    return false;
}

// The dirt is sucked up: it shrinks on its way into the tip, which Dust_Move keeps it on.
void Brenvik_Joystick_Phase::DustCleaner_Block() {
    if (!DustCleaner_Active)
        return;
    const ZoomInstrument& dust = kInstruments[Tool::kDustCleaner];
    DustCleaner_Tool->setPosition(Touch_Point);
    DustCleaner_Tip->setPosition(shifted(Touch_Point, dust.tipShift));
    moveIfThere(Dry_Particle, shifted(Touch_Point, dust.particleShift));
    for (int i = 0; i < 3; ++i) {
        QelImage* dirt = Dirt[i];
        if (dirt->boundingBox().containsPoint(DustCleaner_Tip->getPosition()) && !Dirt_Cleaned[i] &&
            Under_Lens(dirt->getPosition())) {
            QelSound::playEffect("yellow part vacuum.mp3");
            Dirt_Cleaned[i] = true;
            dirt->applyAction(QelScaleTo::applyScale(0.2f, 0));
        }
        if (!DustCleaner_Done && allSet(Dirt_Cleaned)) {
            DustCleaner_Done = true;
            Partical_method(dirt->getPosition());
        }
    }
}

// A wound is treated at the tip's first touch and never reacts again.
void Brenvik_Joystick_Phase::Tube_Block() {
    if (!Tube_Active)
        return;
    Tube_Tool->setPosition(Touch_Point);
    Tube_Tip->setPosition(shifted(Touch_Point, kInstruments[Tool::kTube].tipShift));
    for (int i = 0; i < 3; ++i) {
        if (Injury_Area[i]->boundingBox().intersectsRect(Tube_Tip->boundingBox()) && !Injury_Treated[i] &&
            Under_Lens(Injury_Area[i]->getPosition())) {
            QelSound::playEffect("tube press.mp3");
            Injury_Treated[i] = true;
            Tube_fade();
            moveIfThere(Tube_Particle, Red_Injury[i]->getPosition());
            fadeWound(Red_Injury[i], Tube_Mark[i]);
            squeeze(Tube_Tool);
        }
        if (!Tube_Done && allSet(Injury_Treated)) {
            Tube_Done = true;
            Partical_method(Red_Injury[i]->getPosition());
        }
    }
}

// The cleaner follows the finger below the line L and only sideways above it; each move under the lens
// wipes a little more of every patch its tip covers.
void Brenvik_Joystick_Phase::GreenDustCleaner_Block() {
    if (!GreenDustCleaner_Active)
        return;
    const ZoomInstrument& cleaner = kInstruments[Tool::kGreenDustCleaner];
    const float line = ReferenceCanvas::y(kGreenDustCleanerLine) - float(I5_Height);
    const Vec2 at = Touch_Point.y < line ? Touch_Point : Vec2(Touch_Point.x, line);
    GreenDustCleaner_Tool->setPosition(at);
    GreenDustCleaner_Tip->setPosition(shifted(at, cleaner.tipShift));
    moveIfThere(Dry_Particle, shifted(at, cleaner.particleShift));
    for (QelImage* patch : Green_Dust) {
        if (GreenDustCleaner_Tip->boundingBox().intersectsRect(patch->boundingBox()) &&
            Under_Lens(patch->getPosition())) {
            const int opacity = patch->getOpacity();
            patch->setOpacity(
                static_cast<std::uint8_t>(opacity < kGreenDustGoneBelow ? 0 : opacity - kGreenDustStep));
        }
        if (!GreenDustCleaner_Done && allWiped(Green_Dust)) {
            GreenDustCleaner_Done = true;
            Partical_method(patch->getPosition());
        }
    }
}

// A germ the tip meets under the lens bursts and shrinks away.
void Brenvik_Joystick_Phase::Laser_Block() {
    if (!Laser_Active)
        return;
    const ZoomInstrument& laser = kInstruments[Tool::kLaser];
    Laser_Tool->setPosition(Touch_Point);
    Laser_Beam->setPosition(shifted(Touch_Point, kLaserBeamShift));
    Laser_Tip->setPosition(shifted(Touch_Point, laser.tipShift));
    moveIfThere(Wire_Particle, shifted(Touch_Point, laser.particleShift));
    for (int i = 0; i < 5; ++i) {
        QelImage* germ = Germ[i];
        if (germ->boundingBox().containsPoint(Laser_Tip->getPosition()) && !Germ_Killed[i] &&
            Under_Lens(germ->getPosition())) {
            QelSound::playEffect("germs death shot.mp3");
            Germ_Killed[i] = true;
            Germ_Animation_Action();
            Germ_Blast->setPosition(germ->getPosition());
            germ->applyAction(QelScaleTo::applyScale(0.5f, 0));
        }
        if (!Laser_Done && allSet(Germ_Killed)) {
            Laser_Done = true;
            Partical_method(germ->getPosition());
        }
    }
}

void Brenvik_Joystick_Phase::Dust_Move(float) {
    for (int i = 0; i < 3; ++i) {
        if (Dirt_Cleaned[i])
            Dirt[i]->setPosition(DustCleaner_Tip->getPosition());
    }
}

void Brenvik_Joystick_Phase::Tube_fade() {
    Tube_Particle = QelParticle::particleAdd(this, "tube_particle.plist", 0, 0);
    if (!Tube_Particle)
        return;
    ReferenceCanvas::applyScale(Tube_Particle, ReferenceCanvas::ref());
    reorderChild(Tube_Particle, kTubeParticleZOrder);
}

// A new blast each time: it grows in while its frames play, then shrinks away.
void Brenvik_Joystick_Phase::Germ_Animation_Action() {
    const Vec2 waiting = ReferenceCanvas::point(Parking::kFarAway);
    Germ_Blast = QelImage::imageAdd(this, "Germ_Blsat1.png", waiting.x, waiting.y);
    Germ_Blast->applyScale(0);
    Germ_Blast->applyAction(QelSpawn::applySpawn(
        QelScaleTo::applyScale(0.2f, ReferenceCanvas::meanScale()),
        QelSequence::applySequence(QelFrameAnimation::applyFrame(kBlastFrameSeconds, blastFrames()),
                                   QelScaleTo::applyScale(0.3f, 0))));
}

// An instrument finished: one burst, or, for the last of the four, the completion.
void Brenvik_Joystick_Phase::Partical_method(engine::Point point) {
    if (!Tube_Done || !DustCleaner_Done || !GreenDustCleaner_Done || !Laser_Done) {
        Complete_Burst(point);
        return;
    }
    Completion(point);
}

void Brenvik_Joystick_Phase::Complete_Burst(engine::Point point) {
    QelSound::playEffect("Partical.mp3");
    Complete_Particle = QelParticle::particleAdd(this, "Tool_Complete.plist", point.x, point.y);
    if (!Complete_Particle)
        return;
    ReferenceCanvas::applyScale(Complete_Particle, ReferenceCanvas::ref());
    reorderChild(Complete_Particle, kBurstZOrder);
}

// Everything is dealt with: the view stops listening and moving, the lens and the joystick leave, and only
// the pulsing back button is left to press.
void Brenvik_Joystick_Phase::Completion(engine::Point point) {
    setTouchEnabled(false);
    JoyStick_Completed = true;
    QelSound::stopAllEffects();
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             DustCleaner_Menu, Tube_Menu, GreenDustCleaner_Menu, Laser_Menu, JoyStick_Mask, JoyStick_Glass,
             JoyStick_Touch1, JoyStick_Touch2, JoyStick_Touch3, JoyStick_Ring, JoyStick_Button})
        node->setPosition(Parking::kFarAbove);
    const Vec2 putAway = ReferenceCanvas::point(Parking::kFarAbove);
    moveIfThere(Dry_Particle, putAway);
    moveIfThere(Wire_Particle, putAway);
    QelTimer::QelUnscheduleAllSelectors(this);
    for (QelImage* hidden :
         {DustCleaner_Tool, Tube_Tool, GreenDustCleaner_Tool, Laser_Tool, Laser_Beam, Hint_Image})
        hidden->applyHidden(true);
    BTN_Prev_Menu->applyHidden(false);
    BTN_Prev_Menu->applyEnabled(true);
    const float mean = ReferenceCanvas::meanScale();
    BTN_Prev->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelScaleTo::applyScale(0.3f, mean * 1.1f), QelScaleTo::applyScale(0.5f, mean))));
    Complete_Burst(point);
    const float scale = ReferenceCanvas::scaleX();
    for (Vec2 burst : kCelebrationBursts)
        Complete_Burst(burst * scale);
}
