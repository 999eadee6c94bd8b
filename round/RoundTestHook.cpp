/*
 * Chooses one cell a frame and hands it to Name, which moves the script's name from the last cell
 * to the new one. The first match in card order wins, and without a round or cards the name is
 * given back.
 */
#include "round/RoundTestHook.h"

#include "core/GameObject.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/LevelController_Bingo.h"

void RoundTestHook::Name(BingoCardNumber* cell) {
    if (cell == named_) return;
    // The old cell is renamed before originalName_ is overwritten, as one string serves for both
    // cells.
    if (named_ && !named_->isDestroyed()) named_->gameObject().setName(originalName_);
    named_ = cell;
    if (!cell) return;
    originalName_ = cell->gameObject().name();
    cell->gameObject().setName(kName);
}

void RoundTestHook::update(float) {
    const LevelController_Bingo* round = LevelController_Bingo::Inst();
    if (named_ && named_->isDestroyed()) named_ = nullptr;  // the cards were laid out again
    if (!round || !round->ballsHolder || round->bingoCards.empty()) return Name(nullptr);
    for (BingoCard* card : round->bingoCards)
        for (BingoCardNumber* cell : card->GetAllNumbers())
            if (cell && !cell->isDaubed && round->ballsHolder->IsInRack(cell->cardNumberIndex)) return Name(cell);
    Name(round->bingoCards.front()->GetCentreNumber());
}
