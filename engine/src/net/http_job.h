#pragma once

#include <chrono>
#include <cstddef>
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
    std::size_t bodyCut = 0;  // the most of the body to keep; 0: fail beyond the client's limit
};

struct HttpResult {
    std::uint64_t serial = 0;
    long code = 0;
    bool succeeded = false;
    std::string errorText;
    std::string body;
    bool bodyCut = false;
};

}  // namespace engine::net
