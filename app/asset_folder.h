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

// What is wrong with `folder` as the game's asset folder, in a few words; empty when it will do. The folder
// must be there and hold the few files no screen can do without (the fonts and their fallback list): a
// missing, empty or unrelated folder would otherwise run as a screen of placeholders. A single missing
// picture or sound is not checked here; the game shows a placeholder for it and logs its name.
std::string assetFolderProblem(const std::string& folder);

}  // namespace launcher
