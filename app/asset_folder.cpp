/*
 * Picks the folder the game's files are read from, and separately describes what is wrong with a
 * given folder. The choice starts from the running program's path, tries the folder an
 * installation would have, and falls back on the one compiled in. Disk lookups take an error_code,
 * so a failed one becomes an answer here instead of an exception.
 */
#include "asset_folder.h"

#include <array>
#include <system_error>
#include <vector>

namespace launcher {
namespace {

// The running program's own file, through the link the kernel keeps to it.
std::filesystem::path runningProgram() {
    std::error_code error;
    // A failed read gives an empty path, which makes defaultAssetFolder skip the installed folder.
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// Files every build of the game's assets holds and every screen reads.
constexpr std::array<const char*, 3> kEssentialFiles = {"fonts.txt", "Cookies.ttf", "angrybirdsregular.ttf"};

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Of three names, the second gets ", " before it and the last " and ".
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace

std::filesystem::path installedAssetFolder(const std::filesystem::path& program) {
    // Folds any ".." by text alone, so the folder need not exist.
    return (program.parent_path() / BRENVIK_INSTALLED_ASSET_DIR).lexically_normal();
}

std::string defaultAssetFolder() {
    const std::filesystem::path program = runningProgram();
    std::error_code error;
    if (!program.empty()) {
        const std::filesystem::path installed = installedAssetFolder(program);
        if (std::filesystem::is_directory(installed, error))
            return installed.string();
    }
    return BRENVIK_ASSET_DIR;
}

std::string assetFolderProblem(const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status))
        return "the asset folder " + folder + " does not exist";
    if (!std::filesystem::is_directory(status))
        return "the asset folder " + folder + " is not a folder";
    // Gathers all the missing names first, so that one message lists them together.
    std::vector<std::string> missing;
    for (const char* name : kEssentialFiles) {
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / name, error))
            missing.emplace_back(name);
    }
    if (missing.empty())
        return {};
    return "the asset folder " + folder + " lacks " + listed(missing) +
           "; name the folder the asset build made";
}

}  // namespace launcher
