#include "layout/NodeSpaces.h"
#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"

// Picking an instrument from the panel and sending it back.

namespace {

using Scene = Brenvik_Phase1;

// The instruments by the number Active_Tool takes while they are in use, which is their place in the table.
using Tool = Scene::Tool;

// The flag that says it is in play, what flies, where it flies from and to, and its size in play.
struct Instrument {
    bool Scene::*active;
    QelImage* Scene::*tool;
    QelImage* Scene::*tip;  // null for those tested by their own position
    QelBeganMenu* Scene::*menu;
    void (Scene::*openAnimation)();
    float homeX, homeY;
    bool liftsToRefScale;  // else the mean scale
};

const Instrument kInstruments[] = {
    {&Scene::MouthPlate_Active, &Scene::MouthPlate_Tool, nullptr, &Scene::MouthPlate_Menu,
     &Scene::MouthPlate_Open_Animation, 100, 190, false},
    {&Scene::Shower_Active, &Scene::Shower_Tool, &Scene::Shower_Tip, &Scene::Shower_Menu,
     &Scene::Shower_Open_Animation, 150, 190, true},
    {&Scene::Tube_Active, &Scene::Tube_Tool, &Scene::Tube_Tip, &Scene::Tube_Menu, &Scene::Tube_Open_Animation,
     300, 190, false},
    {&Scene::Vaccume_Active, &Scene::Vaccume_Tool, &Scene::Vaccume_Tip, &Scene::Vaccume_Menu,
     &Scene::Vaccume_Open_Animation, 450, 190, false},
    {&Scene::Tissue_Active, &Scene::Tissue_Tool, nullptr, &Scene::Tissue_Menu, &Scene::Tissue_Open_Animation,
     625, 165, false},
    {&Scene::Injection_Active, &Scene::Injection_Tool, &Scene::Injection_Tip, &Scene::Injection_Menu,
     &Scene::Injection_Open_Animation, 150, 190, false},
    {&Scene::Cotton_Active, &Scene::Cotton_Tool, &Scene::Cotton_Tip, &Scene::Cotton_Menu,
     &Scene::Cotton_Open_Animation, 300, 150, false},
    {&Scene::Plucker_Active, &Scene::Plucker_Tool, &Scene::Plucker_Tip, &Scene::Plucker_Menu,
     &Scene::Plucker_Open_Animation, 450, 195, true},
    {&Scene::PluckerCotton_Active, &Scene::PluckerCotton_Tool, &Scene::PluckerCotton_Tip,
     &Scene::PluckerCotton_Menu, &Scene::PluckerCotton_Open_Animation, 625, 150, false},
};

const Instrument& instrument(int tool) {
    return kInstruments[tool];
}

engine::Vec2 homeOf(const Instrument& instrument) {
    return ReferenceCanvas::point(instrument.homeX, instrument.homeY);
}

template <std::size_t N>
void hideAll(QelImage* (&hints)[N]) {
    for (QelImage* hint : hints)
        hint->applyHidden(true);
}

// What an instrument takes back on its return besides its flag.
void takeBackExtras(Scene& scene, int tool) {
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

void markActive(Scene& scene, int number) {
    scene.Active_Tool = number;
    scene.*instrument(number).active = true;
}

void takeOut(Scene& scene, int tool) {
    QelImage* sprite = scene.*instrument(tool).tool;
    sprite->stopAllActions();
    sprite->applyHidden(false);
}

// Up to its home place on the panel, where it bounces to its size in play.
void lift(Scene& scene, int tool) {
    const Instrument& lifted = instrument(tool);
    QelImage* sprite = scene.*lifted.tool;
    sprite->setPosition(homeOf(lifted));
    const float mean = ReferenceCanvas::meanScale();
    const engine::Vec2 inPlay = lifted.liftsToRefScale ? ReferenceCanvas::ref() : ReferenceCanvas::mean();
    sprite->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.15f, mean * 1.3f), QelScaleTo::applyScale(0.15f, mean),
        QelScaleTo::applyScale(0.1f, mean * 1.1f), QelScaleTo::applyScale(0.1f, inPlay.x, inPlay.y)));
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
    (scene.*flying.menu)
        ->applyAction(
            QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                       QelCallFunc::create(&scene, engine::method(flying.openAnimation))));
}

void reopen(Scene& scene, QelBeganMenu* menu) {
    menu->applyHidden(false);
    scene.BTN_ENABLE();
}

bool firstPageDone(const Scene& scene) {
    return scene.Shower_Done && scene.Vaccume_Done && scene.Tube_Done && scene.Tissue_Done;
}

bool secondPageDone(const Scene& scene) {
    return scene.Injection_Done && scene.Cotton_Done && scene.Plucker_Done && scene.PluckerCotton_Done;
}

void popupAfter(Scene& scene, float seconds) {
    scene.runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(seconds),
                                   QelCallFunc::create(&scene, engine::method(&Scene::NextViewPanel_Popup))));
}

}  // namespace

void Brenvik_Phase1::MouthPlateAction(engine::Ref*) {
    MouthPlate_Active = true;
    playPickSound();
    BTN_DISBLE();
    MouthPlate_Close_Animation();
    takeOut(*this, Tool::kMouthPlate);
    if (!MouthPlate_Placed)
        MouthPlate_Target->applyHidden(false);
    Hint_Arrow_Park();
    lift(*this, Tool::kMouthPlate);
}

void Brenvik_Phase1::BTN_ShowerAction(engine::Ref*) {
    playPickSound();
    markActive(*this, Tool::kShower);
    BTN_DISBLE();
    Shower_Close_Animation();
    takeOut(*this, Tool::kShower);
    // The mouthwash line may come again only while the dirt is still almost untouched.
    if (Mouth_Dust->getOpacity() > 225)
        Mouthwash_Said = false;
    Shower_Sound = QelSound::playEffect("water clean.mp3", true);
    lift(*this, Tool::kShower);
    if (Water_Particle)
        Water_Particle->setPosition(ReferenceCanvas::point(170, 330));
    SadExpression();
}

void Brenvik_Phase1::BTN_TubeAction(engine::Ref*) {
    playPickSound();
    markActive(*this, Tool::kTube);
    NormalExpression();
    BTN_DISBLE();
    Tube_Close_Animation();
    takeOut(*this, Tool::kTube);
    showHints(*this, Tube_Hint, [this](std::size_t i) { return !Tube_Cleaned[i]; });
    lift(*this, Tool::kTube);
}

void Brenvik_Phase1::BTN_VaccumeAction(engine::Ref*) {
    playPickSound();
    markActive(*this, Tool::kVaccume);
    BTN_DISBLE();
    Vaccume_Close_Animation();
    takeOut(*this, Tool::kVaccume);
    Vaccume_Sound = QelSound::playEffect("water vacuum.mp3", true);
    lift(*this, Tool::kVaccume);
    SadExpression();
}

void Brenvik_Phase1::BTN_TissueAction(engine::Ref*) {
    markActive(*this, Tool::kTissue);
    BTN_DISBLE();
    playPickSound();
    Tissue_Close_Animation();
    takeOut(*this, Tool::kTissue);
    lift(*this, Tool::kTissue);
}

void Brenvik_Phase1::BTN_InjectionAction(engine::Ref*) {
    playPickSound();
    markActive(*this, Tool::kInjection);
    BTN_DISBLE();
    Injection_Close_Animation();
    takeOut(*this, Tool::kInjection);
    Injection_Sound_On = false;
    Injecting = false;
    Injection_Index = -1;
    for (QelImage* part : {Injection_Part1, Injection_Part2, Injection_Part3, Injection_Part0})
        part->applyHidden(false);
    showHints(*this, Injection_Hint, [this](std::size_t i) { return Injection_Injury[i]->fetchScale() > 0; });
    lift(*this, Tool::kInjection);
}

void Brenvik_Phase1::BTN_CottonAction(engine::Ref*) {
    markActive(*this, Tool::kCotton);
    playPickSound();
    NormalExpression();
    BTN_DISBLE();
    Cotton_Close_Animation();
    NormalExpression();
    takeOut(*this, Tool::kCotton);
    Cotton_Sound_On = false;
    showHints(*this, Cotton_Hint, [this](std::size_t i) {
        return Cotton_Injury[i]->fetchScaleX() > 0 && Cotton_Injury[i]->fetchScaleY() > 0;
    });
    lift(*this, Tool::kCotton);
}

void Brenvik_Phase1::BTN_PluckerAction(engine::Ref*) {
    playPickSound();
    markActive(*this, Tool::kPlucker);
    BTN_DISBLE();
    Plucker_Close_Animation();
    NormalExpression();
    takeOut(*this, Tool::kPlucker);
    Fork_Held = false;
    Plucker_Tool2->stopAllActions();
    Plucker_Tool2->applyHidden(true);
    Plucker_Tool->imageChange("Move_Plucker2.png");
    showHints(*this, Plucker_Hint, [this](std::size_t i) { return Fork_Skin[i]->fetchScale() > 0; });
    lift(*this, Tool::kPlucker);
}

void Brenvik_Phase1::BTN_PluckerCottonAction(engine::Ref*) {
    markActive(*this, Tool::kPluckerCotton);
    playPickSound();
    BTN_DISBLE();
    PluckerCotton_Close_Animation();
    takeOut(*this, Tool::kPluckerCotton);
    PluckerCotton_Sound_On = false;
    showHints(*this, PluckerCotton_Hint,
              [this](std::size_t i) { return PluckerCotton_Injury[i]->getOpacity() != 0; });
    lift(*this, Tool::kPluckerCotton);
}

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
    if (firstPageDone(*this) && !NextView_Shown_1) {
        NextView_Shown_1 = true;
        popupAfter(*this, 0.3f);
    } else if (secondPageDone(*this) && !NextView_Shown_2) {
        NextView_Shown_2 = true;
        popupAfter(*this, 0.3f);
    }
    for (int tool = Tool::kMouthPlate; tool < Tool::kCount; ++tool) {
        if (this->*instrument(tool).active)
            sendBack(*this, tool);
    }
}

void Brenvik_Phase1::Partical_method(engine::Point point) {
    QelSound::playEffect("Partical.mp3");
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
    Tissue_Active = true;
    Reset_Flag();
    QelSound::stopEffect(Tissue_Sound);
    if (!Tissue_Done) {
        Tissue_Done = true;
        Partical_method(NodeSpaces::positionIn(Lip_Water, this));
        if (firstPageDone(*this) && !NextView_Shown_1) {
            NextView_Shown_1 = true;
            popupAfter(*this, 0.5f);
        }
    }
    // As it stands, in window points.
    Lip_Water->setPosition(Parking::kFarAway);
}

void Brenvik_Phase1::Injection_Sound_Fun(float) {
    Injection_Sound_On = false;
}
