/*
 * Blanks the panel's count-ups, then starts them in list order from one task that sleeps between
 * them.
 */
#include "ui/UI_TextCountupHolder.h"

#include "audio_anim/AudioPlayer.h"
#include "ui/UI_TextCountup.h"

void UI_TextCountupHolder::start() { startTask(UpdateInfo()); }

core::Task UI_TextCountupHolder::UpdateInfo() {
    for (UI_TextCountup* c : textCountups)
        if (c) c->ClearText();
    co_await core::waitSeconds(itemAppearInitialDelay);
    for (UI_TextCountup* c : textCountups) {
        // An empty slot still plays the tick and takes its pause.
        if (c) c->InitUsingVariable();
        if (countupAudio) countupAudio->Play();
        co_await core::waitSeconds(itemAppearDelay);
    }
}
