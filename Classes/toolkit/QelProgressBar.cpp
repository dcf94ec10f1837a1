/*
 * Sets up a multi-state timer with one state as an upright bar, scaled to the window.
 */
#include "toolkit/QelProgressBar.h"

#include "engine/app/director.h"

QelProgressTimerMulti* QelProgressBar::addProgressBar(const std::string& imageName, float from, float to,
                                                      float percentage, engine::Vec2 position) {
    auto* timer = new QelProgressTimerMulti();
    timer->init();
    timer->setPosition(position);
    // Must come before setPercentage: the first state sets the range which that call compares
    // with.
    timer->addState(from, to, imageName, 255);
    timer->setType(engine::ProgressTimerType::Bar);
    timer->setRotation(90);
    timer->setBarChangeRate({1, 0});
    timer->setMidpoint({1, 1});
    timer->setPercentage(percentage);
    const engine::Size window = engine::Director::shared().getWinSize();
    // A 1536 by 1024 window gives (2 + 1) / 2 = 1.5, used for both axes.
    timer->setScale((window.width / 768 + window.height / 1024) / 2);
    return timer;
}
