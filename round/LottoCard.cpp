/*
 * Shuffles a list of ninety numbers, shows the first five on the labels, and rewrites the goes
 * label every frame.
 */
#include "round/LottoCard.h"

#include "core/GameObject.h"
#include "util/ZvUtils.h"

void LottoCard::start() {
    if (cardGO) cardGO->setActive(true);
    std::vector<int32_t> all;
    for (int32_t k = 0; k < 90; ++k) all.push_back(k);
    ZvUtils::Shuffle(all, 1000);
    // Cut from one shuffled list, so no number repeats.
    numbers.assign(all.begin(), all.begin() + 5);
    for (size_t i = 0; i < numberTexts.size(); ++i)
        if (numberTexts[i]) numberTexts[i]->text = std::to_string(numbers[i]);
    numGoesRemaining = 5;
}

void LottoCard::update(float /*dt*/) {
    if (numGoesText) numGoesText->text = std::to_string(numGoesRemaining);
}
