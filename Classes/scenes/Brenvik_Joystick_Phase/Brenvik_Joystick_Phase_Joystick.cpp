#include <cmath>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "layout/ImagePlacement.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The joystick: its ring and knob, the zone of the ring the finger is in, and the lens's flight in that
// direction.

using namespace Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;

namespace {

// The three partial areas of a point on a triangle's edge add up to the whole only up to rounding, which
// grows with the triangle; a point a tenth of a point outside an edge of the joystick's triangles still
// exceeds this share of the area.
constexpr float kTriangleTolerance = 0.005f;

// A side's length: float differences, squared and summed in double precision, rounded back to float.
float side(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
}

bool crossZoneHolds(const JoyStickZone& zone, Vec2 centre, float t, float u, Vec2 finger) {
    const Vec2 a = centre + zone.cornerA * t;
    const Vec2 b = centre + zone.cornerB * t;
    if (Brenvik_Joystick_Phase::TriangleFormula(centre.x, centre.y, a.x, a.y, b.x, b.y, finger.x, finger.y))
        return true;
    const Vec2 low = centre + zone.squareT * t + zone.squareU * u;
    return finger.x >= low.x && finger.x <= low.x + u && finger.y >= low.y && finger.y <= low.y + u;
}

bool beyond(float sign, float finger, float centre, float t) {
    return sign > 0 ? finger > centre + t : finger < centre - t;
}

bool cornerZoneHolds(const JoyStickZone& zone, Vec2 centre, float t, Vec2 finger) {
    return beyond(zone.beyond.x, finger.x, centre.x, t) && beyond(zone.beyond.y, finger.y, centre.y, t);
}

}  // namespace

void Brenvik_Joystick_Phase::JoyStick_Create() {
    const Vec2 mean = ReferenceCanvas::mean();
    JoyStick_Ring = placeImage(
        this, {.image = "Joy_Stick_Round.png", .at = kRingAt, .scale = mean, .zOrder = kInstrumentZOrder});
    JoyStick_Ring->setPosition(raised(kRingAt));
    JoyStick_Radius = JoyStick_Ring->getContentSize().width * 0.5f * mean.x;
    JoyStick_Center = JoyStick_Ring->getPosition();
    JoyStick_Button = placeImage(
        this, {.image = "Joy_Stick_Button.png", .at = kRingAt, .scale = mean, .zOrder = kInstrumentZOrder});
    JoyStick_Button->setPosition(JoyStick_Center);
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Joystick_Phase::flying));
    JoyStick_Touched = false;
    Fly_Y = 0;
    Fly_X = 0;
}

// Heron's formula, with the product under the root kept from going below zero: a flat triangle, whose
// rounded sides may make it a hair negative, has no area rather than none at all.
float Brenvik_Joystick_Phase::HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float a = side(x1, y1, x2, y2);
    const float b = side(x2, y2, x3, y3);
    const float c = side(x3, y3, x1, y1);
    const float s = (a + b + c) * 0.5f;
    const float product = s * (s - a) * (s - b) * (s - c);
    const float area = static_cast<float>(std::sqrt(double(std::fmax(product, 0.0f))));
    engine::logDebug("SQRT  = %3.1f", area);
    return area;
}

// On the triangle, edges included, when the three triangles the point makes with the sides fill it.
bool Brenvik_Joystick_Phase::TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3,
                                             float px, float py) {
    const float first = HeronsFormula(x1, y1, x2, y2, px, py);
    const float second = HeronsFormula(x2, y2, x3, y3, px, py);
    const float third = HeronsFormula(x3, y3, x1, y1, px, py);
    const float whole = HeronsFormula(x1, y1, x2, y2, x3, y3);
    return std::fabs(first + second + third - whole) <= whole * kTriangleTolerance;
}

int Brenvik_Joystick_Phase::JoyStick_Zone(engine::Point centre, float radius, engine::Point finger) {
    const float t = 2 * radius / 6;
    const float u = 2 * radius / 3;
    for (int row = 0; row < int(std::size(kJoyStickZones)); ++row) {
        const JoyStickZone& zone = kJoyStickZones[row];
        const bool holds = zone.shape == ZoneShape::Cross ? crossZoneHolds(zone, centre, t, u, finger)
                                                          : cornerZoneHolds(zone, centre, t, finger);
        if (holds)
            return row;
    }
    return -1;
}

// A finger inside the ring carries the knob and sets the lens's direction; past the ring's edge the knob
// stays at its last point inside and the lens keeps its direction.
void Brenvik_Joystick_Phase::JoyStick_Step(engine::Point finger) {
    const double dx = double(JoyStick_Center.x) - finger.x;
    const double dy = double(JoyStick_Center.y) - finger.y;
    if (dx * dx + dy * dy >= double(JoyStick_Radius) * JoyStick_Radius)
        return;
    JoyStick_Button->setPosition(finger);
    const int row = JoyStick_Zone(JoyStick_Center, JoyStick_Radius, finger);
    if (row < 0)
        return;
    const JoyStickZone& zone = kJoyStickZones[row];
    engine::logDebug("%s", zone.name);
    Fly_X = zone.direction.x * kFlySpeed;
    Fly_Y = zone.direction.y * kFlySpeed;
}

// The knob's sounds loop while it is held; a second finger on the knob starts no more of them.
void Brenvik_Joystick_Phase::JoyStick_Hold() {
    if (JoyStick_Touched)
        return;
    Joystick_Sound = QelSound::playEffect("Joystick.m4a", true);
    JoyStick_Touched = true;
    Zoomer_Sound = QelSound::playEffect("zoomer movement.mp3", true);
}

void Brenvik_Joystick_Phase::JoyStick_Release() {
    if (JoyStick_Touched) {
        QelSound::stopEffect(Zoomer_Sound);
        QelSound::stopEffect(Joystick_Sound);
    }
    JoyStick_Touched = false;
    JoyStick_Button->setPosition(JoyStick_Center);
    Fly_Y = 0;
    Fly_X = 0;
}

// The lens and its window move together; a step that would leave the window or the band the lens keeps to
// is not taken, so the lens stops short of the bound.
void Brenvik_Joystick_Phase::flying(float) {
    if (!JoyStick_Touched || (Fly_X == 0 && Fly_Y == 0))
        return;
    const Vec2 next = JoyStick_Glass->getPosition() + Vec2(Fly_X, Fly_Y);
    const engine::Size window = engine::Director::shared().getWinSize();
    const bool inWindow = engine::Rect(0, 0, window.width, window.height).containsPoint(next);
    const bool inBand = next.y > ReferenceCanvas::y(kLensLowest) && next.y < ReferenceCanvas::y(kLensHighest);
    if (!inWindow || !inBand)
        return;
    for (QelImage* part : {JoyStick_Glass, JoyStick_Mask, JoyStick_Touch1, JoyStick_Touch3})
        part->setPosition(next);
    JoyStick_Touch2->setPosition(next.x + ReferenceCanvas::x(kTouch2Offset), next.y);
}
