/*
 * Takes instruments from the panel into play and returns them, driven by one Instrument record for
 * each. A button handler sets the active flag, disables the buttons, hides the instrument's own
 * button, shows the tool and lifts it. Reset_Flag later looks for raised flags and hands each
 * instrument to sendBack, which flies it home and brings its button back after the flight. The
 * Done flags, checked along the way, decide when the next-step popup appears, once for each of the
 * two pages.
 */
#include "Brenvik_Phase1.h"
#include "QelAction.h"
#include "QelActionComposite.h"
#include "QelBeganMenu.h"
#include "QelImage.h"
#include "QelParticle.h"
#include "QelSound.h"
#include "ReferenceCanvas.h"

// Picking an instrument from the panel and sending it back.

namespace {

using Scene = Brenvik_Phase1;

// An instrument of the panel: the flag that says it is in play, what flies, where it flies from and to, and
// what else it takes back when it returns.
struct Instrument {
    // Pointers to members rather than to objects, so the constant table holds no scene and works
    // with whichever one is passed in.
    bool Scene::*active;
    QelImage* Scene::*tool;
    QelImage* Scene::*tip;  // null for those tested by their own position
    QelBeganMenu* Scene::*menu;
    // Called when the flight home is over; it shows the button again and enables the panel.
    void (Scene::*openAnimation)();
    // In reference canvas units, converted at each use.
    engine::Vec2 home;
    bool liftsToRefScale;  // else the mean scale
    // A plain function pointer, so only lambdas without captures fit; all they need must come
    // through the scene argument.
    void (*returnExtras)(Scene&);
};

// The array is taken by reference so that its length is deduced, which lets hint arrays of
// different sizes share this code. Every entry must be non-null.
template <std::size_t N>
void hideAll(QelImage* (&hints)[N]) {
    for (QelImage* hint : hints)
        hint->applyHidden(true);
}

// Kept out of the table below because the mouth plate has no Active_Tool number; Reset_Flag
// handles it separately.
const Instrument kMouthPlate = {&Scene::MouthPlate_Active,
                                &Scene::MouthPlate_Tool,
                                nullptr,
                                &Scene::MouthPlate_Menu,
                                &Scene::MouthPlate_Open_Animation,
                                {100, 190},
                                false,
                                [](Scene& scene) { scene.MouthPlate_Target->applyHidden(true); }};

// Indexed by the value Active_Tool takes while the instrument is in use, less one; in the order they go back.
const Instrument kPanelInstruments[] = {
    {&Scene::Shower_Active,
     &Scene::Shower_Tool,
     &Scene::Shower_Tip,
     &Scene::Shower_Menu,
     &Scene::Shower_Open_Animation,
     {150, 190},
     true,
     [](Scene& scene) {
         // Uses the handle saved by BTN_ShowerAction, so that handler must store each new one.
         QelSound::stopEffect(scene.Shower_Sound);
         // The particle may be missing, so it is tested here and again when the shower is picked.
         if (scene.Water_Particle)
             scene.Water_Particle->setPosition(ReferenceCanvas::point(10000, 100000));
     }},
    {&Scene::Tube_Active,
     &Scene::Tube_Tool,
     &Scene::Tube_Tip,
     &Scene::Tube_Menu,
     &Scene::Tube_Open_Animation,
     {300, 190},
     false,
     [](Scene& scene) { hideAll(scene.Tube_Hint); }},
    {&Scene::Vaccume_Active,
     &Scene::Vaccume_Tool,
     &Scene::Vaccume_Tip,
     &Scene::Vaccume_Menu,
     &Scene::Vaccume_Open_Animation,
     {450, 190},
     false,
     [](Scene& scene) { QelSound::stopEffect(scene.Vaccume_Sound); }},
    {&Scene::Tissue_Active,
     &Scene::Tissue_Tool,
     nullptr,
     &Scene::Tissue_Menu,
     &Scene::Tissue_Open_Animation,
     {625, 165},
     false,
     [](Scene&) {}},
    {&Scene::Injection_Active,
     &Scene::Injection_Tool,
     &Scene::Injection_Tip,
     &Scene::Injection_Menu,
     &Scene::Injection_Open_Animation,
     {150, 190},
     false,
     [](Scene& scene) {
         // Returns the injection's state to the values BTN_InjectionAction also sets, with -1 for
         // the index.
         scene.Injection_Sound_On = false;
         QelSound::stopEffect(scene.Injection_Sound);
         scene.Injection_Index = -1;
         hideAll(scene.Injection_Hint);
     }},
    {&Scene::Cotton_Active,
     &Scene::Cotton_Tool,
     &Scene::Cotton_Tip,
     &Scene::Cotton_Menu,
     &Scene::Cotton_Open_Animation,
     {300, 150},
     false,
     [](Scene& scene) {
         scene.Cotton_Sound_On = false;
         QelSound::stopEffect(scene.Cotton_Sound);
         hideAll(scene.Cotton_Hint);
     }},
    {&Scene::Plucker_Active,
     &Scene::Plucker_Tool,
     &Scene::Plucker_Tip,
     &Scene::Plucker_Menu,
     &Scene::Plucker_Open_Animation,
     {450, 195},
     true,
     [](Scene& scene) {
         hideAll(scene.Plucker_Hint);
         // Must equal the home in this record, because the function receives only the scene. The
         // second sprite then flies beside Plucker_Tool, which sendBack moves, and both arrive and
         // hide after the same 0.5 s.
         const engine::Vec2 home = ReferenceCanvas::point(450, 195);
         scene.Plucker_Tool2->stopAllActions();
         scene.Plucker_Tool2->applyAction(
             QelSequence::applySequence(QelMoveTo::applyMove(0.5f, home.x, home.y), QelHide::create()));
     }},
    {&Scene::PluckerCotton_Active,
     &Scene::PluckerCotton_Tool,
     &Scene::PluckerCotton_Tip,
     &Scene::PluckerCotton_Menu,
     &Scene::PluckerCotton_Open_Animation,
     {625, 150},
     false,
     [](Scene& scene) {
         scene.PluckerCotton_Sound_On = false;
         QelSound::stopEffect(scene.PluckerCotton_Sound);
         hideAll(scene.PluckerCotton_Hint);
     }},
};

// Numbering starts at 1 because an Active_Tool of 0 means that nothing is in use. The order must
// match kPanelInstruments: kInjection is 5 and finds its record at index 4.
enum Tool { kShower = 1, kTube, kVaccume, kTissue, kInjection, kCotton, kPlucker, kPluckerCotton };

// There is no range check, so the number must lie between 1 and 8.
const Instrument& instrument(Tool number) {
    return kPanelInstruments[number - 1];
}

void playPickSound() {
    QelSound::playEffect("next step button.mp3");
}

// Sets two separate marks: the number selects the hint picture and is cleared when the touch ends,
// while the flag tells Reset_Flag what to return and is cleared by sendBack.
void markActive(Scene& scene, Tool number) {
    scene.Active_Tool = number;
    scene.*instrument(number).active = true;
}

void takeOut(Scene& scene, const Instrument& instrument) {
    QelImage* tool = scene.*instrument.tool;
    // A flight home ends by hiding the tool, so one left running would make the tool vanish after
    // it was taken out.
    tool->stopAllActions();
    tool->applyHidden(false);
}

// Up to its home place on the panel, where it bounces to its size in play.
void lift(Scene& scene, const Instrument& instrument) {
    QelImage* tool = scene.*instrument.tool;
    // The tool jumps here without a flight; only its size is animated.
    tool->setPosition(ReferenceCanvas::point(instrument.home.x, instrument.home.y));
    // With a mean of 2 the tool goes through 2.6, 2 and 2.2 before its size in play, 0.5 s in all.
    const float mean = ReferenceCanvas::meanScale();
    // The last step sets x and y separately, since the size in play is given for each axis.
    const engine::Vec2 inPlay = instrument.liftsToRefScale ? ReferenceCanvas::ref() : ReferenceCanvas::mean();
    tool->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.15f, mean * 1.3f), QelScaleTo::applyScale(0.15f, mean),
        QelScaleTo::applyScale(0.1f, mean * 1.1f), QelScaleTo::applyScale(0.1f, inPlay.x, inPlay.y)));
}

// The touch hints of the wounds still to treat; a dark mouth shows none.
template <std::size_t N, class StillToTreat>
void showHints(const Scene& scene, QelImage* (&hints)[N], StillToTreat stillToTreat) {
    if (!scene.Torch_On)
        return;
    for (std::size_t i = 0; i < N; ++i) {
        // Hints are only revealed here, never hidden; hiding them is the job of returnExtras when
        // the instrument goes back.
        if (stillToTreat(i))
            hints[i]->applyHidden(false);
    }
}

void sendBack(Scene& scene, const Instrument& instrument) {
    // Cleared first, so that another Reset_Flag during the flight does not send the same
    // instrument back twice.
    scene.*instrument.active = false;
    instrument.returnExtras(scene);
    // The tip is what gets tested against the mouth, so it is moved far away at once instead of
    // following the tool home.
    if (instrument.tip)
        (scene.*instrument.tip)->setPosition(ReferenceCanvas::point(10000, 100000));
    QelImage* tool = scene.*instrument.tool;
    const engine::Vec2 home = ReferenceCanvas::point(instrument.home.x, instrument.home.y);
    // Ends a lift that may still be bouncing, so that it does not run on during the flight.
    tool->stopAllActions();
    // The tool needs 0.5 s to get home and hide. The menu waits the same 0.5 s on its own before
    // openAnimation runs, so the button reappears as the tool disappears.
    tool->applyAction(
        QelSequence::applySequence(QelMoveTo::applyMove(0.5f, home.x, home.y), QelHide::create()));
    (scene.*instrument.menu)
        ->applyAction(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(0.5f),
            QelCallFunc::create(&scene, engine::method(instrument.openAnimation))));
}

// The counterpart of the hiding and BTN_DISBLE done when an instrument is picked.
void reopen(Scene& scene, QelBeganMenu* menu) {
    menu->applyHidden(false);
    scene.BTN_ENABLE();
}

// Covers the four instruments shown on panel page 0.
bool firstPageDone(const Scene& scene) {
    return scene.Shower_Done && scene.Vaccume_Done && scene.Tube_Done && scene.Tissue_Done;
}

// Covers the four instruments shown on panel page 1.
bool secondPageDone(const Scene& scene) {
    return scene.Injection_Done && scene.Cotton_Done && scene.Plucker_Done && scene.PluckerCotton_Done;
}

void popupAfter(Scene& scene, float seconds) {
    // Run on the scene itself, so stopping the actions of a tool or a button does not cancel the
    // popup.
    scene.runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(seconds),
                                   QelCallFunc::create(&scene, engine::method(&Scene::NextViewPanel_Popup))));
}

}  // namespace

// Follows the same steps as the panel instruments but leaves Active_Tool alone, as the mouth plate
// has no number.
void Brenvik_Phase1::MouthPlateAction(engine::Ref*) {
    MouthPlate_Active = true;
    playPickSound();
    BTN_DISBLE();
    MouthPlate_Close_Animation();
    takeOut(*this, kMouthPlate);
    // Once the plate has been placed, its target is not shown again.
    if (!MouthPlate_Placed)
        MouthPlate_Target->applyHidden(false);
    Hint_Arrow_Park();
    lift(*this, kMouthPlate);
}

void Brenvik_Phase1::BTN_ShowerAction(engine::Ref*) {
    playPickSound();
    markActive(*this, kShower);
    BTN_DISBLE();
    Shower_Close_Animation();
    takeOut(*this, instrument(kShower));
    // The mouthwash line may come again only while the dirt is still almost untouched.
    if (Mouth_Dust->getOpacity() > 225)
        Mouthwash_Said = false;
    // The handle is kept because returnExtras needs it to stop the sound.
    Shower_Sound = QelSound::playEffect("water clean.mp3", true);
    lift(*this, instrument(kShower));
    // Brings the particle back from the distant place where the last return parked it.
    if (Water_Particle)
        Water_Particle->setPosition(ReferenceCanvas::point(170, 330));
    SadExpression();
}

void Brenvik_Phase1::BTN_TubeAction(engine::Ref*) {
    playPickSound();
    markActive(*this, kTube);
    NormalExpression();
    BTN_DISBLE();
    Tube_Close_Animation();
    takeOut(*this, instrument(kTube));
    // With the torch on, spot 0 cleaned and spot 1 not, hint 0 stays hidden and hint 1 appears.
    showHints(*this, Tube_Hint, [this](std::size_t i) { return !Tube_Cleaned[i]; });
    lift(*this, instrument(kTube));
}

void Brenvik_Phase1::BTN_VaccumeAction(engine::Ref*) {
    playPickSound();
    markActive(*this, kVaccume);
    BTN_DISBLE();
    Vaccume_Close_Animation();
    takeOut(*this, instrument(kVaccume));
    Vaccume_Sound = QelSound::playEffect("water vacuum.mp3", true);
    lift(*this, instrument(kVaccume));
    SadExpression();
}

void Brenvik_Phase1::BTN_TissueAction(engine::Ref*) {
    markActive(*this, kTissue);
    BTN_DISBLE();
    playPickSound();
    Tissue_Close_Animation();
    takeOut(*this, instrument(kTissue));
    lift(*this, instrument(kTissue));
}

void Brenvik_Phase1::BTN_InjectionAction(engine::Ref*) {
    playPickSound();
    markActive(*this, kInjection);
    BTN_DISBLE();
    Injection_Close_Animation();
    takeOut(*this, instrument(kInjection));
    // Starts each use afresh, whatever the previous one left behind.
    Injection_Sound_On = false;
    Injecting = false;
    Injection_Index = -1;
    for (QelImage* part : {Injection_Part1, Injection_Part2, Injection_Part3, Injection_Part0})
        part->applyHidden(false);
    // A wound counts as untreated while its scale is above zero.
    showHints(*this, Injection_Hint, [this](std::size_t i) { return Injection_Injury[i]->fetchScale() > 0; });
    lift(*this, instrument(kInjection));
}

void Brenvik_Phase1::BTN_CottonAction(engine::Ref*) {
    markActive(*this, kCotton);
    playPickSound();
    NormalExpression();
    BTN_DISBLE();
    Cotton_Close_Animation();
    NormalExpression();
    takeOut(*this, instrument(kCotton));
    Cotton_Sound_On = false;
    // Both axes must be above zero: a wound flattened to zero on either one gets no hint.
    showHints(*this, Cotton_Hint, [this](std::size_t i) {
        return Cotton_Injury[i]->fetchScaleX() > 0 && Cotton_Injury[i]->fetchScaleY() > 0;
    });
    lift(*this, instrument(kCotton));
}

void Brenvik_Phase1::BTN_PluckerAction(engine::Ref*) {
    playPickSound();
    markActive(*this, kPlucker);
    BTN_DISBLE();
    Plucker_Close_Animation();
    NormalExpression();
    takeOut(*this, instrument(kPlucker));
    Fork_Held = false;
    // The second sprite may still be flying home from the last use, so it is stopped before it is
    // hidden.
    Plucker_Tool2->stopAllActions();
    Plucker_Tool2->applyHidden(true);
    // Set on every pick, so the tool does not keep a picture from an earlier use.
    Plucker_Tool->imageChange("Move_Plucker2.png");
    showHints(*this, Plucker_Hint, [this](std::size_t i) { return Fork_Skin[i]->fetchScale() > 0; });
    lift(*this, instrument(kPlucker));
}

void Brenvik_Phase1::BTN_PluckerCottonAction(engine::Ref*) {
    markActive(*this, kPluckerCotton);
    playPickSound();
    BTN_DISBLE();
    PluckerCotton_Close_Animation();
    takeOut(*this, instrument(kPluckerCotton));
    PluckerCotton_Sound_On = false;
    // These wounds are judged by opacity instead of scale: at 0 they are treated.
    showHints(*this, PluckerCotton_Hint,
              [this](std::size_t i) { return PluckerCotton_Injury[i]->getOpacity() != 0; });
    lift(*this, instrument(kPluckerCotton));
}

// Despite the name, this and the eight methods after it hide the button at once.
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

// This and the eight methods after it are the openAnimation entries of the records, which sendBack
// calls after its delay.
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

// The shown flags let each popup be scheduled once, and the else allows at most one popup in a
// call. Instruments go back afterwards, the mouth plate first and then the others in table order.
void Brenvik_Phase1::Reset_Flag() {
    if (firstPageDone(*this) && !NextView_Shown_1) {
        NextView_Shown_1 = true;
        popupAfter(*this, 0.3f);
    } else if (secondPageDone(*this) && !NextView_Shown_2) {
        NextView_Shown_2 = true;
        popupAfter(*this, 0.3f);
    }
    if (MouthPlate_Active)
        sendBack(*this, kMouthPlate);
    for (const Instrument& instrument : kPanelInstruments) {
        if (this->*instrument.active)
            sendBack(*this, instrument);
    }
}

void Brenvik_Phase1::Partical_method(engine::Point point) {
    QelSound::playEffect("Partical.mp3");
    // Particle creation can give null, in which case the sound has played but there is nothing to
    // scale or reorder.
    Complete_Particle = QelParticle::particleAdd(this, "Tool_Complete.plist", point.x, point.y);
    if (!Complete_Particle)
        return;
    ReferenceCanvas::applyScale(Complete_Particle, ReferenceCanvas::ref());
    reorderChild(Complete_Particle, 1000);
}

void Brenvik_Phase1::Tube_fade() {
    const engine::Vec2 at = ReferenceCanvas::point(512, 1);
    Tube_Particle = QelParticle::particleAdd(this, "tube_particle.plist", at.x, at.y);
    if (!Tube_Particle)
        return;
    ReferenceCanvas::applyScale(Tube_Particle, ReferenceCanvas::ref());
    reorderChild(Tube_Particle, 10);
}

void Brenvik_Phase1::Tissue_after_Tag() {
    // Raised so that the Reset_Flag call below sends the tissue back whatever the flag held
    // before.
    Tissue_Active = true;
    Reset_Flag();
    QelSound::stopEffect(Tissue_Sound);
    if (!Tissue_Done) {
        Tissue_Done = true;
        // Uses the water's position, so it must come before Lip_Water is moved away at the end.
        Partical_method(Lip_Water->getPosition());
        // Reset_Flag ran before Tissue_Done was set and could not count the tissue. If the other
        // three were already done, this is where the page is found complete.
        if (firstPageDone(*this) && !NextView_Shown_1) {
            NextView_Shown_1 = true;
            popupAfter(*this, 0.5f);
        }
    }
    Lip_Water->setPosition(10000, 10000);
}

void Brenvik_Phase1::Injection_Sound_Fun(float) {
    // Clears only the flag; the sound itself is stopped when the touch ends or the injection goes
    // back.
    Injection_Sound_On = false;
}
