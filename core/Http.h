#pragma once
// Http: GET requests on a worker thread (libcurl) with a timeout; the result
// is delivered on the main thread. The frame loop never waits for a network.
#include <functional>
#include <string>

namespace core::http {

struct Response {
    bool ok = false;        // transport succeeded (any HTTP status)
    long status = 0;        // HTTP status code, 0 when no answer came
    std::string body;
    std::string error;      // libcurl's message when !ok
};

// `done` runs on the main thread. Needs a running Engine with a WorkerPool.
void get(const std::string& url, long timeoutMs, std::function<void(Response)> done);
// Blocking form for tools and tests (never call from the frame loop).
Response getBlocking(const std::string& url, long timeoutMs);
// Percent-escapes a query value (RFC 3986 unreserved characters stay).
std::string escape(const std::string& value);

}  // namespace core::http
