#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "scenes/Brenvik_Joystick_Phase/zoom_stage.h"

namespace {

using engine::Vec2;
using game_testing::ZoomStage;
using Zoom = Brenvik_Joystick_Phase;

constexpr float kSpeed = 5;

class ZoomJoystick : public ZoomStage {
  protected:
    void SetUp() override { openZoom(); }

    // The knob taken and moved to `finger`, still held.
    void steerAt(Vec2 finger) {
        touchDown(knobCentre());
        touchMove(finger);
    }
    // Held northward (or any way) until the lens stops moving; the frames it flew.
    int flyUntilStopped(Vec2 finger, int limit = 200) {
        steerAt(finger);
        int frames = 0;
        for (Vec2 before = lens(); frames < limit; ++frames) {
            step();
            if (lens() == before)
                break;
            before = lens();
        }
        return frames;
    }
};

TEST_F(ZoomJoystick, TheRingAndKnobStandInTheUpperRightCornerWithTheLensInTheMiddle) {
    Zoom& view = zoom();
    const float mean = ReferenceCanvas::meanScale();
    EXPECT_EQ(knobCentre(), reference(630, 925));
    EXPECT_FLOAT_EQ(view.JoyStick_Radius, view.JoyStick_Ring->getContentSize().width * 0.5f * mean);
    EXPECT_EQ(view.JoyStick_Button->getPosition(), knobCentre());
    EXPECT_EQ(view.JoyStick_Ring->getZOrder(), 25);
    EXPECT_EQ(view.JoyStick_Button->getZOrder(), 25);
    EXPECT_EQ(lens(), reference(384, 512));
    EXPECT_EQ(view.JoyStick_Mask->getPosition(), reference(384, 512));
    EXPECT_EQ(view.JoyStick_Touch2->getPosition(), reference(386, 512));
    for (const QelImage* area : {view.JoyStick_Touch1, view.JoyStick_Touch2, view.JoyStick_Touch3})
        EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(velocity(), Vec2(0, 0));
    EXPECT_FALSE(view.JoyStick_Touched);
}

// A finger at each place steers the lens one way; the rows are tried in the table's order.
struct Steering {
    const char* name;
    float steps, upSteps;  // from the centre, in thirds of the radius
    Vec2 velocity;
};

const Steering kSteerings[] = {
    {"N", 0, 0, {0, kSpeed}},           // the centre is the apex of the north triangle
    {"N", 0.5f, 2.5f, {0, kSpeed}},     // the north square
    {"S", -0.3f, -0.9f, {0, -kSpeed}},  // the south triangle
    {"S", 0.9f, -2.8f, {0, -kSpeed}},   // the south square
    {"W", -0.9f, 0.5f, {-kSpeed, 0}},   // the west triangle
    {"W", -2.5f, -0.9f, {-kSpeed, 0}},  // the west square
    {"E", 0.9f, -0.2f, {kSpeed, 0}},    // the east triangle
    {"E", 2.8f, 0.1f, {kSpeed, 0}},     // the east square
    {"NE", 2, 2, {kSpeed, kSpeed}},     // beyond a third on both axes
    {"NW", -1.5f, 1.5f, {-kSpeed, kSpeed}},
    {"SW", -2, -1.2f, {-kSpeed, -kSpeed}},
    {"SE", 1.2f, -2, {kSpeed, -kSpeed}},
};

TEST_F(ZoomJoystick, AFingerOnTheKnobSteersByTheZoneItIsIn) {
    for (const Steering& steering : kSteerings) {
        const Vec2 finger = fromKnob(steering.steps, steering.upSteps);
        const int before = debugLinesSaying(steering.name);
        steerAt(finger);
        EXPECT_EQ(velocity(), steering.velocity)
            << steering.name << " at " << steering.steps << ", " << steering.upSteps;
        EXPECT_EQ(zoom().JoyStick_Button->getPosition(), finger) << steering.name;
        EXPECT_EQ(debugLinesSaying(steering.name), before + 1) << "its name, at the debug level";
        touchUp(finger);
    }
    EXPECT_EQ(log().countContaining("SQRT  = "), 0) << "no debug line at the ordinary level";
    EXPECT_GT(debugLog().countContaining("SQRT  = "), 0);
    EXPECT_GT(debugLog().countContaining("POSX*"), 0);
}

TEST_F(ZoomJoystick, ATouchThatBeginsBesideTheKnobNeverSteersEvenOverIt) {
    const Vec2 beside = knobCentre() + Vec2(zoom().JoyStick_Button->boundingBox().size.width * 0.5f + 2, 0);
    touchDown(beside);
    for (Vec2 over : {knobCentre(), fromKnob(0.5f, 2), fromKnob(2, 2)}) {
        touchMove(over);
        EXPECT_EQ(velocity(), Vec2(0, 0));
        EXPECT_EQ(zoom().JoyStick_Button->getPosition(), knobCentre());
    }
    step(10);
    EXPECT_EQ(lens(), reference(384, 512));
    EXPECT_EQ(soundCallCount(engine::AudioOp::EffectPlay), 0);
}

TEST_F(ZoomJoystick, PastTheRingTheKnobStaysAtItsLastPointInsideAndTheLensFliesOnUntilTheLift) {
    const Vec2 inside = fromKnob(-0.5f, 2);
    steerAt(inside);
    const Vec2 heading = velocity();
    touchMove(fromKnob(-2, 4));
    touchMove(fromKnob(2, 5));
    EXPECT_EQ(zoom().JoyStick_Button->getPosition(), inside);
    EXPECT_EQ(velocity(), heading);
    const Vec2 before = lens();
    step(4);
    EXPECT_EQ(lens(), before + heading * 4);

    touchUp(fromKnob(2, 5));
    const Vec2 released = lens();
    EXPECT_EQ(velocity(), Vec2(0, 0));
    EXPECT_EQ(zoom().JoyStick_Button->getPosition(), knobCentre());
    step(5);
    EXPECT_EQ(lens(), released);
}

TEST_F(ZoomJoystick, TheLensFliesFivePointsAFrameOnEachAxisWithItsWindow) {
    steerAt(fromKnob(2, 2));
    const Vec2 start = lens();
    step(6);
    const Vec2 flown = lens();
    EXPECT_EQ(flown, start + Vec2(6 * kSpeed, 6 * kSpeed));
    Zoom& view = zoom();
    for (const QelImage* part : {view.JoyStick_Mask, view.JoyStick_Touch1, view.JoyStick_Touch3})
        EXPECT_EQ(part->getPosition(), flown);
    EXPECT_EQ(view.JoyStick_Touch2->getPosition(), flown + Vec2(ReferenceCanvas::x(2), 0));
}

// Each way the lens stops at the last step that keeps it in the window and strictly inside the band.
struct Bound {
    const char* name;
    float steps, upSteps;
    bool vertical;
    float stopsAt;
};

TEST_F(ZoomJoystick, AStepPastTheBandOrOutOfTheWindowIsRefusedAndTheLensRestsShortOfIt) {
    const float centreX = reference(384, 0).x;
    const float centreY = reference(0, 512).y;
    const float lowest = reference(0, 300).y;
    const float highest = reference(0, 900).y;
    const Bound bounds[] = {
        {"north", 0, 2, true, centreY + std::ceil((highest - centreY) / kSpeed - 1) * kSpeed},
        {"south", 0, -2, true, centreY - std::ceil((centreY - lowest) / kSpeed - 1) * kSpeed},
        {"east", 2, 0, false, centreX + std::floor((320 - centreX) / kSpeed) * kSpeed},
        {"west", -2, 0, false, centreX - std::floor(centreX / kSpeed) * kSpeed},
    };
    for (const Bound& bound : bounds) {
        putLensAt(reference(384, 512));
        flyUntilStopped(fromKnob(bound.steps, bound.upSteps));
        const float at = bound.vertical ? lens().y : lens().x;
        EXPECT_FLOAT_EQ(at, bound.stopsAt) << bound.name;
        if (bound.vertical) {
            EXPECT_GT(lens().y, lowest) << bound.name;
            EXPECT_LT(lens().y, highest) << bound.name;
        }
        EXPECT_NE(velocity(), Vec2(0, 0)) << bound.name << ": still steering, only refused";
        touchUp(knobCentre());
    }
    // The window's own edges are allowed: the east and west flights end on them here.
    EXPECT_FLOAT_EQ(bounds[2].stopsAt, 320);
    EXPECT_FLOAT_EQ(bounds[3].stopsAt, 0);
}

TEST_F(ZoomJoystick, AReleaseAnywhereOrACancelStopsTheLensInTheSameFrame) {
    for (bool cancelled : {false, true}) {
        steerAt(fromKnob(-2, -2));
        step(3);
        const Vec2 atRelease = lens();
        if (cancelled) {
            touchCancel(reference(100, 100));
        } else {
            touchUp(reference(100, 100));
        }
        EXPECT_EQ(lens(), atRelease) << (cancelled ? "cancel" : "release");
        EXPECT_EQ(velocity(), Vec2(0, 0));
        EXPECT_FALSE(zoom().JoyStick_Touched);
        EXPECT_EQ(zoom().JoyStick_Button->getPosition(), knobCentre());
    }
}

TEST_F(ZoomJoystick, BothOfTheKnobsLoopsStopWhenItIsLetGo) {
    touchDown(knobCentre());
    touchDown(knobCentre(), 1);  // a second finger on the knob starts nothing more
    touchMove(fromKnob(0, 2));
    touchUp(fromKnob(0, 2));
    std::map<std::string, std::vector<engine::EffectId>> loops;
    std::vector<engine::EffectId> stopped;
    for (const engine::AudioEvent& event : soundCalls()) {
        if (event.op == engine::AudioOp::EffectPlay) {
            EXPECT_TRUE(event.loop) << event.file;
            loops[event.file].push_back(event.id);
        }
        if (event.op == engine::AudioOp::EffectStop)
            stopped.push_back(event.id);
    }
    ASSERT_EQ(loops["Joystick.m4a"].size(), 1u);
    ASSERT_EQ(loops["zoomer movement.mp3"].size(), 1u);
    EXPECT_EQ(loops.size(), 2u);
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), loops["Joystick.m4a"][0]), stopped.end());
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), loops["zoomer movement.mp3"][0]), stopped.end());
}

// The zone table as a map of the ring: a fine grid over the disc, no point of it on a zone's edge, each
// point read by the first row that holds it. Every point inside the ring is in some zone, and each zone
// covers the share of the disc its shape gives it: a cross zone its triangle and the part of its square
// inside the ring, a corner zone what lies beyond a third of the radius on both axes.
TEST(ZoomJoystickZones, EveryPointOfTheRingIsInAZoneOfItsExpectedShare) {
    const Vec2 centre(262.5f, 433.6f);
    const float radius = 44.27f;
    std::map<int, int> counts;
    int inside = 0;
    constexpr int kGrid = 300;
    const float spacing = 2 * radius / kGrid;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const Vec2 offset((i + 0.5f) * spacing - radius, (j + 0.5f) * spacing - radius);
            if (double(offset.x) * offset.x + double(offset.y) * offset.y >= double(radius) * radius)
                continue;
            ++inside;
            ++counts[Zoom::JoyStick_Zone(centre, radius, centre + offset)];
        }
    }
    EXPECT_EQ(counts.count(-1), 0u) << counts[-1] << " points of the ring in no zone";
    // In thirds of the radius: the ring's area is 9 pi; a corner zone is the disc's part beyond 1 on both
    // axes, from the integral of sqrt(9 - x^2) - 1 for x from 1 to sqrt(8).
    const auto integral = [](double x) { return x / 2 * std::sqrt(9 - x * x) + 4.5 * std::asin(x / 3); };
    const double disc = 9 * std::numbers::pi;
    const double corner = (integral(std::sqrt(8.0)) - integral(1) - (std::sqrt(8.0) - 1)) / disc;
    const double cross = (1 - 4 * corner) / 4;
    const char* names[] = {"N", "S", "W", "E", "NE", "NW", "SW", "SE"};
    for (int row = 0; row < 8; ++row) {
        const double share = double(counts[row]) / inside;
        EXPECT_NEAR(share, row < 4 ? cross : corner, 0.0015) << names[row];
        std::printf("zone %-2s %5.2f%% of the ring (expected %5.2f%%)\n", names[row], 100 * share,
                    100 * (row < 4 ? cross : corner));
    }
}

// Points on a triangle's edges and corners are on it; a tenth of a point outside an edge is not.
TEST(ZoomJoystickZones, TheTriangleTestHoldsOnTheEdgesAndApexAndNotJustOutside) {
    const Vec2 o(262.5f, 433.6f);
    const float t = 44.27f / 3;
    const Vec2 triangles[4][2] = {
        {{-t, t}, {t, t}}, {{-t, -t}, {t, -t}}, {{-t, t}, {-t, -t}}, {{t, t}, {t, -t}}};
    for (const auto& corners : triangles) {
        const Vec2 a = o + corners[0];
        const Vec2 b = o + corners[1];
        const Vec2 points[3] = {o, a, b};
        const Vec2 middle = (o + a + b) / 3;
        for (int edge = 0; edge < 3; ++edge) {
            const Vec2 from = points[edge];
            const Vec2 to = points[(edge + 1) % 3];
            for (int share = 0; share <= 10; ++share) {
                const Vec2 on = from + (to - from) * (share / 10.0f);
                EXPECT_TRUE(Zoom::TriangleFormula(o.x, o.y, a.x, a.y, b.x, b.y, on.x, on.y))
                    << "on the edge at " << on.x << ", " << on.y;
                if (share == 0 || share == 10)
                    continue;
                // Along the edge's normal, away from the inside.
                Vec2 normal(from.y - to.y, to.x - from.x);
                normal = normal / normal.length();
                if ((on - middle).x * normal.x + (on - middle).y * normal.y < 0)
                    normal = -normal;
                const Vec2 outside = on + normal * 0.1f;
                EXPECT_FALSE(Zoom::TriangleFormula(o.x, o.y, a.x, a.y, b.x, b.y, outside.x, outside.y))
                    << "just outside at " << outside.x << ", " << outside.y;
            }
        }
    }
}

TEST(ZoomJoystickZones, HeronsFormulaGivesTheAreaAndAFlatTriangleNone) {
    EXPECT_FLOAT_EQ(Zoom::HeronsFormula(0, 0, 3, 0, 0, 4), 6);
    EXPECT_NEAR(Zoom::HeronsFormula(262.5f, 433.6f, 247.74f, 448.36f, 277.26f, 448.36f), 14.76f * 14.76f,
                0.01f);
    for (float share : {0.1f, 0.37f, 0.5f, 0.93f}) {
        const float x = 247.74f + share * 29.52f;
        const float area = Zoom::HeronsFormula(247.74f, 448.36f, 277.26f, 448.36f, x, 448.36f);
        EXPECT_FALSE(std::isnan(area)) << share;
        EXPECT_LT(area, 0.5f) << share;
    }
}

}  // namespace
