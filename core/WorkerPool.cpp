/*
 * Runs queued jobs on worker threads and keeps the callbacks they return until deliver is called.
 * One mutex guards the queues and counters; cv_ wakes workers for jobs, and idle_ wakes callers
 * waiting for jobs to end.
 */
#include "core/WorkerPool.h"

namespace core {

WorkerPool& workers() { return *engine().system<WorkerPool>(); }

WorkerPool::WorkerPool(int threads, bool waitForContentEachFrame) : waitForContent_(waitForContentEachFrame) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_);
        // Set under the lock, so a worker cannot miss it between testing its condition and falling
        // asleep.
        stop_ = true;
        jobs_.clear();
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::run(std::function<std::function<void()>()> work, JobKind kind) {
    {
        std::lock_guard lock(m_);
        jobs_.push_back({std::move(work), kind});
        if (kind == JobKind::Content) ++pendingContent_;
    }
    cv_.notify_one();
}

void WorkerPool::post(std::function<void()> fn) {
    std::lock_guard lock(m_);
    results_.push_back(std::move(fn));
}

void WorkerPool::deliver() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(m_);
        // Swapped out so that callbacks run without the lock and may call run or post themselves.
        // What they post waits for the next delivery.
        ready.swap(results_);
    }
    for (auto& fn : ready)
        if (fn) fn();
}

void WorkerPool::onFrameBegin() {
    if (waitForContent_) {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return pendingContent_ == 0; });
    }
    deliver();
}

void WorkerPool::drain() {
    {
        std::unique_lock lock(m_);
        // An empty queue is not enough, as a worker may still be running the last job.
        idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    }
    deliver();
}

size_t WorkerPool::pendingJobs() const {
    std::lock_guard lock(m_);
    return jobs_.size() + static_cast<size_t>(busy_);
}

void WorkerPool::loop() {
    for (;;) {
        std::function<std::function<void()>()> job;
        JobKind kind;
        {
            std::unique_lock lock(m_);
            cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front().work);
            kind = jobs_.front().kind;
            jobs_.pop_front();
            ++busy_;
        }
        std::function<void()> done = job();
        // Free the job's own captures here, before the main thread can see
        // the result: otherwise the last reference to something the caller
        // shares (a texture) could be dropped on this thread.
        job = nullptr;
        {
            std::lock_guard lock(m_);
            // The result is stored and the counters are lowered under one lock, so whoever sees
            // them reach 0 also finds the result.
            if (done) results_.push_back(std::move(done));
            --busy_;
            if (kind == JobKind::Content) --pendingContent_;
        }
        idle_.notify_all();
    }
}

}  // namespace core
