/*
 * Runs one percentage down to zero, holds it there for a second and refills it, showing it each
 * frame on a bar, a clock and a line of text. initWithPage makes all three before it schedules
 * runDown, which uses them without a check. left_ and pause_ carry the cycle from one frame to the
 * next.
 */
#include "demo/demo_timer_page.h"

#include <algorithm>

#include "demo/demo_page.h"
#include "demo/demo_pictures.h"
#include "engine/base/log.h"
#include "toolkit/QelProgressBar.h"
#include "toolkit/QelProgressTimerMulti.h"

namespace demo {
namespace {

constexpr float kRunSeconds = 6;
constexpr float kPauseSeconds = 1;
const engine::Color4B kGreen{90, 200, 90, 255};
const engine::Color4B kRed{230, 70, 60, 255};

}  // namespace

DemoTimerPage* DemoTimerPage::create(int page) {
    return engine::createAutoreleasedWith<DemoTimerPage>(
        [page](DemoTimerPage& scene) { return scene.initWithPage(page); });
}

bool DemoTimerPage::initWithPage(int page) {
    if (!Scene::init())
        return false;
    addBar();
    addClock();
    const engine::Size window = getContentSize();
    addStatusLine(this, window.width / 2, 400, "Green while more than half is left");
    status_ = addStatusLine(this, window.width / 2, 90, "100% left");
    dressPage(this, page);
    schedule(engine::method(&DemoTimerPage::runDown));
    return true;
}

// The toolkit's upright bar: made for its caller, who adds it and gives up the one reference.
void DemoTimerPage::addBar() {
    const engine::Size window = getContentSize();
    bar_ = QelProgressBar::addProgressBar(pictures::barName(400, 60, kGreen), 50, 100, 100,
                                          {window.width * 0.25f, 240});
    bar_->addState(0, 50, pictures::barName(400, 60, kRed));
    addChild(bar_);
    // The scene keeps the bar alive from addChild on, so bar_ can still be used after this;
    // releasing it before addChild would give up its only reference.
    bar_->release();
}

void DemoTimerPage::addClock() {
    const engine::Size window = getContentSize();
    clock_ = QelProgressTimerMulti::create();
    clock_->addState(50, 100, pictures::discName(200, kGreen));
    clock_->addState(0, 50, pictures::discName(200, kRed));
    clock_->setType(engine::ProgressTimerType::Radial);
    clock_->setPercentage(100);
    clock_->setScale(0.6f);
    clock_->setPosition(window.width * 0.68f, 240);
    addChild(clock_);
}

void DemoTimerPage::runDown(float elapsedSeconds) {
    // The frame that ends the pause only refills to 100; running down begins with the next one.
    if (pause_ > 0) {
        pause_ -= elapsedSeconds;
        if (pause_ <= 0)
            left_ = 100;
    } else {
        // A frame of 0.06 seconds takes off 100 * 0.06 / 6 = 1 per cent. A long frame would go
        // below zero, so the result is held at exactly 0, which the comparison below relies on.
        left_ = std::max(0.0f, left_ - 100 * elapsedSeconds / kRunSeconds);
        if (left_ == 0) {
            pause_ = kPauseSeconds;
            engine::log("Demo: the timers have run down");
        }
    }
    bar_->setPercentage(left_);
    clock_->setPercentage(left_);
    // Adding a half rounds to the nearest whole number: 49.6 reads as 50%, though it is already
    // below half.
    status_->setString(engine::formatText("%d%% left", static_cast<int>(left_ + 0.5f)));
}

}  // namespace demo
