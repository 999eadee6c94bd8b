// The cross-promotion catalogue: reading it (store ids that could leave a
// link are refused), the rows each store shows, the row descriptions, and
// the authoring commands.
#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Log.h"
#include "services/OtherGamesAsset.h"
#include "services/ZvLinks.h"

namespace {

using Link = OtherGamesAsset::OtherGamesButtonLink;

// Sets the four fields the platform list depends on and leaves the others at their defaults.
Link Row(std::string id, bool active, std::string play, std::string ios) {
    Link l;
    l.id = std::move(id);
    l.active = active;
    l.id_googlePlay = std::move(play);
    l.id_ios = std::move(ios);
    return l;
}

TEST(OtherGamesAssetTest, PlatformListHasActiveRowsWithAnIdForTheStore) {
    OtherGamesAsset a;
    // "inactive" has ids for both stores and "none" is active without any, so each fails exactly
    // one of the two conditions. The expected lists also fix the order, which is that of
    // buttonLinks.
    a.buttonLinks = {Row("both", true, "com.quarvex.a", "111"), Row("playOnly", true, "com.quarvex.b", ""),
                     Row("iosOnly", true, "", "333"), Row("inactive", false, "com.quarvex.d", "444"),
                     Row("none", true, "", "")};
    auto ids = [](const std::vector<Link>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(a.GetPlatformList(false)), (std::vector<std::string>{"both", "playOnly"}));
    EXPECT_EQ(ids(a.GetPlatformList(true)), (std::vector<std::string>{"both", "iosOnly"}));
    // The lookup by id takes no platform, and a miss gives null, so the pointer is checked before
    // it is followed.
    ASSERT_NE(a.GetOtherGamesLinkByID("iosOnly"), nullptr);
    EXPECT_EQ(a.GetOtherGamesLinkByID("iosOnly")->id_ios, "333");
    EXPECT_EQ(a.GetOtherGamesLinkByID("missing"), nullptr);
}

// Only the Google Play tag prints its id; the other stores show just that one is set. An inactive
// row prints [X] and its id, with no store tags even though it has store ids.
TEST(OtherGamesAssetTest, RowDescriptions) {
    Link all = Row("garden", true, "com.quarvex.garden", "12");
    all.id_amazon = "garden";
    all.id_firetv = "garden.tv";
    const struct {
        Link row;
        const char* text;
    } cases[] = {
        {all, "garden [GOOG](com.quarvex.garden) [AMAZ] [IOS] [FIRETV]"},
        {Row("plain", true, "", ""), "plain"},
        {Row("ios", true, "", "7"), "ios [IOS]"},
        {Row("off", false, "com.quarvex.off", "8"), "[X] off"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.row.ToString(), c.text);
}

TEST(OtherGamesAssetTest, ReadsTheCatalogueAndRefusesIdsThatCouldLeaveTheLink) {
    core::LogCapture log;
    // Of the five entries two survive. "sneaky" would add a parameter to the store link,
    // "elsewhere" holds a whole address where an id belongs, and the last entry is not an object.
    // Only the first two of these log "is not a plain id", hence the count of 2 below.
    const auto a = OtherGamesAsset::FromJson(R"({
        "version": 3, "link_googlePlay": "market://details?id=",
        "buttonLinks": [
            {"id": "ok", "groups": ["Puzzle", "Wordsearch", "Nonsense"], "displayText": "Word Orchard",
             "id_googlePlay": "com.quarvex.words", "id_ios": "123"},
            {"id": "masked", "groups": 5, "active": false, "id_googlePlay": "com.quarvex.m"},
            {"id": "sneaky", "id_googlePlay": "com.quarvex.x&referrer=evil"},
            {"id": "elsewhere", "id_ios": "https://example.com/"},
            "not a row"
        ]})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->version, 3);
    ASSERT_EQ(a->buttonLinks.size(), 2u);
    // A list of names is combined into a bit mask, and the unknown name "Nonsense" adds nothing
    // without costing the row.
    EXPECT_EQ(a->buttonLinks[0].groups, OtherGamesAsset::Puzzle | OtherGamesAsset::Wordsearch);
    // The first row has no "active" key, so a missing key reads as true.
    EXPECT_TRUE(a->buttonLinks[0].active);
    // A number is taken as the mask itself: 5 is 4 + 1, two groups.
    EXPECT_EQ(a->buttonLinks[1].groups, OtherGamesAsset::Arcade | OtherGamesAsset::Strategy);
    EXPECT_FALSE(a->buttonLinks[1].active);
    EXPECT_EQ(log.count("is not a plain id"), 2u);
    // Well-formed JSON that is not an object and text that does not parse both give no catalogue.
    EXPECT_FALSE(OtherGamesAsset::FromJson("[1, 2]"));
    EXPECT_FALSE(OtherGamesAsset::FromJson("{broken"));
}

TEST(OtherGamesAssetTest, ImportSplitsRowsOnEitherLineEnd) {
    OtherGamesAsset a;
    // The rows end in \r\n, \n\r, \n and nothing, and each pair must count as one end, or empty
    // rows would push import_numRows above 4. The columns are group, title, Google Play id, Amazon
    // id and Fire TV id.
    a.importStringFromSheets =
        "Puzzle\tGarden Match\tcom.quarvex.gardenmatch\tgm\tgm.tv\r\n"
        "Racing\tPebble Dash\tcom.quarvex.pebbledash\t\t\n\r"
        "Arcade\tStar Bubbles\tcom.quarvex.starbubbles\tsb\t\n"
        "Strategy\tCastle Keep\tbad id!\t\t";
    a.ImportFromSheets();
    // Counts the rows read, including the one refused for its store id.
    EXPECT_EQ(a.import_numRows, 4);
    ASSERT_EQ(a.buttonLinks.size(), 3u);  // the one with a store id that is no id is left out
    // The id is built from group and title, lower-cased and joined by an underscore, with the
    // space in the title kept.
    EXPECT_EQ(a.buttonLinks[0].id, "puzzle_garden match");
    EXPECT_EQ(a.buttonLinks[0].displayText, "Garden Match");
    EXPECT_EQ(a.buttonLinks[0].groups, OtherGamesAsset::Puzzle);
    EXPECT_EQ(a.buttonLinks[0].id_googlePlay, "com.quarvex.gardenmatch");
    EXPECT_EQ(a.buttonLinks[0].id_amazon, "gm");
    EXPECT_EQ(a.buttonLinks[0].id_firetv, "gm.tv");
    EXPECT_EQ(a.buttonLinks[1].id, "racing_pebble dash");
    EXPECT_EQ(a.buttonLinks[2].id_amazon, "sb");
    // Holds the id built for the last row, although that row was refused.
    EXPECT_EQ(a.orig_id, "strategy_castle keep");

    a.StripPackagePrefix();
    // Only the package prefix goes: "com.quarvex.gardenmatch" becomes "gardenmatch".
    EXPECT_EQ(a.buttonLinks[0].id_googlePlay, "gardenmatch");
    a.SetAllActive(false);
    EXPECT_TRUE(a.GetPlatformList(false).empty());
    a.testButtonLinks = {Row("test", true, "t", "")};
    // Replaces the list and does not append to it: three rows become the single test row.
    a.CopyTestLinks();
    ASSERT_EQ(a.buttonLinks.size(), 1u);
    EXPECT_EQ(a.buttonLinks[0].id, "test");
}

TEST(OtherGamesAssetTest, ShippedCatalogueReadsAndShowsGamesOnGooglePlay) {
    OtherGamesAsset::SetAsset(std::nullopt);
    const auto text = core::files::loadResourceText(OtherGamesAsset::kResourceName);
    ASSERT_TRUE(text);
    const auto a = OtherGamesAsset::FromJson(*text);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->link_googlePlay, "market://details?id=");
    EXPECT_GE(a->GetPlatformList(false).size(), 3u);
    for (const auto& r : a->buttonLinks) {
        EXPECT_FALSE(r.displayText.empty()) << r.id;
        EXPECT_TRUE(core::files::exists(core::files::contentPath(r.image))) << r.image;
        // rfind with position 0 can match only at the very start, so this is a starts-with check.
        // It also means that every shipped row needs a Google Play id.
        EXPECT_EQ(r.id_googlePlay.rfind(OtherGamesAsset::kPackagePrefix, 0), 0u) << r.id;
    }
}

TEST(CrossPromoLinks, DetailsPageCarriesTheReferrerAndRefusesOddIds) {
    const std::string own = ZvLinks::CrossPromoAddress("com.quarvex.gardenmatch");
    // The = inside the referrer is escaped as %3D, so the whole referrer stays one value of the
    // store link.
    EXPECT_EQ(own.rfind("market://details?id=com.quarvex.gardenmatch&referrer=utm_source%3D", 0), 0u) << own;
    // An id that could add parameters, or no id at all, falls back to the maker's web site and
    // never reaches a store address.
    EXPECT_EQ(ZvLinks::CrossPromoAddress("x&y=z"), ZvLinks::BuildSettings().makerWebSite);
    EXPECT_EQ(ZvLinks::CrossPromoAddress(""), ZvLinks::BuildSettings().makerWebSite);
}

}  // namespace
