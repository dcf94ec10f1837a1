#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::store {

// Replaces `file` with `bytes` so that at every moment the file on disk is either the old one or the new
// one: the bytes go to a temporary file in the same folder, reach the disk, and the temporary file is then
// renamed over the old one. The new file keeps the old one's permissions (a new file is its owner's alone).
// Creates the folder when needed. False, with the reason in `error`, on failure;
// the old file is then untouched.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Makes `copy` hold what `file` holds now, replacing an older copy; true when there is no `file` to keep.
// The copy is a second name of the same file where the file system allows it, so that it costs nothing and
// a replacement of `file` leaves it alone. False, with the reason in `error`, when it cannot be made.
bool keepCopyBeside(const std::filesystem::path& file, const std::filesystem::path& copy, std::string& error);

// Removes the temporary files that replacements of `file` left behind when their process died before the
// rename, and returns how many. Only files named as replaceFileAtomically names them are touched, and none
// that a replacement under way (in any process) still holds.
int removeLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine::store
