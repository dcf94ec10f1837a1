/*
 * Runs the column of four patient buttons and turns a press into a swap of the patient on the
 * stage. Button, menu and press handler share an index in three tables, so patient N is found at N
 * - 1. A press passes through its Phase action to Patient_Button_Pressed, which switches the
 * buttons off, stops the figures and starts a jump whose last step, Button_Enable, switches them
 * on again. The global Character_Selection carries the current patient between these steps.
 * Patient_Buttons_Create has to come first, as sliding and switching use the menu fields it fills.
 */
#include "engine/particles/particle_system.h"
#include "layout/ReferenceCanvas.h"
#include "layout/ScalePop.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen_Data.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"

// The patient buttons: the column that slides in and out, a press that bounces the button and brings its
// patient onto the stage, and the screen's buttons on and off at once.

namespace {

using Screen = Character_Selection_Screen;
namespace canvas = ReferenceCanvas;
namespace data = CharacterSelectionData;

// Pointers to members, not to nodes: the tables stay constant while each screen fills its own
// fields. Their order has to match kPatientButtons.
constexpr QelButtonImage* Screen::*kButtons[data::kPatients] = {&Screen::Sel_Button1, &Screen::Sel_Button2,
                                                                &Screen::Sel_Button3, &Screen::Sel_Button4};
constexpr QelButton* Screen::*kMenus[data::kPatients] = {&Screen::Sel_Menu1, &Screen::Sel_Menu2,
                                                         &Screen::Sel_Menu3, &Screen::Sel_Menu4};
constexpr void (Screen::*kPressed[data::kPatients])(engine::Ref*) = {
    &Screen::Phase1Action, &Screen::Phase2Action, &Screen::Phase3Action, &Screen::Phase4Action};

bool isPatient(int patient) {
    return patient >= 1 && patient <= data::kPatients;
}

// The distance is relative, so the menu ends in the right place only if it starts from the
// expected one. Positive goes right, and the easing swings past both ends before settling.
engine::IntervalAction* slideBy(float seconds, float referenceX) {
    return QelEaseBackInOut::applyAction(QelMoveBy::applyMove(seconds, canvas::x(referenceX), 0));
}

// The menus the buttons switch together: the four patients' and the back button's.
template <class Visit>
void forEachSwitchedMenu(const Screen& screen, Visit visit) {
    for (QelButton* Screen::*menu : kMenus)
        visit(screen.*menu);
    // The language menu is not in this set, so it keeps its state while a patient jumps.
    visit(screen.Sel_Back_Menu);
}

}  // namespace

QelButtonImage* Character_Selection_Screen::patientButton(int patient) const {
    return isPatient(patient) ? this->*kButtons[patient - 1] : nullptr;
}

QelButton* Character_Selection_Screen::patientMenu(int patient) const {
    return isPatient(patient) ? this->*kMenus[patient - 1] : nullptr;
}

void Character_Selection_Screen::Patient_Buttons_Create() {
    for (int patient = 1; patient <= data::kPatients; ++patient) {
        const data::PatientButton& recipe = data::kPatientButtons[patient - 1];
        QelButtonImage* button =
            QelButtonImage::imageAdd(recipe.image, recipe.image, this, engine::method(kPressed[patient - 1]));
        canvas::applyScale(button, canvas::ref());
        const engine::Vec2 resting = canvas::point(data::kButtonsRestingX, recipe.restingY);
        QelButton* menu = QelButton::btnAdd(button, this, resting.x, resting.y);
        // The z orders fall from 4 to 1 down the column, so where two buttons overlap the upper
        // one is drawn over the lower.
        reorderChild(menu, recipe.zOrder);
        this->*kButtons[patient - 1] = button;
        this->*kMenus[patient - 1] = menu;
    }
}

// Each waits outside the window on the right for its delay, then slides in to its resting place.
void Character_Selection_Screen::Patient_Buttons_Slide_In() {
    for (int patient = 1; patient <= data::kPatients; ++patient) {
        const data::PatientButton& recipe = data::kPatientButtons[patient - 1];
        QelButton* menu = patientMenu(patient);
        // In reference units the start at 850 and the slide of -220 end at 630, which is
        // kButtonsRestingX; change one of the three and another must follow. The last button
        // starts after 0.8 s and arrives at 1.6 s.
        menu->applyPosition(canvas::x(data::kButtonsOutX), menu->getPositionY());
        menu->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(recipe.slideInDelay),
                                                   slideBy(data::kSlideInSeconds, -data::kButtonSlide),
                                                   nullptr));
    }
}

// Expects the menus at rest: 630 + 220 takes them back to 850. The patients' menus start 0, 0.1,
// 0.2 and 0.3 s in, while the back button leaves at once the other way.
void Character_Selection_Screen::PANEL_HIDE() {
    for (int patient = 1; patient <= data::kPatients; ++patient) {
        const float delay = data::kSlideOutStagger * float(patient - 1);
        patientMenu(patient)->runAction(
            QelSequence::applySequence(QelDelayTime::applyDelayTime(delay),
                                       slideBy(data::kSlideOutSeconds, data::kButtonSlide), nullptr));
    }
    Sel_Back_Menu->runAction(slideBy(data::kSlideOutSeconds, -data::kButtonSlide));
}

void Character_Selection_Screen::Button_Enable() {
    forEachSwitchedMenu(*this, [](QelButton* menu) { menu->applyEnabled(true); });
    Sel_Buttons_Active = true;
    // Read when the jump lands, so Character_Selection must name the jumping patient by then. A
    // value outside 1 to 4 gives a null figure and no picture changes.
    if (QelImage* figure = patientFigure(Character_Selection))
        figure->imageChange(data::kFigures[Character_Selection - 1].ready);
}

void Character_Selection_Screen::Button_Disble() {
    forEachSwitchedMenu(*this, [](QelButton* menu) { menu->applyEnabled(false); });
    Sel_Buttons_Active = false;
}

// The callback brings only its sender, so one method per patient supplies the number.
void Character_Selection_Screen::Phase1Action(engine::Ref*) {
    Patient_Button_Pressed(1);
}

void Character_Selection_Screen::Phase2Action(engine::Ref*) {
    Patient_Button_Pressed(2);
}

void Character_Selection_Screen::Phase3Action(engine::Ref*) {
    Patient_Button_Pressed(3);
}

void Character_Selection_Screen::Phase4Action(engine::Ref*) {
    Patient_Button_Pressed(4);
}

void Character_Selection_Screen::Patient_Button_Pressed(int patient) {
    QelSound::playEffect("other button.mp3");
    // Ahead of the check below, so the current patient's button still sounds and bounces. The
    // bounce runs on the button and the slides on its menu, so neither disturbs the other.
    patientButton(patient)->applyAction(scalePop(data::kButtonBounce, canvas::meanScale()));
    if (Character_Selection == patient)
        return;

    // Off before anything moves, so that no second press can start another jump during this one.
    Button_Disble();
    // A walk to the exit takes 3 s but the buttons return after 1 s, so the chosen patient may
    // still be walking off. Left running, that walk would pull against the new jump.
    Character_StopAllaAction();
    QelSound::playEffect("Partical.mp3");
    const engine::Vec2 burstAt = patientMenu(patient)->getPosition();
    Sel_Particle = QelParticle::particleAdd(this, "Tool_Complete.plist", burstAt.x, burstAt.y);
    if (Sel_Particle) {
        canvas::applyScale(Sel_Particle.get(), canvas::ref());
        reorderChild(Sel_Particle.get(), data::kBurstZ);
        // Swap after swap, no finished burst stays behind in the scene.
        Sel_Particle->setAutoRemoveOnFinish(true);
    }
    Character_Selection = patient;
    Jump_Onto_Stage(patient);
    const engine::Vec2 exit = canvas::point(data::kExit.x, data::kExit.y);
    // The patients already waiting move too, from (-493, 200) to (-493, 414), which stays left of
    // the window.
    for (int other = 1; other <= data::kPatients; ++other) {
        if (other != patient) {
            patientFigure(other)->runAction(
                QelEaseBackOut::applyAction(QelMoveTo::applyMove(data::kWalkOffSeconds, exit.x, exit.y)));
        }
    }
}
