/*
 * Advances a fractional frame counter and copies the matching sprite to the borrowed renderers.
 * update() checks the outside pause first, then the pause at the end of a run, and only then steps
 * the counter by mode. Play goes through PlayStep(), which settles what happens past either end
 * before Show() turns the counter into a list index.
 */
#include "audio_anim/SpriteAnimController.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Renderer.h"

void SpriteAnimController::start() {
    state = 0;
    isPaused = false;
    randomTimer = 0;
    currentFrame = 0;
    // Without standalone control, mode, speed and end mode stay as they are, so a Loop() call made
    // before start() still plays.
    if (standaloneControl) {
        speed = standaloneAnimSpeed;
        endMode = standaloneEndMode;
        mode = standaloneMode == Mode::Manual ? Mode::Play : standaloneMode;
        currentFrame = static_cast<float>(standaloneInitialFrame);
    }
    Show();
}

void SpriteAnimController::SetFrameIndex(int index) {
    currentFrame = static_cast<float>(index);
    Show();
}

// Six sprites at 0.5 give 2.5, so frame 2; four give 1.5, also frame 2.
void SpriteAnimController::SetNormalizedFrame(float nframe) {
    // nearbyint rounds halves to the even neighbour in the default mode.
    currentFrame = std::nearbyint(static_cast<float>(static_cast<int>(spriteList.size()) - 1) * nframe);
    Show();
}

void SpriteAnimController::Loop(float _speed) {
    speed = _speed;
    endMode = EndMode::Loop;
    mode = Mode::Play;
    currentFrame = 0;
}

core::ui::Sprite SpriteAnimController::GetSprite(int index) const {
    if (spriteList.empty()) return {};
    return spriteList[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(spriteList.size()) - 1))];
}

int SpriteAnimController::ShownIndex() const {
    if (spriteList.empty()) return 0;
    // The cast drops the fraction, so 2.9 still shows sprite 2; the clamp covers indices set from
    // outside.
    return std::clamp(static_cast<int>(currentFrame), 0, static_cast<int>(spriteList.size()) - 1);
}

void SpriteAnimController::update(float dt) {
    if (isPaused) return;
    if (state == 1) {
        pauseTimer -= dt;
        if (pauseTimer <= 0) state = 0;
        // Returns even when the pause has just run out, so playing resumes on the next update.
        return;
    }
    const int n = static_cast<int>(spriteList.size());
    switch (mode) {
        case Mode::Play:
            PlayStep(dt);
            break;
        case Mode::Random:
            // Counts in frames, not seconds: at speed 4 and dt 0.1 it gains 0.4 a step and picks
            // on the third.
            randomTimer += speed * dt;
            if (randomTimer >= 1) {
                randomTimer = 0;
                currentFrame = static_cast<float>(random_.RandBetweenInt(gameObject().path(), 0, std::max(0, n - 1)));
            }
            Show();
            break;
        case Mode::Manual:
            break;
    }
}

void SpriteAnimController::PlayStep(float dt) {
    const float n = static_cast<float>(spriteList.size());
    currentFrame += speed * dt;
    switch (endMode) {
        case EndMode::Stop:
            // With an empty list this gives -1, which the next check brings back to 0, so their
            // order matters.
            if (currentFrame >= n) currentFrame = n - 1;
            if (currentFrame < 0) currentFrame = 0;
            break;
        case EndMode::Loop:
            // Keeps the fraction so the pace stays even: with four sprites, 4.3 becomes 0.3.
            if (currentFrame >= n) currentFrame -= n;
            else if (currentFrame < 0) currentFrame += n;
            break;
        case EndMode::Bounce:
            if (currentFrame >= n) {
                currentFrame = n - 1;
                speed = -speed;
            }
            if (currentFrame < 0) {
                currentFrame = 0;
                speed = -speed;
            }
            break;
        case EndMode::Destroy:
            if (currentFrame >= n || currentFrame < 0) {
                currentFrame = std::clamp(currentFrame, 0.f, std::max(0.f, n - 1));
                gameObject().destroy();
            }
            break;
        case EndMode::PauseThenLoop: {
            bool wrapped = false;
            if (currentFrame >= n) {
                currentFrame -= n;
                wrapped = true;
            } else if (currentFrame < 0) {
                currentFrame += n;
                wrapped = true;
            }
            if (wrapped) {
                // The counter has already wrapped, so a forward run rests on the first frame, not
                // the last.
                pauseTimer = random_.RandBetweenFloat(gameObject().path(), endPauseTimeRangeMin, endPauseTimeRangeMax);
                state = 1;
            }
            break;
        }
    }
    Show();
}

void SpriteAnimController::Show() {
    if (spriteList.empty()) return;
    const core::ui::Sprite& sprite = spriteList[static_cast<size_t>(ShownIndex())];
    if (spriteRenderer) {
        spriteRenderer->texture = sprite.texture;
        spriteRenderer->uv = sprite.uv;
        // A sprite that tests false hides the world renderer instead of leaving the old picture
        // up.
        const bool on = static_cast<bool>(sprite);
        if (spriteRenderer->enabled() != on) spriteRenderer->setEnabled(on);
    }
    if (imageRenderer) imageRenderer->sprite = sprite;
}
