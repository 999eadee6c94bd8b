/*
 * Runs HTTP requests on one worker thread that drives libcurl's multi interface. get() puts a
 * request in incoming_ and wakes the thread; loop() turns it into a Transfer and, once it ends,
 * moves its callback and response to finished_, which deliver() empties on the calling thread. One
 * mutex guards both lists and pending_, while the easy handles belong to the loop alone. pending_
 * falls when a result reaches finished_, before its callback has run.
 */
#include "core/NetworkQueue.h"

#include <curl/curl.h>

#include <memory>

#include "core/Log.h"

namespace core {
namespace {
NetworkQueue* g_queue = nullptr;

struct Transfer {
    CURL* easy = nullptr;
    std::function<void(http::Response)> done;
    http::Response response;
    bool tooLarge = false;
};

// Write callback, called on the worker thread. The check comes before the append, so the body
// stays within the limit: with 65000 bytes held, a chunk of 1000 would make 66000, over 65536, and
// is refused whole.
size_t appendLimited(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * n;
    if (t->response.body.size() + bytes > NetworkQueue::kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->response.body.append(data, bytes);
    return bytes;
}
}  // namespace

NetworkQueue* NetworkQueue::current() { return g_queue; }

NetworkQueue::NetworkQueue() {
    http::detail::globalInit();
    multi_ = curl_multi_init();
    g_queue = this;
    // The thread starts last because loop() reads multi_ at once.
    thread_ = std::thread([this] { loop(); });
}

NetworkQueue::~NetworkQueue() {
    // stop_ is set before the wakeup, so a loop asleep in poll returns and sees it. The multi
    // handle is freed after the join, since the loop uses it until then.
    stop_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (g_queue == this) g_queue = nullptr;
}

void NetworkQueue::get(const std::string& url, long timeoutMs, std::function<void(http::Response)> done) {
    {
        std::lock_guard lock(m_);
        incoming_.push_back({url, timeoutMs, std::move(done)});
        ++pending_;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

size_t NetworkQueue::pending() const {
    std::lock_guard lock(m_);
    return pending_;
}

void NetworkQueue::deliver() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(m_);
        // Swapping under the lock and calling outside it lets a callback call get() without
        // deadlocking on m_.
        ready.swap(finished_);
    }
    for (auto& f : ready)
        if (f.done) f.done(std::move(f.response));
}

void NetworkQueue::drain() {
    {
        std::unique_lock lock(m_);
        // Requests that callbacks queue during the deliver() below are not waited for.
        idle_.wait(lock, [this] { return pending_ == 0; });
    }
    deliver();
}

void NetworkQueue::loop() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;
    auto finish = [&](CURL* e, CURLcode code) {
        Transfer* t = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, &t);
        if (code == CURLE_OK) {
            t->response.ok = true;
            curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &t->response.status);
        } else {
            // curl itself reports just a write error here; the flag tells an oversized body from
            // other failures.
            t->response.error = t->tooLarge ? "response body larger than " + std::to_string(kMaxBodyBytes) + " bytes"
                                            : curl_easy_strerror(code);
            t->response.body.clear();
        }
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
        std::lock_guard lock(m_);
        finished_.push_back({std::move(t->done), std::move(t->response)});
        --pending_;
        // Destroys the Transfer, so its callback and response must have been moved out above. The
        // easy handle that pointed at it is already gone.
        std::erase_if(active, [t](const auto& p) { return p.get() == t; });
        if (pending_ == 0) idle_.notify_all();
    };
    while (!stop_) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(m_);
            fresh.swap(incoming_);
        }
        for (Request& r : fresh) {
            auto t = std::make_unique<Transfer>();
            t->done = std::move(r.done);
            CURL* e = curl_easy_init();
            if (!e) {
                t->response.error = "curl init failed";
                std::lock_guard lock(m_);
                finished_.push_back({std::move(t->done), std::move(t->response)});
                if (--pending_ == 0) idle_.notify_all();
                continue;
            }
            t->easy = e;
            http::detail::configure(e, r.url, r.timeoutMs);
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendLimited);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
            curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
            curl_multi_add_handle(multi, e);
            active.push_back(std::move(t));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
        // Sleeps until a socket has work, get() or the destructor wakes it, or 200 ms have passed.
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    // Shutting down: whatever is still on the wire is dropped, callbacks too.
    for (auto& t : active) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    std::lock_guard lock(m_);
    incoming_.clear();
    // Lets a drain() still waiting return, although the dropped requests get no result.
    pending_ = 0;
    idle_.notify_all();
}

}  // namespace core
