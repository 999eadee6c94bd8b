#include "round/NumbersBoardBuilder.h"

#include "round/RoundArt.h"

namespace {
constexpr core::Vec2 kChip{64, 40};
enum BoardOrder : int { kBoardOrder = 4, kSlotOrder = 5, kLitOrder = 6, kRingOrder = 7, kNumberOrder = 8 };

// Geometry of one board shape, board-local design pixels from its centre.
struct BoardShape {
    const char* picture;
    core::Vec2 size;
    core::Vec2 firstItem;  // centre of number 1
    core::Vec2 itemSpacing, gridSpacing;
    float secondLineXOffset;
};
// Rows go down the screen, so itemSpacing.y is negative (rows are placed at -itemSpacing.y * row).
constexpr BoardShape kShapes[2] = {
    // Mode 0: groups of two rows (8 and 7) stacked; kept for boards built that way.
    {"sprites/round/board_tall.svg", {368, 560}, {-143.5f, -232.f}, {41.f, -44.f}, {0.f, 102.f}, 20.5f},
    // Mode 1, the round's board: five groups of three rows of five, stacked
    // down the left column, with chips big enough for 28 px digits.
    {"sprites/round/board_tall.svg", {368, 736}, {-136.f, -332.f}, {68.f, -44.f}, {0.f, 144.f}, 0.f},
};
constexpr int kNumberFont = 36;  // digits 28 px tall
}  // namespace

std::unique_ptr<core::GameObject> BuildNumbersBoardItem() {
    auto root = std::make_unique<core::GameObject>("AllNumbersBoxItem");
    auto& item = root->addComponent<AllNumbersBoxItem>();
    item.disabledGO = &root->addChild("disabledGO");
    RoundArt::AddSprite(*item.disabledGO, "slot", "sprites/round/board_chip.svg", kChip, kSlotOrder, 1.5f);
    item.enabledGO = &root->addChild("enabledGO");
    item.backSpriteRenderer =
        &RoundArt::AddSprite(*item.enabledGO, "backSpriteRenderer", "sprites/round/board_chip_lit.svg", kChip, kLitOrder, 1.5f);
    // The ring stays white over any column tint: a called number differs in
    // outline, not only in colour.
    RoundArt::AddSprite(*item.enabledGO, "ring", "sprites/round/board_chip_ring.svg", kChip, kRingOrder, 1.5f);
    item.numberSpriteRenderer =
        &RoundArt::AddLabel(*root, "numberSpriteRenderer", "", kNumberFont, core::Color::white(), kNumberOrder);
    item.numberSpriteRenderer->maxWidth = kChip.x - 10.f;
    item.numberSpriteRenderer->gameObject().setLocalPosition({0, -1});
    // Uncalled: pale lilac on the dark socket, regular weight. Called: bold, in
    // white or ink, whichever reads better on the column's tint.
    item.unlitTextColor = RoundArt::kBoardUnlitNumber;
    item.unlitNumberAlpha = 1.f;
    return root;
}

AllNumbersBox& BuildNumbersBoard(core::GameObject& parent, const std::string& name, int mode, core::Vec2 position,
                                 float scale) {
    const BoardShape& shape = kShapes[mode == 1 ? 1 : 0];
    auto& go = parent.addChild(name);
    go.setLocalPosition(position);
    go.setLocalScale(scale);
    RoundArt::AddSprite(go, "back", shape.picture, shape.size, kBoardOrder);
    auto& box = go.addComponent<AllNumbersBox>();
    box.itemsHolderGO = &go.addChild("itemsHolderGO");
    box.itemsHolderGO->setLocalPosition(shape.firstItem);
    box.mode = mode;
    box.maxNumbers = 75;
    box.numGrids = 5;
    box.secondLineXOffset = shape.secondLineXOffset;
    box.boxItemTemplate = [] { return BuildNumbersBoardItem(); };
    box.boxItemScale = 1.f;
    box.itemSpacing = shape.itemSpacing;
    box.gridSpacing = shape.gridSpacing;
    return box;
}
