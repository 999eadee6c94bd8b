/*
 * Builds one piece of a picture cover and runs its removal. Spawn makes an outer object that fades
 * and an inner one that holds the art and the button; InitFromController then gives the piece its
 * sprite, number and tap callback. A tap just runs that callback. Uncovering begins with
 * StartReveal, after which update carries the piece from state 1 to state 2, while
 * SetInitiallyRevealed goes straight to state 2.
 */
#include "screens/UI_PicReveal_JigsawPiece.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/UiBuild.h"
#include "ui/UIHelper.h"

using namespace core::ui;

UI_PicReveal_JigsawPiece& UI_PicReveal_JigsawPiece::Spawn(core::GameObject& parent, const std::string& name,
                                                          core::Vec2 cellSize,
                                                          const std::array<Sprite, kNumTypes>& sprites) {
    Place cell{{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, cellSize};
    auto& go = build::element(parent, name, cell);
    auto& piece = go.addComponent<UI_PicReveal_JigsawPiece>();
    piece.canvasGroup = &go.addComponent<CanvasGroup>();
    piece.pieceSprites = sprites;
    auto& inner = build::element(go, "Piece", Place::at({0.5f, 0.5f}, cellSize * kArtOverCell));
    piece.innerGO = &inner;
    piece.pieceImage = &inner.addComponent<Image>();
    auto& button = inner.addComponent<Button>();
    button.transition = Selectable::Transition::None;
    piece.innerScript = &inner.addComponent<UI_PicReveal_JigsawPieceInner>();
    piece.innerScript->button = &button;
    piece.innerScript->parentGO = &go;
    UIHelper::AddButton(&button, [p = &piece](core::GameObject*) { p->ButtonClicked(); }, false);
    return piece;
}

int UI_PicReveal_JigsawPiece::TypeFor(int row, int column, int side) {
    // With side 4, row 3 and column 0 give r = 2 and c = 0, so type 6. With side 1 the two orders
    // of testing differ: r is 0 but c is 2, so type 2.
    const int r = row == 0 ? 0 : row == side - 1 ? 2 : 1;
    const int c = column == side - 1 ? 2 : column == 0 ? 0 : 1;
    return r * 3 + c;
}

void UI_PicReveal_JigsawPiece::InitFromController(int type, int pieceIndex,
                                                  std::function<void(UI_PicReveal_JigsawPiece*)> onTap) {
    index = pieceIndex;
    action = std::move(onTap);
    if (innerGO) {
        innerGO->setActive(true);
        innerGO->setName("Piece_" + std::to_string(pieceIndex + 1));
        innerGO->setLocalRotation(0);
        innerGO->setLocalScale(1.f);
    }
    // A type outside 0 ... 8 leaves the sprite as it was.
    if (pieceImage && type >= 0 && type < kNumTypes) pieceImage->sprite = pieceSprites[static_cast<size_t>(type)];
    isRevealed = false;
    if (canvasGroup) canvasGroup->alpha = 1;
    state = 0;
    timer = 0;
}

// Clearing raycastTarget matters during the spin: the enlarged art overlaps neighbouring cells and
// would otherwise catch their taps.
void UI_PicReveal_JigsawPiece::DisableButton() {
    if (!innerScript || !innerScript->button) return;
    innerScript->button->setEnabled(false);
    innerScript->button->interactable = false;
    if (pieceImage) pieceImage->raycastTarget = false;
}

void UI_PicReveal_JigsawPiece::SetInitiallyRevealed() {
    DisableButton();
    if (innerGO) innerGO->setActive(false);
    isRevealed = true;
    state = 2;
    if (canvasGroup) canvasGroup->alpha = 1;
}

void UI_PicReveal_JigsawPiece::StartReveal() {
    DisableButton();
    isRevealed = true;
    state = 1;
    timer = 0;
    // The spinning piece grows over its neighbours, so it draws last.
    gameObject().setAsLastSibling();
}

void UI_PicReveal_JigsawPiece::ButtonClicked() {
    if (action) action(this);
}

void UI_PicReveal_JigsawPiece::update(float dt) {
    if (state != 1) return;
    timer += dt;
    if (timer >= timerMax) {
        timer = timerMax;
        state = 2;
        if (innerGO) innerGO->setActive(false);
    }
    // A timerMax of 0 counts as finished, which avoids dividing by zero. Halfway, t = 0.5 gives
    // alpha 0.5, a turn of 360 degrees and scale 1.25; the scale runs from 2 down to 0.5.
    const float t = timerMax > 0 ? std::clamp(timer / timerMax, 0.f, 1.f) : 1.f;
    if (canvasGroup) canvasGroup->alpha = 1 - t;
    if (innerGO) {
        innerGO->setLocalRotation(720 * t);
        innerGO->setLocalScale(2 - 1.5f * t);
    }
}
