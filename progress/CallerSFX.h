#pragma once
// CallerSFX: one caller voice — the recorded column letters, numbers and
// bingo shouts — as authored in GlobalDatabase. A plain record; sound clips
// are named by their content paths and played by the audio layer.
#include <string>
#include <vector>

struct CallerSFX {
    std::string id;                    // name of the voice
    std::vector<std::string> numbers;  // clip k says ball index k
    std::string singleBingo;
    std::string doubleBingo;
    std::string tripleBingo;
    std::string superBingo;
    std::vector<std::string> getReadys;
    std::vector<std::string> bingoLetters;      // the five column letters
    std::vector<float> bingoLettersLengths;     // seconds to wait after each letter

    // Lookups by ball index (0 ... 74); an index past the authored lists
    // gives an empty name / 0 seconds, which plays nothing.
    std::string GetBingoLetter(int numberIndex) const;
    float GetBingoLetterLength(int numberIndex) const;
    std::string GetNumberAudio(int numberIndex) const;
    // 0 single, 1 double, 2 triple, anything else the super shout.
    std::string GetBingo(int bingoType) const;
    std::string GetRandomGetReady() const;

    const std::string& ToString() const { return id; }
};
