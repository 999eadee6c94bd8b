// The screen transition cover: its value 0 leaves the screen uncovered, 1
// covers it completely, and half-way the ribbons are part way in, staggered
// top to bottom, with the badge still to come.
#include "framework_fixture.h"

namespace fwtest {
namespace {

TEST_F(FrameworkTest, TransitionCoverRunsFromUncoveredToCovered) {
    engine->scenes().registerScene("CoverTest", [](core::Scene& s) { TransitionCover::Build(s); });
    engine->scenes().loadScene("CoverTest");
    frames();
    FadeOverlayScript* cover = find<FadeOverlayScript>("CoverTest");
    ASSERT_NE(cover, nullptr);
    ASSERT_EQ(cover->images.size(), 11u) << "eight ribbons, the badge's shadow, disc and star";
    auto fills = [&](float alpha) {
        cover->SetAlpha(alpha);
        std::vector<float> out;
        for (const core::ui::Image* img : cover->images) out.push_back(img->fillAmount);
        return out;
    };

    for (float f : fills(1.f)) EXPECT_FLOAT_EQ(f, 1.f);
    for (float f : fills(0.f)) EXPECT_FLOAT_EQ(f, 0.f);

    const std::vector<float> half = fills(0.5f);
    EXPECT_FLOAT_EQ(half[0], 1.f) << "the first ribbon is in";
    EXPECT_GT(half[7], 0.f) << "the last ribbon has started";
    EXPECT_LT(half[7], 0.5f);
    for (size_t i = 1; i < 8; ++i) EXPECT_LE(half[i], half[i - 1]) << "ribbon " << i << " runs behind the one above";
    for (size_t i = 8; i < half.size(); ++i) EXPECT_FLOAT_EQ(half[i], 0.f) << "the badge closes last";
}

}  // namespace
}  // namespace fwtest
