#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/NodeSpaces.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"

namespace {

using engine::Vec2;
using game_testing::InstrumentsStage;
using Scene = Brenvik_Phase1;
using PanelPage = Brenvik_Phase1::PanelPage;
using ExpressionState = Brenvik_Phase1::ExpressionState;
using Strings = std::vector<std::string>;

constexpr float kOpenDelay = 0.5f;

// The zoom page, with the handle waiting over the mouth, and the hand-off to the zoom view.
class ZoomHandOff : public InstrumentsStage {
  protected:
    void SetUp() override {
        start();
        switchTorchOn();
        press(surgery().Next_Item);
        press(surgery().Next_Item);
        ASSERT_EQ(surgery().Panel_Page, PanelPage::kZoom);
        clearRecords();
    }

    QelImage* handle() const { return surgery().JoyStick_Handle; }
    // A point on the handle that the finger holds: a little above its anchor, inside its box.
    Vec2 grip() const {
        const engine::Rect box = NodeSpaces::boundingBoxIn(handle(), &surgery());
        return {box.origin.x + box.size.width * 0.3f, NodeSpaces::positionIn(handle(), &surgery()).y + 5};
    }
    // The handle taken and pulled down in short moves to the reference height `toY`, the finger held.
    void pullTo(float toY) {
        Vec2 finger = grip();
        touchDown(finger);
        const float target = reference(0, toY).y;
        while (finger.y > target) {
            finger.y = std::max(target, finger.y - 8);
            touchMove(finger);
        }
    }
    // Pulled past the threshold and let go; the zoom view open over the scene.
    Brenvik_Joystick_Phase& openZoomView() {
        pullTo(600);
        touchUp(grip());
        stepSeconds(kOpenDelay + 0.05f);
        return newestZoomView();
    }
    std::vector<Brenvik_Joystick_Phase*> zoomViews() const {
        std::vector<Brenvik_Joystick_Phase*> views;
        for (engine::Node* child : surgery().getChildren()) {
            if (auto* view = dynamic_cast<Brenvik_Joystick_Phase*>(child))
                views.push_back(view);
        }
        return views;
    }
    Brenvik_Joystick_Phase& newestZoomView() const {
        const std::vector<Brenvik_Joystick_Phase*> views = zoomViews();
        if (views.empty())
            throw std::logic_error("no zoom view is open");
        return *views.back();
    }
    void closeByTheBackButton(Brenvik_Joystick_Phase& view) {
        tap(centreOf(view.BTN_Prev));
        stepSeconds(0.55f);
    }
    Vec2 handleAt() const { return handle()->getPosition(); }
    int played(const std::string& file) const {
        const Strings files = effectsPlayed();
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }
    bool popupShown() const { return surgery().NextView_Panel->getScaleX() > 0; }
    // Whether the last play of `file` has been stopped since.
    bool stopped(const std::string& file) const {
        engine::EffectId id = 0;
        bool stop = false;
        for (const engine::AudioEvent& event : soundCalls()) {
            if (event.op == engine::AudioOp::EffectPlay && event.file == file) {
                id = event.id;
                stop = false;
            }
            stop = stop || (id != 0 && event.op == engine::AudioOp::EffectStop && event.id == id);
        }
        return stop;
    }
};

TEST_F(ZoomHandOff, TheHandleFollowsTheFingerDownItsLineHummingAndStaysWhereItIsLetGoAbove) {
    Scene& scene = surgery();
    const Vec2 finger = grip();
    touchDown(finger);
    EXPECT_EQ(effectsPlayed(), Strings{"zoom button.mp3"});
    EXPECT_FALSE(scene.Setting_Menu->isVisible());
    EXPECT_FALSE(scene.Next_Menu->isVisible());

    touchMove(finger - Vec2(0, 20));
    EXPECT_FLOAT_EQ(handleAt().x, reference(430, 0).x);
    EXPECT_FLOAT_EQ(handleAt().y, finger.y - 20);
    touchMove(finger - Vec2(0, 40));
    EXPECT_FLOAT_EQ(handleAt().y, finger.y - 40);
    EXPECT_EQ(played("zoom machine.mp3"), 1) << "from the first move, once";

    touchUp(finger - Vec2(0, 40));
    EXPECT_FALSE(scene.Zoom_Sound_On);
    EXPECT_TRUE(stopped("zoom machine.mp3"));
    EXPECT_TRUE(scene.Setting_Menu->isVisible());
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(handleAt().y, finger.y - 40) << "it stays where it was let go";
    EXPECT_FALSE(JoyStick_Open);

    // A new pull must start on the handle where it is now, below where it stood; it hums again from its
    // first move.
    const Vec2 belowIt = finger - Vec2(0, 40 + 80);
    touchDown(belowIt);
    touchMove(belowIt - Vec2(0, 10));
    touchUp(belowIt - Vec2(0, 10));
    EXPECT_FLOAT_EQ(handleAt().y, finger.y - 40);
    EXPECT_EQ(played("zoom button.mp3"), 1);
    pullTo(800);
    EXPECT_EQ(played("zoom button.mp3"), 2);
    EXPECT_EQ(played("zoom machine.mp3"), 2);
}

// Small hands: a hand already resting on the screen does not keep a second finger from the handle, and
// once that finger has it, the resting hand neither moves nor lets go of it.
TEST_F(ZoomHandOff, TheFingerThatTookTheHandleAloneMovesAndReleasesIt) {
    const Vec2 resting = reference(700, 650);
    ASSERT_FALSE(NodeSpaces::boundingBoxIn(handle(), &surgery()).containsPoint(resting));
    touchDown(resting, 0);
    const Vec2 finger = grip();
    touchDown(finger, 1);
    EXPECT_EQ(played("zoom button.mp3"), 1);
    touchMove(finger - Vec2(0, 20), 1);
    touchMove(resting - Vec2(0, 30), 0);
    EXPECT_FLOAT_EQ(handleAt().y, finger.y - 20) << "the resting hand moved it";
    touchUp(resting - Vec2(0, 30), 0);
    EXPECT_FALSE(stopped("zoom machine.mp3")) << "the resting hand let go of it";
    touchMove(finger - Vec2(0, 40), 1);
    EXPECT_FLOAT_EQ(handleAt().y, finger.y - 40);
    touchUp(finger - Vec2(0, 40), 1);
    EXPECT_TRUE(stopped("zoom machine.mp3"));
}

TEST_F(ZoomHandOff, BelowTheThresholdTheHandleSnapsInAndTheZoomViewOpensHalfASecondLater) {
    Scene& scene = surgery();
    pullTo(600);
    EXPECT_TRUE(JoyStick_Open);
    EXPECT_TRUE(stopped("zoom machine.mp3"));
    EXPECT_FALSE(scene.JoyStick_Drag_Enabled);
    EXPECT_FALSE(scene.Zoom_Sound_On);
    EXPECT_EQ(handleAt(), reference(430, 642));
    touchMove(grip() - Vec2(0, 30));
    EXPECT_EQ(handleAt(), reference(430, 642)) << "the handle is no longer dragged";
    touchUp(grip());
    EXPECT_TRUE(zoomViews().empty());

    stepSeconds(kOpenDelay);
    ASSERT_EQ(zoomViews().size(), 1u);
    EXPECT_EQ(zoomViews().front()->getZOrder(), 1500);
    EXPECT_FALSE(scene.Next_Menu->isEnabled());
    EXPECT_FALSE(scene.Next_Menu->isVisible());
}

TEST_F(ZoomHandOff, AViewClosedWithItsTasksLeftSendsTheHandleBackInAThirdOfASecondAndShowsNoPopup) {
    Scene& scene = surgery();
    Brenvik_Joystick_Phase& view = openZoomView();
    closeByTheBackButton(view);
    // The watch saw the view close at once; the handle is on its way back.
    stepSeconds(0.3f);
    EXPECT_NEAR(handleAt().x, reference(463, 0).x, 0.01f);
    EXPECT_NEAR(handleAt().y, reference(0, 960).y, 0.01f);
    EXPECT_TRUE(scene.JoyStick_Drag_Enabled);
    EXPECT_TRUE(scene.Next_Menu->isEnabled());
    stepSeconds(1);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(scene.NextView_Shown_3);
}

TEST_F(ZoomHandOff, AViewClosedWithItsTasksDoneSendsTheHandleAwayAndThePopupLeadsToTheGiftPage) {
    Scene& scene = surgery();
    Brenvik_Joystick_Phase& view = openZoomView();
    JoyStick_Completed = true;
    closeByTheBackButton(view);
    EXPECT_NEAR(handleAt().y, reference(0, 1200).y, 0.01f);
    EXPECT_TRUE(scene.NextView_Shown_3);
    stepSeconds(0.55f);
    EXPECT_TRUE(popupShown());

    tap(centreOf(scene.NextView_Next_Item));
    stepSeconds(0.6f);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kGift);
    EXPECT_FALSE(popupShown());
    EXPECT_FLOAT_EQ(scene.Gift_Item->getScale(), ReferenceCanvas::meanScale());
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);
}

TEST_F(ZoomHandOff, ASecondViewIsANewLayerAndTheClosedOneHearsNothing) {
    Brenvik_Joystick_Phase& first = openZoomView();
    closeByTheBackButton(first);
    stepSeconds(0.4f);
    Brenvik_Joystick_Phase& second = openZoomView();
    ASSERT_EQ(zoomViews().size(), 2u);
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(first.isTouchEnabled());
    EXPECT_FALSE(first.isKeypadEnabled());

    clearRecords();
    touchDown(second.JoyStick_Center);
    touchMove(second.JoyStick_Center + Vec2(0, 10));
    EXPECT_FALSE(first.JoyStick_Touched);
    EXPECT_TRUE(second.JoyStick_Touched);
    touchUp(second.JoyStick_Center + Vec2(0, 10));
    EXPECT_EQ(played("Joystick.m4a"), 1);
    EXPECT_EQ(played("zoomer movement.mp3"), 1);
}

// A closed view left listening would hear the back key before the surgery scene, which could then no longer
// close its own chooser.
TEST_F(ZoomHandOff, AfterTheViewHasClosedTheBackKeyReachesTheSurgerySceneAgain) {
    Brenvik_Joystick_Phase& view = openZoomView();
    closeByTheBackButton(view);
    isOpenMore = 1;
    backKey();
    step();
    EXPECT_EQ(isOpenMore, 0) << "the surgery scene heard it and closed the chooser";
    EXPECT_NE(runningSurgery(), nullptr);
}

TEST_F(ZoomHandOff, WhileTheViewIsOpenTheBackKeyLeavesBothForPatientSelection) {
    openZoomView();
    backKey();
    step();
    EXPECT_EQ(runningSurgery(), nullptr);
    EXPECT_EQ(log().countContaining("Tested OK"), 1);
}

}  // namespace
