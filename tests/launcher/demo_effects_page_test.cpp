#include "demo/demo_effects_page.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "headless_director.h"

namespace {

// The label that names the page's grid effect or transition.
const engine::Label* nameOf(const engine::Scene* page) {
    for (const engine::Node* child : page->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label && (label->getString().rfind("Grid effect", 0) == 0 ||
                      label->getString().rfind("Transition", 0) == 0))
            return label;
    }
    return nullptr;
}

// However long the name of an effect or a transition, the page shows it whole, within the window.
TEST(DemoEffectsPage, EveryNameFitsTheWindow) {
    testing_support::HeadlessDirector headless;
    for (int step = 0; step < demo::DemoEffectsPage::stepCount(); ++step) {
        const demo::DemoEffectsPage* page = demo::DemoEffectsPage::create(5, step);
        const engine::Label* name = nameOf(page);
        ASSERT_NE(name, nullptr) << "step " << step;
        EXPECT_LE(name->getContentSize().width * name->getScaleX(), 320 - 2 * 8) << name->getString();
        EXPECT_LE(name->getFontSize(), 16) << name->getString();
    }
}

}  // namespace
