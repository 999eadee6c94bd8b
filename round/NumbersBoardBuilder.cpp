#include "round/NumbersBoardBuilder.h"

#include "round/RoundArt.h"

namespace {
constexpr float kItem = 64.f;
enum BoardOrder : int { kBoardOrder = 4, kSlotOrder = 5, kLitOrder = 6, kNumberOrder = 7 };

// Geometry of one board shape, board-local design pixels from its centre.
struct BoardShape {
    const char* picture;
    core::Vec2 size;
    core::Vec2 firstItem;  // centre of number 1
    core::Vec2 itemSpacing, gridSpacing;
    float secondLineXOffset;
    float itemSize;
};
// Rows go down the screen, so itemSpacing.y is negative (rows are placed at -itemSpacing.y * row).
constexpr BoardShape kShapes[2] = {
    {"sprites/round/board_tall.svg", {380, 560}, {-143.5f, -232.f}, {41.f, -44.f}, {0.f, 102.f}, 20.5f, 40.f},
    {"sprites/round/board.svg", {1040, 190}, {-475.f, -48.f}, {34.f, -46.f}, {199.2f, 0.f}, 17.f, 34.f},
};
}  // namespace

std::unique_ptr<core::GameObject> BuildNumbersBoardItem() {
    auto root = std::make_unique<core::GameObject>("AllNumbersBoxItem");
    auto& item = root->addComponent<AllNumbersBoxItem>();
    item.disabledGO = &root->addChild("disabledGO");
    RoundArt::AddSprite(*item.disabledGO, "slot", "sprites/round/board_cell.svg", {kItem, kItem}, kSlotOrder);
    item.enabledGO = &root->addChild("enabledGO");
    item.backSpriteRenderer =
        &RoundArt::AddSprite(*item.enabledGO, "backSpriteRenderer", "sprites/round/board_cell_lit.svg", {kItem, kItem}, kLitOrder);
    item.numberSpriteRenderer = &RoundArt::AddLabel(*root, "numberSpriteRenderer", "", 40, core::Color::white(), kNumberOrder);
    item.numberSpriteRenderer->maxWidth = 56.f;
    item.textColors.assign(5, core::Color::white());
    item.unlitNumberAlpha = 0.4f;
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
    box.boxItemScale = shape.itemSize / kItem;
    box.itemSpacing = shape.itemSpacing;
    box.gridSpacing = shape.gridSpacing;
    return box;
}
