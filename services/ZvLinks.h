#pragma once
// ZvLinks: every address the game opens — the social page (also the support
// page), the privacy policy, the store's search for the maker and for the
// publisher, the two partner studios' pages and the store page of the app
// itself for rating.
//
// The addresses are build settings, all at the top of ZvLinks.cpp (each can
// be set by a compile definition of the build); the store ones
// follow the store's documented link forms with the app's identifier
// (Google Play: "market://details?id=<app id>" and
// "market://search?q=pub:<publisher>"; the App Store:
// "https://apps.apple.com/app/id<numeric id>"). Every link goes through the
// engine's address call, which opens only http(s) and market addresses; a
// headless run logs the address and opens nothing.
//
// Stateless; the last address asked for is kept for tests.
#include <functional>
#include <string>

class ZvLinks {
public:
    // The platform question the store links depend on; the start-up points
    // it at the build-variant helper. Unset: Google Play.
    static inline std::function<bool()> platformIsIOS;
    static bool IsIOS();

    struct Settings {
        std::string socialPage;
        std::string privacyPolicy;
        std::string makerName;       // store search "pub:" term
        std::string publisherName;
        std::string partnerPellinor;
        std::string partnerBrackenloom;
        std::string appStoreNumericId;
        std::string makerWebSite;    // where cross-promotion goes off the stores
        std::string promoAppFirst;   // the two games the credits' fixed banner shows
        std::string promoAppSecond;
    };
    static const Settings& BuildSettings();

    static void DoFacebookLike();
    static void DoSupportPageLink();
    static void DoPrivacyPolicyLink();
    static void DoQuarvexLink();
    static void DoBrackenloomLink();
    static void DoPellinorPageLink();
    static void DoBrackenloomPageLink();
    // The store's page of this app (the rate prompt's Yes).
    static void DoRateAppLink();
    static void DoMakerWebSiteLink();
    // The store's details page of another app (a cross-promotion banner),
    // telling the store this app sent the player: Google Play's referrer
    // "utm_source=<this app's id>". An id that is not a plain package name
    // or number gives the maker's web site instead.
    static std::string CrossPromoAddress(const std::string& storeId);

    // The address each link opens on this platform.
    static std::string StoreSearchAddress(const std::string& publisher);
    static std::string RateAppAddress();
    // Opens `address`; false (with a log line) when it is refused.
    static bool Open(const std::string& address);

    static inline std::string lastAddress;  // the last address asked for
};
