#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::particles {

// Decodes standard base64; white space is skipped, padding is optional. Null on any other character.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine::particles
