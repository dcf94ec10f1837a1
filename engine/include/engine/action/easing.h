#pragma once

namespace engine::easing {

// Easing curves: each maps progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1; back and elastic
// curves overshoot in between.

// Back: pulls back before going (in), overshoots before settling (out). Overshoot 1.70158; in-out uses
// 1.70158 * 1.525.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

// Bounce: the piecewise parabolas of a ball dropped on the floor (7.5625 t^2 in the first of 2.75 parts).
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// Sine: a quarter or half sine wave.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// Elastic: an exponentially damped oscillation with `period` (in units of the whole duration, usually
// 0.3); exactly 0 and 1 at the ends.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

// Rate: in t^rate, out t^(1 / rate), in-out 0.5 (2t)^rate below one half and 1 - 0.5 (2 - 2t)^rate above.
// Outside [0, 1] (an overshooting ease around them) t passes unchanged.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

// The timing of the base bounce and elastic eases: unchanged.
inline float unchanged(float t) {
    return t;
}
inline float unchangedWithPeriod(float t, float /*period*/) {
    return t;
}

}  // namespace engine::easing
