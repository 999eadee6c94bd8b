/*
 * Holds the registered round in one pointer; a destroyed round clears it only if still registered.
 */
#include "round/BingoRoundBase.h"

namespace {
BingoRoundBase* instance = nullptr;
}

BingoRoundBase::~BingoRoundBase() {
    if (instance == this) instance = nullptr;
}

BingoRoundBase* BingoRoundBase::Inst() { return instance; }

void BingoRoundBase::SetInst(BingoRoundBase* round) { instance = round; }
