#pragma once
// Http: GET requests (libcurl) with a timeout, run by the engine's network
// queue (core/NetworkQueue.h) on a thread of their own; the result is
// delivered on the main thread. The frame loop never waits for a network,
// and content loads never wait behind a request.
#include <functional>
#include <string>

namespace core::http {

struct Response {
    bool ok = false;        // transport succeeded (any HTTP status)
    long status = 0;        // HTTP status code, 0 when no answer came
    std::string body;
    std::string error;      // libcurl's message when !ok
};

// `done` runs on the main thread. Needs a running Engine (its NetworkQueue);
// without one `done` gets an error at once.
void get(const std::string& url, long timeoutMs, std::function<void(Response)> done);
// Waits for every request in flight and delivers their results (tests, tools).
void drain();
// Blocking form for tools and tests (never call from the frame loop).
Response getBlocking(const std::string& url, long timeoutMs);
// Percent-escapes a query value (RFC 3986 unreserved characters stay).
std::string escape(const std::string& value);

namespace detail {
void globalInit();
// The options every request shares: address, timeouts, http(s) only, no
// signals on worker threads. `easy` is a CURL*.
void configure(void* easy, const std::string& url, long timeoutMs);
}  // namespace detail

}  // namespace core::http
