/*
 * Assembles the object tree of one bingo cell and wires it to the BingoCardNumber on its root.
 * BuildCardNumber hands the component raw pointers to the parts, so they are good only while the
 * returned tree lives. What covers what is set by CellOrder, not by the order in which the parts
 * are added. A tap reaches the component through the root's Clickable.
 */
#include "round/CardNumberTemplate.h"

#include "core/ui/Clickable.h"
#include "round/BingoCardNumber.h"
#include "round/PickupKinds.h"
#include "round/RoundArt.h"

namespace {
// Drawing orders inside a card (the card frame is 0, its flash 50).
// The number sits over the translucent dauber mark, so a daubed number is
// dimmed but still legible.
enum CellOrder : int {
    // One step above the plain tile, so a daubed or free tile covers it without the plain one
    // having to be hidden.
    kTile = 10,
    kDaubedTile = 11,
    kDauberMark = 12,
    kNumber = 14,
    kOffByOne = 15,
    kPickup = 16,
    kBingoMark = 18,
    kBonus = 19,
};
// Offsets run from the cell centre with y growing downwards. A 52 wide picture at 50 spans 24 to
// 76, just past the tile edge at 75.
constexpr core::Vec2 kPickupCorner{50, -50};  // top right, clear of the number
constexpr core::Vec2 kInstantCorner{-50, -50};
constexpr core::Vec2 kBonusCorner{-50, 50};
constexpr core::Vec2 kPickupSize{52, 52};

// Gives each corner picture the same size and the kPickup order; a caller that needs another order
// changes it on the returned renderer.
core::SpriteRenderer& Pickup(core::GameObject& cell, const char* name, const char* picture, core::Vec2 at) {
    auto& sr = RoundArt::AddSprite(cell, name, picture, kPickupSize, kPickup, 2.f);
    sr.gameObject().setLocalPosition(at);
    return sr;
}
}  // namespace

std::unique_ptr<core::GameObject> BuildCardNumber() {
    auto root = std::make_unique<core::GameObject>("BingoCardNumber");
    auto& cell = root->addComponent<BingoCardNumber>();

    RoundArt::AddSprite(*root, "cellBack", "sprites/round/cell.svg", {150, 150}, kTile);

    // The free centre: a gold star tile, unlike any daub.
    cell.freeTile_SPR = &RoundArt::AddSprite(*root, "freeTile", "sprites/round/cell_free.svg", {150, 150}, kDaubedTile);
    RoundArt::SetShown(cell.freeTile_SPR, false);

    // Groups the daubed tile and the dauber mark under one switch. The mark has a holder of its
    // own, so it can move or scale while the tile stays put.
    cell.checkGO = &root->addChild("checkGO");
    RoundArt::AddSprite(*cell.checkGO, "daubedBack", "sprites/round/cell_daubed.svg", {150, 150}, kDaubedTile);
    cell.checkHolderGO = &cell.checkGO->addChild("checkHolderGO");
    cell.checkSpriteRenderer =
        &RoundArt::AddSprite(*cell.checkHolderGO, "checkSpriteRenderer", "", {132, 132}, kDauberMark);

    cell.textSpriteGO = &root->addChild("textSpriteGO");
    cell.textSpriteGO->setLocalPosition({0, -3});
    cell.numberText_SPR = &RoundArt::AddLabel(*cell.textSpriteGO, "numberText_SPR", "", 46, RoundArt::kInk, kNumber);

    auto& offByOne = RoundArt::AddSprite(*root, "offLineByOneGO", "sprites/round/off_by_one.svg", {150, 150}, kOffByOne);
    cell.offLineByOneGO = &offByOne.gameObject();

    // All kinds share one corner, and each part is filed under its kind's index, not its row
    // position.
    for (const PickupKindRow& row : PickupKinds())
        cell.pickupParts[PickupIndex(row.kind)] = &Pickup(*root, row.part, row.picture, kPickupCorner).gameObject();
    cell.instantBingo_SPR = &Pickup(*root, "instantBingo_SPR", "sprites/round/instant_bingo.svg", kInstantCorner);
    cell.powerupBonus_SPR = &Pickup(*root, "powerupBonus_SPR", "", kBonusCorner);
    // Raised from the 16 that Pickup gave it to 19, so the bingo mark at 18 cannot cover it.
    cell.powerupBonus_SPR->sortingOrder = kBonus;

    cell.bingo_SPR = &RoundArt::AddSprite(*root, "bingo_SPR", "", {150, 150}, kBingoMark);
    // The order counts: index 0 is the instant mark, index 1 the ordinary one.
    cell.bingoSprites = {RoundArt::LoadSprite("sprites/round/bingo_mark_instant.svg", 150, 150),
                         RoundArt::LoadSprite("sprites/round/bingo_mark.svg", 150, 150)};

    // The mark pops a little past its size and settles; its flight eases in and out.
    cell.checkAnimCurve = core::AnimationCurve::smooth({{0.f, 0.2f}, {0.55f, 1.2f}, {0.8f, 0.94f}, {1.f, 1.f}});
    cell.daubMoveVelCurve = core::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    cell.checkTimerMax = 0.5f;
    cell.checkAlphaTimerMax = 0.5f;

    auto& click = root->addComponent<core::ui::Clickable>();
    // Starts at -75 and spans 150, so it is centred on the cell and matches the tile.
    click.hitRect = {-75, -75, 150, 150};
    // The captured reference stays valid when the unique_ptr is moved, since the component itself
    // does not move.
    click.onClick.addListener([&cell] { cell.DoPress(false); });
    return root;
}
