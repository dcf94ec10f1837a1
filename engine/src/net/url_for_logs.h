#pragma once

#include <string>

namespace engine::net {

// The URL without its user name, password, query and fragment: what logs and traces may show of it. Where
// a URL is ambiguous (an '@' in a query with no path before it) more is cut rather than less.
std::string urlForLogs(const std::string& url);

}  // namespace engine::net
