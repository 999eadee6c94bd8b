#pragma once
// AudioPlayerGroup: a screen's or the round's sounds by name. Each player
// is a scene object named after its sound ("Do_Daub", "SpinTick"); the
// group finds it by that name. A name the group does not hold plays nothing.
//
// Ownership: the players are borrowed from the owner's scene and live with
// it; the name map is built on first use and not rebuilt, so players added
// to the list later are not found.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Component.h"

class AudioPlayer;

class AudioPlayerGroup : public core::Component {
public:
    std::vector<AudioPlayer*> audioPlayers;
    std::unordered_map<std::string, AudioPlayer*> dict;

    // The player of that name, or nullptr.
    AudioPlayer* GetAudioPlayer(const std::string& name);
    // Plays the named player and returns it; nullptr (and no sound) for a
    // name the group does not hold.
    AudioPlayer* Play(const std::string& name);

private:
    void BuildDict();
    bool dictBuilt_ = false;
};
