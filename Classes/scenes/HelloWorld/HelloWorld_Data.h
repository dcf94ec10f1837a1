#pragma once

#include "engine/base/geometry.h"
#include "layout/ScalePop.h"

// The title screen's tables: places on the 768 by 1024 reference canvas, the entrances' times, the pops of
// its buttons and the analytics hit's fixed pieces.
namespace HelloWorldData {

constexpr int kFrontZ = 100;
// The language button, inside its menu at the window's centre, so at (404, 932).
constexpr engine::Vec2 kLanguageOffset{20, 420};

// The title drops in from above, swings upright, and wobbles once more before the buttons come on.
constexpr engine::Vec2 kTitle{119, 621};
constexpr engine::Vec2 kTitleAnchor{0.1f, 0.15f};
constexpr float kTitleLift = 650;
constexpr engine::Vec2 kTitleLanding{124, 510};
constexpr float kTitleDropSeconds = 0.3f;
constexpr float kTitleSwingSeconds = 1.0f;
constexpr float kTitleWobbleDelay = 1.5f;
constexpr float kTitleTipSeconds = 0.2f;
constexpr float kTitleAside = -90;

// The play button flies in from below the window after a second, along these points.
constexpr engine::Vec2 kPlayStart{200, -100};
constexpr float kPlayDelay = 1.0f;
struct Flight {
    engine::Vec2 to;
    float seconds;
};
constexpr Flight kPlayFlight[] = {
    {{466, 83}, 0.3f}, {{365, 284}, 0.1f}, {{408, 385}, 0.1f}, {{392, 300}, 0.1f}};

// The sound and settings buttons in the top right corner: the sound button is made at kSoundMade and
// moved beside the settings button.
constexpr engine::Vec2 kSoundMade{687, 935};
constexpr engine::Vec2 kSound{520, 935};
constexpr engine::Vec2 kSetting{650, 935};
constexpr float kSettingPopDelay = 1.0f;
constexpr float kSoundPopDelay = 1.1f;
// Pops, as multiples of the mean scale.
constexpr ScaleStep kPopIn[] = {{1.1f, 0.1f}, {0.9f, 0.1f}, {1.0f, 0.1f}};
constexpr ScaleStep kPressed[] = {{1.3f, 0.2f}, {0.9f, 0.1f}, {1.0f, 0.3f}};
constexpr ScaleStep kSettingPressed[] = {{1.2f, 0.2f}, {0.9f, 0.1f}, {1.0f, 0.3f}};
// The sound button's way out ends flat: the full width, no height.
constexpr ScaleStep kPopAway[] = {{1.1f, 0.1f}, {0.9f, 0.1f}};
constexpr float kFlattenSeconds = 0.1f;

// The two characters walk in from below the corners and nod.
struct Character {
    const char* image;
    engine::Vec2 from;
    engine::Vec2 to;
    float nodDelay;
    float firstNod;  // degrees; the second nod turns back
};
constexpr engine::Vec2 kCharacterAnchor{0.5f, 0.05f};
constexpr float kCharacterWalkSeconds = 1.0f;
constexpr float kNodSeconds = 0.2f;
constexpr Character kCharacters[] = {
    {"MainScreen_Character1.png", {-85, -550}, {85, -75}, 0.4f, -30},
    {"MainScreen_Character2.png", {795, -550}, {710, -85}, 0.3f, 30},
};

// Two drops jump off the title when it lands, and again at every tap on it.
constexpr engine::Vec2 kDropStart{447, 830};
constexpr engine::Vec2 kDropEnd{800, 830};
constexpr engine::Vec2 kDropAnchor{0.1f, 1.0f};
constexpr float kDropRotations[] = {-100, -50};
constexpr float kDropScales[] = {1.0f, 0.65f};  // of the mean scale
constexpr float kDropDelay = 1.5f;
constexpr float kDropTapDelay = 0.4f;
constexpr float kDropJumpHeight = 200;
constexpr float kDropJumpSeconds = 0.5f;

// The title's voice, and the taps on the title.
constexpr const char* kTitleVoice = "brenvik.mp3";
constexpr float kTitleVoiceDelay = 0.6f;
constexpr float kTapWobbleDelay = 0.35f;
constexpr float kTapRest = 1.6f;

constexpr float kShowMoreAgainSeconds = 1.0f;
constexpr float kPlayFadeSeconds = 0.5f;

// The app-view hit: the pieces of its query, in order, around the screen size and the identifiers.
constexpr const char* kCollectPath = "/collect";
constexpr const char* kApplicationName = "Brenvik";
constexpr const char* kApplicationVersion = "12.7";
constexpr const char* kScreenName = "Start%20Screen";
constexpr const char* kRequestTag = "POST test1";
// The most of a response's body that is kept.
constexpr std::size_t kLongestBody = 64 << 10;

}  // namespace HelloWorldData
