/*
 * Gives the demo's pages their shared look: a backdrop, a bar, and status lines that are made once
 * and then rewritten. setStatusLine refits the line with each new text; addStatusLine does not fit
 * its first one.
 */
#include "demo/demo_page.h"

#include "demo/demo_page_bar.h"
#include "engine/app/director.h"
#include "engine/scene/sprite.h"
#include "toolkit/QelLabelFit.h"

namespace demo {
namespace {

// Set far apart so that a page can use any z order between them for its own children.
constexpr int kBackdropZOrder = -100;
constexpr int kBarZOrder = 100;
constexpr float kStatusSize = 16;
// How far a status line keeps from the window's sides.
constexpr float kStatusMargin = 8;

}  // namespace

void dressPage(engine::Scene* scene, int page) {
    const engine::Size window = scene->getContentSize();
    engine::Sprite* backdrop = engine::Sprite::create("ShareBg.png");
    backdrop->setPosition(window.width / 2, window.height / 2);
    backdrop->setScale(window.width / 768, window.height / 1024);
    scene->addChild(backdrop, kBackdropZOrder);
    scene->addChild(DemoPageBar::create(page), kBarZOrder);
}

engine::Label* addStatusLine(engine::Node* page, float x, float y, const std::string& text) {
    engine::Label* line = engine::Label::create(text, "Cookies", kStatusSize);
    line->setColor({40, 50, 110});
    line->setPosition(x, y);
    page->addChild(line);
    return line;
}

void setStatusLine(engine::Label* line, const std::string& text) {
    line->setString(text);
    const float window = engine::Director::shared().getWinSize().width;
    // Starts from the nominal size each time, not from what the last text was shrunk to. In a
    // window 320 wide the room is 320 - 2 * 8 = 304.
    QelLabelFit::fitToRoom(line, kStatusSize, window - 2 * kStatusMargin);
}

}  // namespace demo
