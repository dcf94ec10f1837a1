/*
 * Turns asset names into paths by trying the search directories in order, the first regular file
 * winning, and reads files whole. Lookups go through find, which refuses names leading out of a
 * directory; fullPathForFilename adds the log line for a missing file. Two sets of names already
 * reported keep repeated lookups from repeating their log lines until the directories change.
 */
#include "engine/base/resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine {
namespace {

std::vector<std::string> defaultDirectories() {
    std::vector<std::string> directories;
    // An unset or empty variable adds nothing; otherwise its directory is tried before the working
    // directory.
    if (const char* assets = std::getenv("BRENVIK_ASSET_DIR"); assets && *assets)
        directories.emplace_back(assets);
    directories.emplace_back(".");
    return directories;
}

// Whether the name stays inside the folder it is looked up in: relative, with no ".." among its parts.
bool staysInside(const std::filesystem::path& name) {
    // Joining a directory with an absolute path would discard the directory.
    if (name.has_root_path())
        return false;
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it leads back
    // inside.
    return std::none_of(name.begin(), name.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

bool isFile(const std::filesystem::path& path) {
    // With an error code the check does not throw on a path it cannot examine; that path counts as
    // no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

Resources& Resources::shared() {
    static Resources resources;
    return resources;
}

Resources::Resources() : directories_(defaultDirectories()) {}

void Resources::setSearchDirectories(std::vector<std::string> directories) {
    directories_ = std::move(directories);
    // The answers may differ in the new directories, so names may be reported afresh.
    reportedMissing_.clear();
    reportedRefused_.clear();
}

void Resources::addSearchDirectory(std::string directory) {
    directories_.push_back(std::move(directory));
    reportedMissing_.clear();
    reportedRefused_.clear();
}

bool Resources::isAssetName(std::string_view name) {
    // A string_view can carry a null character, where a path handed on as a C string would end
    // early.
    return !name.empty() && name.find('\0') == std::string_view::npos &&
           staysInside(std::filesystem::path(name));
}

std::string Resources::find(std::string_view name) const {
    if (name.empty())
        return {};
    if (!isAssetName(name)) {
        // The insertion succeeds only the first time a name is refused, which limits it to one log
        // line.
        if (reportedRefused_.emplace(name).second)
            log("Refusing the resource name \"%s\": a name must stay inside the asset folder",
                std::string(name).c_str());
        return {};
    }
    const std::filesystem::path asGiven(name);
    for (const std::string& directory : searchDirectories()) {
        const std::filesystem::path candidate = std::filesystem::path(directory) / asGiven;
        if (isFile(candidate))
            return candidate.string();
    }
    return {};
}

std::string Resources::fullPathForFilename(std::string_view name) {
    std::string path = find(name);
    // The name is checked again because find also returns empty for refused names, which are not
    // to be reported as missing too.
    if (path.empty() && isAssetName(name) && reportedMissing_.emplace(name).second) {
        log("Missing resource file: %.*s", static_cast<int>(name.size()), name.data());
    }
    return path;
}

bool Resources::exists(std::string_view name) const {
    return !find(name).empty();
}

std::optional<std::string> Resources::readFile(std::string_view name) {
    const std::string path = fullPathForFilename(name);
    if (path.empty())
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // This catches a file that could not be opened; an empty file gives an empty string, not
    // nullopt.
    if (!file && !file.eof()) {
        log("Cannot read resource file: %.*s", static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace engine
