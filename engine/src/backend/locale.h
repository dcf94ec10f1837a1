#pragma once

#include <string>
#include <vector>

// The seam to the platform's language settings.
namespace engine::backend {

// The user's preferred locales, the most preferred first, as "language" or "language_COUNTRY"; empty when
// the platform does not say.
std::vector<std::string> preferredLocales();

}  // namespace engine::backend
