/*
 * Makes an interval that carries nothing but its duration, so a clone needs only that.
 */
#include "engine/action/delay.h"

namespace engine {

Delay* Delay::create(float duration) {
    return createAutoreleased<Delay>(duration);
}

bool Delay::init(float duration) {
    setDuration(duration);
    return true;
}

Delay* Delay::clone() const {
    return create(duration_);
}

}  // namespace engine
