/*
 * Fills a scene with a strip of image buttons numbered 1 to 10 and reports which one was tapped.
 * Each button carries its number as its tag, so one handler serves them all and reads the tag back
 * from the sender. The handler writes to the label that initWithPage makes, so the page must be
 * set up before a tap can arrive.
 */
#include "demo/demo_scroll_page.h"

#include "demo/demo_page.h"
#include "engine/base/array.h"
#include "engine/base/log.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelScrollview.h"

namespace demo {
namespace {

constexpr int kGifts = 10;
// The strip's lock range and the handler's message both start here, so 9 and 10 stay locked in
// both.
constexpr int kFirstLocked = 9;
constexpr int kGap = 10;
constexpr float kStripY = 250;

}  // namespace

DemoScrollPage* DemoScrollPage::create(int page) {
    return engine::createAutoreleasedWith<DemoScrollPage>(
        [page](DemoScrollPage& scene) { return scene.initWithPage(page); });
}

bool DemoScrollPage::initWithPage(int page) {
    if (!Scene::init())
        return false;
    const engine::Size window = getContentSize();
    engine::Array* gifts = engine::Array::create();
    for (int number = 1; number <= kGifts; ++number) {
        const std::string picture = engine::formatText("Gift_Thumb%d.png", number);
        QelButtonImage* gift =
            QelButtonImage::imageAdd(picture, picture, this, engine::method(&DemoScrollPage::giftPressed));
        gift->setTag(number);
        // Full size belongs to a window 768 wide; one of 384 halves the picture.
        gift->setScale(window.width / 768);
        gifts->addObject(gift);
    }
    QelScroll* strip = QelScroll::create(gifts, kGap, {0, kStripY}, SlideHorizontal);
    strip->addLock(kFirstLocked, kGifts);
    addChild(strip);
    addStatusLine(this, window.width / 2, kStripY + 70, "Drag the gifts sideways, or flick them");
    status_ = addStatusLine(this, window.width / 2, kStripY - 70, "Tap a gift");
    dressPage(this, page);
    return true;
}

void DemoScrollPage::giftPressed(engine::Ref* sender) {
    const int number = static_cast<engine::Node*>(sender)->getTag();
    const bool locked = number >= kFirstLocked;
    const std::string text = engine::formatText(locked ? "Gift %d is locked" : "Gift %d pressed", number);
    engine::log("Demo: %s", text.c_str());
    status_->setString(text);
}

}  // namespace demo
