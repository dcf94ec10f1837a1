/*
 * Stacks two labels with the same text under one parent node, so a caller can place and scale them
 * as one.
 */
#include "demo/demo_text.h"

#include "engine/text/label.h"

namespace demo {

engine::Node* shadowedLabel(const std::string& text, engine::Color3B colour, float fontSize) {
    engine::Node* pair = engine::Node::create();
    engine::Label* shadow = engine::Label::create(text, "Cookies", fontSize);
    shadow->setColor({30, 40, 90});
    shadow->setOpacity(170);
    shadow->setPosition(1, -1);
    // Added before the coloured label, so it lies beneath.
    pair->addChild(shadow);
    engine::Label* label = engine::Label::create(text, "Cookies", fontSize);
    label->setColor(colour);
    pair->addChild(label);
    return pair;
}

}  // namespace demo
