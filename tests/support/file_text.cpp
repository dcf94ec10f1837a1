/*
 * Reads and writes whole files in binary mode, so line ends pass through unchanged and text reads
 * back byte for byte.
 */
#include "file_text.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string readFileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void writeFileText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace testing_support
