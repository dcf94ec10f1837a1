/*
 * Drives the zoom view's four instruments with simulated touches and checks what a pick, a hold, a
 * lift and a cancel do to tools, buttons, hint and sounds. Most tests walk kZoomTools and take the
 * expected values from each instrument's data entry, so one body covers all four. A pick leaves
 * its finger down until touchUp or touchCancel, and the menus come back only after a delay. Each
 * round that loops over the tools therefore has to lift and wait before the next pick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "scenes/Brenvik_Joystick_Phase/zoom_stage.h"

namespace {

using engine::Vec2;
using game_testing::ZoomStage;
using Zoom = Brenvik_Joystick_Phase;
using Strings = std::vector<std::string>;
namespace data = Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;

class ZoomTools : public ZoomStage {
  protected:
    void SetUp() override {
        openZoom();
        clearRecords();
    }
    // The back button's menu is listed with the instruments' because a pick disables all five
    // together and the return of the tool enables them together.
    std::vector<QelButton*> allMenus() const {
        return {zoom().DustCleaner_Menu, zoom().Tube_Menu, zoom().GreenDustCleaner_Menu, zoom().Laser_Menu,
                zoom().BTN_Prev_Menu};
    }
    static Vec2 scaleOf(const engine::Node* node) { return {node->getScaleX(), node->getScaleY()}; }
};

TEST_F(ZoomTools, PickingAnInstrumentHidesItsButtonDisablesEveryMenuAndPopsTheToolAtItsStart) {
    for (int tool : game_testing::kZoomTools) {
        const data::ZoomInstrument& picked = instrument(tool);
        // The sound list is compared whole, so sounds left from the previous round would make it
        // fail.
        clearRecords();
        pick(tool);
        Strings expected = {"next step button.mp3"};
        // A null loopSound marks an instrument without a loop. It has to be skipped, as a
        // std::string cannot be built from a null pointer.
        if (picked.loopSound)
            expected.push_back(picked.loopSound);
        EXPECT_EQ(effectsPlayed(), expected) << picked.button.image;
        EXPECT_TRUE(isActive(tool));
        EXPECT_EQ(zoom().Hint_No, picked.hint);
        EXPECT_FALSE(menuOf(tool)->isVisible());
        for (QelButton* menu : allMenus())
            EXPECT_FALSE(menu->fetchEnable()) << picked.button.image;
        QelImage* sprite = toolOf(tool);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_EQ(sprite->getPosition(), reference(picked.toolStart.x, picked.toolStart.y));
        // Two nulls are possible here: the entry may name no particle member, and the member it
        // names may hold no system yet. The first has to be tested before the second can be read.
        if (picked.particle && zoom().*picked.particle) {
            EXPECT_EQ((zoom().*picked.particle)->getPosition(),
                      reference(picked.particleStart.x, picked.particleStart.y));
        }
        if (tool == Tool::kLaser) {
            EXPECT_EQ(zoom().Laser_Beam->getPosition(), reference(533, 327));
        }
        stepSeconds(0.5f);
        const Vec2 inPlay = picked.popsToRefScale ? ReferenceCanvas::ref() : ReferenceCanvas::mean();
        EXPECT_FLOAT_EQ(sprite->getScaleX(), inPlay.x) << picked.button.image;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), inPlay.y) << picked.button.image;
        // The menus are still disabled at this point. Without the lift and the 0.6 seconds of
        // settling, the next pick would meet a disabled button.
        touchUp(centreOf(buttonOf(tool)));
        stepSeconds(kSettleSeconds);
    }
}

TEST_F(ZoomTools, TheHintRocksInTheCornerWhileTheBackButtonMakesWayUntilTheLift) {
    for (int tool : game_testing::kZoomTools) {
        const int hint = instrument(tool).hint;
        pick(tool);
        stepSeconds(0.55f);
        QelImage* image = zoom().Hint_Image;
        EXPECT_TRUE(showsPicture(image, "Hint_" + std::to_string(hint) + ".png"));
        EXPECT_EQ(scaleOf(image), ReferenceCanvas::ref());
        EXPECT_FALSE(zoom().BTN_Prev_Menu->isVisible());
        // Both start outside the swing of -10 to 10 degrees, so the first frame replaces them. The
        // extremes are passed only for a moment, hence a reading every frame and half a degree of
        // tolerance.
        float lowest = 90, highest = -90;
        for (int frame = 0; frame < 130; ++frame) {
            step();
            lowest = std::min(lowest, image->getRotation());
            highest = std::max(highest, image->getRotation());
        }
        EXPECT_NEAR(lowest, -10, 0.5f);
        EXPECT_NEAR(highest, 10, 0.5f);

        touchUp(centreOf(buttonOf(tool)));
        EXPECT_EQ(zoom().Hint_No, 0);
        // Enabled comes before visible: the menu accepts touches again at the lift but stays
        // hidden at 0.3 seconds and shows by 0.6.
        EXPECT_TRUE(zoom().BTN_Prev_Menu->fetchEnable());
        stepSeconds(0.3f);
        EXPECT_FALSE(zoom().BTN_Prev_Menu->isVisible()) << "it comes back after half a second";
        stepSeconds(0.3f);
        EXPECT_EQ(scaleOf(image), Vec2(0, 0));
        EXPECT_TRUE(zoom().BTN_Prev_Menu->isVisible());
        EXPECT_TRUE(zoom().BTN_Prev_Menu->fetchEnable());
    }
}

TEST_F(ZoomTools, WhileAnInstrumentIsInUseNoOtherButtonAndNotTheBackButtonReacts) {
    // The tube's finger is never lifted in this test, so every tap below arrives while it is in
    // use.
    pick(Tool::kTube);
    for (int other : {Tool::kDustCleaner, Tool::kGreenDustCleaner, Tool::kLaser}) {
        tap(centreOf(buttonOf(other)), 1);
        EXPECT_FALSE(isActive(other));
        EXPECT_TRUE(menuOf(other)->isVisible());
    }
    tap(centreOf(zoom().BTN_Prev), 1);
    stepSeconds(0.6f);
    EXPECT_TRUE(JoyStick_Open);
    EXPECT_FLOAT_EQ(zoom().getScale(), 1);
    // The one entry is the tube's own pick. A refused button that still clicked would add a
    // second.
    EXPECT_EQ(effectsPlayed(), Strings{"next step button.mp3"});
}

TEST_F(ZoomTools, TheLiftSendsTheToolHomeAndItsButtonBackHalfASecondLater) {
    for (int tool : game_testing::kZoomTools) {
        const data::ZoomInstrument& picked = instrument(tool);
        pick(tool);
        dragTipTo(tool, reference(384, 512));
        // Cleared after the drag, so the stop counts below belong to the lift alone.
        clearRecords();
        touchUp(fingerFor(tool, reference(384, 512)));
        EXPECT_FALSE(isActive(tool));
        EXPECT_FALSE(isOnScreen(zoom().*picked.tip));
        // The silent instruments are held to exactly no stop, which catches one that ends a sound
        // it never started.
        if (picked.sound) {
            EXPECT_EQ(soundCallCount(engine::AudioOp::EffectStop), 1) << picked.button.image;
        } else {
            EXPECT_EQ(soundCallCount(engine::AudioOp::EffectStop), 0) << picked.button.image;
        }
        if (picked.particle && zoom().*picked.particle) {
            EXPECT_FALSE(isOnScreen(zoom().*picked.particle));
        }
        // The two waits bracket the half second: at 0.45 the button is still away, at 0.55
        // everything is back.
        stepSeconds(0.45f);
        EXPECT_FALSE(menuOf(tool)->isVisible());
        EXPECT_FALSE(menuOf(tool)->fetchEnable());
        stepSeconds(0.1f);
        QelImage* sprite = toolOf(tool);
        EXPECT_EQ(sprite->getPosition(), reference(picked.toolHome.x, picked.toolHome.y));
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_TRUE(menuOf(tool)->isVisible());
        for (QelButton* menu : allMenus())
            EXPECT_TRUE(menu->fetchEnable()) << picked.button.image;
    }
}

TEST_F(ZoomTools, ACancelledTouchSendsTheInstrumentHomeToo) {
    pick(Tool::kLaser);
    dragTipTo(Tool::kLaser, reference(384, 512));
    touchCancel(fingerFor(Tool::kLaser, reference(384, 512)));
    EXPECT_FALSE(isActive(Tool::kLaser));
    // Nothing is cleared after the pick, so this is the only stop in the whole use of the laser.
    EXPECT_EQ(soundCallCount(engine::AudioOp::EffectStop), 1);
    stepSeconds(kSettleSeconds);
    EXPECT_TRUE(zoom().Laser_Menu->fetchEnable());
}

}  // namespace
