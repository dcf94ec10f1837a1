/*
 * Picks the folder that the settings live in and holds the one process-wide store opened from it.
 * The folder comes from the environment, then the home folder, then the working folder, and is
 * settled at first use unless setDataFolder names one. Changing the folder drops the store, so the
 * next call to shared() opens a new one in the new place.
 */
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/base/application_info.h"
#include "engine/base/log.h"
#include "engine/store/settings_store.h"

namespace engine {
namespace {

struct SharedStore {
    // Decided when first needed, so that the application's info is in by then.
    std::optional<std::filesystem::path> folder;
    std::unique_ptr<SettingsStore> store;

    const std::filesystem::path& theFolder() {
        if (!folder)
            folder = SettingsStore::defaultDataFolder();
        return *folder;
    }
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

std::string folderName() {
    const std::string& name = applicationInfo().dataFolderName;
    if (!name.empty())
        return name;
    return *program_invocation_short_name ? program_invocation_short_name : "engine";
}

}  // namespace

std::filesystem::path SettingsStore::defaultDataFolder() {
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        // With XDG_DATA_HOME=/data and the folder name "game" this gives /data/game; without it,
        // HOME=/home/me gives /home/me/.local/share/game.
        return std::filesystem::path(xdg) / folderName();
    }
    const std::filesystem::path home = homeFolder();
    if (home.empty()) {
        log("settings: no home folder; keeping the settings in the working folder");
        return folderName();
    }
    return home / ".local" / "share" / folderName();
}

std::filesystem::path SettingsStore::dataFolder() {
    return sharedStore().theFolder();
}

void SettingsStore::setDataFolder(const std::filesystem::path& folder) {
    SharedStore& shared = sharedStore();
    // Changes not yet on disk go to the old folder's file before the store that holds them is
    // destroyed.
    if (shared.store && shared.store->hasUnflushedChanges())
        shared.store->flush();
    // A reference obtained earlier from shared() dangles from here on, so callers must fetch the
    // store again.
    shared.store.reset();
    shared.folder = folder;
}

SettingsStore& SettingsStore::shared() {
    SharedStore& shared = sharedStore();
    if (!shared.store)
        shared.store = std::make_unique<SettingsStore>(shared.theFolder() / kFileName);
    return *shared.store;
}

}  // namespace engine
