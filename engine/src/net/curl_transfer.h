#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>

#include "net/curl_library.h"
#include "net/http_job.h"

namespace engine::net {

// Runs one GET at a time through libcurl on the worker thread; libcurl is loaded as it is made. wake() may be
// called from any thread: it makes a transfer in progress look at its stop flag at once.
class CurlTransfer {
  public:
    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Returns when the transfer ends or `stop` becomes true. A transfer that libcurl cannot start, or that
    // it cannot carry on, fails at once with the reason.
    HttpResult get(const HttpJob& job, const std::atomic<bool>& stop);
    void wake();

  private:
    std::string why_;        // why libcurl could not be loaded
    const CurlCalls* curl_;  // null when libcurl could not be loaded
    CURLM* multi_;           // null when libcurl could not make it
};

}  // namespace engine::net
