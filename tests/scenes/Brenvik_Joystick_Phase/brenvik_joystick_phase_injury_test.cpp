/*
 * Checks how an opened zoom view lays out its items and when its germs begin to move. The fixture
 * opens the view before each test, so a test body starts from a finished layout and reads the
 * view's members directly. Expected places come from the data tables and pass through the
 * reference canvas before they are compared with node positions. The germ tests run the director
 * frame by frame and compare each germ with the place it rested in.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/action/action_manager.h"
#include "engine/base/random.h"
#include "scenes/Brenvik_Joystick_Phase/zoom_stage.h"

namespace {

using engine::Vec2;
using game_testing::ZoomStage;
using Zoom = Brenvik_Joystick_Phase;
namespace data = Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;

class ZoomItems : public ZoomStage {
  protected:
    void SetUp() override { openZoom(); }

    // The scale is an argument because callers expect different ones for the same kind of table
    // row: the mean scale, the per-axis scale, four times the mean, or zero. The picture name goes
    // into each failure message, since the loops below would otherwise not tell which item failed.
    static void expectPlaced(const QelImage* item, const std::string& image, const data::ItemPlace& place,
                             Vec2 scale) {
        EXPECT_TRUE(showsPicture(item, image)) << image;
        EXPECT_EQ(item->getPosition(), reference(place.at.x, place.at.y)) << image;
        EXPECT_FLOAT_EQ(item->getRotation(), place.rotation) << image;
        EXPECT_FLOAT_EQ(item->getScaleX(), scale.x) << image;
        EXPECT_FLOAT_EQ(item->getScaleY(), scale.y) << image;
        EXPECT_EQ(item->getZOrder(), 0) << image;
    }
};

TEST_F(ZoomItems, EveryItemStandsInItsPlaceWithItsTurnAndScale) {
    Zoom& view = zoom();
    const Vec2 mean = ReferenceCanvas::mean();
    const Vec2 ref = ReferenceCanvas::ref();
    for (int i = 0; i < 3; ++i) {
        expectPlaced(view.Dirt[i], "Dirt" + std::to_string(i + 1) + ".png", data::kDirtPlaces[i], mean);
        // The wound, its tube mark and its spray area share one row of kWoundPlaces, so changing a
        // row moves and turns all three together.
        expectPlaced(view.Red_Injury[i], "Red_Injury" + std::to_string(i + 1) + ".png", data::kWoundPlaces[i],
                     ref);
        // At scale zero the tube mark takes up no room on the screen, though it already has the
        // wound's place and rotation.
        expectPlaced(view.Tube_Mark[i], "Tube.png", data::kWoundPlaces[i], {0, 0});
        expectPlaced(view.Injury_Area[i], "Spray_Intersect.png", data::kWoundPlaces[i], mean * 4);
        EXPECT_FALSE(view.Injury_Area[i]->isVisible());
    }
    // Seven items share three pictures: i % 3 + 1 runs 1, 2, 3, 1, 2, 3, 1, so the last item shows
    // Green_Durt1.png again.
    for (int i = 0; i < 7; ++i)
        expectPlaced(view.Green_Dust[i], "Green_Durt" + std::to_string(i % 3 + 1) + ".png",
                     data::kGreenDustPlaces[i], ref);
    for (int i = 0; i < 5; ++i)
        expectPlaced(view.Germ[i], "Germ" + std::to_string(i + 1) + ".png", data::kGermPlaces[i], mean);
}

TEST_F(ZoomItems, TheItemsAreLaidOutInterleavedBeforeTheButtonsAndTools) {
    Zoom& view = zoom();
    std::vector<const engine::Node*> expected;
    // Rounds 0 to 2 give a dirt, a green dust, a wound with its tube mark and area, and a germ;
    // rounds 3 and 4 a green dust and a germ; rounds 5 and 6 a green dust alone.
    for (int i = 0; i < 7; ++i) {
        if (i < 3)
            expected.push_back(view.Dirt[i]);
        expected.push_back(view.Green_Dust[i]);
        if (i < 3) {
            expected.push_back(view.Red_Injury[i]);
            expected.push_back(view.Tube_Mark[i]);
            expected.push_back(view.Injury_Area[i]);
        }
        if (i < 5)
            expected.push_back(view.Germ[i]);
    }
    // A braced list in a range-for needs one element type, so the menus and images are cast to
    // their common base.
    for (const engine::Node* later :
         {static_cast<const engine::Node*>(view.DustCleaner_Menu),
          static_cast<const engine::Node*>(view.Tube_Menu),
          static_cast<const engine::Node*>(view.GreenDustCleaner_Menu),
          static_cast<const engine::Node*>(view.Laser_Menu),
          static_cast<const engine::Node*>(view.Hint_Image), static_cast<const engine::Node*>(view.Tube_Tool),
          static_cast<const engine::Node*>(view.Tube_Tip),
          static_cast<const engine::Node*>(view.DustCleaner_Tool)})
        expected.push_back(later);
    std::vector<const engine::Node*> built;
    // Children that the expected list does not name are skipped, so other nodes of the view do not
    // affect the comparison.
    const std::set<const engine::Node*> wanted(expected.begin(), expected.end());
    for (const engine::Node* child : view.getChildren()) {
        if (wanted.count(child))
            built.push_back(child);
    }
    // Children of equal z-order keep the order they were added in.
    std::vector<const engine::Node*> inOrder;
    // One pass for each z-order gives a stable sort by z. A listed node with some other z-order is
    // never collected, which makes the comparison fail.
    for (int z : {0, 15, 25}) {
        for (const engine::Node* node : built) {
            if (node->getZOrder() == z)
                inOrder.push_back(node);
        }
    }
    EXPECT_EQ(inOrder, expected);
}

TEST_F(ZoomItems, TheFourButtonsAreTouchBeganMenusInARowAtTheBottom) {
    for (int tool : {Tool::kDustCleaner, Tool::kTube, Tool::kGreenDustCleaner, Tool::kLaser}) {
        const data::ZoomInstrument& built = instrument(tool);
        QelBeganMenu* menu = menuOf(tool);
        EXPECT_EQ(menu->getPosition(), reference(built.button.at.x, built.button.at.y)) << built.button.image;
        EXPECT_EQ(menu->getZOrder(), 15);
        // The same picture is expected in both states, so a press does not change how the button
        // looks.
        EXPECT_TRUE(showsPicture(buttonOf(tool)->getNormalImage(), built.button.image));
        EXPECT_TRUE(showsPicture(buttonOf(tool)->getSelectedImage(), built.button.image));
        EXPECT_FLOAT_EQ(buttonOf(tool)->getScaleX(), ReferenceCanvas::scaleX());
        EXPECT_TRUE(menu->fetchTouchEnable());
        // The tools wait outside the window until their button is pressed.
        EXPECT_TRUE(showsPicture(toolOf(tool), built.toolImage));
        EXPECT_FALSE(isOnScreen(toolOf(tool))) << built.toolImage;
        EXPECT_EQ(toolOf(tool)->getAnchorPoint(), built.toolAnchor);
        EXPECT_EQ(toolOf(tool)->getZOrder(), 25);
    }
    EXPECT_TRUE(showsPicture(zoom().Hint_Image, "Hint_1.png"));
    // The hint is hidden by its zero width, not by the visible flag.
    EXPECT_EQ(zoom().Hint_Image->getScaleX(), 0);
    EXPECT_EQ(zoom().Hint_Image->getPosition(), reference(103, 1000));
}

// The frame at which each germ first leaves its place, within the first `frames` frames; -1 for none.
std::vector<int> firstBobs(const Zoom& view, int frames) {
    std::vector<int> leftAt(5, -1);
    std::vector<Vec2> rests;
    // The resting places are read before the first frame runs; any later difference counts as the
    // start of the bobbing.
    for (const QelImage* germ : view.Germ)
        rests.push_back(germ->getPosition());
    for (int frame = 0; frame < frames; ++frame) {
        engine::Director::shared().mainLoop();
        for (int i = 0; i < 5; ++i) {
            // The check for a negative value keeps the first frame only, as a germ goes on moving
            // after it.
            if (leftAt[i] < 0 && view.Germ[i]->getPosition() != rests[i])
                leftAt[i] = frame;
        }
    }
    return leftAt;
}

// Each germ bobs for ever after a pause of its own, 1 to 3.1 seconds, drawn once.
TEST_F(ZoomItems, EachGermBobsAfterAPauseOfItsOwn) {
    for (const QelImage* germ : zoom().Germ)
        EXPECT_EQ(germ->numberOfRunningActions(), 1u);
    // 240 frames outlast the longest pause of 186, so a germ still at -1 has not moved at all and
    // fails the lower bound.
    const std::vector<int> leftAt = firstBobs(zoom(), 4 * 60);
    for (int i = 0; i < 5; ++i) {
        // At 60 frames a second, 1 second is 60 frames and 3.1 seconds are 186. Two frames of
        // slack on either side absorb rounding and the count from zero.
        EXPECT_GE(leftAt[i], 60 - 2) << "germ " << i << " waits at least a second";
        EXPECT_LE(leftAt[i], 186 + 2) << "germ " << i << " waits at most 3.1 seconds";
    }
    // The set merges equal frames, so this fails only when all five germs start together.
    EXPECT_GT(std::set<int>(leftAt.begin(), leftAt.end()).size(), 1u)
        << "the pauses differ from germ to germ";
}

// The pauses come from the engine's seeded source, so a seeded run repeats them.
TEST_F(ZoomItems, ASeedRepeatsThePausesAndAnotherSeedChangesThem) {
    auto pausesAfterSeed = [this](std::uint64_t seed) {
        // The seed must be set before the view opens, because the pauses are drawn while it is
        // being built. SetUp has already opened one view from an earlier state of the source.
        engine::Random::shared().seed(seed);
        openZoom();
        return firstBobs(zoom(), 200);
    };
    const std::vector<int> first = pausesAfterSeed(7);
    // The first run has moved the source on, so an equal result here shows that seeding resets it
    // fully.
    EXPECT_EQ(pausesAfterSeed(7), first);
    EXPECT_NE(pausesAfterSeed(8), first);
}

}  // namespace
