/*
 * Copies the quest path's bingo count into the label every frame.
 */
#include "round/UI_BingosAmount.h"

#include <string>

#include "core/ui/Text.h"
#include "progress/GameVars.h"

void UI_BingosAmount::update(float) {
    if (amountText) amountText->text = std::to_string(GameVars::bingo.GetNumBingos());
}
