#pragma once

#include "engine/base/geometry.h"
#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "shell/AppGlobals.h"

// The zoom view's tables: where everything stands on the 768 by 1024 reference canvas, the joystick's
// zones, and what each instrument is made of. Places marked "y minus I5_Height" are shifted by the
// tall-screen offset when it is on.
namespace Brenvik_Joystick_Phase_Data {

using Zoom = Brenvik_Joystick_Phase;
using engine::Vec2;

// A table's reference point in window points, moved up by the tall-screen offset (raised) or down by it
// (lowered).
inline Vec2 raised(Vec2 reference) {
    return ReferenceCanvas::point(reference) + Vec2(0, float(I5_Height));
}
inline Vec2 lowered(Vec2 reference) {
    return ReferenceCanvas::point(reference) - Vec2(0, float(I5_Height));
}

// --- Layering -----------------------------------------------------------------------------------------
// The items lie under the mask and its lens; the buttons and the back button sit with the lens; the tools,
// the joystick and the hint above them, and the bursts above everything. Parking.h says where things wait.
inline constexpr int kItemZOrder = 0;
inline constexpr int kTubeParticleZOrder = 10;
inline constexpr int kLensZOrder = 15;
inline constexpr int kInstrumentZOrder = 25;
inline constexpr int kBurstZOrder = 1000;

// --- The lens and the joystick --------------------------------------------------------------------------
inline constexpr Vec2 kLensCentre = {384, 512};
// The second of the three areas that make up the lens's window sits this far right of the others.
inline constexpr float kTouch2Offset = 2;
inline constexpr Vec2 kBackButtonAt = {130, 925};
inline constexpr Vec2 kRingAt = {630, 925};
// The lens flies this many window points a frame on each axis, whatever the frame's length.
inline constexpr float kFlySpeed = 5;
// The lens's centre stays strictly between these reference heights.
inline constexpr float kLensLowest = 300;
inline constexpr float kLensHighest = 900;

// The joystick's zones, tried in this order; the first that holds the finger sets the lens's direction.
// A cross zone is a triangle from the ring's centre to two corners, or a square beside that triangle; t is
// a third of the ring's radius and u two thirds (t = 2R/6, u = 2R/3). A corner zone holds the points beyond
// t from the centre on both axes, in the directions of `beyond`.
enum class ZoneShape { Cross, Corner };

struct JoyStickZone {
    const char* name;
    ZoneShape shape;
    // Cross: the triangle's two other corners, in steps of t from the centre.
    Vec2 cornerA, cornerB;
    // Cross: the square's lower left corner, steps of t plus steps of u from the centre; its sides are u.
    Vec2 squareT, squareU;
    // Corner: the signs of the two directions.
    Vec2 beyond;
    // The lens's direction, each -1, 0 or 1.
    Vec2 direction;
};

inline constexpr JoyStickZone kJoyStickZones[] = {
    {"N", ZoneShape::Cross, {-1, 1}, {1, 1}, {-1, 1}, {0, 0}, {}, {0, 1}},
    {"S", ZoneShape::Cross, {-1, -1}, {1, -1}, {-1, -1}, {0, -1}, {}, {0, -1}},
    {"W", ZoneShape::Cross, {-1, 1}, {-1, -1}, {-1, -1}, {-1, 0}, {}, {-1, 0}},
    {"E", ZoneShape::Cross, {1, 1}, {1, -1}, {1, -1}, {0, 0}, {}, {1, 0}},
    {"NE", ZoneShape::Corner, {}, {}, {}, {}, {1, 1}, {1, 1}},
    {"NW", ZoneShape::Corner, {}, {}, {}, {}, {-1, 1}, {-1, 1}},
    {"SW", ZoneShape::Corner, {}, {}, {}, {}, {-1, -1}, {-1, -1}},
    {"SE", ZoneShape::Corner, {}, {}, {}, {}, {1, -1}, {1, -1}},
};

// --- The items ------------------------------------------------------------------------------------------
// Each item's place and turn. Images: "Dirt%d.png" 1 to 3, "Green_Durt%d.png" with (index mod 3) + 1,
// "Red_Injury%d.png" 1 to 3, "Germ%d.png" 1 to 5.
struct ItemPlace {
    Vec2 at;
    float rotation;
};

inline constexpr ItemPlace kDirtPlaces[] = {{{210, 783}, 0}, {{561, 594}, 0}, {{300, 350}, 90}};
inline constexpr ItemPlace kGreenDustPlaces[] = {{{213, 595}, 0},  {{162, 550}, 0}, {{187, 500}, 0},
                                                 {{195, 459}, 0},  {{266, 550}, 0}, {{302, 507}, 90},
                                                 {{108, 524}, 105}};
inline constexpr ItemPlace kWoundPlaces[] = {{{636, 337}, 0}, {{357, 685}, 0}, {{93, 728}, 0}};
inline constexpr ItemPlace kGermPlaces[] = {
    {{635, 476}, 0}, {{466, 428}, 0}, {{603, 580}, 0}, {{395, 804}, 130}, {{83, 399}, 30}};
// A wound's hit area is four times the mean scale.
inline constexpr float kWoundAreaScale = 4;

// The germs bob for ever: a pause of their own, then four little jumps.
inline constexpr float kGermPauseShortest = 1;
inline constexpr float kGermPauseSpread = 2.1f;
inline constexpr float kGermJumpSeconds = 2;
inline constexpr float kGermJumpHeight = 10;
inline constexpr int kGermJumps = 4;

// A green dust patch fades by this much a move under the cleaner, and goes at once below the last step.
inline constexpr int kGreenDustStep = 5;
inline constexpr int kGreenDustGoneBelow = 26;
// The green dust cleaner never rises above this reference height.
inline constexpr float kGreenDustCleanerLine = 850;

// --- The instruments ------------------------------------------------------------------------------------
// An instrument's button, in a touch-began menu of its own.
struct ZoomButton {
    const char* image;  // for the normal and the pressed state alike
    QelButtonImage* Zoom::*item;
    QelBeganMenu* Zoom::*menu;
    void (Zoom::*callback)(engine::Ref*);
    Vec2 at;  // y minus I5_Height
};

// An instrument: its button, the flag that says it is in use, the tool that follows the finger with its
// working point, its sound and particles, its hint, and how it is shown. Start and home points are
// reference points, y minus I5_Height; shifts are reference units from the finger.
struct ZoomInstrument {
    ZoomButton button;
    bool Zoom::*active;
    QelImage* Zoom::*tool;
    QelImage* Zoom::*tip;
    engine::EffectId Zoom::*sound;            // null: no looping sound
    engine::ParticleSystem* Zoom::*particle;  // null: no particles
    void (Zoom::*closeAnimation)();
    void (Zoom::*openAnimation)();
    int hint;
    const char* toolImage;
    Vec2 toolAnchor;
    Vec2 toolStart;
    Vec2 toolHome;
    Vec2 tipScale;  // factors of the reference scale on each axis
    Vec2 tipShift;
    Vec2 particleShift;
    Vec2 particleStart;
    const char* loopSound;  // null: none
    bool popsToRefScale;    // the pop on selection ends at the reference scale, else at the mean scale
};

// By `Tool` number, the order they are made in and go home in.
inline constexpr ZoomInstrument kInstruments[Zoom::Tool::kCount] = {
    {.button = {.image = "BTN_LASER_1.png",
                .item = &Zoom::DustCleaner_Item,
                .menu = &Zoom::DustCleaner_Menu,
                .callback = &Zoom::BTN_DustCleanerAction,
                .at = {100, 180}},
     .active = &Zoom::DustCleaner_Active,
     .tool = &Zoom::DustCleaner_Tool,
     .tip = &Zoom::DustCleaner_Tip,
     .sound = &Zoom::DustCleaner_Sound,
     .particle = &Zoom::Dry_Particle,
     .closeAnimation = &Zoom::DustCleaner_DustCleaner_Animation,
     .openAnimation = &Zoom::DustCleaner_Open_Animation,
     .hint = 9,
     .toolImage = "Move_LASER_1.png",
     .toolAnchor = {0.2f, 0.9f},
     .toolStart = {100, 190},
     .toolHome = {100, 180},
     .tipScale = {1, 1},
     .tipShift = {20, 165},
     .particleShift = {20, 160},
     .particleStart = {120, 350},
     .loopSound = "water clean.mp3",
     .popsToRefScale = false},
    {.button = {.image = "BTN_Tube.png",
                .item = &Zoom::Tube_Item,
                .menu = &Zoom::Tube_Menu,
                .callback = &Zoom::BTN_TubeAction,
                .at = {300, 190}},
     .active = &Zoom::Tube_Active,
     .tool = &Zoom::Tube_Tool,
     .tip = &Zoom::Tube_Tip,
     .sound = nullptr,
     .particle = nullptr,
     .closeAnimation = &Zoom::Tube_Close_Animation,
     .openAnimation = &Zoom::Tube_Open_Animation,
     .hint = 10,
     .toolImage = "Move_Tube.png",
     .toolAnchor = {0.5f, 0.5f},
     .toolStart = {300, 190},
     .toolHome = {300, 190},
     .tipScale = {3, 3},
     .tipShift = {0, 110},
     .particleShift = {},
     .particleStart = {},
     .loopSound = nullptr,
     .popsToRefScale = false},
    {.button = {.image = "BTN_LASER_2.png",
                .item = &Zoom::GreenDustCleaner_Item,
                .menu = &Zoom::GreenDustCleaner_Menu,
                .callback = &Zoom::BTN_GreenDustCleanerAction,
                .at = {450, 180}},
     .active = &Zoom::GreenDustCleaner_Active,
     .tool = &Zoom::GreenDustCleaner_Tool,
     .tip = &Zoom::GreenDustCleaner_Tip,
     .sound = &Zoom::GreenDustCleaner_Sound,
     .particle = &Zoom::Dry_Particle,
     .closeAnimation = &Zoom::GreenDustCleaner_GreenDustCleaner_Animation,
     .openAnimation = &Zoom::GreenDustCleaner_Open_Animation,
     .hint = 11,
     .toolImage = "Move_LASER_2.png",
     .toolAnchor = {0.2f, 0.87f},
     .toolStart = {450, 160},
     .toolHome = {450, 180},
     .tipScale = {1, 8},
     .tipShift = {-30, 170},
     .particleShift = {-30, 145},
     .particleStart = {420, 305},
     .loopSound = "water vacuum.mp3",
     .popsToRefScale = true},
    {.button = {.image = "BTN_LASER_3.png",
                .item = &Zoom::Laser_Item,
                .menu = &Zoom::Laser_Menu,
                .callback = &Zoom::BTN_LaserAction,
                .at = {600, 180}},
     .active = &Zoom::Laser_Active,
     .tool = &Zoom::Laser_Tool,
     .tip = &Zoom::Laser_Tip,
     .sound = &Zoom::Laser_Sound,
     .particle = &Zoom::Wire_Particle,
     .closeAnimation = &Zoom::Laser_Laser_Animation,
     .openAnimation = &Zoom::Laser_Open_Animation,
     .hint = 12,
     .toolImage = "Move_LASER_3.png",
     .toolAnchor = {0.2f, 0.9f},
     .toolStart = {600, 180},
     .toolHome = {600, 180},
     .tipScale = {1, 1},
     .tipShift = {-80, 165},
     .particleShift = {-80, 175},
     .particleStart = {520, 355},
     .loopSound = "laser.mp3",
     .popsToRefScale = true},
};

// The laser's beam: where it waits on selection and how far from the finger it rides.
inline constexpr Vec2 kLaserBeamStart = {533, 327};
inline constexpr Vec2 kLaserBeamShift = {-67, 147};

// The hint of the instrument in use springs up in the upper left corner.
inline constexpr Vec2 kHintAt = {103, 1000};
inline constexpr Vec2 kHintAnchor = {0.5f, 0.9f};

// The completion's four extra bursts; both coordinates are taken by the horizontal reference scale.
inline constexpr Vec2 kCelebrationBursts[] = {{200, 300}, {200, 700}, {500, 300}, {500, 700}};

}  // namespace Brenvik_Joystick_Phase_Data
