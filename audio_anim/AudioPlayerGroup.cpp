/*
 * Resolves a sound name to a player through a map filled on the first lookup, and starts the
 * player it finds.
 */
#include "audio_anim/AudioPlayerGroup.h"

#include "audio_anim/AudioPlayer.h"
#include "core/GameObject.h"

void AudioPlayerGroup::BuildDict() {
    if (dictBuilt_) return;
    // Set even when the list is empty, so the players must be listed before the first lookup.
    dictBuilt_ = true;
    // Later players of the same name replace earlier ones.
    for (AudioPlayer* p : audioPlayers)
        if (p) dict[p->gameObject().name()] = p;
}

AudioPlayer* AudioPlayerGroup::GetAudioPlayer(const std::string& name) {
    BuildDict();
    const auto it = dict.find(name);
    return it == dict.end() ? nullptr : it->second;
}

AudioPlayer* AudioPlayerGroup::Play(const std::string& name) {
    AudioPlayer* p = GetAudioPlayer(name);
    if (p) p->Play();
    return p;
}
