/*
 * Keeps the video-ad flag in the shared settings store, flushing after each write so that the
 * change does not wait for a later one.
 */
#include "host/ad_availability.h"

#include "engine/store/settings_store.h"

namespace brenvik {

bool storedAdColonyAdAvailable() {
    return engine::SettingsStore::shared().boolForKey(kIsAdColonyAdAvailableKey);
}

void storeAdColonyAdAvailable(bool available) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setBool(kIsAdColonyAdAvailableKey, available);
    store.flush();
}

}  // namespace brenvik
