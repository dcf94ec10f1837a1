#include <iterator>

#include "engine/action/rotate.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/HelloWorld/HelloWorld_Data.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelImage.h"

// The title screen's pictures and their entrances: the background, the title that drops in and wobbles,
// the two characters that walk in and nod, and the two drops that jump off the title.

namespace {

namespace canvas = ReferenceCanvas;
namespace data = HelloWorldData;

engine::Vec2 at(engine::Vec2 reference) {
    return canvas::point(reference.x, reference.y);
}

QelImage* referenceImage(engine::Node* parent, const char* file, engine::Vec2 reference) {
    const engine::Vec2 point = at(reference);
    QelImage* image = QelImage::imageAdd(parent, file, point.x, point.y);
    canvas::applyScale(image, canvas::ref());
    return image;
}

// The title's swing upright: to its rotation in a second, bouncing at the end. The title's turns are
// absolute, unlike the toolkit's relative ones.
engine::IntervalAction* swingUpright() {
    return QelEaseBounceOut::applyEaseBounceOut(engine::RotateTo::create(data::kTitleSwingSeconds, 0));
}

}  // namespace

void HelloWorld::Backdrop_Create() {
    Main_Bg = referenceImage(this, "ShareBg.png", {384, 512});
}

void HelloWorld::Title_Create() {
    Title_Image = referenceImage(this, "MainScreen_Title.png", data::kTitle);
    Title_Image->applyRotation(data::kTitleAside);
    Title_Image->applyAnchorPoint(data::kTitleAnchor.x, data::kTitleAnchor.y);
}

// Lifted above the window, the title drops onto its place and swings upright.
void HelloWorld::Title_Enter() {
    Title_Image->setPosition(at({data::kTitle.x, data::kTitle.y + data::kTitleLift}));
    const engine::Vec2 landing = at(data::kTitleLanding);
    Title_Image->runAction(QelSequence::applySequence(
        QelMoveTo::applyMove(data::kTitleDropSeconds, landing.x, landing.y), swingUpright(), nullptr));
}

// After `delay` the title tips aside and swings upright again; at the end of the entrance the buttons come
// on.
void HelloWorld::Title_Wobble(float delay, bool thenEnableButtons) {
    engine::FiniteTimeAction* after = thenEnableButtons
                                          ? static_cast<engine::FiniteTimeAction*>(QelCallFunc::create(
                                                this, engine::method(&HelloWorld::Button_Enable)))
                                          : QelDelayTime::applyDelayTime(0);
    Title_Image->runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(delay),
        engine::RotateTo::create(data::kTitleTipSeconds, data::kTitleAside), swingUpright(), after, nullptr));
}

void HelloWorld::Characters_Create() {
    QelImage* HelloWorld::*fields[] = {&HelloWorld::Character1, &HelloWorld::Character2};
    for (std::size_t i = 0; i < std::size(data::kCharacters); ++i) {
        const data::Character& character = data::kCharacters[i];
        QelImage* image = referenceImage(this, character.image, character.from);
        image->applyAnchorPoint(data::kCharacterAnchor.x, data::kCharacterAnchor.y);
        const engine::Vec2 to = at(character.to);
        image->runAction(QelSequence::applySequence(
            QelEaseBackInOut::applyAction(QelMoveTo::applyMove(data::kCharacterWalkSeconds, to.x, to.y)),
            QelDelayTime::applyDelayTime(character.nodDelay),
            QelRotateTo::applyRotate(data::kNodSeconds, character.firstNod),
            QelRotateTo::applyRotate(data::kNodSeconds, -character.firstNod), nullptr));
        this->*fields[i] = image;
    }
}

void HelloWorld::Drops_Create() {
    QelImage* HelloWorld::*fields[] = {&HelloWorld::Drop1, &HelloWorld::Drop2};
    const engine::Vec2 start = at(data::kDropStart);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        QelImage* drop = QelImage::imageAdd(this, "MainScreen_Drop.png", start.x, start.y);
        drop->applyScale(0);
        drop->applyAnchorPoint(data::kDropAnchor.x, data::kDropAnchor.y);
        drop->applyRotation(data::kDropRotations[i]);
        this->*fields[i] = drop;
    }
}

// Both drops back on the title, then, after `delay`, grown to their size at once and off in one jump.
void HelloWorld::Drops_Jump(float delay) {
    const engine::Vec2 start = at(data::kDropStart);
    const engine::Vec2 end = at(data::kDropEnd);
    QelImage* drops[] = {Drop1, Drop2};
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        QelImage* drop = drops[i];
        drop->setPosition(start);
        drop->runAction(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(delay),
            QelScaleTo::applyScale(0, data::kDropScales[i] * canvas::meanScale()),
            QelJumpTo::applyJump(data::kDropJumpSeconds, end.x, end.y, canvas::y(data::kDropJumpHeight), 1),
            nullptr));
    }
}
