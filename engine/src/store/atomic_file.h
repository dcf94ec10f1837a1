#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::store {

// Replaces `file` with `bytes` so that at every moment the file on disk is either the old one or the new
// one: the bytes go to a temporary file in the same folder, reach the disk, and the temporary file is then
// renamed over the old one. Creates the folder when needed. False, with the reason in `error`, on failure;
// the old file is then untouched.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Removes the temporary files that replacements of `file` left behind when their process died before the
// rename, and returns how many. Only files named as replaceFileAtomically names them are touched, and none
// that a replacement under way (in any process) still holds.
int removeLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine::store
