/*
 * Builds the addresses behind the game's link buttons and opens them. The fixed ones come from
 * BuildSettings(), which gathers the macros below; the store ones are put together per call from
 * the answer of IsIOS(). The Do... functions pick an address, pass it to Open and drop its result,
 * so a refused link shows only in the log. CrossPromoAddress only returns an address and leaves
 * the opening to its caller.
 */
#include "services/ZvLinks.h"

#include <string_view>

#include "core/Device.h"
#include "core/Log.h"

namespace {
// Store search terms are URL-encoded: spaces become "%20".
std::string Encoded(std::string_view term) {
    // Only spaces are changed: "Garden Games" becomes "Garden%20Games". Other characters pass
    // through as they are, so a term must not hold any that have a meaning in an address, such as
    // '&' or '#'.
    std::string out;
    for (char c : term) {
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}
}  // namespace

// The build's addresses, in one place. A build may set any of them with a
// compile definition (-DBINGO_LINK_PRIVACY="\"https://...\"").
#ifndef BINGO_LINK_SOCIAL
#define BINGO_LINK_SOCIAL "https://www.facebook.com/quarvexgames"
#endif
#ifndef BINGO_LINK_PRIVACY
#define BINGO_LINK_PRIVACY "https://www.quarvex.com/privacy"
#endif
#ifndef BINGO_STORE_MAKER
#define BINGO_STORE_MAKER "Quarvex"
#endif
#ifndef BINGO_STORE_PUBLISHER
#define BINGO_STORE_PUBLISHER "Brackenloom LLC"
#endif
#ifndef BINGO_LINK_PARTNER_PELLINOR
#define BINGO_LINK_PARTNER_PELLINOR "https://www.pellinor.com"
#endif
#ifndef BINGO_LINK_PARTNER_BRACKENLOOM
#define BINGO_LINK_PARTNER_BRACKENLOOM "https://www.brackenloom.com"
#endif
#ifndef BINGO_LINK_MAKER_SITE
// Also the address CrossPromoAddress falls back to when it refuses an id.
#define BINGO_LINK_MAKER_SITE "https://www.quarvex.com"
#endif
#ifndef BINGO_PROMO_APP_FIRST
#define BINGO_PROMO_APP_FIRST "com.quarvex.gardenmatch"
#endif
#ifndef BINGO_PROMO_APP_SECOND
#define BINGO_PROMO_APP_SECOND "com.quarvex.cozysolitaire"
#endif
#ifndef BINGO_APPSTORE_ID
// Digits only: RateAppAddress writes "id" straight in front of it.
#define BINGO_APPSTORE_ID "6471234567"
#endif

// Built once, on the first call, so the reference stays good for the rest of the run. Designated
// initializers must keep the order in which Settings declares its fields.
const ZvLinks::Settings& ZvLinks::BuildSettings() {
    static const Settings s{
        .socialPage = BINGO_LINK_SOCIAL,
        .privacyPolicy = BINGO_LINK_PRIVACY,
        .makerName = BINGO_STORE_MAKER,
        .publisherName = BINGO_STORE_PUBLISHER,
        .partnerPellinor = BINGO_LINK_PARTNER_PELLINOR,
        .partnerBrackenloom = BINGO_LINK_PARTNER_BRACKENLOOM,
        .appStoreNumericId = BINGO_APPSTORE_ID,
        .makerWebSite = BINGO_LINK_MAKER_SITE,
        .promoAppFirst = BINGO_PROMO_APP_FIRST,
        .promoAppSecond = BINGO_PROMO_APP_SECOND,
    };
    return s;
}

// Asked anew on every call, so a changed answer counts at once. The first half matters because
// calling an empty std::function throws.
bool ZvLinks::IsIOS() { return platformIsIOS && platformIsIOS(); }

bool ZvLinks::Open(const std::string& address) {
    // Stored before the attempt, so a refused address is remembered too.
    lastAddress = address;
    core::logDebug("link " + address);
    return core::device::openUrl(address);
}

std::string ZvLinks::StoreSearchAddress(const std::string& publisher) {
    if (IsIOS()) return "https://apps.apple.com/search?term=" + Encoded(publisher);
    return "market://search?q=pub:" + Encoded(publisher);
}

std::string ZvLinks::RateAppAddress() {
    if (IsIOS()) return "https://apps.apple.com/app/id" + BuildSettings().appStoreNumericId;
    return "market://details?id=" + core::device::appIdentifier();
}

std::string ZvLinks::CrossPromoAddress(const std::string& storeId) {
    // An empty id or one such as "a&b=c" fails here, so an id cannot add a parameter to the store
    // link.
    const bool plain = !storeId.empty() && storeId.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") == std::string::npos;
    if (!plain) return BuildSettings().makerWebSite;
    if (IsIOS()) return "https://apps.apple.com/app/id" + storeId;
    // "%3D" is an encoded '=', which keeps "utm_source=<app id>" together as the value of the one
    // parameter `referrer`.
    return "market://details?id=" + storeId + "&referrer=utm_source%3D" + Encoded(core::device::appIdentifier());
}

void ZvLinks::DoMakerWebSiteLink() { Open(BuildSettings().makerWebSite); }

void ZvLinks::DoFacebookLike() { Open(BuildSettings().socialPage); }
void ZvLinks::DoSupportPageLink() { Open(BuildSettings().socialPage); }
void ZvLinks::DoPrivacyPolicyLink() { Open(BuildSettings().privacyPolicy); }
void ZvLinks::DoQuarvexLink() { Open(StoreSearchAddress(BuildSettings().makerName)); }
void ZvLinks::DoBrackenloomLink() { Open(StoreSearchAddress(BuildSettings().publisherName)); }
void ZvLinks::DoPellinorPageLink() { Open(BuildSettings().partnerPellinor); }
void ZvLinks::DoBrackenloomPageLink() { Open(BuildSettings().partnerBrackenloom); }
void ZvLinks::DoRateAppLink() { Open(RateAppAddress()); }
