#pragma once
// ZvAnalytics: the game's single point for reporting (screen views, events,
// currency) and the install postback.
//
// The reporting hooks prepare their report and hand it to `sink`; with no
// sink attached (the shipped game) reports go nowhere. The install postback
// is the one report that leaves the device: an HTTP GET to the attribution
// service, sent only when the service's base address is set and the
// platform gave an advertising identifier. It runs on a worker thread with a
// timeout, so a dead network never holds up the frame loop, and a failure is
// dropped without retry. The advertising identifier is personal, so the
// address is logged with it masked.
//
// Ownership: a component on a persistent object (Inst() makes it on first
// use); the postback tasks live on it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "core/Task.h"

namespace CLI {
class App;
}

struct ZvAnalyticsParam {
    std::string name;
    std::string value;
    ZvAnalyticsParam(std::string _name, std::string _value) : name(std::move(_name)), value(std::move(_value)) {}
};

enum class ZvAnaltyicsCurrency { Gems = 0, Coins = 1, ShopItem = 2 };

class ZvAnalytics : public core::Component {
public:
    // A prepared report: a screen view (kind Screen, name only) or an event.
    struct Report {
        enum class Kind { Screen, Event } kind;
        std::string name;
        std::vector<ZvAnalyticsParam> parameters;
    };

    static inline ZvAnalytics* instance = nullptr;
    // Receives every prepared report (an analytics service, or a test).
    static inline std::function<void(const Report&)> sink;
    // Scheme and host of the attribution service ("https://host:port");
    // empty sends nothing. Starts as the address built in (the build setting
    // BINGO_POSTBACK_BASE, empty by default); --postback-base replaces it.
    static std::string postbackBaseAddress;
    static inline long postbackTimeoutMs = 5000;
    static constexpr const char* postbackPath = "/api/v1/postbacks/global";
    static constexpr const char* networkId = "brackenloom";

    static ZvAnalytics* Inst();

    static void LogScreen(const std::string& screenName);
    static void LogEvent(const std::string& eventName, const std::string& paramKey, const std::string& paramValue);
    static void LogEvents(const std::string& eventName, const std::vector<ZvAnalyticsParam>& parameters);
    static void GainCurrency(ZvAnaltyicsCurrency currency, const std::string& identifier, int amt);
    static void SpendCurrency(ZvAnaltyicsCurrency currency, const std::string& itemName, int cost);
    static void PostAdvertisingIDStuff(const std::string& eventName);

    // True for a bare "http://host[:port]" or "https://host[:port]" (or
    // empty, meaning no service). The identifier rides in the query, so a
    // base carrying a path, query, fragment or credentials is refused rather
    // than letting it redirect or reshape the request.
    static bool IsPostbackBase(std::string_view address);
    // Adds --postback-base to a command line; a malformed value is refused
    // like any other malformed flag.
    static void AddCommandLineOption(CLI::App& cli);

    static const char* CurrencyName(ZvAnaltyicsCurrency c);
    // The screen name as reported: every "pop_scene", then every "UI_" removed.
    static std::string ScreenReportName(std::string screenName);
    // The postback address for an event; `maskIdentifier` gives the form
    // that may be written to the log.
    static std::string PostbackUrl(const std::string& eventName, bool maskIdentifier);
    // Postbacks sent and still waiting for an answer (tests).
    int postbacksInFlight() const { return inFlight_; }

    void awake() override;
    void onDestroy() override;

private:
    core::Task PostCR(std::string url);
    int inFlight_ = 0;
};
