#include "dev/RoundTestHook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/LevelController_Bingo.h"
#include "round/MultiCardScrollController.h"

namespace {
// The cell's centre is on screen and its card is not sliding.
bool OnScreen(const BingoCardNumber& cell) {
    const float x = cell.gameObject().worldPosition().x;
    return x > 0.f && x < 1080.f;
}
}  // namespace

void RoundTestHook::Name(core::GameObject* go) {
    if (go == named_) return;
    if (named_) named_->setName(originalName_);
    named_ = go;
    if (!go) return;
    originalName_ = go->name();
    go->setName(kName);
}

void RoundTestHook::update(float) {
    const LevelController_Bingo* round = LevelController_Bingo::Inst();
    // The hook sits on a persistent object and outlives rounds: it only
    // touches the object it renamed while that is still one of the running
    // round's (a cell, or the card scroller); otherwise the object went with
    // its scene or its card's layout.
    std::vector<BingoCardNumber*> cells;
    if (round && round->ballsHolder)
        for (BingoCard* card : round->bingoCards)
            for (BingoCardNumber* cell : card->GetAllNumbers())
                if (cell && !cell->isDestroyed()) cells.push_back(cell);
    auto* scroller = round ? core::engine().scenes().findComponent<MultiCardScrollController>() : nullptr;
    const bool stillThere = named_ && ((scroller && named_ == &scroller->gameObject()) ||
                                       std::any_of(cells.begin(), cells.end(), [this](BingoCardNumber* c) {
                                           return &c->gameObject() == named_;
                                       }));
    if (!stillThere) named_ = nullptr;
    if (cells.empty()) return Name(nullptr);

    const bool sliding = scroller && scroller->cardHolderGO && scroller->cardHolderGO->activeInHierarchy() &&
                         std::fabs(scroller->cardHolderGO->localPosition().x -
                                   scroller->yPositions[scroller->positionIndex == 1 ? 1 : 0]) > 2.f;
    bool waitingOffScreen = false;
    BingoCardNumber* fallback = nullptr;
    for (BingoCard* card : round->bingoCards)
        for (BingoCardNumber* cell : card->GetAllNumbers()) {
            if (!cell) continue;
            const bool onScreen = OnScreen(*cell);
            if (!fallback && onScreen && cell == card->GetCentreNumber()) fallback = cell;
            if (cell->isDaubed || !round->ballsHolder->IsInRack(cell->cardNumberIndex)) continue;
            if (onScreen && !sliding) return Name(&cell->gameObject());
            waitingOffScreen = waitingOffScreen || !onScreen;
        }
    if (waitingOffScreen && scroller && !sliding) return Name(&scroller->gameObject());
    BingoCardNumber* centre = fallback ? fallback : round->bingoCards.front()->GetCentreNumber();
    Name(centre ? &centre->gameObject() : nullptr);
}
