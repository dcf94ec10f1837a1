/*
 * Builds a two-button message box and carries a press through to the caller's method. init puts up
 * the backdrop, then the body with its title and message, then the buttons, whose placing reads
 * the body's size; only then can the texts be sized for the language and the entrance start. A
 * pressed button goes through answer, which queues the caller's method and the removal of the
 * alert, in that order.
 */
#include "toolkit/AlertView.h"

#include "engine/action/callback.h"
#include "engine/action/fade.h"
#include "engine/action/scale.h"
#include "engine/action/sequence.h"
#include "engine/app/director.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "strings/AlertTexts.h"
#include "strings/DeviceLanguage.h"
#include "toolkit/QelLabelFit.h"

namespace {

const char* const kFont = "angrybirdsregular";
constexpr float kButtonGap = 7;
// How far the title keeps from the body's sides and a button's word from the button's ends.
constexpr float kTitleMargin = 16, kButtonTextMargin = 8;

// A label of `text` at the centre of `button`, as its child, in black.
engine::Label* buttonLabel(engine::Node* button, const std::string& text) {
    // This size is provisional: sizeTextsForTheLanguage sets the final one once all the labels
    // exist.
    engine::Label* label = engine::Label::create(text, kFont, AlertTexts::kUsual.text);
    const engine::Size size = button->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    label->setColor({0, 0, 0});
    button->addChild(label);
    return label;
}

}  // namespace

AlertView* AlertView::create(const std::string& title, const std::string& message,
                             const std::string& firstButton, const std::string& secondButton,
                             engine::Ref* target, engine::SenderMethod firstCallback,
                             engine::SenderMethod secondCallback) {
    return engine::createAutoreleased<AlertView>(title, message, firstButton, secondButton, target,
                                                 firstCallback, secondCallback);
}

bool AlertView::init(const std::string& title, const std::string& message, const std::string& firstButton,
                     const std::string& secondButton, engine::Ref* target, engine::SenderMethod firstCallback,
                     engine::SenderMethod secondCallback) {
    if (!Layer::init())
        return false;
    target_ = target;
    firstCallback_ = firstCallback;
    secondCallback_ = secondCallback;
    const engine::Size window = engine::Director::shared().getWinSize();
    // Its default handlers claim nothing: touches beside the buttons go on to the screen underneath.
    setTouchEnabled(true);
    // The backdrop and the body are given no position of their own, so they stay at the layer's
    // origin, which this puts in the middle of the window.
    setPosition(window.width / 2, window.height / 2);
    backdrop_ = engine::Sprite::create("alertbg.png");
    backdrop_->setColor({255, 0, 0});
    // Starts invisible, so that popIn has something to fade up from.
    backdrop_->setOpacity(0);
    addChild(backdrop_, kBackdropZOrder);
    addBody(title, message);
    addButtons(firstButton, secondButton);
    sizeTextsForTheLanguage();
    popIn();
    return true;
}

void AlertView::addBody(const std::string& title, const std::string& message) {
    body_ = engine::Sprite::create("alert_body.png");
    addChild(body_, kBodyZOrder);
    const engine::Size size = body_->getContentSize();
    title_ = engine::Label::create(title, kFont, AlertTexts::kUsual.title);
    title_->setPosition(size.width / 2, size.height - 40);
    body_->addChild(title_);
    // The height of 0 sets no limit, so a long message grows by lines; only the width, 20 points
    // less than the body's, is fixed.
    message_ = engine::Label::create(message, kFont, AlertTexts::kUsual.text, {size.width - 20, 0},
                                     engine::TextAlignment::Center);
    message_->setPosition(size.width / 2, size.height - 100);
    body_->addChild(message_);
}

void AlertView::addButtons(const std::string& firstText, const std::string& secondText) {
    // Both states use the same picture, so a press does not change the button's look. The handler
    // is the alert's own, not the caller's, so that the removal can follow the answer.
    first_ = engine::ImageMenuItem::create("alert_button1.png", "alert_button1.png", this,
                                           engine::method(&AlertView::button1Callback));
    second_ = engine::ImageMenuItem::create("alert_button1.png", "alert_button1.png", this,
                                            engine::method(&AlertView::button2Callback));
    engine::Menu* menu = engine::Menu::createWithItems({first_, second_});
    menu->alignItemsHorizontallyWithPadding(kButtonGap);
    // Half a button's height plus 16 leaves 16 points under the buttons: for a button 50 high the
    // row's centre is at 25 + 16 = 41.
    menu->setPosition(body_->getContentSize().width / 2, first_->getContentSize().height / 2 + 16);
    body_->addChild(menu);
    firstText_ = buttonLabel(first_, firstText);
    secondText_ = buttonLabel(second_, secondText);
}

// The message wraps to the body's width; the title and the buttons' words shrink to fit theirs.
void AlertView::sizeTextsForTheLanguage() {
    // Russian gets 20 for the title and 18 for the rest, every other index 25 and 20.
    const AlertTexts::Sizes& sizes = AlertTexts::kSizes[deviceLanguageId()];
    // The margin counts on both sides: a body 300 wide leaves the title 300 - 32 = 268.
    QelLabelFit::fitToRoom(title_, sizes.title, body_->getContentSize().width - 2 * kTitleMargin);
    message_->setFontSize(sizes.text);
    // Both buttons use the same picture, so the first one's width serves for both words.
    for (engine::Label* text : {firstText_, secondText_})
        QelLabelFit::fitToRoom(text, sizes.text, first_->getContentSize().width - 2 * kButtonTextMargin);
}

// The body swells to 1.1, dips to 0.9 and settles at 1, in 0.3 seconds altogether; the backdrop is
// at its full opacity after the first 0.1.
void AlertView::popIn() {
    backdrop_->runAction(engine::FadeTo::create(0.1f, kBackdropOpacity));
    body_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.1f), engine::ScaleTo::create(0.1f, 0.9f),
                                  engine::ScaleTo::create(0.05f, 1)}));
}

void AlertView::button1Callback(engine::Ref*) {
    answer(engine::method(&AlertView::callFirst));
}

void AlertView::button2Callback(engine::Ref*) {
    answer(engine::method(&AlertView::callSecond));
}

// The callback and the removal as a sequence on the alert itself.
void AlertView::answer(engine::CallMethod call) {
    // The caller's method must come before the removal: the target and the method pointers are
    // fields of the alert, which removal may destroy.
    runAction(engine::Sequence::create(
        {engine::Callback::create(this, call),
         engine::Callback::create(this, engine::method(&AlertView::cleanUpCallback))}));
}

void AlertView::callFirst() {
    // With no target or no method the press calls nothing, but the alert still closes, since the
    // removal is a separate step. The method receives the target as its sender, not the button.
    if (target_ && firstCallback_)
        (target_->*firstCallback_)(target_);
}

void AlertView::callSecond() {
    if (target_ && secondCallback_)
        (target_->*secondCallback_)(target_);
}

void AlertView::cleanUpCallback() {
    removeFromParentAndCleanup(true);
}
