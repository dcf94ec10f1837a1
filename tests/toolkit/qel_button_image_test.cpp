/*
 * Checks the image button by itself: how its factory forms build it, how its state selects the
 * image on show, and how the setters convert and store their values. Most tests call activate()
 * directly instead of sending a touch, so they do not depend on a menu; the layer's events then
 * tell whether the callback ran. Pictures are compared by texture pointer through the two helpers
 * of the fixture.
 */
#include <gtest/gtest.h>

#include "captured_log.h"
#include "engine/base/ref.h"
#include "engine/render/texture_cache.h"
#include "menu_stage.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace {

using toolkit_testing::Events;

class QelButtonImageTest : public toolkit_testing::MenuStage {
  protected:
    // The cast to a reference throws std::bad_cast if the node is no QelImage, so each use also
    // checks that the button wraps its pictures in the toolkit's image class.
    static engine::Texture2D* pictureOf(engine::Node* image) {
        return dynamic_cast<QelImage&>(*image).getTexture();
    }
    // Relies on the cache handing out the same texture for the same name, which makes comparing
    // pointers enough to compare pictures.
    static engine::Texture2D* picture(const std::string& name) {
        return engine::TextureCache::shared().addImage(name);
    }
};

TEST_F(QelButtonImageTest, TheScenesFormHasBothImagesAsToolkitImagesAndTheCallback) {
    QelButtonImage* item = QelButtonImage::imageAdd(
        normal_, selected_, layer_, engine::method(&toolkit_testing::RecordingLayer::pressed));
    // The layer looks up the sender here to write its event, so an activation of this item appears
    // as "fired 7".
    layer_->numbers[item] = 7;

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getParent(), nullptr);
    // Without a parent, the new item is kept only by the pool, so a caller has to add or retain it
    // before the pool is drained.
    EXPECT_TRUE(engine::AutoreleasePool::shared().contains(item));
    EXPECT_EQ(pictureOf(item->getNormalImage()), picture(normal_));
    EXPECT_EQ(pictureOf(item->getSelectedImage()), picture(selected_));
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(item->fetchWidth(), 40);
    item->activate();
    EXPECT_EQ(layer_->events, (Events{"fired 7"}));
}

TEST_F(QelButtonImageTest, AButtonOfMissingFilesShowsThePlaceholderAndStillFires) {
    testing_support::CapturedLog log;
    QelButtonImage* item =
        QelButtonImage::imageAdd("no_such_normal.png", "no_such_selected.png", layer_,
                                 engine::method(&toolkit_testing::RecordingLayer::pressed));
    ASSERT_NE(item, nullptr);
    layer_->numbers[item] = 3;
    QelButton::btnAdd(item, layer_, 100, 300, nullptr);

    EXPECT_EQ(log.countContaining("placeholder for the image file: no_such_normal.png"), 1);
    EXPECT_EQ(log.countContaining("placeholder for the image file: no_such_selected.png"), 1);
    EXPECT_TRUE(pictureOf(item->getNormalImage())->isPlaceholder());
    EXPECT_EQ(item->fetchWidth(), engine::TextureCache::kPlaceholderSize);
    // A normal picture is 40 points wide and ends 20 from the centre, so a point 30 away would
    // miss it. The hit shows that the touch area follows the larger placeholder.
    touchDown({100 + 30, 300 - 30});
    touchUp({100 + 30, 300 - 30});
    EXPECT_EQ(layer_->events, (Events{"fired 3"}));
}

TEST_F(QelButtonImageTest, TheFormsWithoutCallbackFireNothing) {
    QelButtonImage* twoImages = QelButtonImage::imageAdd(normal_, selected_);
    QelButtonImage* threeImages = QelButtonImage::imageAdd(normal_, selected_, disabled_);

    twoImages->activate();
    threeImages->activate();

    EXPECT_EQ(layer_->events, Events{});
    EXPECT_EQ(pictureOf(threeImages->getDisabledImage()), picture(disabled_));
}

TEST_F(QelButtonImageTest, ADisabledButtonShowsItsDisabledImageAndDoesNotFire) {
    QelButtonImage* item = button(1);

    item->applyEnabled(false);
    item->activate();

    EXPECT_FALSE(item->fetchEnable());
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_EQ(layer_->events, Events{});
}

TEST_F(QelButtonImageTest, ChangingAnImageReplacesItByTheNewPicture) {
    QelButtonImage* item = button(1);
    const std::string green = solidPicture("green.png", {0, 255, 0, 255}, 40, 20);

    item->changeNormalImage(green);
    item->changeSelectedImage(normal_);

    EXPECT_EQ(pictureOf(item->getNormalImage()), picture(green));
    EXPECT_EQ(pictureOf(item->getSelectedImage()), picture(normal_));
    // Two images were changed and the count is still three, so each old image was removed and not
    // left beneath the new one.
    EXPECT_EQ(item->getChildrenCount(), 3u) << "normal, selected and disabled image";
}

TEST_F(QelButtonImageTest, ColourComponentsAreTruncatedAndKeepTheirLowByte) {
    QelButtonImage* item = button(1);

    // 127.9 is cut to 127; 256.5 becomes 256, whose low byte is 0; -1.5 becomes -1, whose low byte
    // is 255.
    item->applyColor(127.9f, 256.5f, -1.5f);

    EXPECT_EQ(item->getColor(), (engine::Color3B{127, 0, 255}));
}

TEST_F(QelButtonImageTest, HiddenAlphaAndPositionReadBackAsSet) {
    QelButtonImage* item = button(1);
    QelButtonImage* other = button(2);
    other->applyPosition(30, 40);

    item->applyHidden(true);
    item->applyAlpha(300);
    item->applyPosition(other);

    EXPECT_TRUE(item->fetchHidden());
    // Alpha keeps its low byte too: 300 - 256 = 44.
    EXPECT_EQ(item->fetchAlpha(), 44);
    EXPECT_EQ(item->fetchPosition(), engine::Vec2(30, 40));
}

}  // namespace
