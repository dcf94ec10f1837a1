#pragma once

namespace brenvik {

// Whether the host has a video ad ready, as the host's video-ad callbacks left it in the stored settings.
bool storedAdColonyAdAvailable();
void storeAdColonyAdAvailable(bool available);

}  // namespace brenvik
