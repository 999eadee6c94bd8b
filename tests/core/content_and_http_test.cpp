// Worker-thread loads from the content folder and HTTP GETs, delivered on the
// main thread.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/ContentLoader.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Http.h"
#include "core/NetworkQueue.h"
#include "core/WorkerPool.h"

using namespace core;

namespace {
// Checks that background work reports back on the main thread: a file load or HTTP GET is started
// with a callback, and a drain or a run of frames delivers the result. The content tests share
// this fixture's scratch folder and headless engine, while the HTTP tests talk to a local server
// on a free port. Most callbacks write into locals captured by reference, so the tests look at
// those after draining, running frames or shutting the engine down.
struct ContentFixture : ::testing::Test {
    std::string dir = (std::filesystem::temp_directory_path() / ("bingo_content_" + std::to_string(::getpid()))).string();
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put
    // the earlier value back.
    std::string oldRoot = files::contentRoot();
    std::unique_ptr<Engine> eng;
    void SetUp() override {
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/hello.txt") << "Sets one\nSets two\n";
        // The file exists but holds no picture, so a load gets past the lookup and fails at
        // decoding.
        std::ofstream(dir + "/broken.jpg") << "\xff\xd8\xff\xe0 not really a jpeg";
        files::setContentRoot(dir);
        eng = createEngine(EngineConfig{.headless = true});
    }
    void TearDown() override {
        // The engine goes first, while the folder it loads from still exists and is still the
        // content root.
        eng.reset();
        files::setContentRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
};
}  // namespace

TEST_F(ContentFixture, TextArrivesOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    ContentText got;
    std::thread::id deliveredOn;
    contentLoader().loadText("hello.txt", [&](ContentText t) {
        got = std::move(t);
        deliveredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(got.ok);  // never synchronous
    // Draining from the test's own thread is what runs the callback here, hence the comparison
    // with mainId below.
    workers().drain();
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.text, "Sets one\nSets two\n");
    EXPECT_EQ(deliveredOn, mainId);
}

struct MissingCase {
    const char* path;
    // A fragment to look for in the message, not the whole text.
    const char* error;
};
class ContentMissingTest : public ContentFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ContentMissingTest, ReportsAnErrorNotACrash) {
    ContentImage img;
    bool called = false;
    contentLoader().loadImage(GetParam().path, [&](ContentImage i) {
        img = std::move(i);
        called = true;
    });
    workers().drain();
    // Tells a delivered failure from a callback that never ran, which could leave img looking like
    // a failed load.
    ASSERT_TRUE(called);
    EXPECT_FALSE(img.ok);
    EXPECT_NE(img.error.find(GetParam().error), std::string::npos) << img.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentMissingTest,
                         ::testing::Values(MissingCase{"nothere.png", "not found"},
                                           MissingCase{"broken.jpg", "could not be decoded"}));

TEST(HttpTest, GetDeliversStatusAndBodyAndTimesOut) {
    httplib::Server server;
    server.Get("/ping", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("pong:" + req.get_param_value("q"), "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Four times the 150 ms that the client allows below, so the timeout comes well before the
        // answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        res.set_content("late", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    auto eng = createEngine(EngineConfig{.headless = true});
    http::Response fast, slow;
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    // Escaping turns "a b&c" into "a%20b%26c". A raw & would end the q parameter early and the
    // echoed body would lose its "&c".
    http::get(base + "/ping?q=" + http::escape("a b&c"), 2000, [&](http::Response r) { fast = std::move(r); });
    http::get(base + "/slow", 150, [&](http::Response r) { slow = std::move(r); });
    http::drain();
    server.stop();
    // A std::thread that is still joinable when destroyed ends the process, so the server is
    // stopped and its thread joined before the checks.
    t.join();
    EXPECT_TRUE(fast.ok);
    EXPECT_EQ(fast.status, 200);
    EXPECT_EQ(fast.body, "pong:a b&c");
    EXPECT_FALSE(slow.ok);
    EXPECT_FALSE(slow.error.empty());
}

// A local server that can be slow or send far too much.
class HostileServer {
public:
    HostileServer() {
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // No length is given, so the provider is called again and again until a write fails or
            // the connection closes.
            res.set_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'x');
                // Endless: only the client can stop it.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_);
            // Waiting gives up the mutex, so several stalled requests can wait at once. The
            // predicate also covers a release that came before the wait, and the 10 s cap outlasts
            // the 5 s and 8 s client timeouts used below.
            release_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Stalled handlers are released before the server stops; otherwise joining its thread could
    // take until their 10 s wait runs out.
    ~HostileServer() {
        {
            // Setting the flag under the mutex keeps a handler from missing the notification
            // between testing the predicate and going to sleep.
            std::lock_guard lock(m_);
            released_ = true;
        }
        release_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable release_;
    bool released_ = false;
};

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

TEST(HttpTest, AnEndlessBodyIsCutOffAtTheLimit) {
    HostileServer server;
    // The blocking call hands back its response directly and runs here before any engine is
    // created; the queued call below needs one.
    const http::Response blocking = http::getBlocking(server.url("/huge"), 5000);
    EXPECT_FALSE(blocking.ok);
    EXPECT_NE(blocking.error.find("larger than"), std::string::npos) << blocking.error;
    // What arrived before the cut-off is discarded, not handed over as a partial body.
    EXPECT_TRUE(blocking.body.empty());

    auto eng = createEngine(EngineConfig{.headless = true});
    http::Response queued;
    http::get(server.url("/huge"), 5000, [&](http::Response r) { queued = std::move(r); });
    http::drain();
    EXPECT_FALSE(queued.ok);
    EXPECT_NE(queued.error.find("larger than"), std::string::npos) << queued.error;
    EXPECT_TRUE(queued.body.empty());
}

TEST_F(ContentFixture, ContentNeverWaitsBehindTheNetwork) {
    HostileServer server;
    int answered = 0;
    for (int i = 0; i < 4; ++i) http::get(server.url("/stall"), 5000, [&](http::Response) { ++answered; });
    ContentText got;
    contentLoader().loadText("hello.txt", [&](ContentText t) { got = std::move(t); });
    const auto t0 = Clock::now();
    eng->runFrames(3);  // headless frames wait for their content loads, never for the network
    EXPECT_TRUE(got.ok);
    // Two seconds leaves room for a slow machine yet stays below the 5 s request timeout, so
    // waiting on even one stalled request would fail.
    EXPECT_LT(secondsSince(t0), 2.0) << "a frame waited for a stalled server";
    EXPECT_EQ(answered, 0);
    // Requests already sent to the server still count as pending until they are answered.
    EXPECT_EQ(NetworkQueue::current()->pending(), 4u);
}

TEST(HttpTest, ShuttingDownAbortsRequestsInFlight) {
    HostileServer server;
    auto eng = createEngine(EngineConfig{.headless = true});
    bool called = false;
    http::get(server.url("/stall"), 8000, [&](http::Response) { called = true; });
    http::get(server.url("/ok"), 8000, [&](http::Response) {});
    // Gives the stalled request time to reach the server, so the reset meets one in flight and not
    // merely queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto t0 = Clock::now();
    eng.reset();
    EXPECT_LT(secondsSince(t0), 1.0) << "quitting waited for the server";
    EXPECT_FALSE(called) << "a dropped request's callback must not run after the engine";
}

TEST(HttpTest, EscapeKeepsUnreservedOnly) {
    EXPECT_EQ(http::escape("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(http::escape("a b/c?d=e&f"), "a%20b%2Fc%3Fd%3De%26f");
    // One accented letter is two bytes in UTF-8, and each byte is escaped separately with
    // uppercase hex digits.
    EXPECT_EQ(http::escape("\xc3\xa9"), "%C3%A9");
}
