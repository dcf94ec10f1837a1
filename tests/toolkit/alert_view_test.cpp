/*
 * Runs a two-button alert on a headless stage and checks its callbacks, pop-in animation, layout,
 * font sizes and the touches it lets through. Each test adds the alert with addAlert(), steps
 * frames to a known moment of the animation and then looks at its parts or taps a button. The
 * callbacks land in target_, which the fixture owns and which records them in order.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "menu_stage.h"
#include "toolkit/AlertView.h"

namespace toolkit_testing {
namespace {

// The target of the alert's callbacks: it writes down which was called, and with what.
class AlertTarget : public engine::Ref {
  public:
    void first(engine::Ref* argument) { calls.emplace_back("first", argument); }
    void second(engine::Ref* argument) { calls.emplace_back("second", argument); }

    // The arguments are kept as plain pointers without a reference, for comparison only.
    std::vector<std::pair<std::string, engine::Ref*>> calls;
};

// An application, so that the device's language can be set.
class LanguageApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
};

class AlertStage : public MenuStage {
  protected:
    // The target was made with new, so the fixture gives back that one reference. The language
    // override is static and would otherwise carry "ru" into the next test; resetting it here also
    // covers a test that stops early.
    ~AlertStage() override {
        target_->release();
        engine::Application::setLanguageOverride("");
    }

    AlertView* addAlert() {
        AlertView* alert = AlertView::create("Title", "A message long enough to wrap onto a second line",
                                             "Yes", "No", target_, engine::method(&AlertTarget::first),
                                             engine::method(&AlertTarget::second));
        scene_->addChild(alert);
        return alert;
    }

    void tap(engine::MenuItem* button) {
        // The point is 10 points into the button in its own coordinates, converted at the moment
        // of the tap, so the tap follows the button wherever the layout puts it.
        const engine::Vec2 at = button->convertToWorldSpace({10, 10});
        touchDown(at);
        touchUp(at);
    }

    AlertTarget* target_ = new AlertTarget();
};

TEST_F(AlertStage, TheSecondButtonCallsTheSecondCallbackWithTheTargetAndRemovesTheAlert) {
    AlertView* alert = addAlert();
    // The pop-in takes 18 frames (0.3 s), so after 20 the button rests at its final place and
    // size.
    step(20);
    // The tap takes the alert out of the scene; this reference keeps it alive so that its parent
    // can still be read.
    alert->retain();
    tap(alert->button(2));
    step();
    ASSERT_EQ(target_->calls.size(), 1u);
    EXPECT_EQ(target_->calls[0].first, "second");
    EXPECT_EQ(target_->calls[0].second, target_);
    EXPECT_EQ(alert->getParent(), nullptr);
    alert->release();
}

TEST_F(AlertStage, TheFirstButtonCallsTheFirstCallback) {
    AlertView* alert = addAlert();
    step(20);
    tap(alert->button(1));
    step();
    ASSERT_EQ(target_->calls.size(), 1u);
    EXPECT_EQ(target_->calls[0].first, "first");
    EXPECT_TRUE(scene_->getChildren().size() == 1u);  // the scene's layer alone
}

TEST_F(AlertStage, TheBackdropFadesInAndTheBodyPopsIn) {
    AlertView* alert = addAlert();
    EXPECT_EQ(alert->backdrop()->getOpacity(), 0);
    // At 60 frames a second this is 0.1 s, by which the backdrop has its full opacity. The counts
    // below add up: 6 + 3 frames make 0.15 s, 6 more 0.25 s and the last 3 make 0.3 s.
    step(6);
    EXPECT_EQ(alert->backdrop()->getOpacity(), AlertView::kBackdropOpacity);
    EXPECT_EQ(alert->backdrop()->getColor(), engine::Color3B(255, 0, 0));
    step(3);
    EXPECT_NEAR(alert->body()->getScale(), 1.1, 1e-4);  // 0.15 s
    step(6);
    EXPECT_NEAR(alert->body()->getScale(), 0.9, 1e-4);  // 0.25 s
    step(3);
    EXPECT_FLOAT_EQ(alert->body()->getScale(), 1);  // 0.3 s
    EXPECT_EQ(alert->body()->numberOfRunningActions(), 0u);
}

TEST_F(AlertStage, ItsPartsSitAtTheWindowsCentreInTheBody) {
    AlertView* alert = addAlert();
    // Half of the stage's 320 x 480 window.
    EXPECT_EQ(alert->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(alert->backdrop()->getZOrder(), AlertView::kBackdropZOrder);
    EXPECT_EQ(alert->body()->getZOrder(), AlertView::kBodyZOrder);
    const engine::Size body = alert->body()->getContentSize();
    EXPECT_EQ(alert->title()->getPosition(), engine::Vec2(body.width / 2, body.height - 40));
    EXPECT_EQ(alert->message()->getPosition(), engine::Vec2(body.width / 2, body.height - 100));
    // More than one line proves that the message wrapped, and the next check that it kept within
    // the body's width less 20 points.
    EXPECT_GT(alert->message()->getLineCount(), 1);
    EXPECT_LE(alert->message()->getContentSize().width, body.width - 20);
    EXPECT_EQ(alert->buttonText(1)->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(alert->buttonText(2)->getString(), "No");
    EXPECT_LT(alert->button(1)->convertToWorldSpace({}).x, alert->button(2)->convertToWorldSpace({}).x);
    EXPECT_FLOAT_EQ(alert->title()->getFontSize(), 25);
    EXPECT_FLOAT_EQ(alert->message()->getFontSize(), 20);
}

TEST_F(AlertStage, OnADeviceSetToRussianTheTextsAreSmaller) {
    LanguageApp application;
    // Set before the alert is created, because the sizes are read straight after creation, without
    // a frame in between. Without the override the title has 25 points and the message 20, as the
    // layout test shows.
    engine::Application::setLanguageOverride("ru");
    AlertView* alert = addAlert();
    EXPECT_FLOAT_EQ(alert->title()->getFontSize(), 20);
    for (engine::Label* text : {alert->message(), alert->buttonText(1), alert->buttonText(2)})
        EXPECT_FLOAT_EQ(text->getFontSize(), 18);
}

TEST_F(AlertStage, TouchesBesideTheButtonsReachTheScreenUnderneath) {
    addAlert();
    step(20);
    // A point 60 above the alert's centre and on neither button. The layer hears touches after the
    // targeted handlers, so its two events show that the alert did not swallow the touch.
    touchDown({160, 300});
    touchUp({160, 300});
    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended"}));
    EXPECT_TRUE(target_->calls.empty());
}

}  // namespace
}  // namespace toolkit_testing
