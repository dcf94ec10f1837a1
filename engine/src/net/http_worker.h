#pragma once

#include <vector>

#include "net/http_job.h"

#ifdef __EMSCRIPTEN__
#include <memory>
#else
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "net/curl_transfer.h"
#endif

namespace engine::net {

// The HTTP client's one worker thread: takes jobs in the order they were submitted, carries them out one
// after the other and keeps the results until the main thread takes them. Destroying it stops the thread,
// aborting a transfer in flight, and joins it; jobs not yet done are dropped.
//
// In the browser (http_worker_web.cpp) the jobs go to the browser's fetch at once and their results come
// back on the main thread between frames; destroying the worker drops what is still to come.
class HttpWorker {
  public:
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpJob job);
    std::vector<HttpResult> takeFinished();

  private:
#ifdef __EMSCRIPTEN__
    std::shared_ptr<struct FetchInbox> inbox_;  // shared with the fetches in flight, which may outlive the worker
#else
    void run();
    bool nextJob(HttpJob& job);

    CurlTransfer transfer_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<HttpJob> jobs_;
    std::vector<HttpResult> finished_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;  // last: it runs once everything else is in place
#endif
};

}  // namespace engine::net
