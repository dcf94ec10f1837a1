#include "shell/LanguageDecision.h"

#include "engine/store/settings_store.h"
#include "shell/DeviceLanguage.h"
#include "shell/StoredSettingsKeys.h"

namespace LanguageDecision {

int DecideLanguageID() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    if (store.boolForKey(kIsLocalAppLanguageKey))
        return store.intForKey(kMyLanguageCodeKey);
    return deviceLanguageId();
}

}  // namespace LanguageDecision
