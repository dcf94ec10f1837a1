#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

// Finds the game's files. The game names every picture, sound, font and particle file by its bare name or
// a relative path; the lookup tries each search directory in turn. Names also come from the game's own
// files (a particle file's texture, the fallback font list), so a name that could lead out of the search
// directories (an absolute path, a ".." part) is refused with the log line "Refusing the resource name
// ..." the first time, and is found nowhere. Without directories set, the one named by the
// environment variable BRENVIK_ASSET_DIR is searched (the tests' generated assets), then the working
// directory.
class Resources {
  public:
    static Resources& shared();

    void setSearchDirectories(std::vector<std::string> directories);
    void addSearchDirectory(std::string directory);
    const std::vector<std::string>& searchDirectories() const { return directories_; }

    // Whether `name` may be looked up: not empty, relative, without ".." parts or NUL bytes.
    static bool isAssetName(std::string_view name);

    // The path of the first file called `name` in the search directories. A name that is found nowhere gives
    // an empty path and, the first time, the log line "Missing resource file: NAME".
    std::string fullPathForFilename(std::string_view name);
    // The same without the log line.
    bool exists(std::string_view name) const;
    // The file's bytes; nothing (and the missing-file line) when it cannot be found or read.
    std::optional<std::string> readFile(std::string_view name);

  private:
    Resources();
    std::string find(std::string_view name) const;

    std::vector<std::string> directories_;
    std::unordered_set<std::string> reportedMissing_;
    mutable std::unordered_set<std::string> reportedRefused_;
};

}  // namespace engine
