// Outbound links: the address each link opens on each store, and addresses
// that are not web or store addresses refused with a log line. Headless
// test runs log the address and open nothing.
#include <gtest/gtest.h>

#include "core/Device.h"
#include "core/Log.h"
#include "services/ZvLinks.h"

namespace {

// One link function with the platform it should believe it runs on and the exact address it must
// produce.
struct LinkCase {
    void (*open)();
    bool ios;
    const char* address;
};

class LinkAddresses : public ::testing::TestWithParam<LinkCase> {
protected:
    // The hook is static, so a forced platform would otherwise carry over into later tests.
    void TearDown() override { ZvLinks::platformIsIOS = nullptr; }
};

TEST_P(LinkAddresses, FollowTheStoresLinkForms) {
    const bool ios = GetParam().ios;
    // Captures a plain copy of the flag, so the hook stays valid after this function returns.
    ZvLinks::platformIsIOS = [ios] { return ios; };
    core::LogCapture log;
    GetParam().open();
    EXPECT_EQ(ZvLinks::lastAddress, GetParam().address);
    EXPECT_TRUE(log.contains(std::string("open url ") + GetParam().address)) << "headless: logged, not opened";
}

// The rate and publisher links appear with both values of ios because their form depends on the
// store: a market: address on Google Play, an https one on iOS. The space in a publisher name must
// come out as %20.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkAddresses,
    ::testing::Values(
        LinkCase{ZvLinks::DoRateAppLink, false, "market://details?id=com.brightleaf.bingoquest"},
        LinkCase{ZvLinks::DoRateAppLink, true, "https://apps.apple.com/app/id6471234567"},
        LinkCase{ZvLinks::DoQuarvexLink, false, "market://search?q=pub:Quarvex"},
        LinkCase{ZvLinks::DoBrackenloomLink, false, "market://search?q=pub:Brackenloom%20LLC"},
        LinkCase{ZvLinks::DoBrackenloomLink, true, "https://apps.apple.com/search?term=Brackenloom%20LLC"},
        LinkCase{ZvLinks::DoSupportPageLink, false, "https://www.facebook.com/quarvexgames"},
        LinkCase{ZvLinks::DoFacebookLike, false, "https://www.facebook.com/quarvexgames"},
        LinkCase{ZvLinks::DoPrivacyPolicyLink, false, "https://www.quarvex.com/privacy"},
        LinkCase{ZvLinks::DoPellinorPageLink, false, "https://www.pellinor.com"},
        LinkCase{ZvLinks::DoBrackenloomPageLink, false, "https://www.brackenloom.com"}));

class RefusedLinks : public ::testing::TestWithParam<const char*> {};

// Three things must agree: the return value, the refusal line naming the address, and no "open
// url" line at all.
TEST_P(RefusedLinks, AreRefusedAndLogged) {
    core::LogCapture log;
    EXPECT_FALSE(ZvLinks::Open(GetParam()));
    EXPECT_TRUE(log.contains(std::string("refused to open address ") + GetParam()));
    EXPECT_FALSE(log.contains("open url"));
}

// Besides other schemes, these cover an empty address, a missing scheme, a leading space before a
// good address, and a scheme that merely begins like https.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedLinks,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "intent://scan#Intent;end",
                                           "", "www.quarvex.com", " https://www.quarvex.com", "HTTPS-not://x"));

}  // namespace
