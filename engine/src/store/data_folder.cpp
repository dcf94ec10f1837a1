#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"
#include "engine/store/settings_store.h"

namespace engine {
namespace {

struct SharedStore {
    std::filesystem::path folder = SettingsStore::defaultDataFolder();
    std::unique_ptr<SettingsStore> store;
};

SharedStore& sharedStore() {
    static SharedStore shared;
    return shared;
}

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return user->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path SettingsStore::defaultDataFolder() {
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "brenvik";
    }
    const std::filesystem::path home = homeFolder();
    if (home.empty()) {
        log("settings: no home folder; keeping the settings in the working folder");
        return "brenvik";
    }
    return home / ".local" / "share" / "brenvik";
}

std::filesystem::path SettingsStore::dataFolder() {
    return sharedStore().folder;
}

void SettingsStore::setDataFolder(const std::filesystem::path& folder) {
    SharedStore& shared = sharedStore();
    if (shared.store && shared.store->hasUnflushedChanges())
        shared.store->flush();
    shared.store.reset();
    shared.folder = folder;
}

SettingsStore& SettingsStore::shared() {
    SharedStore& shared = sharedStore();
    if (!shared.store)
        shared.store = std::make_unique<SettingsStore>(shared.folder / kFileName);
    return *shared.store;
}

}  // namespace engine
