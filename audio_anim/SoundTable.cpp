#include "audio_anim/SoundTable.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "audio_anim/AudioPlayer.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "core/GameObject.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/audio/AudioMixer.h"
#include "core/audio/AudioSource.h"
#include "core/audio/AudioSystem.h"

using nlohmann::json;

namespace {

const json& Table() {
    static const json table = [] {
        const auto text = core::files::readText(core::files::contentPath("sounds/sounds.json"));
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!j.is_object()) {
            core::logError("Sound table missing or unreadable: sounds/sounds.json");
            return json::object();
        }
        return j;
    }();
    return table;
}

const json* Find(const json& j, const std::string& key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// How a player's clips are read: effects and voices are decoded on the
// content workers while the scene is built; music is streamed while it plays.
enum class Clips { Decoded, Streamed };

core::audio::AudioClip ClipFor(const std::string& tableClip, Clips kind) {
    const std::string path = SoundTable::ClipPath(tableClip);
    return kind == Clips::Streamed ? core::audio::AudioClip::stream(path)
                                   : core::audio::AudioClip::loadInBackground(path);
}

// nullptr (and an error line) when the entry names a play type nobody knows:
// a sound silently played as something else is worse than a missing one.
AudioPlayer* MakePlayer(core::GameObject& parent, const std::string& name, const json& e,
                        Clips kind = Clips::Decoded) {
    const json* typeField = Find(e, "playType");
    const std::string typeName = typeField && typeField->is_string() ? typeField->get<std::string>() : "OneShot";
    const std::optional<AudioPlayer::PlayType> type = SoundTable::PlayTypeNamed(typeName);
    if (!type) {
        core::logError("Sound table: sound " + name + " has an unknown play type " + typeName);
        return nullptr;
    }
    core::GameObject& obj = parent.addChild(name);
    auto& src = obj.addComponent<core::audio::AudioSource>();
    auto& p = obj.addComponent<AudioPlayer>();
    p.audioSource = &src;
    if (core::audio::AudioMixer* m = core::audio::findMixer())
        p.audioMixer = m->findGroup(e.value("mixer", std::string("SFX")));
    p.volume = e.value("volume", 1.f);
    p.canInterruptSelf = e.value("canInterruptSelf", false);
    p.playType = *type;
    if (const json* clips = Find(e, "clips"); clips && clips->is_array())
        for (const json& c : *clips)
            if (c.is_string()) p.AddAudioClip(ClipFor(c.get<std::string>(), kind));
    if (const json* c = Find(e, "clip"); c && c->is_string()) p.AddAudioClip(ClipFor(c->get<std::string>(), kind));
    if (const json* r = Find(e, "randomPitch"); r && r->is_array() && r->size() == 2 && (*r)[0].is_number() &&
                                                 (*r)[1].is_number()) {
        p.oneShotUseRandomPitch = true;
        p.randomPitchMin = (*r)[0].get<float>();
        p.randomPitchMax = (*r)[1].get<float>();
    }
    return &p;
}

}  // namespace

std::optional<AudioPlayer::PlayType> SoundTable::PlayTypeNamed(const std::string& name) {
    using T = AudioPlayer::PlayType;
    static const std::pair<const char*, T> kTypes[] = {
        {"OneShot", T::OneShot},         {"Loop", T::Loop},
        {"VelocityLoop", T::VelocityLoop}, {"AngVelLoop", T::AngVelLoop},
        {"OneShotRestart", T::OneShotRestart}, {"DistanceLoop", T::DistanceLoop},
        {"EngineLoop", T::EngineLoop},   {"ExternalLoop", T::ExternalLoop},
        {"VolumeFadeOnOffLoop", T::VolumeFadeOnOffLoop},
    };
    for (auto& [n, t] : kTypes)
        if (name == n) return t;
    return std::nullopt;
}

AudioPlayerGroup* SoundTable::BuildGroup(core::GameObject& parent, const std::string& owner) {
    return BuildGroupFrom(Table(), parent, owner);
}

AudioPlayerGroup* SoundTable::BuildGroupFrom(const json& table, core::GameObject& parent, const std::string& owner) {
    const json* groups = Find(table, "groups");
    const json* g = groups ? Find(*groups, owner) : nullptr;
    if (!g || !g->is_object()) {
        core::logError("Sound table has no group " + owner);
        return nullptr;
    }
    auto* group = parent.getComponent<AudioPlayerGroup>();
    if (!group) group = &parent.addComponent<AudioPlayerGroup>();
    for (auto it = g->begin(); it != g->end(); ++it)
        if (it->is_object())
            if (AudioPlayer* p = MakePlayer(parent, it.key(), *it)) group->audioPlayers.push_back(p);
    return group;
}

AudioPlayer* SoundTable::BuildFieldPlayer(core::GameObject& parent, const std::string& field) {
    const json* fields = Find(Table(), "fields");
    const json* e = fields ? Find(*fields, field) : nullptr;
    if (!e || !e->is_object()) return nullptr;
    return MakePlayer(parent, field, *e);
}

AudioPlayer* SoundTable::BuildMusicPlayer(core::GameObject& parent, const std::string& track) {
    const json* music = Find(Table(), "music");
    const json* e = music ? Find(*music, track) : nullptr;
    if (!e || !e->is_object()) return nullptr;
    AudioPlayer* p = MakePlayer(parent, track, *e, Clips::Streamed);
    if (!p) return nullptr;
    p->playType = AudioPlayer::PlayType::Loop;
    if (core::audio::AudioMixer* m = core::audio::findMixer()) p->audioMixer = m->findGroup("Music");
    return p;
}
