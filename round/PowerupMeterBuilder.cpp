/*
 * Builds the meter as one tree of objects under the parent and hands the holder plain pointers to
 * the parts it will drive. The segments go into the holder's list first, because AlignSegs is
 * called right after to place them. The three centre displays are then built on top of each other
 * and hidden, and a tap on the dial is passed on to the holder.
 */
#include "round/PowerupMeterBuilder.h"

#include "core/ui/Clickable.h"
#include "round/RoundArt.h"

namespace {
constexpr float kDial = 320.f;
constexpr float kCap = 180.f;
constexpr float kSegmentStep = 360.f / 7.f;
// Draw order from the back: the lit pictures must lie above the unlit slots and the cap above
// both, with the centre displays on top.
enum MeterOrder : int { kDialOrder = 20, kSlotOrder = 21, kLitOrder = 22, kCapOrder = 23, kShowOrder = 24 };
}  // namespace

BingoPowerupHolder& BuildPowerupMeter(core::GameObject& parent, core::Vec2 position, float scale) {
    auto& go = parent.addChild("powerupHolder");
    go.setLocalPosition(position);
    go.setLocalScale(scale);
    RoundArt::AddSprite(go, "dial", "sprites/round/meter_dial.svg", {kDial, kDial}, kDialOrder, 1.5f);

    auto& holder = go.addComponent<BingoPowerupHolder>();
    // Segment pictures are drawn at 12 o'clock; AlignSegs turns segment i by
    // (i + 1) steps, so the ring is turned back one step to start at the top.
    auto& ring = go.addChild("segments");
    // One step is about 51.4 degrees: segment 0 ends at 1 - 1 = 0 steps, segment 6 at 7 - 1 = 6
    // steps, about 308.6 degrees.
    ring.setLocalRotation(-kSegmentStep);
    for (int i = 0; i < 7; ++i) {
        auto& seg = ring.addChild("segment_" + std::to_string(i));
        RoundArt::AddSprite(seg, "slot", "sprites/round/meter_segment_unlit.svg", {kDial, kDial}, kSlotOrder, 1.5f);
        auto& segment = seg.addComponent<PowerupHolderSegment>();
        // Only the lit picture is given to the segment to fade; the slot of the same size beneath
        // it stays and shows through as the alpha falls.
        segment.sr = &RoundArt::AddSprite(seg, "lit", "sprites/round/meter_segment_lit.svg", {kDial, kDial}, kLitOrder, 1.5f);
        holder.segmentSprites.push_back(&segment);
    }
    holder.segsRadius = 0.f;
    holder.angOffset = 0.f;
    holder.scale = 1.f;
    holder.angAddBodge = 0.f;
    holder.AlignSegs();

    RoundArt::AddSprite(go, "cap", "sprites/round/meter_cap.svg", {kCap, kCap}, kCapOrder, 1.5f);

    holder.powerupsAreaGO = &go.addChild("powerupsAreaGO");
    holder.powerupSprite = &RoundArt::AddSprite(*holder.powerupsAreaGO, "powerupSprite", "", {118, 118}, kShowOrder, 1.5f);

    holder.ballsAreaGO = &go.addChild("ballsAreaGO");
    holder.numBallsRemainingText =
        &RoundArt::AddLabel(*holder.ballsAreaGO, "numBallsRemainingText", "", 78, core::Color::white(), kShowOrder);
    holder.numBallsRemainingText->shadowColor = RoundArt::kBrandDeep.withAlpha(0.8f);
    holder.numBallsRemainingText->maxWidth = 130.f;

    // The end-phase count is the one thing the player reads in the last
    // seconds: a ribbon across the dial, as wide as the left column.
    holder.levelOverAreaGO = &go.addChild("levelOverAreaGO");
    // At the 0.78 of RoundLayout::kMeterScale the ribbon is about 359 px wide, just inside the
    // column's 368.
    constexpr core::Vec2 kBanner{460, 143};
    RoundArt::AddSprite(*holder.levelOverAreaGO, "banner", "sprites/round/end_banner.svg", kBanner, kShowOrder, 1.f);
    holder.levelOverText =
        &RoundArt::AddLabel(*holder.levelOverAreaGO, "levelOverText", "", 52, core::Color::white(), kShowOrder + 1);
    holder.levelOverText->gameObject().setLocalPosition({0, -6});
    // 460 - 90 leaves 370 px for the text, so it keeps clear of the ribbon's ends.
    holder.levelOverText->maxWidth = kBanner.x - 90.f;
    holder.levelOverText->shadowColor = core::Color::hex(0x5A0830).withAlpha(0.8f);
    holder.levelOverText->shadowOffset = {0, 3};

    holder.ballsAreaGO->setActive(false);
    holder.powerupsAreaGO->setActive(false);
    holder.levelOverAreaGO->setActive(false);

    auto& click = go.addComponent<core::ui::Clickable>();
    // The rectangle starts half a dial up and left of the centre, so it covers the dial's whole
    // square, corners included.
    click.hitRect = {-kDial / 2, -kDial / 2, kDial, kDial};
    // The listener holds a reference to the holder, which sits on the same object as the
    // Clickable.
    click.onClick.addListener([&holder] { holder.OnTap(); });
    return holder;
}
