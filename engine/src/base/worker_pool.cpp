#include "base/worker_pool.h"

#include <algorithm>

namespace engine {
namespace {

// The browser build has no threads: its tasks run as they are posted, so that what they make is there as
// soon as a worker's would be.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

}  // namespace

BackgroundTask::BackgroundTask(std::function<void()> work) : work_(std::move(work)) {}

void BackgroundTask::runIfQueued() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Queued)
            return;
        state_ = State::Running;
    }
    work_();
    std::function<void()> done;
    {
        std::lock_guard lock(mutex_);
        state_ = State::Done;
        done.swap(work_);  // what the work captured goes with it
    }
    finished_.notify_all();
}

bool BackgroundTask::finish() {
    if (isDone())
        return true;
    runIfQueued();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return state_ == State::Done || state_ == State::Cancelled; });
    return false;
}

bool BackgroundTask::cancel() {
    std::function<void()> dropped;
    std::unique_lock lock(mutex_);
    if (state_ == State::Queued) {
        state_ = State::Cancelled;
        dropped.swap(work_);
        return false;
    }
    finished_.wait(lock, [this] { return state_ != State::Running; });
    return state_ == State::Done;
}

bool BackgroundTask::isDone() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Done || state_ == State::Cancelled;
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool* pool = new WorkerPool();
    return *pool;
}

std::shared_ptr<BackgroundTask> WorkerPool::post(std::function<void()> work) {
    auto task = std::make_shared<BackgroundTask>(std::move(work));
    if (!kThreadsAvailable) {
        task->runIfQueued();
        return task;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(task);
        // One worker for each task waiting, up to the most: a few cores, and one left to the main thread.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const std::size_t wanted = std::min<std::size_t>({kMostWorkers, cores - 1, queue_.size()});
        while (workers_.size() < wanted)
            workers_.emplace_back([this] { serve(); });
    }
    posted_.notify_one();
    return task;
}

void WorkerPool::dropQueued() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

void WorkerPool::serve() {
    while (true) {
        std::shared_ptr<BackgroundTask> task;
        {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [this] { return !queue_.empty(); });
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task->runIfQueued();
    }
}

}  // namespace engine
