/*
 * Draws a sprite's picture cut down to a percentage, either as a bar that grows along the axes or
 * as a sector swept round a midpoint. The setters clamp their values, so the geometry helpers can
 * work on fractions of a unit square with y upwards. draw() leaves early when nothing would show,
 * mixes the colours and hands over to drawBar(), which queues one quad, or drawRadial(), which
 * queues a fan of triangles. Both scale the fractions to the content size and to the sprite's
 * texture coordinates.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Clockwise from straight up (counter-clockwise when mirrored), in [0, one turn).
float angleFrom(Vec2 centre, Vec2 point, float mirror) {
    // The arguments are x before y, which puts zero straight up and lets the angle grow clockwise.
    // A point level with the centre on its left gives -pi/2, lifted by a turn to 3*pi/2.
    const float angle = std::atan2(mirror * (point.x - centre.x), point.y - centre.y);
    return angle < 0 ? angle + kTurn : angle;
}

// Where the ray from `centre` (inside the unit square) at `angle` leaves the square.
Vec2 edgeAt(Vec2 centre, float angle, float mirror) {
    const Vec2 direction(mirror * std::sin(angle), std::cos(angle));
    // The nearest side wins. From the middle of the square at pi/4 both limits are 0.5 / 0.707,
    // which lands on the corner (1, 1).
    float reach = std::numeric_limits<float>::infinity();
    // The margin treats a nearly upright ray as upright. The sine of a full turn in float is about
    // 1.7e-7 rather than 0, and with the centre on the right edge it would cut the reach to 0.
    if (direction.x > 1e-6f)
        reach = std::min(reach, (1 - centre.x) / direction.x);
    if (direction.x < -1e-6f)
        reach = std::min(reach, -centre.x / direction.x);
    if (direction.y > 1e-6f)
        reach = std::min(reach, (1 - centre.y) / direction.y);
    if (direction.y < -1e-6f)
        reach = std::min(reach, -centre.y / direction.y);
    return centre + direction * reach;
}

// The outline of the swept sector of the unit square, round from twelve o'clock: the fan's rim, whose
// consecutive points make a triangle each with the centre.
std::vector<Vec2> sweptOutline(Vec2 centre, float fraction, bool reverse) {
    const float mirror = reverse ? -1.0f : 1.0f;
    const float sweep = std::min(fraction, 1.0f) * kTurn;
    std::vector<Vec2> corners{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    std::sort(corners.begin(), corners.end(),
              [&](Vec2 a, Vec2 b) { return angleFrom(centre, a, mirror) < angleFrom(centre, b, mirror); });
    // A quarter swept from the middle gives (0.5, 1), (1, 1) and (1, 0.5), hence two triangles.
    std::vector<Vec2> outline{edgeAt(centre, 0, mirror)};
    for (Vec2 corner : corners) {
        const float angle = angleFrom(centre, corner, mirror);
        // A corner straight above the centre is already the first point, and one exactly at the
        // sweep's end comes from edgeAt() below, so both are left out here.
        if (angle > 1e-5f && angle < sweep)
            outline.push_back(corner);
    }
    outline.push_back(edgeAt(centre, sweep, mirror));
    return outline;
}

// The part of one axis a bar shows: from `low` to `high`, fractions of the picture.
struct Span {
    float low, high;
};

Span barSpan(float midpoint, float rate, float fraction) {
    // A rate of 0 keeps the whole axis in view, a rate of 1 follows the fraction. Midpoint 0.5,
    // rate 1 and fraction 0.4 show 0.4 of the axis, from 0.3 to 0.7.
    const float shown = 1 - rate + rate * fraction;
    return {midpoint * (1 - shown), midpoint + (1 - midpoint) * shown};
}

// Within `low` to `high`; a value that is not a number (a share of 0 / 0) counts as `low`.
float heldWithin(float value, float low, float high) {
    // std::clamp would hand a NaN back unchanged, as its comparisons with the bounds are false.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

Vec2 clampedToUnit(Vec2 p) {
    return {heldWithin(p.x, 0, 1), heldWithin(p.y, 0, 1)};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleasedWith<ProgressTimer>(
        [&](ProgressTimer& timer) { return timer.initWithSprite(sprite); });
}

ProgressTimer::ProgressTimer() {
    anchor_ = Vec2(0.5f, 0.5f);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: a timer needs a sprite");
        return false;
    }
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: a null sprite is ignored");
        return;
    }
    sprite_ = sprite;
    // The size is copied at this moment, while colour, blend mode and texture coordinates are read
    // from the sprite at each draw.
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = heldWithin(percentage, 0, 100);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = clampedToUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = clampedToUnit(rate);
}

void ProgressTimer::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    if (!sprite_ || !sprite_->getTexture() || sprite_->getTexture()->isBlank() || percentage_ <= 0)
        return;
    const Color4B color = drawColor();
    if (type_ == ProgressTimerType::Bar)
        drawBar(queue, nodeToTarget, color);
    else
        drawRadial(queue, nodeToTarget, color);
}

Color4B ProgressTimer::drawColor() const {
    const Color3B own = getDisplayedColor();
    const Color3B picture = sprite_->getColor();
    // The 127 rounds the quotient to the nearest value: 128 * 128 gives 64, and a factor of 255
    // leaves the other as it is.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return Color4B(times(own.r, picture.r), times(own.g, picture.g), times(own.b, picture.b),
                   times(getDisplayedOpacity(), sprite_->getOpacity()));
}

void ProgressTimer::drawBar(RenderQueue& queue, const AffineTransform& nodeToTarget, Color4B color) const {
    const float fraction = percentage_ / 100;
    // Mirrored about the middle: a bar that grew from the left, midpoint x 0, now grows from the
    // right.
    const Vec2 from = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
    const Span across = barSpan(from.x, barChangeRate_.x, fraction);
    const Span up = barSpan(from.y, barChangeRate_.y, fraction);
    // A tiny percentage can vanish in rounding beside the midpoint and leave nothing to draw.
    if (across.high <= across.low || up.high <= up.low)
        return;
    const Size size = getContentSize();
    const Rect rect(across.low * size.width, up.low * size.height, (across.high - across.low) * size.width,
                    (up.high - up.low) * size.height);
    const TexCoordRect& whole = sprite_->getTexCoords();
    // Either difference is negative for a flipped sprite, which keeps the cut on the matching
    // texels. Texture rows run downwards, so the lowest quarter of the bar, 0 to 0.25, takes 0.75
    // to 1 of the height.
    const float width = whole.right - whole.left, height = whole.bottom - whole.top;
    const TexCoordRect shown{whole.left + across.low * width, whole.top + (1 - up.high) * height,
                             whole.left + across.high * width, whole.top + (1 - up.low) * height};
    queue.addQuad(sprite_->getDrawnTexture(), sprite_->getBlendMode(), nodeToTarget, rect, shown, color);
}

void ProgressTimer::drawRadial(RenderQueue& queue, const AffineTransform& nodeToTarget, Color4B color) const {
    const std::vector<Vec2> outline = sweptOutline(midpoint_, percentage_ / 100, reverse_);
    const RenderVertex centre = vertexAt(midpoint_, nodeToTarget, color);
    // A triangle a quad, its last corner doubled: the fan batches with the sprites of the same picture.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const RenderVertex from = vertexAt(outline[i], nodeToTarget, color);
        const RenderVertex to = vertexAt(outline[i + 1], nodeToTarget, color);
        queue.addQuad(sprite_->getDrawnTexture(), sprite_->getBlendMode(), Quad{centre, from, to, to});
    }
}

RenderVertex ProgressTimer::vertexAt(Vec2 fraction, const AffineTransform& nodeToTarget,
                                     Color4B color) const {
    const Size size = getContentSize();
    const TexCoordRect& whole = sprite_->getTexCoords();
    const Vec2 texCoord(whole.left + fraction.x * (whole.right - whole.left),
                        whole.top + (1 - fraction.y) * (whole.bottom - whole.top));
    return {nodeToTarget.apply(Vec2(fraction.x * size.width, fraction.y * size.height)), color, texCoord};
}

}  // namespace engine
