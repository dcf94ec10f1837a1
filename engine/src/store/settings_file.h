#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/settings_store.h"

namespace engine::store {

using SettingMap = std::map<std::string, SettingValue>;

struct SettingsFileContent {
    SettingsStore::LoadResult result = SettingsStore::LoadResult::NoFile;
    SettingMap values;
    // Why a damaged file could not be read.
    std::string problem;
};

// Reads a settings file in the format SettingsStore documents. Entries that make no sense (no key, an
// unknown kind, a value that is not one) are logged and skipped; a file that is not such a document at all
// is damaged and gives no values.
SettingsFileContent readSettingsFile(const std::filesystem::path& file);
// The same of a file's bytes; `file` names it in the log lines.
SettingsFileContent parseSettingsDocument(std::string_view bytes, const std::filesystem::path& file);

// The settings file's text for these values.
std::string settingsDocument(const SettingMap& values);

// Whether the key can be written to the file and read back: XML cannot hold control characters.
bool isStorableKey(const std::string& key);

}  // namespace engine::store
