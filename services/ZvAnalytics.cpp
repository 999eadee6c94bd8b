/*
 * Hands screen views, events and currency changes to an attached listener and sends the install
 * postback over HTTP. The reporting calls are static and need no component: they build a Report
 * and pass it through Deliver within the same call. The postback needs the component that Inst()
 * finds or creates, because its coroutine runs there as a task. awake and onDestroy keep the
 * shared `instance` pointer in step with that component.
 */
#include "services/ZvAnalytics.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <memory>

#include "core/Device.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Http.h"
#include "core/Log.h"
#include "progress/GameVars.h"

#ifndef BINGO_POSTBACK_BASE
#define BINGO_POSTBACK_BASE ""
#endif

std::string ZvAnalytics::postbackBaseAddress = BINGO_POSTBACK_BASE;

namespace {
// The sink runs inside the caller's call and gets a reference to a temporary, so it must copy
// whatever it wants to keep.
void Deliver(const ZvAnalytics::Report& r) {
    if (ZvAnalytics::sink) ZvAnalytics::sink(r);
}

// Searches from the start after each removal, so a match formed by joining the two sides goes too.
// `what` must not be empty: an empty string is found at 0 every time and the loop would not end.
void EraseAll(std::string& s, std::string_view what) {
    for (size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}
}  // namespace

// Does not set `instance` itself; awake does. Gives nullptr when there is no engine to hold the
// object, so callers must check.
ZvAnalytics* ZvAnalytics::Inst() {
    if (instance && !instance->isDestroyed()) return instance;
    if (!core::hasEngine()) return nullptr;
    auto& go = core::engine().scenes().persistentScene().createRoot("ZvAnalytics");
    return &go.addComponent<ZvAnalytics>();
}

void ZvAnalytics::awake() {
    if (instance && instance != this && !instance->isDestroyed()) {
        gameObject().destroy();  // the one from an earlier scene stays
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void ZvAnalytics::onDestroy() {
    // A duplicate that awake turned away is destroyed as well; the test keeps it from clearing the
    // pointer to the survivor.
    if (instance == this) instance = nullptr;
}

const char* ZvAnalytics::CurrencyName(ZvAnaltyicsCurrency c) {
    switch (c) {
        case ZvAnaltyicsCurrency::Gems: return "Gems";
        case ZvAnaltyicsCurrency::Coins: return "Coins";
        case ZvAnaltyicsCurrency::ShopItem: return "ShopItem";
    }
    return "";
}

// "UI_TitleScreen" becomes "TitleScreen" and "pop_scene_game" becomes "_game". The order shows in
// the result: "pop_UI_scene" ends as "pop_scene", because the first pass is already over.
std::string ZvAnalytics::ScreenReportName(std::string screenName) {
    EraseAll(screenName, "pop_scene");
    EraseAll(screenName, "UI_");
    return screenName;
}

bool ZvAnalytics::IsPostbackBase(std::string_view a) {
    if (a.empty()) return true;
    for (std::string_view scheme : {"https://", "http://"}) {
        if (a.substr(0, scheme.size()) != scheme) continue;
        std::string_view rest = a.substr(scheme.size());
        const size_t colon = rest.find(':');
        // Without a colon the whole rest is the host, so a trailing "/" fails the character test
        // below. A second colon lands in the port and fails the digit test.
        std::string_view host = rest.substr(0, colon);
        std::string_view port = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        auto hostChar = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; };
        auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
        if (host.empty() || host.front() == '.' || host.front() == '-') return false;
        if (!std::all_of(host.begin(), host.end(), hostChar)) return false;
        if (colon == std::string_view::npos) return true;
        // The limit of five digits also keeps std::stoi in range: the largest value it can meet is
        // 99999, which the range test then refuses.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), digit)) return false;
        const int n = std::stoi(std::string(port));
        return n >= 1 && n <= 65535;
    }
    return false;
}

void ZvAnalytics::AddCommandLineOption(CLI::App& cli) {
    cli.add_option("--postback-base", postbackBaseAddress,
                   "Address of the install-attribution service (http(s)://host[:port]); empty sends no postback")
        ->check(CLI::Validator(
            [](std::string& v) { return IsPostbackBase(v) ? std::string() : "expected http(s)://host[:port]"; },
            "URL"));
}

void ZvAnalytics::LogScreen(const std::string& screenName) {
    Deliver({Report::Kind::Screen, ScreenReportName(screenName), {}});
}

void ZvAnalytics::LogEvent(const std::string& eventName, const std::string& paramKey, const std::string& paramValue) {
    LogEvents(eventName, {ZvAnalyticsParam(paramKey, paramValue)});
}

void ZvAnalytics::LogEvents(const std::string& eventName, const std::vector<ZvAnalyticsParam>& parameters) {
    Deliver({Report::Kind::Event, eventName, parameters});
}

void ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency currency, const std::string&, int amt) {
    // The source is for the caller's reading; the report carries the amount.
    Deliver({Report::Kind::Event, std::string("gain_currency_") + CurrencyName(currency), {{"value", std::to_string(amt)}}});
}

void ZvAnalytics::SpendCurrency(ZvAnaltyicsCurrency currency, const std::string& itemName, int cost) {
    LogEvents("spend_virtual_currency", {{"item_name", itemName},
                                         {"virtual_currency_name", CurrencyName(currency)},
                                         {"value", std::to_string(cost)}});
}

std::string ZvAnalytics::PostbackUrl(const std::string& eventName, bool maskIdentifier) {
    using core::http::escape;
    const std::string& id = GameVars::advertisingID;
    // With no identifier both forms carry the placeholder, so the logged address still shows that
    // none was there.
    std::string idPart = id.empty() ? "test_ad_id" : (maskIdentifier ? "***" : escape(id));
    return postbackBaseAddress + postbackPath + "?network_id=" + escape(networkId) +
           "&offer_id=" + escape(core::device::appIdentifier()) + "&advertising_id=" + idPart +
           "&event=" + escape(eventName);
}

void ZvAnalytics::PostAdvertisingIDStuff(const std::string& eventName) {
    core::logDebug("url " + PostbackUrl(eventName, true));
    // The address is logged before this test, so the log shows it even when nothing is sent.
    if (GameVars::advertisingID.empty() || postbackBaseAddress.empty()) return;
    if (ZvAnalytics* a = Inst()) a->startTask(a->PostCR(PostbackUrl(eventName, false)));
}

core::Task ZvAnalytics::PostCR(std::string url) {
    // Shared with the HTTP callback, so the flag outlives this coroutine if the component goes
    // away before the answer comes.
    auto done = std::make_shared<bool>(false);
    ++inFlight_;
    // The answer and any error are of no interest: the postback is sent once.
    core::http::get(url, postbackTimeoutMs, [done](core::http::Response) { *done = true; });
    // A plain pointer: GCC 12 destroys owning captures inside co_await twice.
    co_await core::waitUntil([raw = done.get()] { return *raw; });
    --inFlight_;
}
