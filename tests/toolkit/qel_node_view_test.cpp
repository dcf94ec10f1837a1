/*
 * Checks that the views returned by QelImage::of, QelButtonImage::of and QelButton::of give plain
 * engine nodes the accessors of the toolkit classes. The first part runs at compile time: a list
 * of accessors is expanded for each pair of handle and view, and both must accept the same calls.
 * The second part wraps nodes made by the engine's factories, changes them through a view and
 * reads the result from the node or back through the view. Shared template checks cover what the
 * three views have in common, and each test adds what is particular to its own view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/delay.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit_stage.h"

namespace {

using engine::Vec2;

// Whether `call` compiles, and is accessible, on an object of class Type.
#define QEL_OFFERS(Type, call)        \
    ([]<class T>(T*) {                \
        return requires(T & handle) { \
            handle.call;              \
        };                            \
    }(static_cast<Type*>(nullptr)))

// Every accessor of the node handles, in one form each.
#define QEL_EVERY_ACCESSOR(CHECK, Handle, View)                                   \
    CHECK(Handle, View, applyPosition(1.0f, 2.0f))                                \
    CHECK(Handle, View, applyPosition(static_cast<const engine::Node*>(nullptr))) \
    CHECK(Handle, View, applyPositionX(1.0f))                                     \
    CHECK(Handle, View, applyPositionY(1.0f))                                     \
    CHECK(Handle, View, applyRotation(1.0f))                                      \
    CHECK(Handle, View, applyScale(1.0f))                                         \
    CHECK(Handle, View, applyScaleX(1.0f))                                        \
    CHECK(Handle, View, applyScaleY(1.0f))                                        \
    CHECK(Handle, View, applyHidden(true))                                        \
    CHECK(Handle, View, applyAlpha(1.0f))                                         \
    CHECK(Handle, View, applyTag(1))                                              \
    CHECK(Handle, View, applyFlipX(true))                                         \
    CHECK(Handle, View, applyFlipY(true))                                         \
    CHECK(Handle, View, applyAnchorPoint(0.5f, 0.5f))                             \
    CHECK(Handle, View, applyColor(1, 2, 3))                                      \
    CHECK(Handle, View, applyColor(1.0f, 2.0f, 3.0f))                             \
    CHECK(Handle, View, applyIgnoreAnchorePoint(true))                            \
    CHECK(Handle, View, applyReorder(static_cast<engine::Node*>(nullptr), 1))     \
    CHECK(Handle, View, applyAction(static_cast<engine::Action*>(nullptr)))       \
    CHECK(Handle, View, applyEnabled(true))                                       \
    CHECK(Handle, View, applyTouchEnabled(true))                                  \
    CHECK(Handle, View, addObject(static_cast<engine::Node*>(nullptr)))           \
    CHECK(Handle, View, fetchPosition())                                          \
    CHECK(Handle, View, fetchPositionX())                                         \
    CHECK(Handle, View, fetchPositionY())                                         \
    CHECK(Handle, View, fetchScale())                                             \
    CHECK(Handle, View, fetchScaleX())                                            \
    CHECK(Handle, View, fetchScaleY())                                            \
    CHECK(Handle, View, fetchRotation())                                          \
    CHECK(Handle, View, fetchHidden())                                            \
    CHECK(Handle, View, fetchAlpha())                                             \
    CHECK(Handle, View, fetchTag())                                               \
    CHECK(Handle, View, fetchRunAction())                                         \
    CHECK(Handle, View, fetchEnable())                                            \
    CHECK(Handle, View, fetchTouchEnable())                                       \
    CHECK(Handle, View, fetchWidth())                                             \
    CHECK(Handle, View, fetchHeight())                                            \
    CHECK(Handle, View, fetchIgnoreAnchorePoint())

// Expands to one static_assert for each accessor, so a difference stops the build with a message
// that names the handle, the view and the call. Both sides may be false: a call that neither type
// offers also counts as agreement. An accessor missing from the list above is not compared at all.
#define QEL_SAME_OFFER(Handle, View, call)                            \
    static_assert(QEL_OFFERS(Handle, call) == QEL_OFFERS(View, call), \
                  #Handle " and " #View " differ in " #call);

// A view offers exactly what its handle offers.
QEL_EVERY_ACCESSOR(QEL_SAME_OFFER, QelImage, QelImageView)
QEL_EVERY_ACCESSOR(QEL_SAME_OFFER, QelButtonImage, QelButtonImageView)
QEL_EVERY_ACCESSOR(QEL_SAME_OFFER, QelButton, QelButtonView)
// And the handles differ where the toolkit's table says they do.
static_assert(QEL_OFFERS(QelImageView, applyFlipX(true)) &&
              !QEL_OFFERS(QelButtonImageView, applyFlipX(true)));
// Sprites cannot be enabled or disabled, while menus can.
static_assert(!QEL_OFFERS(QelImageView, applyEnabled(true)) && QEL_OFFERS(QelButtonView, applyEnabled(true)));
// Touch switching belongs to the menu and not to the single item in it.
static_assert(QEL_OFFERS(QelButtonView, applyTouchEnabled(true)) &&
              !QEL_OFFERS(QelButtonImageView, fetchTouchEnable()));
// Because the menu's view lacks these two, the shared checks below read visibility and position
// from the node. Calling them through the view there would not compile for QelButtonView.
static_assert(!QEL_OFFERS(QelButtonView, fetchHidden()) && !QEL_OFFERS(QelButtonView, fetchPosition()));

struct AlphaCase {
    float alpha;
    std::uint8_t opacity;
};
// The fraction is dropped, then the low byte is kept, so 300 gives 300 - 256 = 44; negative values
// give 0. The last entry leaves the node at opacity 0 after the loop.
const std::vector<AlphaCase> kAlphas = {{0, 0}, {255.9f, 255}, {256, 0}, {300, 44}, {-1, 0}, {-300, 0}};

// Sprites, items and menus as the engine's own factories make them: none of them is of a toolkit class.
class QelNodeViewTest : public toolkit_testing::ToolkitStage {
  protected:
    // The scene holds the sprite, so the plain pointer stays valid for the rest of the test.
    engine::Sprite* plainSprite() {
        engine::Sprite* sprite = engine::Sprite::create(red_);
        scene_->addChild(sprite);
        return sprite;
    }
    // The item has no parent yet. It has to be put into a menu, as plainMenu does, to be held by
    // the scene.
    engine::ImageMenuItem* plainItem() { return engine::ImageMenuItem::create(red_, blue_, grey_); }
    engine::Menu* plainMenu(engine::MenuItem* item) {
        engine::Menu* menu = engine::Menu::createWithItems({item});
        scene_->addChild(menu);
        return menu;
    }

    // What every handle offers, through `view` on `node`.
    template <class View>
    void checkTheCommonAccessors(View view, engine::Node& node) {
        // Takes the view by value. Changes made through this copy must still reach the node, since
        // the checks compare with the node itself. The node is left changed: scaled 3 by 4, tagged
        // 7, with two children and a running delay, so whoever calls this must not expect a fresh
        // node afterwards.
        view.applyPosition(10, 20);
        EXPECT_EQ(node.getPosition(), Vec2(10, 20));
        view.applyPositionX(30);
        view.applyPositionY(40);
        EXPECT_EQ(view.fetchPositionX(), 30);
        EXPECT_EQ(view.fetchPositionY(), 40);
        view.applyScale(2);
        EXPECT_EQ(view.fetchScale(), 2);
        view.applyScaleX(3);
        view.applyScaleY(4);
        EXPECT_EQ(view.fetchScaleX(), 3);
        EXPECT_EQ(view.fetchScaleY(), 4);
        view.applyHidden(true);
        EXPECT_FALSE(node.isVisible());
        view.applyHidden(false);
        EXPECT_TRUE(node.isVisible());
        // Runs inside the shared check, so the same conversion is required of sprites, items and
        // menus. SCOPED_TRACE adds the alpha to a failure message, which would otherwise not tell
        // which entry failed.
        for (const AlphaCase& c : kAlphas) {
            SCOPED_TRACE(c.alpha);
            view.applyAlpha(c.alpha);
            EXPECT_EQ(node.getOpacity(), c.opacity);
            EXPECT_EQ(view.fetchAlpha(), float(c.opacity));
        }
        view.applyTag(7);
        EXPECT_EQ(view.fetchTag(), 7);
        view.applyAnchorPoint(0.25f, 0.75f);
        EXPECT_EQ(node.getAnchorPoint(), Vec2(0.25f, 0.75f));
        view.applyIgnoreAnchorePoint(true);
        EXPECT_TRUE(view.fetchIgnoreAnchorePoint());
        view.applyIgnoreAnchorePoint(false);
        EXPECT_FALSE(view.fetchIgnoreAnchorePoint());

        engine::Sprite* first = engine::Sprite::create(blue_);
        engine::Sprite* second = engine::Sprite::create(blue_);
        // Both children come from the engine's own factory, so addObject and applyReorder have to
        // accept any node and not only toolkit images.
        view.addObject(first);
        view.addObject(second);
        view.applyReorder(first, 5);
        EXPECT_EQ(first->getParent(), &node);
        EXPECT_EQ(first->getZOrder(), 5);

        view.applyAction(engine::Delay::create(1));
        EXPECT_EQ(view.fetchRunAction(), 1u);
        // Width and height are the content size without the scale. The node is scaled by 3 and 4
        // at this point, and the values must still match.
        EXPECT_EQ(view.fetchWidth(), node.getContentSize().width);
        EXPECT_EQ(view.fetchHeight(), node.getContentSize().height);
    }

    // What items and menus offer besides, through `view` on `node`.
    template <class View, class Switchable>
    void checkTheItemAndMenuAccessors(View view, Switchable& node) {
        // Position can also be taken from another node. The marker's numbers are copied as they
        // stand: an item ends at (70, 80) too, although its parent is the menu and the marker's
        // parent is the scene.
        engine::Sprite* marker = plainSprite();
        marker->setPosition(70, 80);
        view.applyPosition(marker);
        EXPECT_EQ(node.getPosition(), Vec2(70, 80));
        view.applyEnabled(false);
        EXPECT_FALSE(node.isEnabled());
        EXPECT_FALSE(view.fetchEnable());
        // Switched on again at the end, so the caller goes on with an enabled node.
        view.applyEnabled(true);
        EXPECT_TRUE(view.fetchEnable());
    }

    const std::string red_ = solidPicture("view_red.png", {255, 0, 0, 255}, 40, 20);
    const std::string blue_ = solidPicture("view_blue.png", {0, 0, 255, 255}, 40, 20);
    const std::string grey_ = solidPicture("view_grey.png", {128, 128, 128, 255}, 40, 20);
};

TEST_F(QelNodeViewTest, TheImagesAccessorsWorkOnAPlainSprite) {
    engine::Sprite* sprite = plainSprite();
    // Proves that the sprite is not a QelImage, so the accessors below work through the view and
    // not through a toolkit class.
    ASSERT_EQ(dynamic_cast<QelImage*>(sprite), nullptr);
    checkTheCommonAccessors(QelImage::of(sprite), *sprite);

    QelImageView image = QelImage::of(sprite);
    // Still 40 x 20 after the shared checks scaled the sprite by 3 and 4.
    EXPECT_EQ(image.fetchWidth(), 40);
    EXPECT_EQ(image.fetchHeight(), 20);
    image.applyRotation(30);
    EXPECT_EQ(image.fetchRotation(), 30);
    image.applyHidden(true);
    EXPECT_TRUE(image.fetchHidden());
    image.applyPosition(5, 6);
    EXPECT_EQ(image.fetchPosition(), Vec2(5, 6));
    image.applyFlipX(true);
    image.applyFlipY(true);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    // Whole numbers keep their low byte: -1 gives 255, 256 gives 0 and 300 gives 44.
    image.applyColor(-1, 256, 300);
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{255, 0, 44}));
}

TEST_F(QelNodeViewTest, TheButtonsAccessorsWorkOnAPlainImageMenuItem) {
    engine::ImageMenuItem* item = plainItem();
    plainMenu(item);
    ASSERT_EQ(dynamic_cast<QelButtonImage*>(item), nullptr);
    checkTheCommonAccessors(QelButtonImage::of(item), *item);
    checkTheItemAndMenuAccessors(QelButtonImage::of(item), *item);

    QelButtonImageView button = QelButtonImage::of(item);
    // This position was set from the marker in the check just before, so the order of the two
    // shared checks matters here.
    EXPECT_EQ(button.fetchPosition(), Vec2(70, 80));
    button.applyEnabled(false);
    // Disabling through the view must also switch the picture that the item shows, not just its
    // flag.
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    button.applyHidden(true);
    EXPECT_TRUE(button.fetchHidden());
    // The form that takes floats drops the fraction before it keeps the low byte: 255.9 gives 255,
    // 256.5 gives 0 and -1 gives 255. A negative colour wraps round here, while a negative alpha
    // gives 0.
    button.applyColor(255.9f, 256.5f, -1.0f);
    EXPECT_EQ(item->getColor(), (engine::Color3B{255, 0, 255}));
}

TEST_F(QelNodeViewTest, TheMenusAccessorsWorkOnAPlainMenu) {
    engine::Menu* menu = plainMenu(plainItem());
    ASSERT_EQ(dynamic_cast<QelButton*>(menu), nullptr);
    checkTheCommonAccessors(QelButton::of(menu), *menu);
    checkTheItemAndMenuAccessors(QelButton::of(menu), *menu);

    QelButtonView button = QelButton::of(menu);
    button.applyRotation(-45);
    // The angle comes back as it was given; -45 is not turned into 315.
    EXPECT_EQ(button.fetchRotation(), -45);
    button.applyTouchEnabled(false);
    EXPECT_FALSE(menu->isTouchEnabled());
    EXPECT_FALSE(button.fetchTouchEnable());
}

}  // namespace
