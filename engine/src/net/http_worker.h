#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "net/curl_transfer.h"
#include "net/http_job.h"

namespace engine::net {

// The HTTP client's one worker thread: takes jobs in the order they were submitted, carries them out one
// after the other and keeps the results until the main thread takes them. Destroying it stops the thread,
// aborting a transfer in flight, and joins it; jobs not yet done are dropped.
class HttpWorker {
  public:
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpJob job);
    std::vector<HttpResult> takeFinished();

  private:
    void run();
    bool nextJob(HttpJob& job);

    CurlTransfer transfer_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<HttpJob> jobs_;
    std::vector<HttpResult> finished_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;  // last: it runs once everything else is in place
};

}  // namespace engine::net
