#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A file's bytes; empty when it cannot be read.
std::string readFileText(const std::filesystem::path& file);
// Replaces the file's bytes with `text`.
void writeFileText(const std::filesystem::path& file, const std::string& text);

}  // namespace testing_support
