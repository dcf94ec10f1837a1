#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/ref.h"
#include "engine/net/http_event.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

namespace net {
class HttpWorker;
struct HttpResult;
}  // namespace net

// Carries out GET requests on one worker thread and delivers each response on the main thread, from a
// per-frame tick on the scheduler, to the request's response method. The frame loop never waits for the
// network. Only http and https are spoken; a body over kBodyLimit ends in a failure. Main thread only,
// apart from the worker it owns.
class HttpClient : public Ref {
  public:
    static constexpr std::size_t kBodyLimit = 1 << 20;
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{5000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{10000};

    static HttpClient& shared();
    // Stops the worker, aborting a transfer in flight, and drops the requests not yet delivered without
    // calling them. The next shared() starts a new client. Also done when the process exits.
    static void shutdown();

    static int addListener(HttpListener listener);
    static void removeListener(int id);

    // Retains the request until its response has been delivered.
    void send(HttpRequest* request);
    // For requests sent from now on.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    // Calls the response methods of the requests that have finished; the scheduler does it every frame.
    void deliverResponses();
    // Requests sent whose responses have not been delivered yet.
    std::size_t pendingCount() const { return pending_.size(); }

  private:
    HttpClient();
    ~HttpClient() override;

    void tick(float elapsedSeconds);
    void deliver(net::HttpResult& result);
    void stop();

    std::unique_ptr<net::HttpWorker> worker_;
    std::map<std::uint64_t, RefPtr<HttpRequest>> pending_;
    std::uint64_t lastSerial_ = 0;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    std::chrono::milliseconds totalTimeout_ = kDefaultTotalTimeout;
};

}  // namespace engine
