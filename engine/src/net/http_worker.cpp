/*
 * Runs HTTP jobs on one thread: submit queues a job, run carries it out without holding the mutex,
 * and takeFinished empties the list of results.
 */
#include "net/http_worker.h"

#include <utility>

namespace engine::net {

HttpWorker::HttpWorker() : thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot check the flag, miss the notification and then
        // sleep for good.
        stopping_ = true;
    }
    wakeUp_.notify_all();
    transfer_.wake();
    thread_.join();
}

void HttpWorker::submit(HttpJob job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wakeUp_.notify_one();
}

std::vector<HttpResult> HttpWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool HttpWorker::nextJob(HttpJob& job) {
    std::unique_lock lock(mutex_);
    wakeUp_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_)
        return false;
    job = std::move(jobs_.front());
    jobs_.pop_front();
    return true;
}

void HttpWorker::run() {
    HttpJob job;
    while (nextJob(job)) {
        HttpResult result = transfer_.get(job, stopping_);
        // A transfer cut short by stopping leaves no result.
        if (stopping_)
            return;
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(result));
    }
}

}  // namespace engine::net
