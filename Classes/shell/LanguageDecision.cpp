/*
 * Picks the start language from two stored settings or from the device.
 */
#include "shell/LanguageDecision.h"

#include "engine/store/settings_store.h"
#include "strings/DeviceLanguage.h"
#include "shell/StoredSettingsKeys.h"

namespace LanguageDecision {

int DecideLanguageID() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    // The flag alone decides and the code is returned as stored, so whoever sets the flag must
    // store the code too.
    if (store.boolForKey(kIsLocalAppLanguageKey))
        return store.intForKey(kMyLanguageCodeKey);
    return deviceLanguageId();
}

}  // namespace LanguageDecision
