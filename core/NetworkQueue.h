#pragma once
// NetworkQueue: the game's HTTP requests, on a thread of their own so that
// pictures and sounds never wait behind a slow server, and the frame loop
// never waits for a network at all.
//
// One thread drives every transfer at once through libcurl's multi
// interface. A finished request's callback runs on the main thread at the
// start of a frame. A response body is kept up to kMaxBodyBytes; a larger
// one ends the transfer with an error (nothing the game asks for is that
// big, so a server sending more is broken or hostile).
//
// Ownership: the Engine owns the one queue (created in createEngine). Its
// destructor aborts the transfers still running, at once, and drops their
// callbacks: quitting never waits for a server.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Engine.h"
#include "core/Http.h"

namespace core {

class NetworkQueue : public EngineSystem {
public:
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    NetworkQueue();
    ~NetworkQueue() override;
    NetworkQueue(const NetworkQueue&) = delete;
    NetworkQueue& operator=(const NetworkQueue&) = delete;

    // The running engine's queue, or nullptr.
    static NetworkQueue* current();

    void get(const std::string& url, long timeoutMs, std::function<void(http::Response)> done);
    // Requests queued or in flight.
    size_t pending() const;
    // Tests and tools: waits for every request to finish and delivers the
    // results now (main thread).
    void drain();
    // Main thread: runs the callbacks of finished requests.
    void deliver();
    void onFrameBegin() override { deliver(); }

private:
    struct Request {
        std::string url;
        long timeoutMs;
        std::function<void(http::Response)> done;
    };
    struct Finished {
        std::function<void(http::Response)> done;
        http::Response response;
    };
    void loop();

    void* multi_ = nullptr;  // CURLM*
    mutable std::mutex m_;
    std::condition_variable idle_;
    std::deque<Request> incoming_;
    std::vector<Finished> finished_;
    size_t pending_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace core
