/*
 * Moves the points of a Grid3D over time to shake, wave, flip, ripple, twirl, magnify or roll up a
 * node's picture. The create methods pass their arguments on to init, which stores them and leaves
 * duration and grid size to initGridAction. An update needs the grid that startWithTarget puts in
 * place. It then works out new places for the points, mostly by handing moveVertices a function
 * from a point and its grid position to where that point should go. The flips turn the four
 * corners of a single cell through turnSheet instead.
 */
#include "engine/grid/grid_3d_effects.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The phase of `periods` whole periods at progress t.
float phase(unsigned periods, float t) {
    // A whole number of periods brings a sine back at t = 1 to the value it had at t = 0. With 3
    // periods, t = 0.5 gives 3 pi.
    return 2 * kPi * static_cast<float>(periods) * t;
}

}  // namespace

// --- Shaky3D ----------------------------------------------------------------------------------------------

Shaky3D* Shaky3D::create(float duration, GridSize size, int range, bool shakeZ) {
    return createAutoreleased<Shaky3D>(duration, size, range, shakeZ);
}

bool Shaky3D::init(float duration, GridSize size, int range, bool shakeZ) {
    range_ = range;
    shakeZ_ = shakeZ;
    return initGridAction(duration, size);
}

void Shaky3D::startWithTarget(Node* target) {
    Grid3DAction::startWithTarget(target);
    // The shared generator is drawn on once for each start; the shaking itself then uses the
    // action's own sequence.
    random_.seed(Random::shared().next());
}

// Progress plays no part: each call draws fresh offsets, so the speed of the shaking follows the
// rate of updates.
void Shaky3D::update(float) {
    const float range = static_cast<float>(range_);
    moveVertices([&](Vec3 p, int, int) {
        p.x += random_.uniformSigned() * range;
        p.y += random_.uniformSigned() * range;
        // Without shakeZ_ no number is drawn for z, so the same seed gives other x and y offsets
        // with it than without it.
        if (shakeZ_)
            p.z += random_.uniformSigned() * range;
        return p;
    });
}

// --- Waves3D ----------------------------------------------------------------------------------------------

Waves3D* Waves3D::create(float duration, GridSize size, unsigned waves, float amplitude) {
    return createAutoreleased<Waves3D>(duration, size, waves, amplitude);
}

bool Waves3D::init(float duration, GridSize size, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initGridAction(duration, size);
}

void Waves3D::update(float t) {
    moveVertices([&](Vec3 p, int, int) {
        // Taking x + y into the phase makes the crests run diagonally, about 628 units apart in
        // that sum. The mesh is already waved at t = 0: a point with x + y = 157 then stands at
        // nearly the full amplitude.
        p.z += std::sin(phase(waves_, t) + (p.x + p.y) * 0.01f) * amplitude_;
        return p;
    });
}

// --- Flips ------------------------------------------------------------------------------------------------

void turnSheet(Grid3D& grid, float axis, float turn, float scale) {
    const Size window = grid.getWindowSize();
    const Vec3 centre(window.width / 2, window.height / 2, 0);
    // About the unit axis a: p cos + (a x p) sin + a (a . p)(1 - cos).
    const Vec3 a(std::cos(axis), std::sin(axis), 0);
    const float cosine = std::cos(turn), sine = std::sin(turn);
    // Only the four points round cell (0, 0) are set, which is the whole mesh of a one-cell grid.
    for (int x = 0; x <= 1; ++x) {
        for (int y = 0; y <= 1; ++y) {
            // Starting from the original point makes the result depend on axis, turn and scale
            // alone, not on earlier calls.
            const Vec3 p = grid.getOriginalVertex(x, y) - centre;
            const Vec3 across(a.y * p.z - a.z * p.y, a.z * p.x - a.x * p.z, a.x * p.y - a.y * p.x);
            const float along = a.x * p.x + a.y * p.y + a.z * p.z;
            // With the axis at a quarter turn, a is (0, 1, 0). A corner at (-100, 50, 0) from the
            // centre, turned by pi / 2, then has across = (0, 0, 100) and along = 50 and lands at
            // (0, 50, 100): the sheet stands edge-on with its left side towards the eye.
            const Vec3 turned = p * cosine + across * sine + a * (along * (1 - cosine));
            grid.setVertex(x, y, centre + turned * scale);
        }
    }
}

FlipX3D* FlipX3D::create(float duration) {
    return createAutoreleased<FlipX3D>(duration);
}

void FlipX3D::update(float t) {
    // The axis at pi / 2 is the vertical one, so left and right have changed places at t = 1.
    turnSheet(*grid(), kPi / 2, kPi * t, 1);
}

FlipY3D* FlipY3D::create(float duration) {
    return createAutoreleased<FlipY3D>(duration);
}

void FlipY3D::update(float t) {
    // The axis at 0 lies along x, so here top and bottom change places.
    turnSheet(*grid(), 0, kPi * t, 1);
}

// --- Ripple3D ---------------------------------------------------------------------------------------------

Ripple3D* Ripple3D::create(float duration, GridSize size, Vec2 centre, float radius, unsigned waves,
                           float amplitude) {
    return createAutoreleased<Ripple3D>(duration, size, centre, radius, waves, amplitude);
}

bool Ripple3D::init(float duration, GridSize size, Vec2 centre, float radius, unsigned waves,
                    float amplitude) {
    centre_ = centre;
    radius_ = radius;
    waves_ = waves;
    amplitude_ = amplitude;
    return initGridAction(duration, size);
}

void Ripple3D::update(float t) {
    moveVertices([&](Vec3 p, int, int) {
        const float r = Vec2(p.x, p.y).distance(centre_);
        // A radius of 0 never passes this test, which keeps it out of the division below.
        if (r < radius_) {
            const float fade = (radius_ - r) / radius_;
            // Squaring the fade lets the wave die away gently towards the rim: halfway out, a
            // quarter of the amplitude is left, and at the rim nothing, so no step shows there.
            p.z += std::sin(phase(waves_, t) + r * 0.1f) * amplitude_ * fade * fade;
        }
        return p;
    });
}

// --- Liquid -----------------------------------------------------------------------------------------------

Liquid* Liquid::create(float duration, GridSize size, unsigned waves, float amplitude) {
    return createAutoreleased<Liquid>(duration, size, waves, amplitude);
}

bool Liquid::init(float duration, GridSize size, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initGridAction(duration, size);
}

void Liquid::update(float t) {
    moveVertices([&](Vec3 p, int x, int y) {
        // The points on the rim stay put, so the picture keeps its outline while its inside moves.
        const bool edge = x == 0 || y == 0 || x == gridSize_.columns || y == gridSize_.rows;
        if (!edge) {
            const Vec3 was = p;
            // Each axis is shifted by a wave running along itself, which squeezes and stretches
            // the picture; Waves crosses the axes and so bends it.
            p.x += std::sin(phase(waves_, t) + was.x * 0.01f) * amplitude_;
            p.y += std::sin(phase(waves_, t) + was.y * 0.01f) * amplitude_;
        }
        return p;
    });
}

// --- Waves ------------------------------------------------------------------------------------------------

Waves* Waves::create(float duration, GridSize size, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    return createAutoreleased<Waves>(duration, size, waves, amplitude, horizontal, vertical);
}

bool Waves::init(float duration, GridSize size, unsigned waves, float amplitude, bool horizontal,
                 bool vertical) {
    waves_ = waves;
    amplitude_ = amplitude;
    horizontal_ = horizontal;
    vertical_ = vertical;
    return initGridAction(duration, size);
}

void Waves::update(float t) {
    moveVertices([&](Vec3 p, int, int) {
        // The vertical shift must read x as it was before the horizontal one changed it, so that
        // the two do not feed into each other.
        const Vec3 was = p;
        if (horizontal_)
            p.x += std::sin(phase(waves_, t) + was.y * 0.01f) * amplitude_;
        if (vertical_)
            p.y += std::sin(phase(waves_, t) + was.x * 0.01f) * amplitude_;
        return p;
    });
}

// --- Twirl ------------------------------------------------------------------------------------------------

Twirl* Twirl::create(float duration, GridSize size, Vec2 centre, unsigned twirls, float amplitude) {
    return createAutoreleased<Twirl>(duration, size, centre, twirls, amplitude);
}

bool Twirl::init(float duration, GridSize size, Vec2 centre, unsigned twirls, float amplitude) {
    centre_ = centre;
    twirls_ = twirls;
    amplitude_ = amplitude;
    return initGridAction(duration, size);
}

void Twirl::update(float t) {
    const Size window = grid()->getWindowSize();
    // At this distance from the centre the turn has fallen to 1 / e, about 37% of what it is in
    // the middle.
    const float reach = std::min(window.width, window.height) / 2;
    moveVertices([&](Vec3 p, int, int) {
        const Vec2 d(p.x - centre_.x, p.y - centre_.y);
        // Half the phase is twirls * pi * t, so the sine is zero at both ends and the sheet
        // finishes unturned. The amplitude counts in hundredths of a radian: 100 turns the middle
        // by at most 1 radian. With 2 twirls the turn peaks one way at t = 0.25 and the other way
        // at t = 0.75.
        const float angle =
            amplitude_ * 0.01f * std::sin(phase(twirls_, t) / 2) * std::exp(-d.length() / reach);
        const float cosine = std::cos(angle), sine = std::sin(angle);
        p.x = centre_.x + d.x * cosine - d.y * sine;
        p.y = centre_.y + d.x * sine + d.y * cosine;
        return p;
    });
}

// --- Lens3D -----------------------------------------------------------------------------------------------

Lens3D* Lens3D::create(float duration, GridSize size, Vec2 centre, float radius) {
    return createAutoreleased<Lens3D>(duration, size, centre, radius);
}

bool Lens3D::init(float duration, GridSize size, Vec2 centre, float radius) {
    centre_ = centre;
    radius_ = radius;
    return initGridAction(duration, size);
}

// Progress plays no part: the lens stands still for the whole run.
void Lens3D::update(float) {
    moveVertices([&](Vec3 p, int, int) {
        const Vec2 d(p.x - centre_.x, p.y - centre_.y);
        const float r = d.length();
        // The test for r > 0 keeps the centre point out of the divisions by r.
        if (r > 0 && r < radius_) {
            // Points under the glass move outwards, so the middle shows larger, and bulge towards the eye.
            const float reach = radius_ * std::pow(r / radius_, 0.7f);
            // With a radius of 100, a point 50 out moves to about 61.6 and rises by 15. At the rim
            // reach equals r and the rise is 0, so the glass joins the flat sheet without a step.
            p.x = centre_.x + d.x * (reach / r);
            p.y = centre_.y + d.y * (reach / r);
            p.z += (radius_ - r) * 0.3f;
        }
        return p;
    });
}

// --- PageTurn3D -------------------------------------------------------------------------------------------

PageTurn3D* PageTurn3D::create(float duration, GridSize size) {
    return createAutoreleased<PageTurn3D>(duration, size);
}

// The fold runs across the window's diagonal from the lower-right corner towards the upper-left one. What
// lies between the corner and the fold has been lifted round a cylinder over the fold and, past its top,
// lies flat again over the page, its back up; at the end the fold has passed the far corner and the whole
// page has gone.
void PageTurn3D::update(float t) {
    const Size window = grid()->getWindowSize();
    const Vec2 corner(window.width, 0);
    const Vec2 towards = Vec2(-window.width, window.height) / Vec2(window.width, window.height).length();
    const float diagonal = Vec2(window.width, window.height).length();
    const float radius = std::min(window.width, window.height) / 8;
    // The extra half circumference lets the last of the page come off the ground. In a 300 x 400
    // window the diagonal is 500 and the radius 37.5, so the fold ends near 617.8; the upper-left
    // corner then lies 117.8 behind it and has just reached the top of the cylinder.
    const float fold = t * (diagonal + kPi * radius);
    moveVertices([&](Vec3 p, int, int) {
        // Distance from the lower-right corner measured along the diagonal. Points with the same
        // value are lifted together, which makes the fold a straight line square to the diagonal.
        const float along = (p.x - corner.x) * towards.x + (p.y - corner.y) * towards.y;
        const float lifted = fold - along;  // how far the point lies behind the fold, along the page
        if (lifted <= 0)
            return p;
        float turnedAlong, height;
        // Paper wound on the cylinder keeps its length, so the arc behind the fold divided by the
        // radius is the angle. After a quarter turn the point is one radius short of the fold and
        // one radius high.
        if (lifted <= kPi * radius) {
            const float angle = lifted / radius;
            turnedAlong = fold - radius * std::sin(angle);
            height = radius * (1 - std::cos(angle));
        } else {
            // At lifted = pi * radius both branches give the fold's own position and a height of 2
            // * radius, so the page does not tear where they meet.
            turnedAlong = fold + (lifted - kPi * radius);
            height = 2 * radius;
        }
        const float shift = turnedAlong - along;
        // The point moves only along the diagonal and upwards; its offset to the side of the
        // diagonal stays as it was.
        return Vec3(p.x + towards.x * shift, p.y + towards.y * shift, p.z + height);
    });
}

}  // namespace engine
