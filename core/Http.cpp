#include "core/Http.h"

#include <curl/curl.h>

#include <mutex>

#include "core/WorkerPool.h"

namespace core::http {
namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t append(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
}

}  // namespace

Response getBlocking(const std::string& url, long timeoutMs) {
    globalInit();
    Response r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "curl init failed";
        return r;
    }
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get SIGALRM
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) {
        r.ok = true;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.error = curl_easy_strerror(code);
    }
    curl_easy_cleanup(c);
    return r;
}

void get(const std::string& url, long timeoutMs, std::function<void(Response)> done) {
    workers().run([url, timeoutMs, done = std::move(done)]() -> std::function<void()> {
        Response r = getBlocking(url, timeoutMs);
        return [done, r = std::move(r)]() mutable {
            if (done) done(std::move(r));
        };
    });
}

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
