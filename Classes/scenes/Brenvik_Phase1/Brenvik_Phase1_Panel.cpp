#include <initializer_list>

#include "engine/action/ease.h"
#include "engine/action/rotate.h"
#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

// The tool panel's pages and the next and previous buttons.

namespace {

using Scene = Brenvik_Phase1;

void playPageSound() {
    QelSound::playEffect("other button.mp3");
}

engine::FiniteTimeAction* call(Scene& scene, void (Scene::*member)()) {
    return QelCallFunc::create(&scene, engine::method(member));
}

// Grows a little past its size and settles. `then` (or null) runs once the item has settled.
void popIn(QelButtonImage* item, engine::FiniteTimeAction* then = nullptr) {
    const float mean = ReferenceCanvas::meanScale();
    item->applyAction(
        QelSequence::applySequence(QelScaleTo::applyScale(0.1f, mean * 1.1f),
                                   engine::EaseSineIn::create(QelScaleTo::applyScale(0.2f, mean)), then));
}

void popOut(std::initializer_list<QelButtonImage*> items) {
    for (QelButtonImage* item : items)
        item->applyScale(0);
}

void moveMenu(QelButton* menu, float referenceX, float referenceY) {
    menu->setPosition(ReferenceCanvas::point(referenceX, referenceY));
}

// The zoom handle's way in and out of the window, above the patient's mouth.
engine::FiniteTimeAction* slideHandle(float seconds, engine::Vec2 place) {
    const engine::Vec2 to = Scene::handlePlace(place);
    return QelMoveTo::applyMove(seconds, to.x, to.y);
}

void runOnHandle(Scene& scene, engine::Action* action) {
    if (scene.JoyStick_Handle)
        scene.JoyStick_Handle->applyAction(action);
}

// A quarter turn back while shrinking, then upright at full size again.
void spin(QelButtonImage* item) {
    const float mean = ReferenceCanvas::meanScale();
    item->stopAllActions();
    item->applyAction(QelSequence::applySequence(
        QelSpawn::applySpawn(engine::RotateTo::create(0.1f, -90), QelScaleTo::applyScale(0.1f, mean * 0.5f)),
        QelSpawn::applySpawn(engine::RotateTo::create(0.3f, 0), QelScaleTo::applyScale(0.3f, mean))));
}

// Null for rig and gift parts that are not there.
void showNode(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// What shows in the mouth and around it on the treatment pages; the closing pages show the closed mouth.
void showTreatment(Scene& scene, bool shown) {
    if (shown) {
        scene.Injury_Visible_True();
    } else {
        scene.Injury_Visible_False();
    }
    for (engine::Node* node :
         {scene.Tongue_Water, scene.Lip_Water, scene.MouthPlate_Target, scene.Char_MouthUp})
        showNode(node, shown);
    showNode(scene.Char_MouthDown, false);
    for (engine::Node* node : std::initializer_list<engine::Node*>{scene.Torch, scene.Torch_Light,
                                                                   scene.Torch_Item, scene.Torch_Switch})
        showNode(node, shown);
    showNode(scene.Char_MouthUp2, !shown);
    showNode(scene.Tool_Panel, shown);
}

void leave() {
    playPageSound();
    SceneChange::replaceWith(Character_Selection_Screen::scene(), 0.5f);
}

void showFirstInstruments(Scene& scene) {
    scene.BTN_DISBLE();
    scene.Buttons_StopAllAction();
    moveMenu(scene.Prev_Menu, -130, 950);
    popIn(scene.Shower_Item);
    popIn(scene.Tube_Item);
    popIn(scene.Vaccume_Item);
    popIn(scene.Tissue_Item, call(scene, &Scene::BTN_ENABLE));
    popOut({scene.Injection_Item, scene.Cotton_Item, scene.Plucker_Item, scene.PluckerCotton_Item});
    // The first showing comes with the torch's own sounds.
    if (scene.Panel_First_Show) {
        scene.Panel_First_Show = false;
    } else {
        playPageSound();
    }
}

void showSecondInstruments(Scene& scene) {
    playPageSound();
    scene.BTN_DISBLE();
    scene.Buttons_StopAllAction();
    moveMenu(scene.Prev_Menu, 130, 950);
    popOut({scene.Shower_Item, scene.Tube_Item, scene.Vaccume_Item, scene.Tissue_Item});
    runOnHandle(scene, slideHandle(0.2f, Scene::kHandleAbove));
    popIn(scene.Injection_Item);
    popIn(scene.Cotton_Item);
    popIn(scene.Plucker_Item);
    popIn(scene.PluckerCotton_Item, call(scene, &Scene::BTN_ENABLE));
    scene.ThirdAndForthPhase_Show();
}

// The handle waits over the mouth until the zoom view has been done; the patient looks sad until then.
void showZoomHandle(Scene& scene) {
    playPageSound();
    scene.BTN_DISBLE();
    scene.Buttons_StopAllAction();
    popOut({scene.Injection_Item, scene.Cotton_Item, scene.Plucker_Item, scene.PluckerCotton_Item,
            scene.Gift_Item});
    const bool zoomViewDone = JoyStick_Completed;
    runOnHandle(scene, QelSequence::applySequence(
                           slideHandle(0.3f, zoomViewDone ? Scene::kHandleAbove : Scene::kHandleWaiting),
                           call(scene, &Scene::BTN_ENABLE),
                           call(scene, zoomViewDone ? &Scene::HappyExpression : &Scene::SadExpression)));
    showNode(scene.Gift_Big, false);
    moveMenu(scene.Next_Menu, 635, 950);
    scene.ThirdAndForthPhase_Hidden();
}

void showGift(Scene& scene) {
    playPageSound();
    if (scene.Gift_Chosen)
        showNode(scene.Gift_Big, true);
    runOnHandle(scene, slideHandle(0.2f, Scene::kHandleAbove));
    popIn(scene.Gift_Item,
          QelSequence::applySequence(call(scene, &Scene::BTN_ENABLE), call(scene, &Scene::HappyExpression)));
    // There is no page after this one. As it stands, in window points.
    scene.Next_Menu->setPosition(Parking::kFarAbove);
}

}  // namespace

void Brenvik_Phase1::Tool_Panel_Sequnce() {
    switch (Panel_Page) {
        case PanelPage::kBeforeTorch:
            leave();
            break;
        case PanelPage::kFirstInstruments:
            showFirstInstruments(*this);
            break;
        case PanelPage::kSecondInstruments:
            showSecondInstruments(*this);
            break;
        case PanelPage::kZoom:
            showZoomHandle(*this);
            break;
        case PanelPage::kGift:
            showGift(*this);
            break;
        default:
            break;
    }
}

void Brenvik_Phase1::BTN_NextAction(engine::Ref*) {
    spin(Next_Item);
    if (Panel_Page >= PanelPage::kFirstInstruments && Panel_Page <= PanelPage::kZoom) {
        ++Panel_Page;
        Tool_Panel_Sequnce();
    }
}

void Brenvik_Phase1::BTN_PrevAction(engine::Ref*) {
    spin(Prev_Item);
    if (Panel_Page == PanelPage::kBeforeTorch || Panel_Page == PanelPage::kFirstInstruments) {
        Panel_Page = PanelPage::kBeforeTorch;
        Tool_Panel_Sequnce();
        // The scene is on its way out: a second press during the fade must not start another.
        Panel_Page = PanelPage::kLeaving;
    } else if (Panel_Page >= PanelPage::kSecondInstruments && Panel_Page <= PanelPage::kGift) {
        --Panel_Page;
        Tool_Panel_Sequnce();
    }
}

void Brenvik_Phase1::ThirdAndForthPhase_Show() {
    showTreatment(*this, true);
}

void Brenvik_Phase1::ThirdAndForthPhase_Hidden() {
    showTreatment(*this, false);
}

void Brenvik_Phase1::Buttons_StopAllAction() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             Shower_Item, Tube_Item, Vaccume_Item, Tissue_Item, Injection_Item, Cotton_Item, Plucker_Item,
             PluckerCotton_Item, Next_Menu, Prev_Menu, Gift_Menu, JoyStick_Handle}) {
        if (node)
            node->stopAllActions();
    }
}
