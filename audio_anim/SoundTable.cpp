/*
 * Turns JSON sound entries into player objects. ReadEntry() checks one entry and yields plain
 * values; MakePlayer() uses them to set up a child object with a source and a player; the Build
 * functions pick the table section an entry comes from. They share one parsed table, loaded on
 * first use, except BuildGroupFrom(), which is handed its own. ReadAll() runs the same checks over
 * a whole text without creating any object.
 */
#include "audio_anim/SoundTable.h"

#include <cmath>
#include <optional>
#include <type_traits>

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

// The static is initialised on the first call only, so the file is read and a failure logged once.
// A failed read leaves an empty object, in which every later lookup finds nothing.
const json& Table() {
    static const json table = [] {
        const auto text = core::files::readText(core::files::contentPath("sounds/sounds.json"));
        // With exceptions turned off, malformed text gives a discarded value. That is not an
        // object, so it takes the same branch as a missing file.
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!j.is_object()) {
            core::logError("Sound table missing or unreadable: sounds/sounds.json");
            return json::object();
        }
        return j;
    }();
    return table;
}

// The object test lets callers search any JSON value without checking it first. The result points
// into j and must not outlive it.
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

// A field of the wrong type (a volume as a text, a mixer as a number) is
// the content author's slip: the sound still plays, with the default.
template <class T>
T Field(const json& e, const char* key, T def, const std::string& name) {
    const json* v = Find(e, key);
    // An absent key is normal and takes the default silently; only a wrong type is logged.
    if (!v) return def;
    // T selects the test at compile time. Any JSON number fits a float, so a volume may be written
    // 1 or 0.5. The test has to come before get(), which throws on a mismatched type.
    const bool fits = [&] {
        if constexpr (std::is_same_v<T, bool>) return v->is_boolean();
        else if constexpr (std::is_same_v<T, std::string>) return v->is_string();
        else return v->is_number();
    }();
    if (!fits) {
        core::logError("Sound table: sound " + name + " has a " + key + " of the wrong type; using the default");
        return def;
    }
    return v->get<T>();
}

// Clip names are paths under the sound folder; one that leaves it is no
// sound of ours.
bool SafeClipName(const std::string& clip) {
    // "sfx/a.ogg" passes, while "/a.ogg" and "../a.ogg" do not. Two dots are refused anywhere, so
    // "sfx/a..b.ogg" fails as well. The empty test must stay first because front() needs a
    // character.
    return !clip.empty() && clip.front() != '/' && clip.find("..") == std::string::npos &&
           clip.find('\\') == std::string::npos;
}

// A bad clip is dropped on its own; the entry and its other clips remain, so an entry can end up
// with no clips at all.
void AddClip(SoundTable::Entry& entry, const json& c, const std::string& name) {
    if (!c.is_string()) {
        core::logError("Sound table: sound " + name + " has a clip that is not a name");
        return;
    }
    const std::string clip = c.get<std::string>();
    if (!SafeClipName(clip)) {
        core::logError("Sound table: sound " + name + " names a clip outside the sound folder: " + clip);
        return;
    }
    entry.clips.push_back(clip);
}

// nullptr (and an error line) when the entry names a play type nobody knows:
// a sound silently played as something else is worse than a missing one.
AudioPlayer* MakePlayer(core::GameObject& parent, const std::string& name, const json& e,
                        Clips kind = Clips::Decoded) {
    // Read before the child is added, so a rejected entry leaves no empty object under the parent.
    const std::optional<SoundTable::Entry> entry = SoundTable::ReadEntry(e, name);
    if (!entry) return nullptr;
    core::GameObject& obj = parent.addChild(name);
    auto& src = obj.addComponent<core::audio::AudioSource>();
    auto& p = obj.addComponent<AudioPlayer>();
    p.audioSource = &src;
    // With no mixer running, the player keeps its initial audioMixer value.
    if (core::audio::AudioMixer* m = core::audio::findMixer()) p.audioMixer = m->findGroup(entry->mixer);
    p.volume = entry->volume;
    p.canInterruptSelf = entry->canInterruptSelf;
    p.playType = entry->playType;
    for (const std::string& clip : entry->clips)
        p.AddAudioClip(ClipFor(clip, kind));
    if (entry->randomPitch) {
        p.oneShotUseRandomPitch = true;
        p.randomPitchMin = entry->randomPitch->first;
        p.randomPitchMax = entry->randomPitch->second;
    }
    return &p;
}

}  // namespace

std::optional<SoundTable::Entry> SoundTable::ReadEntry(const json& e, const std::string& name) {
    if (!e.is_object()) {
        core::logError("Sound table: sound " + name + " is not an entry");
        return std::nullopt;
    }
    Entry entry;
    // A missing or mistyped playType becomes OneShot; only a string that matches no known type
    // rejects the entry.
    const std::string typeName = Field(e, "playType", std::string("OneShot"), name);
    const std::optional<AudioPlayer::PlayType> type = PlayTypeNamed(typeName);
    if (!type) {
        core::logError("Sound table: sound " + name + " has an unknown play type " + typeName);
        return std::nullopt;
    }
    entry.playType = *type;
    entry.mixer = Field(e, "mixer", entry.mixer, name);
    entry.volume = Field(e, "volume", entry.volume, name);
    // Zero is accepted; a negative volume such as -0.5 is replaced by 1, and the sound is kept.
    if (!std::isfinite(entry.volume) || entry.volume < 0.f) {
        core::logError("Sound table: sound " + name + " has an unusable volume; using 1");
        entry.volume = 1.f;
    }
    entry.canInterruptSelf = Field(e, "canInterruptSelf", entry.canInterruptSelf, name);
    // Both keys may be present: the names in the list come first, then the single clip is
    // appended, even if it repeats one of them.
    if (const json* clips = Find(e, "clips"); clips && clips->is_array())
        for (const json& c : *clips) AddClip(entry, c, name);
    if (const json* c = Find(e, "clip")) AddClip(entry, *c, name);
    // A value that is not a pair of numbers is ignored without a log line, while a pair with bad
    // limits is logged. [0.9, 1.1] and [1, 1] are accepted; [1.1, 0.9] and [0, 1] are not. Either
    // way the sound stays, without random pitch.
    if (const json* r = Find(e, "randomPitch"); r && r->is_array() && r->size() == 2 && (*r)[0].is_number() &&
                                                 (*r)[1].is_number()) {
        const float lo = (*r)[0].get<float>(), hi = (*r)[1].get<float>();
        if (std::isfinite(lo) && std::isfinite(hi) && lo > 0.f && lo <= hi)
            entry.randomPitch = std::pair{lo, hi};
        else
            core::logError("Sound table: sound " + name + " has an unusable random pitch range");
    }
    return entry;
}

int SoundTable::ReadAll(std::string_view tableText) {
    // Text that fails to parse is not an object, so each section lookup below gives nullptr and
    // the count stays 0.
    const json table = json::parse(tableText.begin(), tableText.end(), nullptr, false);
    int usable = 0;
    auto readSection = [&](const json* section) {
        if (!section || !section->is_object()) return;
        for (auto it = section->begin(); it != section->end(); ++it)
            if (ReadEntry(*it, it.key())) ++usable;
    };
    if (const json* groups = Find(table, "groups"); groups && groups->is_object())
        for (auto it = groups->begin(); it != groups->end(); ++it) readSection(&*it);
    readSection(Find(table, "fields"));
    readSection(Find(table, "music"));
    return usable;
}

std::optional<AudioPlayer::PlayType> SoundTable::PlayTypeNamed(const std::string& name) {
    using T = AudioPlayer::PlayType;
    // Names match exactly, including case. A new play type needs a row here before the table can
    // use it.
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
    // A group already on the parent is reused, so a second owner's players join the same list.
    // They must be added before the first lookup by name, which fixes the map.
    auto* group = parent.getComponent<AudioPlayerGroup>();
    if (!group) group = &parent.addComponent<AudioPlayerGroup>();
    // Values that are not objects are passed over silently, and entries MakePlayer() rejects are
    // left out; the remaining sounds are still built.
    for (auto it = g->begin(); it != g->end(); ++it)
        if (it->is_object())
            if (AudioPlayer* p = MakePlayer(parent, it.key(), *it)) group->audioPlayers.push_back(p);
    return group;
}

AudioPlayer* SoundTable::BuildFieldPlayer(core::GameObject& parent, const std::string& field) {
    const json* fields = Find(Table(), "fields");
    const json* e = fields ? Find(*fields, field) : nullptr;
    // Unlike a missing group, a missing field adds no error line of its own, so the nullptr is the
    // caller's only sign.
    if (!e || !e->is_object()) return nullptr;
    return MakePlayer(parent, field, *e);
}

AudioPlayer* SoundTable::BuildMusicPlayer(core::GameObject& parent, const std::string& track) {
    const json* music = Find(Table(), "music");
    const json* e = music ? Find(*music, track) : nullptr;
    if (!e || !e->is_object()) return nullptr;
    AudioPlayer* p = MakePlayer(parent, track, *e, Clips::Streamed);
    if (!p) return nullptr;
    // Replaces whatever play type the entry gave. An unknown type has already made MakePlayer()
    // return nullptr, so it is not rescued here.
    p->playType = AudioPlayer::PlayType::Loop;
    if (core::audio::AudioMixer* m = core::audio::findMixer()) p->audioMixer = m->findGroup("Music");
    return p;
}
