/*
 * Lays out a layer of rising bubbles, nine lines of text and a play button, then answers presses
 * on the button with a sound, a short pop and a burst of sparkles. init works out meanScale_
 * first, because the button's resting size and every step of its pop are multiples of it. The
 * bubbles and the button are optional: when either cannot be made, the rest of the layer still
 * appears.
 */
#include "demo/demo_showcase.h"

#include <array>
#include <string>

#include "demo/demo_text.h"
#include "engine/action/actions.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"

namespace demo {
namespace {

using engine::Color3B;
using engine::LanguageType;
using engine::Vec2;

struct Words {
    LanguageType language;
    const char* text;
};

// "Next Step", as the game's pop-up button says it.
constexpr std::array<Words, 9> kNextStep = {{
    {LanguageType::English, "Next Step"},
    {LanguageType::Chinese, "下一步"},
    {LanguageType::French, "Étape suivante"},
    {LanguageType::German, "Nächster Schritt"},
    {LanguageType::Russian, "Следующий шаг"},
    {LanguageType::Korean, "다음 단계"},
    {LanguageType::Japanese, "次の ステップ"},
    {LanguageType::Arabic, "الخطوة القادمة"},
    {LanguageType::Hindi, "अगला चरण"},
}};

constexpr float kFontSize = 17;
constexpr float kLineHeight = 25;
// The lines go down from here, 25 apart: the first at 422, the ninth at 422 - 8 * 25 = 222.
constexpr float kTopLine = 422;
const Color3B kHighlight{255, 222, 90};

}  // namespace

DemoShowcase* DemoShowcase::create() {
    return engine::createAutoreleased<DemoShowcase>();
}

bool DemoShowcase::init() {
    if (!Layer::init())
        return false;
    const engine::Size window = engine::Director::shared().getWinSize();
    // The mean of the two ratios to 768x1024: a 320x480 window gives (0.417 + 0.469) / 2, about
    // 0.443.
    meanScale_ = (window.width / 768 + window.height / 1024) / 2;
    addBubbles();
    addWords();
    addPlayButton();
    return true;
}

void DemoShowcase::addWords() {
    const engine::Application* application = engine::Application::shared();
    // Without an application object the English line is picked out.
    const LanguageType device = application ? application->getCurrentLanguage() : LanguageType::English;
    const float x = getContentSize().width / 2;
    for (std::size_t i = 0; i < kNextStep.size(); ++i) {
        // A device language that is not in the table leaves all lines white and at normal size.
        const bool chosen = kNextStep[i].language == device;
        engine::Node* line =
            shadowedLabel(kNextStep[i].text, chosen ? kHighlight : Color3B::white(), kFontSize);
        line->setPosition(Vec2(x, kTopLine - kLineHeight * static_cast<float>(i)));
        if (chosen)
            line->setScale(1.2f);
        addChild(line, 1);
    }
}

void DemoShowcase::addPlayButton() {
    auto* button = engine::ImageMenuItem::create("Btn_Play.png", "Btn_Play.png", this,
                                                 engine::method(&DemoShowcase::playPressed));
    if (!button)
        return;
    button->setScale(meanScale_);
    // Both states use the same picture, so this grey tint is what shows that the button is held.
    button->getSelectedImage()->setColor({200, 200, 200});
    engine::Menu* menu = engine::Menu::createWithItems({button});
    menu->setPosition(Vec2(getContentSize().width / 2, 104));
    addChild(menu, 2);
}

void DemoShowcase::addBubbles() {
    engine::ParticleSystem* bubbles = engine::ParticleSystem::create("Brenvik_Small_Bubble_Partical.plist");
    if (!bubbles)
        return;
    const engine::Size window = getContentSize();
    // Stretched on each axis by itself, unlike the button, so the effect follows the window's
    // shape.
    bubbles->setScale(window.width / 768, window.height / 1024);
    addChild(bubbles);
}

void DemoShowcase::playPressed(engine::Ref* sender) {
    engine::AudioEngine::shared().playEffect("other button.mp3");
    auto* button = static_cast<engine::Node*>(sender);
    // A second press may come in mid-pop. The old sequence is stopped so that two do not fight
    // over the scale, and as the targets are absolute the button still ends at meanScale_.
    button->stopAllActions();
    button->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, meanScale_ * 1.3f),
        engine::ScaleTo::create(0.1f, meanScale_ * 0.9f),
        engine::ScaleTo::create(0.2f, meanScale_),
    }));
    engine::ParticleSystem* sparkles = engine::ParticleSystem::create("Tool_Complete.plist");
    if (!sparkles)
        return;
    sparkles->setScale(meanScale_);
    // The button's own position is relative to its menu; the menu's is in this layer, where the
    // sparkles are added.
    sparkles->setPosition(button->getParent()->getPosition());
    // Each press adds a new system, which would otherwise stay in the layer after its burst.
    sparkles->setAutoRemoveOnFinish(true);
    addChild(sparkles, 3);
}

}  // namespace demo
