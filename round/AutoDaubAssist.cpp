/*
 * Times each called, undaubed cell on the cards and presses it once the delay is reached. The
 * timing map is rebuilt from the cells found in the current frame, so a cell that no longer
 * qualifies loses its time.
 */
#include "round/AutoDaubAssist.h"

#include <vector>

#include "progress/AssistSettings.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/LevelController_Bingo.h"

void AutoDaubAssist::update(float dt) {
    const LevelController_Bingo* round = LevelController_Bingo::Inst();
    if (!AssistSettings::autoDaub || !round || !round->ballsHolder || dt <= 0) {
        waiting_.clear();
        return;
    }
    std::unordered_map<BingoCardNumber*, float> still;
    std::vector<BingoCardNumber*> due;
    for (BingoCard* card : round->bingoCards) {
        if (!card || !card->CanPressNumber()) continue;
        for (BingoCardNumber* cell : card->GetAllNumbers()) {
            if (!cell || cell->isDestroyed() || cell->IsDaubed() || !round->ballsHolder->IsInRack(cell->cardNumberIndex)) continue;
            // The stored pointers serve only as lookup keys; the cells followed here come from the
            // cards.
            const auto it = waiting_.find(cell);
            const float t = (it == waiting_.end() ? 0.f : it->second) + dt;
            if (t >= AssistSettings::kAutoDaubDelay) due.push_back(cell);
            else still[cell] = t;
        }
    }
    waiting_ = std::move(still);
    // Presses wait until the walk is over, so nothing they change can disturb the loops above.
    for (BingoCardNumber* cell : due) cell->DoPress(true);
}
