/*
 * Fills the tally cards with icons and a zero at start, then rewrites their counts from the round
 * on each update; bursts are started separately through StartEffect.
 */
#include "round/IngameStatCards.h"

#include <string>

#include "core/gfx/ParticleBurst.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "round/LevelController_Bingo.h"

void IngameStatCard::StartEffect() {
    if (!particles) return;
    particles->stop(true);
    particles->play();
}

void IngameStatCards::start() {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        if (cards[i]->iconSR && i < statSprites.size()) cards[i]->iconSR->sprite = core::ui::Sprite(statSprites[i]);
        if (cards[i]->amountText) cards[i]->amountText->text = "0";
    }
}

void IngameStatCards::update(float) {
    const LevelController_Bingo* round = LevelController_Bingo::Inst();
    if (!round) return;
    // Must keep the order of the Card enum, because cards are matched by index: cards[2] is Coins
    // and shows levelCash.
    const int32_t values[] = {round->levelLines, round->levelKeys, round->levelCash, round->levelPuzzlePieces};
    // The limit of 4 is the length of values.
    for (size_t i = 0; i < cards.size() && i < 4; ++i)
        if (cards[i] && cards[i]->amountText) cards[i]->amountText->text = std::to_string(values[i]);
}
