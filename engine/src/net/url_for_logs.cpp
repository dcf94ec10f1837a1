#include "net/url_for_logs.h"

namespace engine::net {

std::string urlForLogs(const std::string& url) {
    std::string shown = url.substr(0, url.find_first_of("?#"));
    const std::size_t authority = shown.find("://");
    const std::size_t start = authority == std::string::npos ? 0 : authority + 3;
    const std::size_t at = shown.find('@', start);
    if (at != std::string::npos && at < shown.find('/', start))
        shown.erase(start, at + 1 - start);
    return shown;
}

}  // namespace engine::net
