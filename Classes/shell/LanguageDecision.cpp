#include "shell/LanguageDecision.h"

#include "engine/store/settings_store.h"
#include "shell/DeviceLanguage.h"
#include "shell/StoredSettingsKeys.h"

namespace LanguageDecision {

int LanguageIdForDevice(engine::LanguageType deviceLanguage) {
    using engine::LanguageType;
    switch (deviceLanguage) {
        case LanguageType::Chinese:
            return 0;
        case LanguageType::French:
            return 1;
        case LanguageType::German:
            return 2;
        case LanguageType::Spanish:
            return 3;
        case LanguageType::Russian:
            return 4;
        case LanguageType::Korean:
            return 5;
        case LanguageType::Japanese:
            return 6;
        case LanguageType::Dutch:
            return 7;
        case LanguageType::Arabic:
            return 8;
        case LanguageType::Hindi:
            return 9;
        case LanguageType::English:
            return 10;
        default:
            return 11;
    }
}

int DecideLanguageID() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    if (store.boolForKey(kIsLocalAppLanguageKey))
        return store.intForKey(kMyLanguageCodeKey);
    return LanguageIdForDevice(deviceLanguage());
}

}  // namespace LanguageDecision
