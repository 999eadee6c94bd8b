/*
 * Performs HTTP GETs with libcurl. getBlocking runs one transfer on the calling thread, with its
 * own easy handle and a size-limited body buffer, and turns the outcome into a Response. The
 * asynchronous get and drain keep no state here and forward to the current NetworkQueue.
 */
#include "core/Http.h"

#include <curl/curl.h>

#include <mutex>

#include "core/NetworkQueue.h"

namespace core::http {
namespace detail {

// Threads that race to make the first request wait here until curl's global setup has finished.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void configure(void* easy, const std::string& url, long timeoutMs) {
    CURL* c = static_cast<CURL*>(easy);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // The overall limit includes the connect phase; 0 would mean no overall limit.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // other threads must not get SIGALRM
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Requests are rare and one-off: no connection is kept open afterwards.
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
}

}  // namespace detail

namespace {
struct Body {
    std::string text;
    bool tooLarge = false;
};

// Returning a count other than size * n makes libcurl abort the transfer. The check comes before
// the append, so text can reach the limit exactly but never pass it.
size_t appendLimited(char* data, size_t size, size_t n, void* user) {
    auto* b = static_cast<Body*>(user);
    if (b->text.size() + size * n > NetworkQueue::kMaxBodyBytes) {
        b->tooLarge = true;
        return 0;
    }
    b->text.append(data, size * n);
    return size * n;
}
}  // namespace

Response getBlocking(const std::string& url, long timeoutMs) {
    detail::globalInit();
    Response r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "curl init failed";
        return r;
    }
    Body body;
    detail::configure(c, url, timeoutMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendLimited);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) {
        r.ok = true;
        r.body = std::move(body.text);
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        // For an aborted write curl has only a generic write error, so the flag picks the clearer
        // message.
        r.error = body.tooLarge ? "response body larger than " + std::to_string(NetworkQueue::kMaxBodyBytes) + " bytes"
                                : curl_easy_strerror(code);
    }
    curl_easy_cleanup(c);
    return r;
}

void get(const std::string& url, long timeoutMs, std::function<void(Response)> done) {
    if (NetworkQueue* q = NetworkQueue::current()) {
        q->get(url, timeoutMs, std::move(done));
        return;
    }
    Response r;
    r.error = "no network queue";
    // Runs on the caller's thread before get returns. Calling an empty std::function would throw.
    if (done) done(std::move(r));
}

void drain() {
    if (NetworkQueue* q = NetworkQueue::current()) q->drain();
}

// Works on bytes: a space (0x20) becomes %20, and a UTF-8 é (C3 A9) becomes %C3%A9. The unsigned
// type keeps bytes above 127 from becoming negative indexes into hex.
std::string escape(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : value) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

}  // namespace core::http
