#pragma once

#include <string>

namespace engine::net {

// The URL without its user name, password, query and fragment: what logs and traces may show of it.
std::string urlForLogs(const std::string& url);

}  // namespace engine::net
