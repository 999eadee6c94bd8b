#pragma once
// The "bingo" popup templates of the cards: a ribbon banner with the word,
// in three entrances (pop, drop, swing) that the card uses in rotation.
#include <vector>

#include "round/BingoRoundBase.h"

std::vector<ObjectTemplate> BingoPopupTemplates();
