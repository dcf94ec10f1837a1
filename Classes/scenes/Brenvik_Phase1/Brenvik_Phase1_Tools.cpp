/*
 * Runs the life of an instrument on the treatment scene, from the press of its panel button to its
 * flight back. The button handlers all go through `pick`, which takes flags, sprite and menu from
 * the instrument's row in `kInstruments` and runs a lambda for what is peculiar to that
 * instrument. The touch code then drags the sprite until `Reset_Flag` sends home whatever is still
 * flagged active. The buttons stay off from the pick until the delayed `_Open_Animation` callback,
 * half a second after the return starts. `Reset_Flag` and `Tissue_after_Tag` also queue the popup
 * that closes a finished page.
 */
#include "layout/NodeSpaces.h"
#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1_Data.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"

// Picking an instrument from the panel and sending it back.

namespace {

using Scene = Brenvik_Phase1;

using Brenvik_Phase1_Data::Instrument;
using Tool = Scene::Tool;

// The tool number is used directly as an index, so the rows of `kInstruments` must stand in the
// order of the `Tool` values, and a caller must pass a real instrument, not `kNone`.
const Instrument& instrument(int tool) {
    return Brenvik_Phase1_Data::kInstruments[tool];
}

engine::Vec2 homeOf(const Instrument& instrument) {
    return ReferenceCanvas::point(instrument.home);
}

// Taking the array by reference lets the compiler deduce its length, so a hint added to an array
// is hidden without a change here.
template <std::size_t N>
void hideAll(QelImage* (&hints)[N]) {
    for (QelImage* hint : hints)
        hint->applyHidden(true);
}

// What an instrument takes back on its return besides its flag.
void takeBackExtras(Scene& scene, int tool) {
    // Runs on every return, whether or not anything was treated, so each case must bear being
    // repeated. An instrument that gains a looping sound or hints of its own needs them stopped or
    // hidden here, or they outlast its use.
    switch (tool) {
        case Tool::kMouthPlate:
            scene.MouthPlate_Target->applyHidden(true);
            break;
        case Tool::kShower:
            QelSound::stopEffect(scene.Shower_Sound);
            if (scene.Water_Particle)
                scene.Water_Particle->setPosition(ReferenceCanvas::point(Parking::kFarAbove));
            break;
        case Tool::kTube:
            hideAll(scene.Tube_Hint);
            break;
        case Tool::kVaccume:
            QelSound::stopEffect(scene.Vaccume_Sound);
            break;
        case Tool::kTissue:
            break;
        case Tool::kInjection:
            scene.Injection_Sound_On = false;
            QelSound::stopEffect(scene.Injection_Sound);
            // -1 stands for no wound, as 0 is already a valid index into the injuries.
            scene.Injection_Index = -1;
            hideAll(scene.Injection_Hint);
            break;
        case Tool::kCotton:
            scene.Cotton_Sound_On = false;
            QelSound::stopEffect(scene.Cotton_Sound);
            hideAll(scene.Cotton_Hint);
            break;
        case Tool::kPlucker: {
            hideAll(scene.Plucker_Hint);
            const engine::Vec2 home = homeOf(instrument(Tool::kPlucker));
            // The second sprite flies to the same home in the same 0.5 seconds as the main one in
            // `sendBack`, so both arrive together.
            scene.Plucker_Tool2->stopAllActions();
            scene.Plucker_Tool2->applyAction(
                QelSequence::applySequence(QelMoveTo::applyMove(0.5f, home.x, home.y), QelHide::create()));
            break;
        }
        case Tool::kPluckerCotton:
            scene.PluckerCotton_Sound_On = false;
            QelSound::stopEffect(scene.PluckerCotton_Sound);
            hideAll(scene.PluckerCotton_Hint);
            break;
    }
}

void playPickSound() {
    QelSound::playEffect("next step button.mp3");
}

// The mouth plate leaves Active_Tool alone.
void markActive(Scene& scene, int tool) {
    // With `Active_Tool` untouched, a finger landing with the plate in play brings up no hint
    // picture. That is why `Drag_Begins_At` tests `MouthPlate_Active` separately.
    if (tool != Tool::kMouthPlate)
        scene.Active_Tool = tool;
    // The row holds pointers to members: `instrument(tool).active` is read first, then `.*`
    // applies it to this scene.
    scene.*instrument(tool).active = true;
}

void takeOut(Scene& scene, int tool) {
    QelImage* sprite = scene.*instrument(tool).tool;
    // A flight home may still be running, and its last step hides the sprite. Left alone, it would
    // make the instrument vanish after it was picked again.
    sprite->stopAllActions();
    sprite->applyHidden(false);
}

// Up to its home place on the panel, where it bounces to its size in play.
void lift(Scene& scene, int tool) {
    // The bounce takes 0.15 + 0.15 + 0.1 + 0.1 = 0.5 seconds and passes through 1.3, 1 and 1.1
    // times the mean scale. The last step settles on the separate x and y reference scales for
    // rows with `liftsToRefScale`, on the mean scale for the others.
    const Instrument& lifted = instrument(tool);
    QelImage* sprite = scene.*lifted.tool;
    sprite->setPosition(homeOf(lifted));
    const float mean = ReferenceCanvas::meanScale();
    const engine::Vec2 inPlay = lifted.liftsToRefScale ? ReferenceCanvas::ref() : ReferenceCanvas::mean();
    sprite->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.15f, mean * 1.3f), QelScaleTo::applyScale(0.15f, mean),
        QelScaleTo::applyScale(0.1f, mean * 1.1f), QelScaleTo::applyScale(0.1f, inPlay.x, inPlay.y)));
}

// Every instrument is picked in the same steps: the click, its flags, every button off, its menu hidden and
// its sprite out; then what the instrument does of its own (`ownSteps`, in the order each gives); then the
// lift to its home. The shared steps touch nothing of one another, so one order serves all.
template <class OwnSteps>
void pick(Scene& scene, int tool, OwnSteps ownSteps) {
    playPickSound();
    markActive(scene, tool);
    scene.BTN_DISBLE();
    (scene.*instrument(tool).closeAnimation)();
    // Must come before `lift`, since stopping the sprite's actions afterwards would cancel the
    // bounce.
    takeOut(scene, tool);
    ownSteps();
    lift(scene, tool);
}

// The touch hints of the wounds still to treat; a dark mouth shows none.
template <std::size_t N, class StillToTreat>
void showHints(const Scene& scene, QelImage* (&hints)[N], StillToTreat stillToTreat) {
    if (!scene.Torch_On)
        return;
    for (std::size_t i = 0; i < N; ++i) {
        if (stillToTreat(i))
            hints[i]->applyHidden(false);
    }
}

void sendBack(Scene& scene, int tool) {
    // Clearing the flag first means a second `Reset_Flag` during the flight skips this instrument
    // instead of starting the return again. The sprite takes 0.5 seconds to get home and hide, and
    // the menu waits the same 0.5 seconds before its button reappears. That wait runs on the menu,
    // so stopping the sprite's actions can't cancel the step that turns the buttons back on.
    const Instrument& flying = instrument(tool);
    scene.*flying.active = false;
    takeBackExtras(scene, tool);
    if (flying.tip)
        (scene.*flying.tip)->setPosition(ReferenceCanvas::point(Parking::kFarAbove));
    QelImage* sprite = scene.*flying.tool;
    const engine::Vec2 home = homeOf(flying);
    sprite->stopAllActions();
    sprite->applyAction(
        QelSequence::applySequence(QelMoveTo::applyMove(0.5f, home.x, home.y), QelHide::create()));
    (scene.*flying.button.menu)
        ->applyAction(
            QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                       QelCallFunc::create(&scene, engine::method(flying.openAnimation))));
}

void reopen(Scene& scene, QelBeganMenu* menu) {
    menu->applyHidden(false);
    scene.BTN_ENABLE();
}

// The mouth plate isn't counted among the first page's four tasks.
bool firstPageDone(const Scene& scene) {
    return scene.Shower_Done && scene.Vaccume_Done && scene.Tube_Done && scene.Tissue_Done;
}

bool secondPageDone(const Scene& scene) {
    return scene.Injection_Done && scene.Cotton_Done && scene.Plucker_Done && scene.PluckerCotton_Done;
}

void popupAfter(Scene& scene, float seconds) {
    // The wait runs on the scene itself, so it isn't lost when an instrument's actions are
    // stopped.
    scene.runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(seconds),
                                   QelCallFunc::create(&scene, engine::method(&Scene::NextViewPanel_Popup))));
}

}  // namespace

void Brenvik_Phase1::MouthPlateAction(engine::Ref*) {
    pick(*this, Tool::kMouthPlate, [this] {
        // Once placed, the target shows the fitted plate and must not be treated as a marker
        // again.
        if (!MouthPlate_Placed)
            MouthPlate_Target->applyHidden(false);
        Hint_Arrow_Park();
    });
}

void Brenvik_Phase1::BTN_ShowerAction(engine::Ref*) {
    pick(*this, Tool::kShower, [this] {
        // The mouthwash line may come again only while the dirt is still almost untouched.
        if (Mouth_Dust->getOpacity() > 225)
            Mouthwash_Said = false;
        // The sound loops, so its id is kept for `takeBackExtras` to stop it.
        Shower_Sound = QelSound::playEffect("water clean.mp3", true);
        if (Water_Particle)
            Water_Particle->setPosition(ReferenceCanvas::point(170, 330));
        SadExpression();
    });
}

void Brenvik_Phase1::BTN_TubeAction(engine::Ref*) {
    pick(*this, Tool::kTube, [this] {
        NormalExpression();
        showHints(*this, Tube_Hint, [this](std::size_t i) { return !Tube_Cleaned[i]; });
    });
}

void Brenvik_Phase1::BTN_VaccumeAction(engine::Ref*) {
    pick(*this, Tool::kVaccume, [this] {
        Vaccume_Sound = QelSound::playEffect("water vacuum.mp3", true);
        SadExpression();
    });
}

void Brenvik_Phase1::BTN_TissueAction(engine::Ref*) {
    // Nothing of its own to prepare: the wiping starts in `Tissue_Block`, when the tissue reaches
    // the drool.
    pick(*this, Tool::kTissue, [] {});
}

void Brenvik_Phase1::BTN_InjectionAction(engine::Ref*) {
    pick(*this, Tool::kInjection, [this] {
        Injection_Sound_On = false;
        Injecting = false;
        Injection_Index = -1;
        for (QelImage* part : {Injection_Part1, Injection_Part2, Injection_Part3, Injection_Part0})
            part->applyHidden(false);
        // An injury counts as treated once its scale is down to 0, so no separate flag is needed
        // for its hint.
        showHints(*this, Injection_Hint,
                  [this](std::size_t i) { return Injection_Injury[i]->fetchScale() > 0; });
    });
}

void Brenvik_Phase1::BTN_CottonAction(engine::Ref*) {
    pick(*this, Tool::kCotton, [this] {
        NormalExpression();
        Cotton_Sound_On = false;
        showHints(*this, Cotton_Hint, [this](std::size_t i) {
            // Both axes are tested: an injury flat in either one gets no hint.
            return Cotton_Injury[i]->fetchScaleX() > 0 && Cotton_Injury[i]->fetchScaleY() > 0;
        });
    });
}

void Brenvik_Phase1::BTN_PluckerAction(engine::Ref*) {
    pick(*this, Tool::kPlucker, [this] {
        NormalExpression();
        Fork_Held = false;
        // Stopping a flight home also drops the hide at its end, so the second sprite is hidden
        // explicitly.
        Plucker_Tool2->stopAllActions();
        Plucker_Tool2->applyHidden(true);
        Plucker_Tool->imageChange("Move_Plucker2.png");
        showHints(*this, Plucker_Hint, [this](std::size_t i) { return Fork_Skin[i]->fetchScale() > 0; });
    });
}

void Brenvik_Phase1::BTN_PluckerCottonAction(engine::Ref*) {
    pick(*this, Tool::kPluckerCotton, [this] {
        PluckerCotton_Sound_On = false;
        // Here progress is read from opacity: at 0 the wound is finished and gets no hint.
        showHints(*this, PluckerCotton_Hint,
                  [this](std::size_t i) { return PluckerCotton_Injury[i]->getOpacity() != 0; });
    });
}

// Despite the name there is no animation; the menu goes at once. Each instrument has its own
// method because `pick` calls it through a member pointer without arguments.
void Brenvik_Phase1::MouthPlate_Close_Animation() {
    MouthPlate_Menu->applyHidden(true);
}

void Brenvik_Phase1::Shower_Close_Animation() {
    Shower_Menu->applyHidden(true);
}

void Brenvik_Phase1::Tube_Close_Animation() {
    Tube_Menu->applyHidden(true);
}

void Brenvik_Phase1::Vaccume_Close_Animation() {
    Vaccume_Menu->applyHidden(true);
}

void Brenvik_Phase1::Tissue_Close_Animation() {
    Tissue_Menu->applyHidden(true);
}

void Brenvik_Phase1::Injection_Close_Animation() {
    Injection_Menu->applyHidden(true);
}

void Brenvik_Phase1::Cotton_Close_Animation() {
    Cotton_Menu->applyHidden(true);
}

void Brenvik_Phase1::Plucker_Close_Animation() {
    Plucker_Menu->applyHidden(true);
}

void Brenvik_Phase1::PluckerCotton_Close_Animation() {
    PluckerCotton_Menu->applyHidden(true);
}

// Called by `sendBack` after its delay. It turns on the scene's buttons as well as showing this
// menu, so dropping the call would leave the panel dead.
void Brenvik_Phase1::MouthPlate_Open_Animation() {
    reopen(*this, MouthPlate_Menu);
}

void Brenvik_Phase1::Shower_Open_Animation() {
    reopen(*this, Shower_Menu);
}

void Brenvik_Phase1::Tube_Open_Animation() {
    reopen(*this, Tube_Menu);
}

void Brenvik_Phase1::Vaccume_Open_Animation() {
    reopen(*this, Vaccume_Menu);
}

void Brenvik_Phase1::Tissue_Open_Animation() {
    reopen(*this, Tissue_Menu);
}

void Brenvik_Phase1::Injection_Open_Animation() {
    reopen(*this, Injection_Menu);
}

void Brenvik_Phase1::Cotton_Open_Animation() {
    reopen(*this, Cotton_Menu);
}

void Brenvik_Phase1::Plucker_Open_Animation() {
    reopen(*this, Plucker_Menu);
}

void Brenvik_Phase1::PluckerCotton_Open_Animation() {
    reopen(*this, PluckerCotton_Menu);
}

void Brenvik_Phase1::Reset_Flag() {
    // At most one popup is queued per call, and the shown flag is set before the delay starts, so
    // another lift within those 0.3 seconds can't queue it twice.
    if (firstPageDone(*this) && !NextView_Shown_1) {
        NextView_Shown_1 = true;
        popupAfter(*this, 0.3f);
    } else if (secondPageDone(*this) && !NextView_Shown_2) {
        NextView_Shown_2 = true;
        popupAfter(*this, 0.3f);
    }
    // Instruments that have cleared their own flag are passed over: a placed mouth plate stays
    // where it is, and a tissue in the middle of its wipe isn't called home by a lifted finger.
    for (int tool = Tool::kMouthPlate; tool < Tool::kCount; ++tool) {
        if (this->*instrument(tool).active)
            sendBack(*this, tool);
    }
}

// The point must be in the scene's space, as the particle becomes the scene's child. The sound
// plays even if the particle can't be made.
void Brenvik_Phase1::Partical_method(engine::Point point) {
    QelSound::playEffect("Partical.mp3");
    Complete_Particle = QelParticle::particleAdd(this, "Tool_Complete.plist", point.x, point.y);
    if (!Complete_Particle)
        return;
    ReferenceCanvas::applyScale(Complete_Particle, ReferenceCanvas::ref());
    reorderChild(Complete_Particle, 1000);
}

// The starting point is provisional: `Tube_Clean` moves the particle to the boil straight
// afterwards.
void Brenvik_Phase1::Tube_fade() {
    const engine::Vec2 at = ReferenceCanvas::point(512, 1);
    Tube_Particle = QelParticle::particleAdd(this, "tube_particle.plist", at.x, at.y);
    if (!Tube_Particle)
        return;
    ReferenceCanvas::applyScale(Tube_Particle, ReferenceCanvas::ref());
    reorderChild(Tube_Particle, 10);
}

void Brenvik_Phase1::Tissue_after_Tag() {
    // `Tissue_Block` cleared this flag so that the wipe would not follow the finger. It is set
    // again so that `Reset_Flag` finds the tissue and sends it home.
    Tissue_Active = true;
    Reset_Flag();
    QelSound::stopEffect(Tissue_Sound);
    if (!Tissue_Done) {
        Tissue_Done = true;
        // The drool's position must be read before it is parked below, or the sparkle would appear
        // at the parking place.
        Partical_method(NodeSpaces::positionIn(Lip_Water, this));
        // `Reset_Flag` ran above while `Tissue_Done` was still false, so a tissue that completes
        // the page has to queue the popup here.
        if (firstPageDone(*this) && !NextView_Shown_1) {
            NextView_Shown_1 = true;
            popupAfter(*this, 0.5f);
        }
    }
    // As it stands, in window points.
    Lip_Water->setPosition(Parking::kFarAway);
}

// Clears the flag only; a sound still playing is not stopped.
void Brenvik_Phase1::Injection_Sound_Fun(float) {
    Injection_Sound_On = false;
}
