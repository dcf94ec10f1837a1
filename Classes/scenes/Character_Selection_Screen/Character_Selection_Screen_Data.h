#pragma once

#include "engine/base/geometry.h"
#include "layout/ScalePop.h"

// Patient selection's tables: where the patients stand, what each of them looks like, and the column of
// patient buttons. Places are on the 768 by 1024 reference canvas.
namespace CharacterSelectionData {

constexpr int kPatients = 4;

// Where a patient stands to be touched, where the others wait left of the window, and where the one who
// is swapped out walks off to.
constexpr engine::Vec2 kStage{293, 414};
constexpr engine::Vec2 kWaitingPlace{-493, 200};
constexpr engine::Vec2 kExit{-493, 414};

// The jump onto the stage: four hops in a second, each this high.
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 50;
constexpr int kJumps = 4;
// The swapped-out patients' walk to the exit.
constexpr float kWalkOffSeconds = 3.0f;

// A touched patient grows by half and steps towards the chair, then the surgery opens.
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrownScale = 1.5f;
constexpr engine::Vec2 kGrowStep{100, -90};
constexpr float kPauseBeforeSurgery = 0.2f;

// Each eye blinks through its frames 0 to 4 and back, a tenth of a second a frame, then rests.
constexpr int kBlinkFrames[] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr float kBlinkFrameSeconds = 0.1f;

struct Figure {
    const char* waiting;  // the look while walking and jumping
    const char* ready;    // the look on the stage, ready to be touched
    const char* firstEye;
    const char* eyeFrames;  // the frames' name before the frame number: "char1_eye_" for "char1_eye_3.png"
    // The eye's place inside the figure, as the figure's width and height divided by these.
    engine::Vec2 eyeDivisors;
    float blinkPause;
    const char* hair;  // drawn over the figure, at its centre; null for none
};

constexpr Figure kFigures[kPatients] = {
    {"char1_body_1.png",
     "char1_body_2.png",
     "char1_eye_0.png",
     "char1_eye_",
     {2.1f, 1.38f},
     2.0f,
     "character1_hair.png"},
    {"char2_body_1.png", "char2_body_2.png", "char2_eye_4.png", "char2_eye_", {2.02f, 1.43f}, 2.0f, nullptr},
    {"char3_body_1.png", "char3_body_2.png", "char3_eye_4.png", "char3_eye_", {2.06f, 1.43f}, 1.0f, nullptr},
    {"char4_body_1.png",
     "char4_body_2.png",
     "char4_eye_4.png",
     "char4_eye_",
     {2.0f, 1.32f},
     1.0f,
     "character4_hair.png"},
};

// The patient buttons stand in a column on the right. They wait outside the window at kButtonsOutX and
// slide in, one after the other, by kButtonSlide.
struct PatientButton {
    const char* image;
    float restingY;
    int zOrder;
    float slideInDelay;
};

constexpr PatientButton kPatientButtons[kPatients] = {
    {"char1_select.png", 851, 4, 0.5f},
    {"char2_select.png", 650, 3, 0.6f},
    {"char3_select.png", 450, 2, 0.7f},
    {"char4_select.png", 250, 1, 0.8f},
};

constexpr float kButtonsRestingX = 630;
constexpr float kButtonsOutX = 850;
constexpr float kButtonSlide = 220;
constexpr float kSlideInSeconds = 0.8f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kSlideOutStagger = 0.1f;

// The bounce of a pressed patient button, as multiples of the mean scale and their seconds.
constexpr ScaleStep kButtonBounce[] = {{1.3f, 0.2f}, {0.9f, 0.1f}, {1.0f, 0.3f}};

// The back button, and the language button inside its menu at the window's centre (so at (324, 922)).
constexpr engine::Vec2 kBackButton{200, 920};
constexpr engine::Vec2 kLanguageOffset{-60, 410};
constexpr int kFrontZ = 100;
constexpr int kBurstZ = 1000;

// The back button's press: it shrinks to 0.8 and greys, then comes back, each way in 0.2 s.
constexpr float kBackPressScale = 0.8f;
constexpr float kBackPressSeconds = 0.2f;
constexpr unsigned char kBackPressGrey = 150;
constexpr float kBackFadeSeconds = 0.5f;

constexpr float kShowMoreAgainSeconds = 1.0f;

}  // namespace CharacterSelectionData
