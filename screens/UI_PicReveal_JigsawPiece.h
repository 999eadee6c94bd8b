#pragma once
// UI_PicReveal_JigsawPiece: one jigsaw piece covering part of the picture
// reveal's picture. A tap hands the piece to the overlay (`action`); when
// the overlay uncovers it, the piece spins twice while it shrinks and fades
// out over `timerMax` seconds. Pieces restored from the save start
// uncovered, without the animation.
//
// The piece is two objects: the cell-sized outer "piece_<column>_<row>"
// (this component, its canvas group) and the inner "Piece_<n>" (n = 1 ...
// in reading order) that draws the outline, takes the tap and turns.
//
// Ownership: a component of the outer object; Spawn builds both under the
// overlay's grid, and the grid's next layout destroys them.
#include <array>
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Math.h"
#include "core/ui/Image.h"

namespace core::ui {
class Button;
class CanvasGroup;
}  // namespace core::ui

// The inner, visible piece: its button and the way back to its piece.
class UI_PicReveal_JigsawPieceInner : public core::Component {
public:
    core::ui::Button* button = nullptr;
    core::GameObject* parentGO = nullptr;
};

class UI_PicReveal_JigsawPiece : public core::Component {
public:
    static constexpr int kNumTypes = 9;
    // The outline art is this much larger than its cell, for the tabs.
    static constexpr float kArtOverCell = 1.5f;

    std::function<void(UI_PicReveal_JigsawPiece*)> action;
    core::ui::CanvasGroup* canvasGroup = nullptr;
    int index = 0;
    core::GameObject* innerGO = nullptr;
    UI_PicReveal_JigsawPieceInner* innerScript = nullptr;
    bool isRevealed = false;
    core::ui::Image* pieceImage = nullptr;
    std::array<core::ui::Sprite, kNumTypes> pieceSprites{};
    int state = 0;  // 0 covered, 1 uncovering, 2 uncovered
    float timer = 0;
    float timerMax = 1;

    // The piece template: a covered piece of `cellSize` under `parent`.
    static UI_PicReveal_JigsawPiece& Spawn(core::GameObject& parent, const std::string& name, core::Vec2 cellSize,
                                           const std::array<core::ui::Sprite, kNumTypes>& sprites);
    // Outline type of the piece at (row, column) of a side x side grid:
    // first/middle/last row times first/middle/last column, 0 ... 8. The
    // first row wins over the last, the last column over the first.
    static int TypeFor(int row, int column, int side);

    void InitFromController(int type, int index, std::function<void(UI_PicReveal_JigsawPiece*)> action);
    void SetInitiallyRevealed();
    void StartReveal();
    void ButtonClicked();

    void update(float dt) override;

private:
    void DisableButton();
};
