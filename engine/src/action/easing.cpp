/*
 * Maps a time fraction from 0 to 1 onto a curved progress value that also runs from 0 to 1 but may
 * leave that range on the way. The functions keep no state. In general the "in" form bends the
 * start, the "out" form bends the end, and the "in-out" form joins two half-size curves at the
 * middle.
 */
#include "engine/action/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootInOut = kOvershoot * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

bool withinUnit(float t) {
    return t >= 0 && t <= 1;
}

}  // namespace

float backIn(float t) {
    // Goes below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float backInOut(float t) {
    t *= 2;
    if (t < 1)
        return 0.5f * t * t * ((kOvershootInOut + 1) * t - kOvershootInOut);
    t -= 2;
    return 0.5f * (t * t * ((kOvershootInOut + 1) * t + kOvershootInOut) + 2);
}

float bounceOut(float t) {
    constexpr float kBounce = 7.5625f;
    constexpr float kParts = 2.75f;
    if (t < 1 / kParts)
        return kBounce * t * t;
    if (t < 2 / kParts) {
        // Shifts t to the middle of this arc, where the value is lowest at 0.75. Neighbouring arcs
        // meet at 1: at t = 1 / 2.75 the first gives 1, and this one gives 0.25 + 0.75.
        t -= 1.5f / kParts;
        return kBounce * t * t + 0.75f;
    }
    if (t < 2.5f / kParts) {
        t -= 2.25f / kParts;
        return kBounce * t * t + 0.9375f;
    }
    t -= 2.625f / kParts;
    return kBounce * t * t + 0.984375f;
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float bounceInOut(float t) {
    if (t < 0.5f)
        return 0.5f * bounceIn(2 * t);
    return 0.5f * bounceOut(2 * t - 1) + 0.5f;
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float elasticIn(float t, float period) {
    // The ends are returned exactly, since the decaying wave is not quite 0 at t = 0: it can be
    // off by up to 2^-10, about 0.001.
    if (t == 0 || t == 1)
        return t;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - period / 4) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    t = 2 * t - 1;
    // At the middle t is now 0 and the wave is -1, so both halves below give 0.5 and join without
    // a jump.
    const float wave = std::sin((t - period / 4) * 2 * kPi / period);
    if (t < 0)
        return -0.5f * std::pow(2.0f, 10 * t) * wave;
    return 0.5f * std::pow(2.0f, -10 * t) * wave + 1;
}

float rateIn(float t, float rate) {
    // Outside 0 to 1 t passes through unchanged, because pow of a negative base with a fractional
    // rate is NaN.
    return withinUnit(t) ? std::pow(t, rate) : t;
}

float rateOut(float t, float rate) {
    return withinUnit(t) ? std::pow(t, 1 / rate) : t;
}

float rateInOut(float t, float rate) {
    if (!withinUnit(t))
        return t;
    if (t < 0.5f)
        return 0.5f * std::pow(2 * t, rate);
    // Mirrors the first half: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - 2 * t, rate);
}

}  // namespace engine::easing
