/*
 * Keeps pictures with their percentage ranges and swaps the timer's sprite when the percentage
 * leaves the current range. addState fills the map and setPercentage searches it.
 */
#include "toolkit/QelProgressTimerMulti.h"

QelProgressTimerMulti* QelProgressTimerMulti::create() {
    return engine::createAutoreleased<QelProgressTimerMulti>();
}

void QelProgressTimerMulti::addState(float from, float to, const std::string& imageName, int opacity) {
    engine::Sprite* sprite = engine::Sprite::create(imageName);
    // Only the low byte counts: 300 gives 44.
    sprite->setOpacity(static_cast<std::uint8_t>(opacity & 0xff));
    const int key = static_cast<int>(states_.size());
    states_[key] = ProgressStates{sprite, from, to};
    if (key == 0) {
        currentState_ = key;
        currentFrom_ = from;
        currentTo_ = to;
        setSprite(engine::Sprite::create(imageName));
    }
}

void QelProgressTimerMulti::setPercentage(float percentage) {
    // Ranges may overlap: with 0 to 50 and 40 to 100, a percentage of 45 keeps whichever of the
    // two is current. When no range holds the percentage, picture and range stay as they are.
    if (percentage < currentFrom_ || percentage > currentTo_) {
        for (const auto& [key, state] : states_) {
            if (state.from <= percentage && percentage <= state.to) {
                currentState_ = key;
                currentFrom_ = state.from;
                currentTo_ = state.to;
                setSprite(state.sprite.get());
            }
        }
    }
    ProgressTimer::setPercentage(percentage);
}
