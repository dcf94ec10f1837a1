#include "audio/sound_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine::audio {

// Looks in the asset folder named by BRENVIK_ASSET_DIR, then in the working folder.
std::string findSoundFile(const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty())
        return {};
    std::error_code error;
    if (const char* assets = std::getenv("BRENVIK_ASSET_DIR"); assets && *assets) {
        const fs::path candidate = fs::path(assets) / name;
        if (fs::is_regular_file(candidate, error))
            return candidate.string();
    }
    if (fs::is_regular_file(name, error))
        return name;
    return {};
}

}  // namespace engine::audio
