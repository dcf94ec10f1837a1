#pragma once

// The loading scene's values: its one picture over everything, and how long it stays.
namespace LoadingData {

constexpr const char* kPicture = "splash.png";
constexpr int kPictureZ = 10000;
constexpr float kShownSeconds = 3.2f;

}  // namespace LoadingData
