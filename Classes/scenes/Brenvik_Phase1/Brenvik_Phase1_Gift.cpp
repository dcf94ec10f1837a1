#include <string>

#include "layout/ImagePlacement.h"
#include "layout/ReferenceCanvas.h"
#include "layout/ReferenceWobble.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

// The gift gallery of the last panel page: a pad of twelve thumbnails that jumps in over the scene; the
// one a touch picks shows large beside the patient, who thanks the player once the pad has gone.

namespace {

using Scene = Brenvik_Phase1;
using engine::Vec2;

constexpr int kBigGiftZOrder = 25;
constexpr int kGalleryZOrder = 30;
// Thumbnail n, from 1, has the tag kThumbTagBase + n.
constexpr int kThumbTagBase = 1000;
// Where the pad waits out of the window, and where its lower left corner comes to rest (reference points).
constexpr Vec2 kPadAway = {800, 1124};
constexpr Vec2 kPadOpen = {30, 100};
// Where the pad leaps to on its way out before it goes back to wait (reference points).
constexpr Vec2 kPadLeap = {-100, -100};
// The thumbnails stand at (w / column, h / row) in the pad of w by h, three a row, rows top to bottom.
constexpr float kColumns[] = {4.2f, 1.9f, 1.3f};
constexpr float kRows[] = {1.2f, 1.6f, 2.5f, 5.2f};
// The opening takes this long before a thumbnail listens; the gallery's going, this long before the
// scene's controls come back.
constexpr float kOpeningSeconds = 2.0f;
constexpr float kGoingSeconds = 1.0f;
// The thumbnails pop one after the other once the pad has landed.
constexpr float kFirstPopSeconds = 1.0f;
constexpr float kPopStepSeconds = 0.05f;
// The big gift's endless hop, in reference units.
constexpr float kHopHeight = 100;

std::string bigGiftImage(int gift) {
    return "Gift_" + std::to_string(gift) + ".png";
}

std::string thumbImage(int gift) {
    return "Gift_Thumb" + std::to_string(gift) + ".png";
}

// Up past its size, under it, and back to it.
engine::FiniteTimeAction* pop() {
    return QelSequence::applySequence(QelScaleTo::applyScale(0.2f, 1.3f), QelScaleTo::applyScale(0.1f, 0.9f),
                                      QelScaleTo::applyScale(0.3f, 1.0f));
}

engine::ScaleTo* toRef(float seconds, float share) {
    const Vec2 scale = ReferenceCanvas::ref(share);
    return QelScaleTo::applyScale(seconds, scale.x, scale.y);
}

engine::FiniteTimeAction* moveTo(float seconds, Vec2 referencePoint) {
    const Vec2 to = ReferenceCanvas::point(referencePoint.x, referencePoint.y);
    return QelMoveTo::applyMove(seconds, to.x, to.y);
}

engine::FiniteTimeAction* jumpTo(float seconds, Vec2 referencePoint, float referenceHeight) {
    const Vec2 to = ReferenceCanvas::point(referencePoint.x, referencePoint.y);
    return QelJumpTo::applyJump(seconds, to.x, to.y, ReferenceCanvas::y(referenceHeight), 1);
}

// The big gift stretches up and hops, comes down and settles, for ever.
engine::Action* hop() {
    const float up = ReferenceCanvas::y(kHopHeight);
    const Vec2 stretched = ReferenceCanvas::ref(1, 1.2f);
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelSpawn::applySpawn(QelScaleTo::applyScale(0.5f, stretched.x, stretched.y),
                             QelMoveBy::applyMove(0.5f, 0, up)),
        QelMoveBy::applyMove(0.5f, 0, -up), toRef(0.2f, 1)));
}

// In from its waiting place: to the corner, down to half its size, then a leap onto its resting place
// while it grows back.
engine::FiniteTimeAction* padIn() {
    return QelSequence::applySequence(
        moveTo(0.3f, {0, 0}), toRef(0.3f, 0.5f),
        QelSpawn::applySpawn(QelEaseBackInOut::applyAction(toRef(0.3f, 1)), jumpTo(0.3f, kPadOpen, 500)));
}

// Down in an arc while it shrinks, then back to its waiting place at its size.
engine::FiniteTimeAction* padOut() {
    return QelSequence::applySequence(
        QelSpawn::applySpawn(QelEaseBounceOut::applyEaseBounceOut(toRef(0.5f, 0.7f)),
                             jumpTo(0.5f, kPadLeap, -300)),
        QelSpawn::applySpawn(moveTo(0.3f, kPadAway), toRef(0.3f, 1)));
}

void afterwards(Scene& scene, float seconds) {
    scene.runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(seconds),
                                   QelCallFunc::create(&scene, engine::method(&Scene::Gift_View_Open_Tag))));
}

}  // namespace

// The big gift hidden beside the patient, the pad waiting outside the window with its close button and the
// twelve thumbnails in tag order.
void Brenvik_Phase1::Gift_View_Create() {
    // A number left out of range by an earlier visit shows the first gift until one is picked.
    const int shown = Gift_No >= 1 && Gift_No <= kGiftCount ? Gift_No : 1;
    Gift_Big = placeImage(this, {.image = bigGiftImage(shown).c_str(),
                                 .at = {650, 90},
                                 .zOrder = kBigGiftZOrder,
                                 .anchor = {0.5f, 0},
                                 .hidden = true});
    Gift_Big->setPositionY(Gift_Big->getPositionY() - float(I5_Height));
    Gift_Big->applyAction(hop());
    Gift_Backdrop = placeImage(
        this, {.image = "Trancperent.png", .at = {384, 512}, .scale = {0, 0}, .zOrder = kGalleryZOrder});
    Gift_Pad =
        placeImage(this, {.image = "BG_Pad.png", .at = kPadAway, .zOrder = kGalleryZOrder, .anchor = {0, 0}});
    const engine::Size pad = Gift_Pad->getContentSize();
    Gift_Close_Item = QelButtonImage::imageAdd("BTN_Close.png", "BTN_Close.png", this,
                                               engine::method(&Brenvik_Phase1::BTN_CloseAction));
    Gift_Close_Menu = QelBeganMenu::btnAdd(Gift_Pad, pad.width / 1.05f, pad.height / 1.05f, Gift_Close_Item);
    Gift_Pad->reorderChild(Gift_Close_Menu, kGalleryZOrder);
    Gift_Close_Menu->applyEnabled(false);
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        const int row = (gift - 1) / 3;
        const int column = (gift - 1) % 3;
        QelImage* thumb = QelImage::imageAdd(Gift_Pad, thumbImage(gift), pad.width / kColumns[column],
                                             pad.height / kRows[row]);
        thumb->applyTag(kThumbTagBase + gift);
        Gift_Thumbs[gift - 1] = thumb;
    }
}

void Brenvik_Phase1::BTN_GiftAction(engine::Ref*) {
    Gift_View_Open = true;
    QelSound::playEffect("next step button.mp3");
    QelSound::playEffect("gift pop up.mp3");
    Gift_Close_Menu->applyEnabled(false);
    Language_Item->applyEnabled(true);
    Gift_Backdrop->stopAllActions();
    Gift_Backdrop->applyAction(QelScaleTo::applyScale(0.5f, 1.0f));
    Gift_Pad->stopAllActions();
    Gift_Pad->applyAction(padIn());
    for (int i = 0; i < kGiftCount; ++i) {
        Gift_Thumbs[i]->stopAllActions();
        Gift_Thumbs[i]->applyAction(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(kFirstPopSeconds + kPopStepSeconds * i), pop()));
    }
    afterwards(*this, kOpeningSeconds);
    BTN_DISBLE();
    Language_Item->applyEnabled(true);
}

void Brenvik_Phase1::BTN_CloseAction(engine::Ref*) {
    Gift_Selectable = false;
    QelSound::playEffect("gift pop up.mp3");
    Gift_Close_Item->stopAllActions();
    Gift_Close_Item->applyAction(QelSequence::applySequence(QelScaleTo::applyScale(0.2f, 0.8f),
                                                            QelScaleTo::applyScale(0.1f, 1.2f),
                                                            QelScaleTo::applyScale(0.3f, 1.0f)));
    Gift_View_Leave();
}

// The pad jumps away and the backdrop shrinks; the gallery is gone a second later. The close button is
// dead from now on: pressed again on the way out it would start a second going, whose end could come
// while the gallery opens anew and let its thumbnails listen before the opening is over.
void Brenvik_Phase1::Gift_View_Leave() {
    Gift_Close_Menu->applyEnabled(false);
    Gift_Backdrop->stopAllActions();
    Gift_Backdrop->applyAction(QelScaleTo::applyScale(0.5f, 0));
    Gift_Pad->stopAllActions();
    Gift_Pad->applyAction(padOut());
    Gift_View_Open = false;
    afterwards(*this, kGoingSeconds);
}

void Brenvik_Phase1::Gift_View_Open_Tag() {
    if (Gift_View_Open) {
        Gift_Selectable = true;
        Gift_Close_Menu->applyEnabled(true);
        Language_Item->applyEnabled(true);
        return;
    }
    BTN_ENABLE();
    Language_Item->applyEnabled(true);
    if (!Thanks_Played && Gift_Big->isVisible()) {
        Thanks_Played = true;
        Language_Item->applyEnabled(true);
        QelSound::playEffect("thanks for helping me doctor.mp3");
    }
}

// The thumbnails in tag order under the touch, in the pad's own space; one pick an opening.
QelImage* Brenvik_Phase1::Gift_Thumb_Under(Vec2 point) const {
    if (!Gift_Selectable)
        return nullptr;
    const Vec2 inPad = Gift_Pad->convertToNodeSpace(point);
    for (QelImage* thumb : Gift_Thumbs) {
        if (thumb->boundingBox().containsPoint(inPad))
            return thumb;
    }
    return nullptr;
}

void Brenvik_Phase1::Gift_Thumbs_Touch() {
    if (QelImage* thumb = Gift_Thumb_Under(Touch_Point))
        Gift_Pick(thumb);
}

void Brenvik_Phase1::Gift_Pick(QelImage* thumb) {
    Gift_Selectable = false;
    Gift_Chosen = true;
    thumb->stopAllActions();
    QelSound::playEffect("gift select.mp3");
    if (Expression_State == ExpressionState::kNeutral)
        HappyExpression();
    thumb->applyAction(pop());
    Gift_No = thumb->fetchTag() - kThumbTagBase;
    Gift_Big->applyHidden(false);
    Gift_Big->imageChange(bigGiftImage(Gift_No));
    // On top of its hop, which goes on.
    Gift_Big->applyAction(referenceWobble());
    Gift_View_Leave();
    Partical_method(Gift_Big->getPosition());
}
