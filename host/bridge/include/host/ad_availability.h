#pragma once

namespace brenvik {

// The stored-settings key (bool) under which the host's video-ad callbacks leave whether a video ad is ready.
inline constexpr const char* kIsAdColonyAdAvailableKey = "isAdColonyAdAvailable";

// Whether the host has a video ad ready, as the host's video-ad callbacks left it in the stored settings.
bool storedAdColonyAdAvailable();
void storeAdColonyAdAvailable(bool available);

}  // namespace brenvik
