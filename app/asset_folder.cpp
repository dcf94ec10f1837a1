#include "asset_folder.h"

#include <system_error>

namespace launcher {
namespace {

// The running program's own file, through the link the kernel keeps to it.
std::filesystem::path runningProgram() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace

std::filesystem::path installedAssetFolder(const std::filesystem::path& program) {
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

}  // namespace launcher
