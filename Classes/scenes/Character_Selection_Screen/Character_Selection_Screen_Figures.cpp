/*
 * Builds the four patients, brings one at a time onto the stage and opens the surgery when a
 * patient is touched. Figures_Create must run first, because the other methods use the figure
 * fields without checking them. Jump_Onto_Stage serves both the first entrance and every swap, and
 * ends in Button_Enable; Figure_Touched then finds the patient under Touch_Point, and
 * Figure_Chosen plays the way out that ends in GoToNextPhase. Movement runs on the figure and
 * blinking on its eye, so one can be stopped without the other.
 */
#include "engine/app/director.h"
#include "engine/base/array.h"
#include "host/demo_class.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen_Data.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelFrameAnimation.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"

// The patients: their figures with blinking eyes (and hair for two of them), the jump onto the stage, and
// the touch on the patient on the stage that opens the surgery.

namespace {

using Screen = Character_Selection_Screen;
namespace canvas = ReferenceCanvas;
namespace data = CharacterSelectionData;

constexpr QelImage* Screen::*kFigureFields[data::kPatients] = {&Screen::Sel_Body1, &Screen::Sel_Body2,
                                                               &Screen::Sel_Body3, &Screen::Sel_Body4};
constexpr QelImage* Screen::*kEyeFields[data::kPatients] = {&Screen::Sel_Eye1, &Screen::Sel_Eye2,
                                                            &Screen::Sel_Eye3, &Screen::Sel_Eye4};
// Only patients 1 and 4 wear hair over their figure.
constexpr QelImage* Screen::*kHairFields[data::kPatients] = {&Screen::Sel_Hair1, nullptr, nullptr,
                                                             &Screen::Sel_Hair4};

engine::Vec2 referencePoint(engine::Vec2 reference) {
    return canvas::point(reference.x, reference.y);
}

// A picture made a child of the figure, placed by the figure's own size, so that it moves and scales with
// it.
QelImage* addToFigure(QelImage* figure, const char* picture, engine::Vec2 divisors) {
    // The content size leaves out the figure's scale, and a child's place is measured in the same
    // unscaled space, so this holds even for a figure scaled to 0. A divisor of 2 gives the
    // centre; with 2.1, a figure 420 wide would have its eye at x = 200.
    const engine::Size size = figure->getContentSize();
    return QelImage::imageAdd(figure, picture, size.width / divisors.x, size.height / divisors.y);
}

// The eye's blink for ever: its frames there and back, then its patient's pause.
engine::Action* blinking(const data::Figure& look) {
    engine::Array* frames = engine::Array::create();
    for (int frame : data::kBlinkFrames)
        frames->addObject(QelString::stringWithFormat("%s%d.png", look.eyeFrames, frame));
    // Nine frames of 0.1 s and the pause make one round: 2.9 s for patients 1 and 2, 1.9 s for
    // patients 3 and 4.
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelFrameAnimation::applyFrame(data::kBlinkFrameSeconds, frames),
                                   QelDelayTime::applyDelayTime(look.blinkPause), nullptr));
}

}  // namespace

QelImage* Character_Selection_Screen::patientFigure(int patient) const {
    return patient >= 1 && patient <= data::kPatients ? this->*kFigureFields[patient - 1] : nullptr;
}

void Character_Selection_Screen::Figures_Create() {
    const engine::Vec2 waiting = referencePoint(data::kWaitingPlace);
    for (int patient = 1; patient <= data::kPatients; ++patient) {
        const data::Figure& look = data::kFigures[patient - 1];
        QelImage* figure = QelImage::imageAdd(this, look.waiting, waiting.x, waiting.y);
        QelImage* eye = addToFigure(figure, look.firstEye, look.eyeDivisors);
        eye->applyAction(blinking(look));
        // The hair table holds null member pointers for patients 2 and 3, which must not be
        // followed. This check protects them only while the table and the hair entries in kFigures
        // agree.
        if (look.hair)
            this->*kHairFields[patient - 1] = addToFigure(figure, look.hair, {2, 2});
        // Patient 1 enters first and grows from nothing, so it starts at scale 0; the others wait
        // outside the window at full size.
        canvas::applyScale(figure, patient == 1 ? engine::Vec2(0, 0) : canvas::ref());
        this->*kFigureFields[patient - 1] = figure;
        this->*kEyeFields[patient - 1] = eye;
    }
}

// Character_Selection is not set here, yet Button_Enable takes the ready look from it at landing,
// so it has to be 1 by then.
void Character_Selection_Screen::First_Patient_Enter() {
    Jump_Onto_Stage(1);
}

// The first patient comes from where it already waits; a swapped-in one is put back there first.
void Character_Selection_Screen::Jump_Onto_Stage(int patient) {
    const data::Figure& look = data::kFigures[patient - 1];
    QelImage* figure = patientFigure(patient);
    // A patient who has been on the stage still wears the ready look that Button_Enable gave it.
    figure->imageChange(look.waiting);
    figure->setPosition(referencePoint(data::kWaitingPlace));
    figure->applyScale(0);
    const engine::Vec2 stage = referencePoint(data::kStage);
    // Jump and growth both last 1 s, so the patient reaches full size as it lands, after four hops
    // of 0.25 s. The buttons come on in a later step of the sequence, not beside the jump, so they
    // stay off until then.
    figure->runAction(QelSequence::applySequence(
        QelSpawn::applySpawn(QelJumpTo::applyJump(data::kJumpSeconds, stage.x, stage.y,
                                                  canvas::y(data::kJumpHeight), data::kJumps),
                             QelScaleTo::applyScale(data::kJumpSeconds, canvas::scaleX(), canvas::scaleY()),
                             nullptr),
        QelCallFunc::create(this, engine::method(&Screen::Button_Enable)), nullptr));
}

// Stops the figures' own actions and leaves the eyes blinking. A jump cut short loses its
// Button_Enable step too, so whoever calls this with the buttons off must start a new jump or
// enable them.
void Character_Selection_Screen::Character_StopAllaAction() {
    for (QelImage* Screen::*figure : kFigureFields)
        (this->*figure)->stopAllActions();
}

int Character_Selection_Screen::Figure_Touched() const {
    // Touch_Point must already hold the current touch. Boxes are tested from patient 1 up, so
    // where two overlap the lower number wins.
    for (int patient = 1; patient <= data::kPatients; ++patient) {
        if (patientFigure(patient)->boundingBox().containsPoint(Touch_Point))
            return patient;
    }
    return 0;
}

void Character_Selection_Screen::Figure_Chosen(int patient) {
    QelSound::playEffect("play button.mp3");
    Character_Selection = patient;
    // Switched off first, so that neither a button nor another touch starts something new while
    // the patient grows.
    Button_Disble();
    PANEL_HIDE();
    const engine::Vec2 step = referencePoint(data::kGrowStep);
    // Growing and stepping share 0.5 s, then 0.2 s of rest: the surgery opens 0.7 s after the
    // touch.
    patientFigure(patient)->runAction(QelSequence::applySequence(
        QelSpawn::applySpawn(QelScaleTo::applyScale(data::kGrowSeconds, data::kGrownScale * canvas::scaleX(),
                                                    data::kGrownScale * canvas::scaleY()),
                             QelMoveBy::applyMove(data::kGrowSeconds, step.x, step.y), nullptr),
        QelDelayTime::applyDelayTime(data::kPauseBeforeSurgery),
        QelCallFunc::create(this, engine::method(&Screen::GoToNextPhase)), nullptr));
}

void Character_Selection_Screen::GoToNextPhase() {
    demoClass::QelPromotion_HideMoreButton();
    SceneChange::replaceWith(Brenvik_Phase1::scene());
}
