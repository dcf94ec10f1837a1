#include "demo/demo_page.h"

#include "demo/demo_page_bar.h"
#include "engine/scene/sprite.h"

namespace demo {
namespace {

constexpr int kBackdropZOrder = -100;
constexpr int kBarZOrder = 100;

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
    engine::Label* line = engine::Label::create(text, "Cookies", 16);
    line->setColor({40, 50, 110});
    line->setPosition(x, y);
    page->addChild(line);
    return line;
}

}  // namespace demo
