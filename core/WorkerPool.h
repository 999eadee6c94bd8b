#pragma once
// WorkerPool: background threads for slow work (file decoding, HTTP), and the
// queue that hands results back to the main thread.
//
// run(work, done): `work` runs on a worker thread; `done` runs later on the
// main thread, at the start of a frame (EngineSystem::onFrameBegin). Game code
// therefore never sees a result on another thread.
//
// Ownership: the Engine owns the pool; its destructor waits for the running
// jobs and drops the undelivered results.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Engine.h"

namespace core {

// What a job waits on. Headless runs simulate time far faster than a disk
// or a decoder works, so there each frame waits for its content jobs (file
// reads, picture decoding) and screenshots show what a player would see.
// Network jobs are never waited for: the frame loop must not hang on them.
enum class JobKind { Background, Content };

class WorkerPool : public EngineSystem {
public:
    explicit WorkerPool(int threads = 2, bool waitForContentEachFrame = false);
    ~WorkerPool() override;

    // `work` returns the main-thread continuation (may be empty).
    void run(std::function<std::function<void()>()> work, JobKind kind = JobKind::Background);
    // Queues a callback for the main thread (from any thread).
    void post(std::function<void()> fn);
    // Main thread: delivers finished results now.
    void deliver();
    // Tests: waits until every queued job has finished and delivers results.
    void drain();
    size_t pendingJobs() const;

    void onFrameBegin() override;

private:
    void loop();
    mutable std::mutex m_;
    std::condition_variable cv_, idle_;
    struct Job {
        std::function<std::function<void()>()> work;
        JobKind kind;
    };
    std::deque<Job> jobs_;
    int pendingContent_ = 0;  // content jobs queued or running
    bool waitForContent_;
    std::vector<std::function<void()>> results_;
    std::vector<std::thread> threads_;
    int busy_ = 0;
    bool stop_ = false;
};

WorkerPool& workers();

}  // namespace core
