#pragma once
// SoundTable: builds sound players from the content's table of named sounds
// ("sounds/sounds.json"): per owner ("round", "wheel", "treasures", ...)
// each named player with its clips, mixer group, base volume, random pitch
// range, interrupt flag and play type, plus the players reached through a
// field (the button click) and the music tracks. A sound whose play type is
// not one of the player's nine is left out with an error line naming it.
//
// Clips of effects and voices are decoded on the content workers while the
// players are built; music clips are streamed and opened only when played.
//
// Ownership: the table text is read once and kept for the process; the
// players it builds are child objects of the given parent and live with it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "audio_anim/AudioPlayer.h"

namespace core {
class GameObject;
}
class AudioPlayerGroup;

class SoundTable {
public:
    // One entry of the table as read, before any player exists. A field of
    // the wrong type is logged and takes its default; a clip name that
    // climbs out of the sound folder is left out.
    struct Entry {
        AudioPlayer::PlayType playType = AudioPlayer::PlayType::OneShot;
        std::string mixer = "SFX";
        float volume = 1.f;
        bool canInterruptSelf = false;
        std::vector<std::string> clips;  // table names ("sfx/daub_pop_1.ogg")
        std::optional<std::pair<float, float>> randomPitch;
    };
    // nullopt (with an error line) when the entry is no object or names an
    // unknown play type.
    static std::optional<Entry> ReadEntry(const nlohmann::json& e, const std::string& name);
    // Every entry of a table text, reading each one: the groups, the fields
    // and the music. Returns how many were usable. For tools and fuzzing.
    static int ReadAll(std::string_view tableText);

    // Children of `parent`, one per named sound of `owner`, and the group
    // on `parent` that plays them by name. nullptr when the table or the
    // owner is missing.
    static AudioPlayerGroup* BuildGroup(core::GameObject& parent, const std::string& owner);
    // The same from a table given as a document (tests, tools).
    static AudioPlayerGroup* BuildGroupFrom(const nlohmann::json& table, core::GameObject& parent,
                                            const std::string& owner);
    // The play type called `name` in the table ("VelocityLoop"); none when unknown.
    static std::optional<AudioPlayer::PlayType> PlayTypeNamed(const std::string& name);
    // A player from the "fields" part ("MusicController.ui_buttonPressPlayer").
    static AudioPlayer* BuildFieldPlayer(core::GameObject& parent, const std::string& field);
    // A looping music player from the "music" part ("round music"), routed to
    // the Music group, not started.
    static AudioPlayer* BuildMusicPlayer(core::GameObject& parent, const std::string& track);
    // Content path of a clip named in the table ("sfx/daub_pop_1.ogg").
    static std::string ClipPath(const std::string& tableClip) { return "sounds/" + tableClip; }
};
