/*
 * Eases a segment's alpha towards the end its state names and writes it to the sprite once a
 * frame. SetEmpty and SetFull jump straight to that end, while a bare change of state leaves the
 * fade to update.
 */
#include "round/PowerupHolderSegment.h"

#include <algorithm>

#include "progress/GlobalDatabase.h"
#include "round/RoundArt.h"

void PowerupHolderSegment::InitFromController(int i) {
    const auto& colours = GlobalDatabase::GetAsset().bingoGlobalDatabase.powerupSegmentColors;
    // A dial with more segments than authored colours repeats the colours.
    if (sr && !colours.empty()) sr->color = RoundArt::ToColor(colours[static_cast<size_t>(i) % colours.size()]).withAlpha(1.f);
    state = 0;
    alpha = 0.f;
    speed = 3.f;
}

void PowerupHolderSegment::SetEmpty() {
    state = 0;
    alpha = 0.f;
}

void PowerupHolderSegment::SetFull() {
    state = 1;
    alpha = 1.f;
}

void PowerupHolderSegment::update(float dt) {
    // At speed 3 a full fade takes a third of a second, and the clamp keeps alpha within 0 ... 1
    // after a long frame.
    if (state == 0) alpha = std::max(0.f, alpha - dt * speed);
    else if (state == 1) alpha = std::min(1.f, alpha + dt * speed);
    if (sr) sr->color.a = alpha;
}
