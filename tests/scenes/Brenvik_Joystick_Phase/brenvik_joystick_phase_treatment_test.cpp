/*
 * Treats the zoom view's items with their instruments and checks how each kind of item goes, then
 * what finishing an instrument and finishing the last one set off. An item reacts only when the
 * lens is over it and the instrument's tip reaches it, so the tests set the lens, pick, and drag
 * the tip there. The first three instruments to finish give one burst each. The fourth sets
 * JoyStick_Completed, gives five bursts and turns the view's touches off.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

class ZoomTreatment : public ZoomStage {
  protected:
    void SetUp() override {
        openZoom();
        // Emptied after opening, so the counts and lists hold only what the test itself causes.
        clearRecords();
    }
    int played(const std::string& file) const {
        const Strings files = effectsPlayed();
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }
    // Looks only at the view's direct children and returns them in child order. The completion
    // test picks bursts by index, so it depends on that order being the order in which they were
    // added.
    std::vector<const engine::ParticleSystem*> bursts() const {
        std::vector<const engine::ParticleSystem*> found;
        for (const engine::Node* child : zoom().getChildren()) {
            const auto* particles = dynamic_cast<const engine::ParticleSystem*>(child);
            if (particles && particles->getPlistFile() == "Tool_Complete.plist")
                found.push_back(particles);
        }
        return found;
    }
    // What shows that an item has been dealt with.
    static bool dealtWith(int tool, const QelImage* item) {
        // Each case reads a sign that shows soon after the touch: lost opacity for green dust, a
        // running action for a wound, a smaller scale for dirt and germs. The wound's sign lasts
        // only as long as its actions, so it has to be read while they run.
        switch (tool) {
            case Tool::kGreenDustCleaner:
                return item->getOpacity() < 255;
            case Tool::kTube:
                return item->numberOfRunningActions() > 0;
            default:
                return item->getScale() < ReferenceCanvas::meanScale();
        }
    }
};

TEST_F(ZoomTreatment, AnItemOutsideTheLensIsUntouchedByItsInstrument) {
    for (int tool : game_testing::kZoomTools) {
        QelImage* item = itemsOf(tool).front();
        // Kept from before the touch, because an item can move by itself, as the germs do, or be
        // carried off by the tip.
        const Vec2 at = item->getPosition();
        putLensAway();
        pick(tool);
        // The target alternates by a quarter unit either side, so each move goes to a new spot
        // while staying on the item.
        for (int move = 0; move < 6; ++move)
            dragTipTo(tool, at + Vec2(move % 2 ? 0.25f : -0.25f, 0));
        stepSeconds(0.3f);
        EXPECT_FALSE(dealtWith(tool, item)) << instrument(tool).toolImage;
        // The same instrument is still held, so the position of the lens is what changes between
        // the two halves.
        putLensAt(at);
        dragTipTo(tool, at);
        stepSeconds(0.3f);
        EXPECT_TRUE(dealtWith(tool, item)) << instrument(tool).toolImage << " under the lens";
        touchUp(fingerFor(tool, at));
        stepSeconds(kSettleSeconds);
    }
}

TEST_F(ZoomTreatment, TheDustCleanerSucksUpDirtWhichShrinksIntoItsTip) {
    QelImage* dirt = zoom().Dirt[1];
    const Vec2 at = dirt->getPosition();
    putLensAt(at);
    pick(Tool::kDustCleaner);
    dragTipTo(Tool::kDustCleaner, at);
    EXPECT_EQ(played("yellow part vacuum.mp3"), 1);
    EXPECT_TRUE(zoom().Dirt_Cleaned[1]);
    const Vec2 along = at + reference(30, -20);
    dragTipTo(Tool::kDustCleaner, along);
    // The dirt's position is compared after a frame has run, once it has had the chance to catch
    // up with the moved tip.
    step();
    EXPECT_EQ(dirt->getPosition(), zoom().DustCleaner_Tip->getPosition()) << "carried along by the tip";
    stepSeconds(0.2f);
    EXPECT_EQ(dirt->getScale(), 0);
    // The tip goes back to where the dirt first lay; a second sound would mean that a cleaned dirt
    // still counts as present.
    dragTipTo(Tool::kDustCleaner, at);
    EXPECT_EQ(played("yellow part vacuum.mp3"), 1) << "once a dirt";
}

TEST_F(ZoomTreatment, ATreatedWoundDoesNotReactAgain) {
    QelImage* wound = zoom().Red_Injury[0];
    const Vec2 at = wound->getPosition();
    putLensAt(at);
    pick(Tool::kTube);
    dragTipTo(Tool::kTube, at);
    EXPECT_EQ(played("tube press.mp3"), 1);
    ASSERT_NE(zoom().Tube_Particle, nullptr);
    EXPECT_EQ(zoom().Tube_Particle->getPosition(), at);
    EXPECT_EQ(zoom().Tube_Particle->getZOrder(), 10);
    // Kept to compare by address: a second treatment that built a new spray would show up here
    // even if it made no sound.
    const engine::ParticleSystem* spray = zoom().Tube_Particle;
    for (int move = 0; move < 5; ++move)
        dragTipTo(Tool::kTube, at + Vec2(move % 2 ? 1.0f : -1.0f, 0));
    EXPECT_EQ(played("tube press.mp3"), 1);
    EXPECT_EQ(zoom().Tube_Particle, spray);

    // The mark pops and fades over the wound, which fades after it; the tube was squeezed and is back.
    stepSeconds(1.4f);
    EXPECT_FALSE(wound->isVisible());
    EXPECT_FALSE(zoom().Tube_Mark[0]->isVisible());
    EXPECT_FLOAT_EQ(zoom().Tube_Tool->getScaleX(), ReferenceCanvas::scaleX());
    EXPECT_FLOAT_EQ(zoom().Tube_Tool->getScaleY(), ReferenceCanvas::scaleY());
}

TEST_F(ZoomTreatment, AFullPatchOfGreenDustVanishesAfterFortySevenMoves) {
    QelImage* patch = zoom().Green_Dust[0];
    const Vec2 at = patch->getPosition();
    putLensAt(at);
    pick(Tool::kGreenDustCleaner);
    for (int move = 1; move <= 47; ++move) {
        dragTipTo(Tool::kGreenDustCleaner, at + Vec2(move % 2 ? 0.25f : -0.25f, 0));
        // Each move takes 5 from the opacity: 250 after the first, 25 after the 46th. The 47th
        // would leave 20, but the patch drops straight to 0 instead.
        const int expected = move < 47 ? 255 - 5 * move : 0;
        ASSERT_EQ(patch->getOpacity(), expected) << "move " << move;
    }
}

TEST_F(ZoomTreatment, TheGreenDustCleanerStaysOnItsLineAndFollowsOnlySideways) {
    const float line = reference(0, 850).y;
    pick(Tool::kGreenDustCleaner);
    // The line is an upper limit on y, not a fixed height. For fingers at 600 and 849 the tool
    // takes the finger's y; at 900 and 1000 it stays at 850. Its x follows in all four cases.
    for (Vec2 finger :
         {reference(300, 600), reference(200, 849), reference(250, 900), reference(500, 1000)}) {
        touchMove(finger);
        const Vec2 tool = zoom().GreenDustCleaner_Tool->getPosition();
        EXPECT_FLOAT_EQ(tool.x, finger.x);
        EXPECT_FLOAT_EQ(tool.y, std::min(finger.y, line));
        // The tip's offset is taken from the limited tool position, not from the finger, so the
        // tip stops at the line together with the tool.
        EXPECT_EQ(zoom().GreenDustCleaner_Tip->getPosition(), tool + reference(-30, 170));
    }
}

TEST_F(ZoomTreatment, TheLaserBurstsAGermUnderTheLensAndItShrinksAway) {
    QelImage* germ = zoom().Germ[3];
    const Vec2 at = germ->getPosition();
    putLensAt(at);
    pick(Tool::kLaser);
    dragTipTo(Tool::kLaser, at);
    EXPECT_EQ(played("germs death shot.mp3"), 1);
    QelImage* blast = zoom().Germ_Blast;
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->getPosition(), at);
    EXPECT_EQ(zoom().Laser_Beam->getPosition(), fingerFor(Tool::kLaser, at) + reference(-67, 147));
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(blast->getScale(), ReferenceCanvas::meanScale());
    // Two pictures are accepted because 0.25 seconds may fall on either side of a picture change.
    EXPECT_TRUE(showsPicture(blast, "Germ_Blsat3.png") || showsPicture(blast, "Germ_Blsat4.png"));
    stepSeconds(0.3f);
    EXPECT_EQ(germ->getScale(), 0);
    // By now 1.75 seconds have passed since the hit: the germ was gone by 0.55, and the blast has
    // run on to its picture 15 and shrunk to nothing.
    stepSeconds(1.2f);
    EXPECT_TRUE(showsPicture(blast, "Germ_Blsat15.png"));
    EXPECT_EQ(blast->getScale(), 0);
}

// Any order: the first three finished instruments burst once each, the fourth completes the view.
TEST_F(ZoomTreatment, TheInstrumentsCanBeTakenInAnyOrderAndTheLastCelebrates) {
    // Four of the 24 possible orders, chosen so that every instrument stands once in each place
    // and so completes the view once.
    const int orders[][4] = {{Tool::kDustCleaner, Tool::kTube, Tool::kGreenDustCleaner, Tool::kLaser},
                             {Tool::kLaser, Tool::kGreenDustCleaner, Tool::kTube, Tool::kDustCleaner},
                             {Tool::kTube, Tool::kLaser, Tool::kDustCleaner, Tool::kGreenDustCleaner},
                             {Tool::kGreenDustCleaner, Tool::kDustCleaner, Tool::kLaser, Tool::kTube}};
    for (const auto& order : orders) {
        openZoom();
        // The flag lives outside the view, so opening a new one does not stand in for this reset.
        // Left true from the previous round, it would fail the check after the first instrument.
        JoyStick_Completed = false;
        clearRecords();
        for (int done = 0; done < 3; ++done) {
            dealWithAll(order[done]);
            EXPECT_EQ(played("Partical.mp3"), done + 1) << instrument(order[done]).toolImage;
            EXPECT_FALSE(JoyStick_Completed);
        }
        EXPECT_EQ(bursts().size(), 3u);
        // The last instrument is worked by hand instead of through dealWithAll, so that the moves
        // can stop as soon as the completion turns the view's touches off.
        pick(order[3]);
        const std::vector<QelImage*> items = itemsOf(order[3]);
        const int moves = order[3] == Tool::kGreenDustCleaner ? 47 : 1;
        for (QelImage* item : items) {
            const Vec2 at = item->getPosition();
            putLensAt(at);
            for (int move = 0; move < moves && zoom().isTouchEnabled(); ++move)
                dragTipTo(order[3], at + Vec2(move % 2 == 0 ? -0.25f : 0.25f, 0));
        }
        EXPECT_TRUE(JoyStick_Completed) << instrument(order[3]).toolImage << " last";
        // The fourth instrument's five bursts include its own; there is no extra single one, so
        // the total is 8 and not 9.
        EXPECT_EQ(played("Partical.mp3"), 3 + 5);
        EXPECT_EQ(bursts().size(), 3u + 5u);
        // Ends the touch begun by the last pick, so that none is held when the next round opens
        // its view.
        touchUp(reference(384, 300));
    }
}

TEST_F(ZoomTreatment, TheCompletionStopsEverythingButThePulsingBackButton) {
    for (int tool : {Tool::kDustCleaner, Tool::kTube, Tool::kGreenDustCleaner})
        dealWithAll(tool);
    pick(Tool::kLaser);
    for (QelImage* germ : zoom().Germ) {
        putLensAt(germ->getPosition());
        dragTipTo(Tool::kLaser, germ->getPosition());
    }
    // Everything below describes the completed view, so the test stops here if the last germ did
    // not complete it.
    ASSERT_TRUE(JoyStick_Completed);
    Zoom& view = zoom();
    EXPECT_FALSE(view.isTouchEnabled());
    EXPECT_EQ(soundCallCount(engine::AudioOp::EffectStopAll), 1);
    // These nodes are moved far outside the window rather than hidden, so position is what tells.
    // The list's type is spelled out because menus and images share only the Node base, and a bare
    // braced list would not deduce it.
    for (const engine::Node* gone : std::initializer_list<const engine::Node*>{
             view.DustCleaner_Menu, view.Tube_Menu, view.GreenDustCleaner_Menu, view.Laser_Menu,
             view.JoyStick_Mask, view.JoyStick_Glass, view.JoyStick_Touch1, view.JoyStick_Touch2,
             view.JoyStick_Touch3, view.JoyStick_Ring, view.JoyStick_Button})
        EXPECT_EQ(gone->getPosition(), Vec2(10000, 100000));
    for (const QelImage* hidden : {view.DustCleaner_Tool, view.Tube_Tool, view.GreenDustCleaner_Tool,
                                   view.Laser_Tool, view.Laser_Beam, view.Hint_Image})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(view.JoyStick_Bg->isVisible()) << "the throat stays";

    // The five bursts: where the last germ went, and four about the window.
    const std::vector<const engine::ParticleSystem*> all = bursts();
    // Entries 0 to 2 are the single bursts of the first three instruments, so the completion's
    // five start at index 3.
    ASSERT_EQ(all.size(), 8u);
    // The germs keep bobbing while they shrink away.
    EXPECT_NEAR(all[3]->getPosition().x, view.Germ[4]->getPosition().x, 0.01f);
    EXPECT_NEAR(all[3]->getPosition().y, view.Germ[4]->getPosition().y, ReferenceCanvas::y(10));
    const float sx = ReferenceCanvas::scaleX();
    // Both coordinates are scaled by the horizontal factor, the y of 300 as well; using scaleY for
    // it would give another spot whenever the two factors differ.
    EXPECT_EQ(all[4]->getPosition(), Vec2(200 * sx, 300 * sx));
    EXPECT_EQ(all[7]->getPosition(), Vec2(500 * sx, 700 * sx));
    for (const engine::ParticleSystem* burst : all)
        EXPECT_EQ(burst->getZOrder(), 1000);

    // Nothing moves or listens any more; the back button pulses, shown and enabled, and still leaves.
    touchUp(reference(384, 300));
    // Cleared after the lift, so the silence checked below covers just the touches on the knob.
    clearRecords();
    touchDown(knobCentre());
    touchMove(knobCentre() + Vec2(0, 10));
    step(10);
    touchUp(knobCentre());
    EXPECT_TRUE(soundCalls().empty());
    EXPECT_EQ(hostCallCount({"hideMore", {}}), 0);
    EXPECT_TRUE(view.BTN_Prev_Menu->isVisible());
    EXPECT_TRUE(view.BTN_Prev_Menu->fetchEnable());
    // Both start outside the pulse's range, so the first frame replaces them. The pulse runs from
    // the mean scale to 1.1 times it, and the 2 percent tolerance stays well below that 10 percent
    // swing.
    float smallest = 10, largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        smallest = std::min(smallest, view.BTN_Prev->getScale());
        largest = std::max(largest, view.BTN_Prev->getScale());
    }
    const float mean = ReferenceCanvas::meanScale();
    EXPECT_NEAR(smallest, mean, mean * 0.02f);
    EXPECT_NEAR(largest, mean * 1.1f, mean * 0.02f);
    // The view has its touches off, yet the back button still has to close it. Its click is the
    // only sound since the records were cleared.
    tap(centreOf(view.BTN_Prev));
    EXPECT_FALSE(JoyStick_Open);
    EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"});
}

}  // namespace
