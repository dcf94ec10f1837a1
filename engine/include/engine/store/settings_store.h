#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/store/store_event.h"

namespace engine {

// The game's stored settings: booleans and integers by key, kept in a file in the player's data folder.
// Reads and sets work in memory; flush writes the file. A flush replaces the file in one step, so a crash
// or a kill at any moment leaves either the old file or the new one, and the temporary file such a flush
// leaves beside it is removed when the store next reads or flushes; the new file keeps the old one's
// permissions. A file that cannot be read is logged and read as empty, and stays on disk untouched until
// the next flush, which first keeps it beside as "settings.xml.damaged" (one copy, of the newest damaged
// file) and says so in the log. Main thread only.
//
// The file, "settings.xml":
//     <settings version="1">
//       <bool key="IsLocalAppLanguage" value="true"/>
//       <int key="MyLanguageCode" value="6"/>
//     </settings>
class SettingsStore {
  public:
    enum class LoadResult { NoFile, Read, Damaged };

    static constexpr const char* kFileName = "settings.xml";
    // Added to the file's name for the copy of a file that could not be read.
    static constexpr const char* kDamagedSuffix = ".damaged";

    // The store in the data folder, read when first asked for.
    static SettingsStore& shared();
    // $XDG_DATA_HOME/NAME, or ~/.local/share/NAME, NAME being the application info's data folder name (the
    // program's file name when it has none).
    static std::filesystem::path defaultDataFolder();
    static std::filesystem::path dataFolder();
    // Moves the shared store to another folder: unflushed changes are flushed to the old one, then the new
    // folder's file is read.
    static void setDataFolder(const std::filesystem::path& folder);

    // Sets and flushes of every store are reported to the listeners.
    static int addListener(StoreListener listener);
    static void removeListener(int id);

    // Reads `file` if it is there.
    explicit SettingsStore(std::filesystem::path file);

    // A missing key reads false or 0; a key set as the other kind reads as its value converted.
    bool boolForKey(const std::string& key) const;
    int intForKey(const std::string& key) const;
    // A key with control characters cannot be stored in the file; it is logged and ignored.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    // Writes every setting to the file; false (with a log line) when the file could not be written.
    bool flush();

    const std::filesystem::path& file() const { return file_; }
    LoadResult loadResult() const { return loadResult_; }
    bool hasUnflushedChanges() const { return unflushed_; }

  private:
    void set(const std::string& key, SettingValue value);
    // The temporary files of flushes that a crash or a kill cut short.
    void removeLeftovers() const;
    std::filesystem::path damagedCopy() const;
    // Before the first flush replaces a file that could not be read; false when it could not be kept.
    bool keepDamagedFile();

    std::filesystem::path file_;
    std::map<std::string, SettingValue> values_;
    LoadResult loadResult_ = LoadResult::NoFile;
    bool unflushed_ = false;
    bool damagedKept_ = false;
};

}  // namespace engine
