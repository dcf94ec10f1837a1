#include "host/ad_availability.h"

namespace brenvik {

namespace {
// Kept in memory until the engine's stored settings are wired in here.
bool adColonyAdAvailable = false;
}  // namespace

bool storedAdColonyAdAvailable() { return adColonyAdAvailable; }

void storeAdColonyAdAvailable(bool available) { adColonyAdAvailable = available; }

}  // namespace brenvik
