/*
 * Moves an instrument between rest and use through table entries of member pointers, so select and
 * sendBack serve all four buttons. A button callback runs select, which sets the instrument's
 * active flag and Hint_No; the touch handlers then drag the tool while its flag is set. When the
 * driving finger lifts, Hint_Hide runs first and Reset_Flag after it, passing an active tool to
 * sendBack. That clears the flag at once, but the menus stay disabled until the delayed open
 * animation reaches reopen.
 */
#include <string>

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// Picking one of the zoom view's instruments, the hint that shows while it is in use, and its release.

using namespace Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;

namespace {

constexpr float kHintSeconds = 0.5f;
constexpr float kHintTilt = 10;
constexpr float kReturnSeconds = 0.5f;

const ZoomInstrument& instrument(int tool) {
    return kInstruments[tool];
}

// The tool grows past its size, settles, bounces once more and comes to its size in play.
void pop(QelImage* tool, bool toRefScale) {
    const float mean = ReferenceCanvas::meanScale();
    // The first three steps scale evenly and only the last may differ between x and y. With a mean
    // of 0.5 the tool goes to 0.65, 0.5 and 0.55, then to its size in play, in half a second
    // altogether.
    const Vec2 inPlay = toRefScale ? ReferenceCanvas::ref() : ReferenceCanvas::mean();
    tool->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.15f, mean * 1.3f), QelScaleTo::applyScale(0.15f, mean),
        QelScaleTo::applyScale(0.1f, mean * 1.1f), QelScaleTo::applyScale(0.1f, inPlay.x, inPlay.y)));
}

// The instrument's button hides while it is in use, and every menu of the view stops hearing touches.
void select(Zoom& zoom, int tool) {
    const ZoomInstrument& picked = instrument(tool);
    QelSound::playEffect("next step button.mp3");
    // The handle is kept because sendBack needs it to stop the loop, so an entry with a loopSound
    // must also name a sound member.
    if (picked.loopSound)
        zoom.*picked.sound = QelSound::playEffect(picked.loopSound, true);
    zoom.Hint_No = picked.hint;
    zoom.*picked.active = true;
    zoom.BTN_DISBLE();
    (zoom.*picked.closeAnimation)();
    QelImage* sprite = zoom.*picked.tool;
    // A glide home still running would go on moving the tool and hide it at its end.
    sprite->stopAllActions();
    sprite->applyHidden(false);
    sprite->setPosition(lowered(picked.toolStart));
    // The first test asks whether the instrument has a particle member, the second whether that
    // system was created, as it is null when its file could not be read.
    if (picked.particle && zoom.*picked.particle)
        (zoom.*picked.particle)->setPosition(lowered(picked.particleStart));
    if (tool == Tool::kLaser)
        zoom.Laser_Beam->setPosition(lowered(kLaserBeamStart));
    pop(sprite, picked.popsToRefScale);
}

void putAway(engine::Node* node) {
    if (node)
        node->setPosition(ReferenceCanvas::point(Parking::kFarAbove));
}

// The tool glides home and hides; half a second later its button is back and the menus hear touches.
void sendBack(Zoom& zoom, int tool) {
    const ZoomInstrument& released = instrument(tool);
    // Cleared first, so another finger lifting during the glide does not send the tool back again.
    zoom.*released.active = false;
    if (released.particle)
        putAway(zoom.*released.particle);
    if (released.sound)
        QelSound::stopEffect(zoom.*released.sound);
    if (tool == Tool::kLaser)
        putAway(zoom.Laser_Beam);
    QelImage* sprite = zoom.*released.tool;
    sprite->stopAllActions();
    putAway(zoom.*released.tip);
    const Vec2 home = lowered(released.toolHome);
    // The delayed call runs on the menu rather than the tool, so stopping the tool's actions
    // cannot cancel the step that enables the buttons again.
    sprite->applyAction(
        QelSequence::applySequence(QelMoveTo::applyMove(kReturnSeconds, home.x, home.y), QelHide::create()));
    (zoom.*released.button.menu)
        ->applyAction(
            QelSequence::applySequence(QelDelayTime::applyDelayTime(kReturnSeconds),
                                       QelCallFunc::create(&zoom, engine::method(released.openAnimation))));
}

void reopen(Zoom& zoom, QelBeganMenu* menu) {
    menu->applyHidden(false);
    zoom.BTN_ENABLE();
}

}  // namespace

void Brenvik_Joystick_Phase::BTN_DustCleanerAction(engine::Ref*) {
    select(*this, Tool::kDustCleaner);
}

void Brenvik_Joystick_Phase::BTN_TubeAction(engine::Ref*) {
    select(*this, Tool::kTube);
}

void Brenvik_Joystick_Phase::BTN_GreenDustCleanerAction(engine::Ref*) {
    select(*this, Tool::kGreenDustCleaner);
}

void Brenvik_Joystick_Phase::BTN_LaserAction(engine::Ref*) {
    select(*this, Tool::kLaser);
}

void Brenvik_Joystick_Phase::DustCleaner_DustCleaner_Animation() {
    DustCleaner_Menu->applyHidden(true);
    // Runs until the button reopens, half a second past the release, so dirt already sucked up
    // follows the tip to its parking place.
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Joystick_Phase::Dust_Move));
}

void Brenvik_Joystick_Phase::Tube_Close_Animation() {
    Tube_Menu->applyHidden(true);
}

void Brenvik_Joystick_Phase::GreenDustCleaner_GreenDustCleaner_Animation() {
    GreenDustCleaner_Menu->applyHidden(true);
}

void Brenvik_Joystick_Phase::Laser_Laser_Animation() {
    Laser_Menu->applyHidden(true);
}

void Brenvik_Joystick_Phase::DustCleaner_Open_Animation() {
    reopen(*this, DustCleaner_Menu);
    QelTimer::QelUnschedule(this, engine::method(&Brenvik_Joystick_Phase::Dust_Move));
}

void Brenvik_Joystick_Phase::Tube_Open_Animation() {
    reopen(*this, Tube_Menu);
}

void Brenvik_Joystick_Phase::GreenDustCleaner_Open_Animation() {
    reopen(*this, GreenDustCleaner_Menu);
}

void Brenvik_Joystick_Phase::Laser_Open_Animation() {
    reopen(*this, Laser_Menu);
}

// The picture of the instrument just picked springs up in the corner and rocks; the back button makes
// way for it.
void Brenvik_Joystick_Phase::Hint_Show() {
    // Zero means no instrument is waiting for its hint, so ordinary touches leave the back button
    // alone.
    if (Hint_No == 0)
        return;
    const Vec2 shown = ReferenceCanvas::ref();
    Hint_Image->stopAllActions();
    Hint_Image->imageChange(engine::formatText("Hint_%d.png", Hint_No));
    Hint_Image->applyAction(
        QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(kHintSeconds, shown.x, shown.y)));
    // Stopping the actions may leave any angle, so the rocking restarts from 10 degrees, then
    // swings between -20 and 20, a second each way, while the picture is still growing.
    Hint_Image->applyRotation(kHintTilt);
    Hint_Image->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelRotateTo::applyRotate(1, -2 * kHintTilt), QelRotateTo::applyRotate(1, 2 * kHintTilt))));
    BTN_Prev_Menu->applyEnabled(false);
    BTN_Prev_Menu->applyHidden(true);
}

void Brenvik_Joystick_Phase::Hint_Hide() {
    if (Hint_No == 0)
        return;
    // Zeroed so that later touch ends do not replay the shrinking.
    Hint_No = 0;
    Hint_Image->stopAllActions();
    Hint_Image->applyAction(QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(kHintSeconds, 0, 0)));
    BTN_Prev_Menu->applyEnabled(true);
    // The back button stays hidden for the half second the hint takes to shrink.
    BTN_Prev_Menu->applyAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(kHintSeconds), QelShow::create()));
}

// At every touch's end, whatever instrument is in use goes back.
void Brenvik_Joystick_Phase::Reset_Flag() {
    // A tool is put away only if its index lies from kDustCleaner up to, but not including,
    // kCount.
    for (int tool = Tool::kDustCleaner; tool < Tool::kCount; ++tool) {
        if (this->*instrument(tool).active)
            sendBack(*this, tool);
    }
}
