#pragma once

#include <filesystem>
#include <string>

namespace launcher {

// Where the game's files are when --asset-dir names no folder. An installed launcher finds them in its
// prefix's data folder (PREFIX/share/brenvik/assets beside PREFIX/bin/brenvik, wherever the prefix was
// moved); a launcher in the build tree, in the build's own asset folder.
std::string defaultAssetFolder();
// The folder an installed launcher at `program` looks in first.
std::filesystem::path installedAssetFolder(const std::filesystem::path& program);

}  // namespace launcher
