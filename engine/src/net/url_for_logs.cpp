#include "net/url_for_logs.h"

#include <algorithm>

namespace engine::net {

std::string urlForLogs(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    std::string shown = url;
    // The user information goes first, up to the last '@' before the path: a user name or a password may
    // hold '@', '#' or '?', which would otherwise be taken for the end of the host or the start of a query.
    const std::size_t path = shown.find('/', start);
    const std::size_t at = shown.rfind('@', path);
    if (at != std::string::npos && at >= start)
        shown.erase(start, at + 1 - start);
    shown.resize(std::min(shown.find_first_of("?#", start), shown.size()));
    return shown;
}

}  // namespace engine::net
