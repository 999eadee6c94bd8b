/*
 * Picks a caller's sounds by index, by case or at random; an index past a list's end gives an
 * empty name or length 0.
 */
#include "progress/CallerSFX.h"

#include "util/ZvRandom.h"

namespace {
template <class T>
T at(const std::vector<T>& v, int i) {
    return (i >= 0 && static_cast<size_t>(i) < v.size()) ? v[static_cast<size_t>(i)] : T{};
}
}  // namespace

// Fifteen consecutive indices share a letter: 0-14 read entry 0, 15-29 entry 1.
std::string CallerSFX::GetBingoLetter(int numberIndex) const { return at(bingoLetters, numberIndex / 15); }
float CallerSFX::GetBingoLetterLength(int numberIndex) const { return at(bingoLettersLengths, numberIndex / 15); }
std::string CallerSFX::GetNumberAudio(int numberIndex) const { return at(numbers, numberIndex); }

std::string CallerSFX::GetBingo(int bingoType) const {
    switch (bingoType) {
        case 0: return singleBingo;
        case 1: return doubleBingo;
        case 2: return tripleBingo;
        default: return superBingo;
    }
}

std::string CallerSFX::GetRandomGetReady() const {
    // An empty list leaves here, as the range below would end at -1.
    if (getReadys.empty()) return {};
    return at(getReadys, ZvRandom::RandBetweenInt(0, static_cast<int>(getReadys.size()) - 1));
}
