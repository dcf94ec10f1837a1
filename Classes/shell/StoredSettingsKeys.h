#pragma once

#include "host/ad_availability.h"

// The keys of what the game keeps in the engine's stored settings. A missing key reads as false or 0.

// bool: the player has chosen a language, and "MyLanguageCode" holds it.
inline constexpr const char* kIsLocalAppLanguageKey = "IsLocalAppLanguage";
// int: the LanguageID the player chose.
inline constexpr const char* kMyLanguageCodeKey = "MyLanguageCode";
// int: 1 once the player chose a language by hand; nothing reads it back.
inline constexpr const char* kIsSetLanguageManuallyKey = "IsSeTLanguageManually";
// bool: cleared at every launch; nothing reads it back.
inline constexpr const char* kIsDisplayKey = "isDisplay";
// bool: the host has a video ad ready. The host bridge writes and reads it, so the bridge holds the key.
using brenvik::kIsAdColonyAdAvailableKey;
