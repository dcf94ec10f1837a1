#pragma once

#include "engine/base/geometry.h"
#include "strings/Languages.h"

// The language chooser's tables: its buttons' tags and places on the 768 by 1024 reference canvas.
namespace LanguageSelectionData {

// Every button's tag tells the one callback which it is: a language's tag is its LanguageID.
constexpr int kBackgroundTag = 1000;
constexpr int kCloseTag = 1001;
// The openers lay the chooser over everything they show.
constexpr int kOverEverythingZ = 500000;
// The openers' language button.
constexpr int kOpenerButtonTag = 600;
constexpr int kOpenerButtonZ = 100;

constexpr unsigned char kBackgroundOpacity = 150;
constexpr engine::Vec2 kClose{675, 850};
// The language buttons are smaller than the close button.
constexpr float kLanguageScale = 0.6f;

// Three columns, four rows, the top row first; index i is LanguageID i.
constexpr engine::Vec2 kLanguagePlaces[Languages::kWithTexts] = {
    {180, 740}, {380, 740}, {580, 740},  // Chinese, French, German
    {180, 570}, {380, 570}, {580, 570},  // Spanish, Russian, Korean
    {180, 400}, {380, 400}, {580, 400},  // Japanese, Dutch, Arabic
    {180, 240}, {380, 240},              // Hindi, English
};

// A chosen language sends the chooser this far away at once, before the title screen replaces the scene.
constexpr engine::Vec2 kGone{564654592, 56456456};

}  // namespace LanguageSelectionData
