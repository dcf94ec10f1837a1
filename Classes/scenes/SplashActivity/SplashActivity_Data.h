#pragma once

#include "engine/base/geometry.h"

// The splash's places: on a 768 by 1024 reference canvas upright, on a 1024 by 768 one on its side (which the
// game's fixed design size never gives).
namespace SplashData {

constexpr const char* kPortraitSplash = "splash_Vorlane_portarit.png";
constexpr const char* kLandscapeSplash = "splash_Vorlane_landscape.png";
constexpr const char* kPlay = "play_portrait.png";

// Upright, the splash picture is a little narrower than the window.
constexpr float kPortraitSplashWidth = 0.9f;
// The play picture upright: both coordinates are taken across the window's width (W / 768 and W / 1024),
// which puts it 73.75 points above the bottom of a 320 by 480 window.
constexpr engine::Vec2 kPortraitPlay{398, 236};
constexpr engine::Vec2 kLandscapePlay{538, 203};

constexpr const char* kMusic = "BGM.mp3";
constexpr float kMusicVolume = 0.2f;

}  // namespace SplashData
