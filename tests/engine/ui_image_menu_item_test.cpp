/*
 * Checks which picture a menu item shows for its state. Items are mostly built from plain colour
 * blocks, whose visibility, parent and size can be read directly. One test loads the game's image
 * files, and the last puts an item on a headless screen, presses it with a simulated finger and
 * reads the pixel in the middle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "captured_log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "headless_director.h"
#include "menu_probes.h"
#include "touch_driver.h"

namespace {

using engine::Color4B;
using engine::ImageMenuItem;
using engine::Node;
using engine::RefPtr;
using testing_support::colourBlock;
using testing_support::PressRecorder;

struct LookCase {
    bool enabled;
    bool selected;
    bool hasDisabledImage;
    const char* shown;  // "normal", "selected" or "disabled"
};

// Disabled outranks selected: with both set, the disabled image shows. An item without a disabled
// image falls back to its normal one when disabled.
TEST(ImageMenuItemLook, ShowsOneImageForItsState) {
    const std::vector<LookCase> cases = {
        {true, false, true, "normal"},   {true, true, true, "selected"},  {false, false, true, "disabled"},
        {false, true, true, "disabled"}, {false, false, false, "normal"}, {true, true, false, "selected"},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", selected " << c.selected
                                        << ", disabled image " << c.hasDisabledImage);
        // Separate nodes for each state, as the test reads the visibility of each. The raw
        // pointers stay good while the item holds the images as children.
        Node* normal = colourBlock(10, 10, {255, 0, 0, 255});
        Node* selected = colourBlock(10, 10, {0, 255, 0, 255});
        Node* disabled = c.hasDisabledImage ? colourBlock(10, 10, {90, 90, 90, 255}) : nullptr;
        RefPtr<ImageMenuItem> item =
            ImageMenuItem::createWithImages(normal, selected, disabled, nullptr, nullptr);
        item->setEnabled(c.enabled);
        if (c.selected)
            item->selected();

        // As a std::string, so that == compares the words and not two addresses.
        const std::string shown = c.shown;
        EXPECT_EQ(normal->isVisible(), shown == "normal");
        EXPECT_EQ(selected->isVisible(), shown == "selected");
        if (disabled) {
            EXPECT_EQ(disabled->isVisible(), shown == "disabled");
        }
    }
}

TEST(ImageMenuItemLook, SwappedImagesReplaceTheOldOnesAndSetTheSize) {
    RefPtr<ImageMenuItem> item =
        ImageMenuItem::createWithImages(colourBlock(40, 20, {255, 0, 0, 255}),
                                        colourBlock(40, 20, {0, 255, 0, 255}), nullptr, nullptr, nullptr);
    // Held here so that the old image outlives its removal and can still be asked for its parent.
    RefPtr<Node> oldNormal = item->getNormalImage();
    Node* bigger = colourBlock(64, 48, {0, 0, 255, 255});
    item->setNormalImage(bigger);
    // The item's size follows its normal image, from 40 x 20 to 64 x 48.
    EXPECT_EQ(item->getContentSize(), engine::Size(64, 48));
    EXPECT_EQ(oldNormal->getParent(), nullptr);
    EXPECT_EQ(bigger->getParent(), item.get());

    Node* pressed = colourBlock(64, 48, {255, 255, 0, 255});
    item->setSelectedImage(pressed);
    item->selected();
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(bigger->isVisible());
    // Just the two new images are left; a replaced one that stayed a child would be counted here.
    EXPECT_EQ(item->getChildrenCount(), 2u);
}

TEST(ImageMenuItemLook, AnItemNeedsANormalImage) {
    testing_support::CapturedLog log;
    // Creation gives null instead of an item with nothing to show, so callers must check the
    // result.
    EXPECT_EQ(ImageMenuItem::createWithImages(nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(log.countContaining("needs a normal image"), 1);
}

TEST(ImageMenuItemLook, ImagesComeFromTheGamesFiles) {
    RefPtr<ImageMenuItem> item = ImageMenuItem::create("Btn_Play.png", "Btn_Play.png", "BTN_Close.png");
    ASSERT_TRUE(item);
    // The cast relies on images loaded from files being sprites, which the colour blocks above
    // needn't be.
    const auto* normal = static_cast<const engine::Sprite*>(item->getNormalImage());
    EXPECT_FALSE(normal->getTexture()->isPlaceholder());
    EXPECT_EQ(item->getContentSize(), normal->getContentSize());
    EXPECT_NE(item->getDisabledImage(), nullptr);
    // The third file name is optional, and leaving it out means no disabled image.
    EXPECT_EQ(ImageMenuItem::create("Btn_Play.png", "Btn_Play.png")->getDisabledImage(), nullptr);
}

TEST(ImageMenuItemOnScreen, ThePressedItemShowsItsSelectedImage) {
    testing_support::HeadlessDirector headless;
    testing_support::TouchDriver finger(headless);
    PressRecorder presses;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(engine::Menu::createWithItems({testing_support::colourItem(60, 40, presses)}));
    headless.show(scene.get());
    // Takes a new picture at each call, so it shows the state after the last touch. The point is
    // the middle of the window, where the menu stands.
    const auto centre = [&] { return headless.picture().pixelAt(160, 240); };

    EXPECT_EQ(centre(), Color4B(220, 40, 40, 255));
    finger.press({160, 240});
    EXPECT_EQ(centre(), Color4B(40, 200, 60, 255));
    finger.release({160, 240});
    EXPECT_EQ(centre(), Color4B(220, 40, 40, 255));
}

}  // namespace
