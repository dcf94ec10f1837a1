/*
 * Runs the tool panel as a state machine over Panel_Page. The next and previous handlers change
 * the number, then Tool_Panel_Sequnce plays out the page it names. Pages 0 and 1 hold four
 * instruments each, 2 the zoom handle and 3 the gift, while -1 replaces the scene and -2 means the
 * scene is already leaving. Pages 0 to 2 turn the buttons off first and back on from a callback at
 * the end of an animation.
 */
#include <initializer_list>

#include "AppGlobals.h"
#include "Brenvik_Phase1.h"
#include "QelAction.h"
#include "QelActionComposite.h"
#include "QelBeganMenu.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelImage.h"
#include "QelSound.h"
#include "ReferenceCanvas.h"
#include "engine/action/ease.h"
#include "engine/action/rotate.h"
#include "engine/scene/transition.h"

// The tool panel's pages and the next and previous buttons.

namespace {

using Scene = Brenvik_Phase1;

void playPageSound() {
    QelSound::playEffect("other button.mp3");
}

engine::FiniteTimeAction* enableButtons(Scene& scene) {
    return QelCallFunc::create(&scene, engine::method(&Scene::BTN_ENABLE));
}

// Grows a little past its size and settles. `then` (or null) runs once the item has settled.
void popIn(QelButtonImage* item, engine::FiniteTimeAction* then = nullptr,
           engine::FiniteTimeAction* andThen = nullptr) {
    // Sizes are multiples of the mean canvas scale: with a mean of 2 the item grows to 2.2 in 0.1
    // s and eases back to 2 in 0.2 s.
    const float mean = ReferenceCanvas::meanScale();
    item->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.1f, mean * 1.1f),
        engine::EaseSineIn::create(QelScaleTo::applyScale(0.2f, mean)), then, andThen));
}

// Takes items away at once by setting their scale to zero. Actions must be stopped beforehand, or
// a popIn still running would grow the item again.
void popOut(std::initializer_list<QelButtonImage*> items) {
    for (QelButtonImage* item : items)
        item->applyScale(0);
}

void moveMenu(QelButton* menu, float referenceX, float referenceY) {
    menu->setPosition(ReferenceCanvas::point(referenceX, referenceY));
}

// The zoom handle's way in and out of the window, above the patient's mouth.
engine::FiniteTimeAction* slideHandle(float seconds, float referenceY) {
    // I5_Height is added after the conversion, so it is not scaled with the reference point: a
    // value of 88 puts the handle exactly 88 units higher.
    const engine::Vec2 to = ReferenceCanvas::point(463, referenceY) + engine::Vec2(0, float(I5_Height));
    return QelMoveTo::applyMove(seconds, to.x, to.y);
}

// Without a handle the action is not started, nor is anything chained behind it.
void runOnHandle(Scene& scene, engine::Action* action) {
    if (scene.JoyStick_Handle)
        scene.JoyStick_Handle->applyAction(action);
}

// A quarter turn back while shrinking, then upright at full size again.
void spin(QelButtonImage* item) {
    const float mean = ReferenceCanvas::meanScale();
    // A second press drops the spin in progress. The targets are absolute (angle 0, mean scale),
    // so the new spin still ends upright at full size.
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
    // Hidden on both kinds of page, unlike the other parts here.
    showNode(scene.Char_MouthDown, false);
    for (engine::Node* node : std::initializer_list<engine::Node*>{scene.Torch, scene.Torch_Light,
                                                                   scene.Torch_Item, scene.Torch_Switch})
        showNode(node, shown);
    // The opposite of Char_MouthUp: one mouth stands in for the other, so the two must be switched
    // together.
    showNode(scene.Char_MouthUp2, !shown);
    showNode(scene.Tool_Panel, shown);
}

}  // namespace

void Brenvik_Phase1::Tool_Panel_Sequnce() {
    switch (Panel_Page) {
        case -1:
            playPageSound();
            engine::Director::shared().replaceScene(engine::TransitionFade::create(0.5f, scene()));
            break;
        case 0:
            // The order matters: old actions are stopped before new ones start, so neither a
            // leftover resize nor a leftover enabling callback can interfere with the new page.
            BTN_DISBLE();
            Buttons_StopAllAction();
            // Page 0 moves the previous button left of the reference origin; page 1 brings it back
            // to x = 130.
            moveMenu(Prev_Menu, -130, 950);
            popIn(Shower_Item);
            popIn(Tube_Item);
            popIn(Vaccume_Item);
            // All four animations take the same 0.3 s, so one callback on the last is enough to
            // enable the buttons when the whole page has settled.
            popIn(Tissue_Item, enableButtons(*this));
            popOut({Injection_Item, Cotton_Item, Plucker_Item, PluckerCotton_Item});
            // The first showing comes with the torch's own sounds.
            if (Panel_First_Show) {
                Panel_First_Show = false;
            } else {
                playPageSound();
            }
            break;
        case 1:
            playPageSound();
            BTN_DISBLE();
            Buttons_StopAllAction();
            moveMenu(Prev_Menu, 130, 950);
            popOut({Shower_Item, Tube_Item, Vaccume_Item, Tissue_Item});
            // A reference height of 1200 is the handle's place when it is not offered; page 2
            // slides it to 960 while the zoom step is still to be done.
            runOnHandle(*this, slideHandle(0.2f, 1200));
            popIn(Injection_Item);
            popIn(Cotton_Item);
            popIn(Plucker_Item);
            popIn(PluckerCotton_Item, enableButtons(*this));
            // Needed when coming back from page 2, which hid the treatment parts.
            ThirdAndForthPhase_Show();
            break;
        case 2:
            playPageSound();
            BTN_DISBLE();
            Buttons_StopAllAction();
            // This page can be reached from page 1 or page 3, so it clears the instruments of the
            // one and the gift of the other.
            popOut({Injection_Item, Cotton_Item, Plucker_Item, PluckerCotton_Item, Gift_Item});
            // The joystick step decides both the handle's place and the face: 960 and sad until it
            // is completed, 1200 and happy afterwards. The buttons come back after the 0.3 s
            // slide.
            if (!JoyStick_Completed) {
                runOnHandle(*this,
                            QelSequence::applySequence(
                                slideHandle(0.3f, 960), enableButtons(*this),
                                QelCallFunc::create(this, engine::method(&Brenvik_Phase1::SadExpression))));
            } else {
                runOnHandle(*this,
                            QelSequence::applySequence(
                                slideHandle(0.3f, 1200), enableButtons(*this),
                                QelCallFunc::create(this, engine::method(&Brenvik_Phase1::HappyExpression))));
            }
            showNode(Gift_Big, false);
            // Undoes the parking done by page 3.
            moveMenu(Next_Menu, 635, 950);
            ThirdAndForthPhase_Hidden();
            break;
        case 3:
            playPageSound();
            if (Gift_Chosen)
                showNode(Gift_Big, true);
            runOnHandle(*this, slideHandle(0.2f, 1200));
            popIn(Gift_Item, enableButtons(*this),
                  QelCallFunc::create(this, engine::method(&Brenvik_Phase1::HappyExpression)));
            // There is no page after this one.
            Next_Menu->setPosition(10000, 100000);
            break;
        default:
            break;
    }
}

// Moves on from pages 0 to 2 only; on any other page the button spins and nothing else happens.
void Brenvik_Phase1::BTN_NextAction(engine::Ref*) {
    spin(Next_Item);
    if (Panel_Page >= 0 && Panel_Page <= 2) {
        // The number must change first because Tool_Panel_Sequnce reads it: pressed on page 1, it
        // becomes 2 and case 2 runs.
        ++Panel_Page;
        Tool_Panel_Sequnce();
    }
}

void Brenvik_Phase1::BTN_PrevAction(engine::Ref*) {
    spin(Prev_Item);
    // Going back from page 0 leaves the scene. The -2 set afterwards is outside the ranges tested
    // by both handlers, so neither changes the page again.
    if (Panel_Page == -1 || Panel_Page == 0) {
        Panel_Page = -1;
        Tool_Panel_Sequnce();
        // The scene is on its way out: a second press during the fade must not start another.
        Panel_Page = -2;
    } else if (Panel_Page >= 1 && Panel_Page <= 3) {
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
    // The element type is spelled out so that buttons, menus and the handle can share one list.
    // The menus are listed rather than Next_Item and Prev_Item, so the spin just started on a
    // pressed button plays on.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             Shower_Item, Tube_Item, Vaccume_Item, Tissue_Item, Injection_Item, Cotton_Item, Plucker_Item,
             PluckerCotton_Item, Next_Menu, Prev_Menu, Gift_Menu, JoyStick_Handle}) {
        if (node)
            node->stopAllActions();
    }
}
