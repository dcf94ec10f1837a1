/*
 * Lays a title and two arrows over a page and turns a press into a change of scene. Both arrows
 * end in open, which takes the number round the ends, plays the sound and replaces the whole
 * scene, this bar included.
 */
#include "demo/demo_page_bar.h"

#include "demo/demo_pages.h"
#include "demo/demo_text.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"

namespace demo {
namespace {

constexpr float kArrowMargin = 28;

}  // namespace

DemoPageBar* DemoPageBar::create(int page) {
    return engine::createAutoreleasedWith<DemoPageBar>(
        [page](DemoPageBar& bar) { return bar.initWithPage(page); });
}

bool DemoPageBar::initWithPage(int page) {
    if (!Layer::init())
        return false;
    page_ = page;
    const engine::Size window = getContentSize();
    engine::Node* title = shadowedLabel(pageTitle(page), engine::Color3B::white(), 20);
    title->setPosition(window.width / 2, window.height - 22);
    addChild(title);
    addArrow("BTN_Previous.png", kArrowMargin, engine::method(&DemoPageBar::previousPressed));
    addArrow("BTN_Next.png", window.width - kArrowMargin, engine::method(&DemoPageBar::nextPressed));
    return true;
}

void DemoPageBar::addArrow(const char* picture, float x, engine::SenderMethod pressed) {
    auto* arrow = engine::ImageMenuItem::create(picture, picture, this, pressed);
    const engine::Size window = getContentSize();
    // The mean of the two window ratios, about 0.443 in a 320 x 480 window, used on both axes so
    // that the arrow is not distorted.
    arrow->setScale((window.width / 768 + window.height / 1024) / 2);
    arrow->getSelectedImage()->setColor({200, 200, 200});
    engine::Menu* menu = engine::Menu::createWithItems({arrow});
    menu->setPosition(x, kArrowMargin);
    addChild(menu);
}

void DemoPageBar::previousPressed(engine::Ref*) {
    open(page_ - 1);
}

void DemoPageBar::nextPressed(engine::Ref*) {
    open(page_ + 1);
}

void DemoPageBar::open(int page) {
    const int count = pageCount();
    // Adding count keeps the remainder from going negative: with five pages, back from page 0
    // gives (-1 + 5) % 5 = 4, and on from page 4 gives (5 + 5) % 5 = 0.
    const int shown = (page + count) % count;
    engine::log("Demo: page %d, %s", shown + 1, pageTitle(shown));
    engine::AudioEngine::shared().playEffect("other button.mp3");
    engine::Director::shared().replaceScene(makePage(shown));
}

}  // namespace demo
