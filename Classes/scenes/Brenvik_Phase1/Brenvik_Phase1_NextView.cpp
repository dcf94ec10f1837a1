#include <algorithm>

#include "engine/action/rotate.h"
#include "engine/text/label.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "strings/DeviceLanguage.h"
#include "strings/SurgeryTexts.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelLabelFit.h"
#include "toolkit/QelSound.h"

// The next-step popup.

namespace {

// Above everything of the scene but the language button; the panel is added after the blocker's menu and
// so draws over it.
constexpr int kPopupZOrder = 1000;
constexpr float kSpinSeconds = 0.5f;
constexpr float kSpinDegrees = -720;

// The labels are made at one size and then given their own.
engine::Label* addLabel(engine::Node* panel, const std::string& text, float fontSize) {
    constexpr float kCreatedSize = 25;
    engine::Label* label = engine::Label::create(text, "Cookies", kCreatedSize);
    const engine::Size size = panel->getContentSize();
    label->setPosition(size.width / 1.6f, size.height * 0.5f);
    label->setFontSize(fontSize);
    panel->addChild(label);
    return label;
}

constexpr float kPulseScale = 1.1f;

void pulse(QelButtonImage* item) {
    item->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelScaleTo::applyScale(0.3f, kPulseScale), QelScaleTo::applyScale(0.5f, 1.0f))));
}

// The popup's words may take the width between the arrow button, at the height of its pulse, and the panel's
// right edge, kept a little way from both, around the point where they stand (in the panel's units).
float nextStepRoom(const engine::Node* panel, const engine::Node* arrow, const engine::Node* words) {
    const float gap = panel->getContentSize().width * 0.02f;
    // The arrow is the lone item of its menu.
    const float arrowX = arrow->getParent()->getPositionX() + arrow->getPositionX();
    const float arrowRight = arrowX + arrow->getContentSize().width * kPulseScale / 2;
    const float panelRight = panel->getContentSize().width * 0.94f;
    const float x = words->getPositionX();
    return 2 * std::min(x - arrowRight - gap, panelRight - x);
}

// The press of the close button: a quick squash to half its size and back.
void squash(QelButtonImage* item) {
    item->stopAllActions();
    item->applyAction(QelSequence::applySequence(
        QelSpawn::applySpawn(engine::RotateTo::create(0.1f, 0), QelScaleTo::applyScale(0.1f, 0.5f)),
        QelSpawn::applySpawn(engine::RotateTo::create(0.3f, 0), QelScaleTo::applyScale(0.3f, 1.0f))));
}

}  // namespace

void Brenvik_Phase1::NextViewPanel_Create() {
    const SurgeryTexts::DoubledWords& words = SurgeryTexts::kNextStep[deviceLanguageId()];
    NextView_Text = words.text;
    NextView_Blocker_Create();
    NextView_Panel_Create();
    NextView_Label_Back = addLabel(NextView_Panel, NextView_Text, words.backSize);
    NextView_Label_Back->setColor({185, 46, 27});
    NextView_Label = addLabel(NextView_Panel, NextView_Text, words.frontSize);
    QelLabelFit::fitPairToRoom(NextView_Label_Back, words.backSize, NextView_Label, words.frontSize,
                               nextStepRoom(NextView_Panel, NextView_Next_Item, NextView_Label));
    NextView_Shown_1 = false;
    NextView_Shown_2 = false;
    NextView_Shown_3 = false;
}

// Invisible and at scale 0 until the popup shows; then it covers the window and swallows every touch.
void Brenvik_Phase1::NextView_Blocker_Create() {
    NextView_Blocker = QelButtonImage::imageAdd("Trancperent.png", "Trancperent.png", this,
                                                engine::method(&Brenvik_Phase1::fun_Next_View_Bg));
    NextView_Blocker->applyScale(0);
    NextView_Blocker_Menu = QelButton::btnAdd(NextView_Blocker, this);
    reorderChild(NextView_Blocker_Menu, kPopupZOrder);
}

void Brenvik_Phase1::NextView_Panel_Create() {
    const engine::Vec2 centre = ReferenceCanvas::point(384, 512);
    NextView_Panel = QelImage::imageAdd(this, "Next_View_PopUp.png", centre.x, centre.y);
    reorderChild(NextView_Panel, kPopupZOrder);
    NextView_Panel->applyScale(0);
    const engine::Size size = NextView_Panel->getContentSize();

    NextView_Close_Item = QelButtonImage::imageAdd("BTN_Close.png", "BTN_Close.png", this,
                                                   engine::method(&Brenvik_Phase1::fun_NextView_Close));
    NextView_Close_Menu =
        QelButton::btnAdd(NextView_Close_Item, NextView_Panel, size.width / 1.1f, size.height / 1.1f);
    NextView_Next_Item = QelButtonImage::imageAdd("Next_View_Button.png", "Next_View_Button.png", this,
                                                  engine::method(&Brenvik_Phase1::fun_NextView_BTN));
    NextView_Next_Menu =
        QelButton::btnAdd(NextView_Next_Item, NextView_Panel, size.width / 5, size.height * 0.5f);
    pulse(NextView_Next_Item);
}

void Brenvik_Phase1::NextViewPanel_Popup() {
    ReferenceCanvas::applyScale(NextView_Blocker, ReferenceCanvas::ref(1.2f));
    NextView_Buttons_Enabled(true);
    NextView_Panel->applyAction(
        QelSpawn::applySpawn(QelScaleTo::applyScale(kSpinSeconds, ReferenceCanvas::meanScale()),
                             QelRotateBy::applyRotate(kSpinSeconds, kSpinDegrees)));
}

void Brenvik_Phase1::fun_NextView_Close(engine::Ref*) {
    QelSound::playEffect("next step button.mp3");
    squash(NextView_Close_Item);
    NextView_Spin_Out();
}

void Brenvik_Phase1::fun_NextView_BTN(engine::Ref* sender) {
    BTN_NextAction(sender);
    NextView_Spin_Out();
}

// The blocker swallows touches until the panel has spun away. The popup's buttons are dead from the first
// press on: a second tap on the spinning next button would turn a second page and skip one.
void Brenvik_Phase1::NextView_Spin_Out() {
    NextView_Buttons_Enabled(false);
    NextView_Panel->applyAction(QelSpawn::applySpawn(QelScaleTo::applyScale(kSpinSeconds, 0),
                                                     QelRotateBy::applyRotate(kSpinSeconds, kSpinDegrees)));
    NextView_Blocker->applyAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(kSpinSeconds), QelScaleTo::applyScale(0, 0)));
}

void Brenvik_Phase1::NextView_Buttons_Enabled(bool enabled) {
    NextView_Close_Menu->applyEnabled(enabled);
    NextView_Next_Menu->applyEnabled(enabled);
}

// The blocker's own press does nothing: it is there to swallow the touches under the popup.
void Brenvik_Phase1::fun_Next_View_Bg(engine::Ref*) {}
