// Analytics hooks and the install postback against a local HTTP server.
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/Device.h"
#include "core/EngineSetup.h"
#include "core/Http.h"
#include "core/Log.h"
#include "core/WorkerPool.h"
#include "progress/GameVars.h"
#include "services/AdvertisingIdPlatform.h"
#include "services/GetAdvertisingID.h"
#include "services/ZvAnalytics.h"

namespace {

// A postback service on 127.0.0.1 that records every request it gets.
class PostbackServer {
public:
    // The order matters here: the handler is registered first, then the port is bound so that
    // base() has its number, and only then does the thread start to listen. The wait for
    // is_running() keeps a test from using the server, or destroying it, before its accept loop is
    // up.
    PostbackServer() {
        server_.Get(ZvAnalytics::postbackPath, [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(m_);
                requests.push_back(req);
                target.push_back(req.target);
            }
            // The request is already recorded and the first lock dropped before this wait begins,
            // so waitFor(1) can succeed while the answer is still held. wait_for gives the mutex
            // up while it sleeps, which lets count() and release() take it. The limit of 3 seconds
            // ends the hold even when nobody calls release().
            std::unique_lock lock(m_);
            cv_.wait_for(lock, std::chrono::seconds(3), [this] { return released_; });
            res.set_content("ok", "text/plain");
        });
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A held handler is released first; otherwise the shutdown could sit out the rest of its 3
    // seconds. The join must come before the members go, because the thread and the handlers use
    // server_, m_ and cv_.
    ~PostbackServer() {
        release();
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
    size_t count() {
        std::lock_guard lock(m_);
        return requests.size();
    }
    // Answers stay held until released, so a test can watch the game run
    // while a postback is still out.
    void hold() { released_ = false; }
    // The flag changes under the mutex, so a handler between checking it and going to sleep cannot
    // miss the notification.
    void release() {
        {
            std::lock_guard lock(m_);
            released_ = true;
        }
        cv_.notify_all();
    }
    // Polls for at most 300 steps of 10 ms, about 3 seconds. The count is read once more at the
    // end, so a request landing during the last sleep still counts, and false means the limit ran
    // out.
    bool waitFor(size_t n) {
        for (int i = 0; i < 300 && count() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return count() >= n;
    }

    // Written on the server's threads under m_. Tests index it only after waitFor() has seen the
    // entry through the locked count().
    std::vector<httplib::Request> requests;
    // The request line's target with its escapes intact, at the same index as in requests, whose
    // parameters are already decoded.
    std::vector<std::string> target;
    int port = 0;

private:
    httplib::Server server_;
    std::thread thread_;
    // Guards both vectors between the server's threads and the test, and is the mutex cv_ waits
    // with.
    std::mutex m_;
    std::condition_variable cv_;
    // Starts true, so answers go out at once unless a test calls hold().
    bool released_ = true;
};

// The identifier, the base address, the sink and the platform request are statics that outlive a
// test, so the fixture resets them around each one. The parameterised suites below build on it and
// get the same reset.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        GameVars::advertisingID.clear();
        ZvAnalytics::postbackBaseAddress.clear();
        // The lambda holds this fixture's address, so TearDown must take it out before the fixture
        // is destroyed.
        ZvAnalytics::sink = [this](const ZvAnalytics::Report& r) { reports.push_back(r); };
    }
    void TearDown() override {
        engine.reset();
        ZvAnalytics::sink = nullptr;
        ZvAnalytics::postbackBaseAddress.clear();
        GameVars::advertisingID.clear();
        // Removes the request function AdvertisingIdTest installs. DesktopHasNoIdentifier installs
        // none and needs the platform's own answer.
        AdvertisingIdPlatform::SetRequest(nullptr);
    }
    // Runs frames until the postbacks in flight are answered (or a limit).
    void runUntilAnswered() {
        // Sleeps for at most 300 × 5 ms, about 1.5 seconds, and returns at once when nothing is in
        // flight. It does not report running into the limit, so callers check the outcome
        // themselves.
        for (int i = 0; i < 300 && ZvAnalytics::Inst()->postbacksInFlight() > 0; ++i) {
            engine->runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::unique_ptr<core::Engine> engine;
    std::vector<ZvAnalytics::Report> reports;
};

TEST_F(AnalyticsTest, PostbackCarriesTheFourKeysEscaped) {
    PostbackServer server;
    ZvAnalytics::postbackBaseAddress = server.base();
    // Holds characters with a meaning in a query. Sent as they are, the & would end the value at
    // "38400000-8cf0 11bd" and start a fifth parameter named b23e, and the + would be read back as
    // a space.
    GameVars::advertisingID = "38400000-8cf0 11bd&b23e=10b96e4ef00d/+?";
    core::LogCapture log;
    ZvAnalytics::PostAdvertisingIDStuff("card_4_level_5");
    runUntilAnswered();
    ASSERT_TRUE(server.waitFor(1));
    const auto& req = server.requests[0];
    EXPECT_EQ(req.path, "/api/v1/postbacks/global");
    EXPECT_EQ(req.get_param_value("network_id"), "brackenloom");
    EXPECT_EQ(req.get_param_value("offer_id"), core::device::appIdentifier());
    EXPECT_EQ(req.get_param_value("advertising_id"), GameVars::advertisingID);
    EXPECT_EQ(req.get_param_value("event"), "card_4_level_5");
    EXPECT_EQ(req.params.size(), 4u) << "nothing in the identifier split the query";
    // Checks the bytes on the wire, since the decoded value above would look the same for some
    // other escapings, such as + for a space. The closing & shows the value ends where it should,
    // with the next key following.
    EXPECT_NE(server.target[0].find("advertising_id=38400000-8cf0%2011bd%26b23e%3D10b96e4ef00d%2F%2B%3F&"),
              std::string::npos)
        << server.target[0];
    // The log shows the address, never the identifier.
    EXPECT_TRUE(log.contains("url " + server.base() + "/api/v1/postbacks/global?network_id=brackenloom"));
    EXPECT_TRUE(log.contains("advertising_id=***&event=card_4_level_5"));
    EXPECT_FALSE(log.contains("38400000"));
}

// The address is never assigned directly: it gets in only through the parser, so the arriving
// request shows that the parsed value is the one the postback uses.
TEST_F(AnalyticsTest, CommandLineAddressCarriesThePostbackToTheService) {
    PostbackServer server;
    CLI::App cli;
    ZvAnalytics::AddCommandLineOption(cli);
    const std::string base = server.base();
    std::vector<std::string> args = {base, "--postback-base"};  // CLI11 reads them back to front
    ASSERT_NO_THROW(cli.parse(args));
    EXPECT_EQ(ZvAnalytics::postbackBaseAddress, base);
    GameVars::advertisingID = "abc-123";
    ZvAnalytics::PostAdvertisingIDStuff("level_complete");
    runUntilAnswered();
    ASSERT_TRUE(server.waitFor(1));
    EXPECT_EQ(server.requests[0].get_param_value("event"), "level_complete");
}

// What passes is a lower-case http or https scheme, a host and an optional port from 1 to 65535,
// with nothing after it; 0 and 65536 sit just outside that range. The empty string passes too and
// means no service: SilentPostbackTest expects no request in that case.
TEST(PostbackBaseTest, OnlyABareHttpAddressIsTaken) {
    struct Case {
        const char* address;
        bool taken;
    };
    const Case cases[] = {
        {"", true},
        {"https://attribution.example", true},
        {"http://127.0.0.1:8080", true},
        {"https://a-b.example:443", true},
        {"ftp://attribution.example", false},
        {"https://", false},
        {"https://attribution.example/", false},            // a path would be joined before ours
        {"https://attribution.example/steal?x=", false},
        {"https://user:pw@attribution.example", false},      // credentials
        {"https://attribution.example#", false},
        {"https://attribution.example:0", false},
        {"https://attribution.example:65536", false},
        {"https://attribution.example:", false},
        {"https://attr ibution.example", false},
        {"https://.example", false},
        {"attribution.example", false},
        {"HTTPS://attribution.example", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZvAnalytics::IsPostbackBase(c.address), c.taken) << c.address;
}

TEST(PostbackBaseTest, MalformedCommandLineValueIsRefused) {
    CLI::App cli;
    // These tests run without the fixture, so the static is saved here and put back by hand.
    const std::string before = ZvAnalytics::postbackBaseAddress;
    ZvAnalytics::AddCommandLineOption(cli);
    std::vector<std::string> args = {"https://x.example/path?", "--postback-base"};
    EXPECT_THROW(cli.parse(args), CLI::ValidationError);
    ZvAnalytics::postbackBaseAddress = before;
}

// Each case leaves out one of the two things a postback needs: the identifier, or the service
// address when setBase is false and the address stays empty from SetUp.
struct SilentCase {
    const char* label;
    const char* id;
    bool setBase;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.label; }
class SilentPostbackTest : public AnalyticsTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentPostbackTest, NothingArrives) {
    PostbackServer server;
    if (GetParam().setBase) ZvAnalytics::postbackBaseAddress = server.base();
    GameVars::advertisingID = GetParam().id;
    core::LogCapture log;
    ZvAnalytics::PostAdvertisingIDStuff("level_complete");
    // There is no event to wait for when nothing should arrive. The frames, the drain and the 50
    // ms give a stray request time to reach the server before the count is read.
    engine->runFrames(5);
    core::http::drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.count(), 0u);
    EXPECT_EQ(ZvAnalytics::Inst()->postbacksInFlight(), 0);
    // Without an identifier the log line carries the placeholder test_ad_id in its place, not the
    // *** that masks a real one.
    if (std::string(GetParam().id).empty()) {
        EXPECT_TRUE(log.contains("advertising_id=test_ad_id&event=level_complete"));
    }
}

// The labels become part of the test names, where GoogleTest takes only letters, digits and
// underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, SilentPostbackTest,
                         ::testing::Values(SilentCase{"NoIdentifier", "", true},
                                           SilentCase{"NoServiceAddress", "abc-123", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsTest, SlowOrDeadServiceNeverHoldsTheFrameLoop) {
    GameVars::advertisingID = "abc-123";
    {
        // The block ends the server's life while postbackBaseAddress still names its port, which
        // is what makes the second postback fail.
        PostbackServer server;
        server.hold();
        ZvAnalytics::postbackBaseAddress = server.base();
        ZvAnalytics::PostAdvertisingIDStuff("level_complete");
        // Waits until the request has reached the handler, so the 30 frames below run while its
        // answer is held. They must finish within the handler's 3 second limit, or the count of 1
        // would no longer hold.
        ASSERT_TRUE(server.waitFor(1));
        // The service sits on the answer; the game keeps running frames.
        engine->runFrames(30);
        EXPECT_EQ(ZvAnalytics::Inst()->postbacksInFlight(), 1);
        server.release();
        runUntilAnswered();
        EXPECT_EQ(ZvAnalytics::Inst()->postbacksInFlight(), 0);
    }
    // Server gone: the request fails, the failure is dropped.
    ZvAnalytics::PostAdvertisingIDStuff("level_complete");
    runUntilAnswered();
    // A failed request has to leave the in-flight count as an answered one does, or the count
    // would stay at 1.
    EXPECT_EQ(ZvAnalytics::Inst()->postbacksInFlight(), 0);
    engine->runFrames(2);
}

// Screen names lose their "pop_sceneUI_" or "UI_" prefix. A gain puts the currency into the event
// name, while a spend keeps a fixed name and passes the currency as its second parameter. Amounts
// are reported as text.
TEST_F(AnalyticsTest, ReportsArePreparedWithTheirNames) {
    ZvAnalytics::LogScreen("pop_sceneUI_Options");
    ZvAnalytics::LogScreen("UI_LevelSelect");
    ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency::Coins, "level_over", 25);
    ZvAnalytics::SpendCurrency(ZvAnaltyicsCurrency::Gems, "charm", 3);
    ZvAnalytics::LogEvent("join_group", "group_id", "104");
    // The size checks are ASSERTs because the lines after them index the vectors; a short list
    // then ends the test and nothing is read past its end.
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0].name, "Options");
    EXPECT_EQ(reports[1].name, "LevelSelect");
    EXPECT_EQ(reports[2].name, "gain_currency_Coins");
    ASSERT_EQ(reports[2].parameters.size(), 1u);
    EXPECT_EQ(reports[2].parameters[0].value, "25");
    EXPECT_EQ(reports[3].name, "spend_virtual_currency");
    ASSERT_EQ(reports[3].parameters.size(), 3u);
    EXPECT_EQ(reports[3].parameters[0].name, "item_name");
    EXPECT_EQ(reports[3].parameters[1].value, "Gems");
    EXPECT_EQ(reports[3].parameters[2].value, "3");
    EXPECT_EQ(reports[4].parameters[0].name, "group_id");
}

// The answer holds the identifier, whether tracking is allowed, and an error text; stored is what
// advertisingID must hold once it has been handled.
struct IdCase {
    const char* label;
    AdvertisingIdPlatform::Answer answer;
    const char* stored;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const IdCase& c, std::ostream* os) { *os << c.label; }
class AdvertisingIdTest : public AnalyticsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AdvertisingIdTest, StoredOnlyWhenTrackingIsAllowed) {
    const auto answer = GetParam().answer;
    // Answers from a worker thread, after the request call may have returned, and not from inside
    // it. The answer is captured by value, so the job does not depend on the test's locals.
    AdvertisingIdPlatform::SetRequest([answer](std::function<void(AdvertisingIdPlatform::Answer)> done) {
        core::workers().post([done, answer] { done(answer); });
    });
    // Neither expected result equals this value, so a run that never touches the field fails.
    GameVars::advertisingID = "stale";
    core::LogCapture log;
    auto& go = engine->scenes().persistentScene().createRoot("GetAdvertisingID");
    go.addComponent<GetAdvertisingID>();
    engine->runFrames(1);
    EXPECT_EQ(GameVars::advertisingID, "") << "cleared while the platform answers";
    engine->runFrames(2);
    EXPECT_EQ(GameVars::advertisingID, GetParam().stored);
    EXPECT_TRUE(log.contains("advertisingId "));
    // Searching the log for an empty string would prove nothing, so the Error case skips this
    // check.
    if (!answer.identifier.empty()) {
        EXPECT_FALSE(log.contains(answer.identifier));
    }
}

// Limited has an identifier but no permission, and Error has the permission flag set but no
// identifier. In both nothing may be stored, so neither part is enough alone.
INSTANTIATE_TEST_SUITE_P(
    Answers, AdvertisingIdTest,
    ::testing::Values(IdCase{"Allowed", {"id-42", true, ""}, "id-42"},
                      IdCase{"Limited", {"id-42", false, ""}, ""},
                      IdCase{"Error", {"", true, "no service"}, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsTest, DesktopHasNoIdentifier) {
    GameVars::advertisingID = "left-from-an-earlier-session";  // the desktop answer must clear it
    auto& go = engine->scenes().persistentScene().createRoot("GetAdvertisingID");
    go.addComponent<GetAdvertisingID>();
    engine->runFrames(3);
    EXPECT_EQ(GameVars::advertisingID, "");
}

}  // namespace
