#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A piece of work done off the main thread (decoding a picture or a sound). It runs once: on a worker, or
// on the thread that first asks for it to be finished while no worker has started it, so that waiting for
// it never queues behind other work. The work must leave the engine's shared state alone; it hands its
// result back through what it captures.
class BackgroundTask {
  public:
    explicit BackgroundTask(std::function<void()> work);
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Runs the work here unless it has started elsewhere, then waits until it has finished. True when it
    // was finished already, so that nothing waited.
    bool finish();
    // Makes sure the work never starts if it has not, or waits until it has finished if it has. True when it
    // ran, so that what it made is there.
    bool cancel();
    bool isDone() const;

  private:
    friend class WorkerPool;
    enum class State { Queued, Running, Done, Cancelled };

    // Runs the work if nobody has started it.
    void runIfQueued();

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Queued;
    std::function<void()> work_;
};

// A few threads that run background tasks in the order they were posted. Started with the first task; never
// destroyed, so that a worker still busy as the process exits finds its pool.
class WorkerPool {
  public:
    static constexpr unsigned kMostWorkers = 4;

    static WorkerPool& shared();

    std::shared_ptr<BackgroundTask> post(std::function<void()> work);
    // Forgets the tasks no worker has started; each still runs when it is asked to finish.
    void dropQueued();
    std::size_t workerCount() const { return workers_.size(); }

  private:
    WorkerPool() = default;
    void serve();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::shared_ptr<BackgroundTask>> queue_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
