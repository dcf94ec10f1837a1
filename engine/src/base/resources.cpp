#include "engine/base/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine {
namespace {

std::vector<std::string> defaultDirectories() {
    std::vector<std::string> directories;
    if (const char* assets = std::getenv("BRENVIK_ASSET_DIR"); assets && *assets)
        directories.emplace_back(assets);
    directories.emplace_back(".");
    return directories;
}

bool isFile(const std::filesystem::path& path) {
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
    reportedMissing_.clear();
}

void Resources::addSearchDirectory(std::string directory) {
    directories_.push_back(std::move(directory));
    reportedMissing_.clear();
}

std::string Resources::find(std::string_view name) const {
    if (name.empty())
        return {};
    const std::filesystem::path asGiven(name);
    if (asGiven.is_absolute())
        return isFile(asGiven) ? asGiven.string() : std::string();
    for (const std::string& directory : searchDirectories()) {
        const std::filesystem::path candidate = std::filesystem::path(directory) / asGiven;
        if (isFile(candidate))
            return candidate.string();
    }
    return {};
}

std::string Resources::fullPathForFilename(std::string_view name) {
    std::string path = find(name);
    if (path.empty() && reportedMissing_.emplace(name).second) {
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
    if (!file && !file.eof()) {
        log("Cannot read resource file: %.*s", static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace engine
