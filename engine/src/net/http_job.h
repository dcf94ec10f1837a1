#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine::net {

// A request as the worker thread sees it: plain values only, no engine objects, which are not thread-safe.
struct HttpJob {
    std::uint64_t serial = 0;
    std::string url;
    std::string userAgent;  // none when empty
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds totalTimeout{0};
};

struct HttpResult {
    std::uint64_t serial = 0;
    long code = 0;
    bool succeeded = false;
    std::string errorText;
    std::string body;
};

}  // namespace engine::net
