/*
 * Puts a scene's live material on the object's image and steers its displacement by pointer or by
 * tilt controller. ShowScene picks the material; update then decides each frame which input drives
 * it, pausing the controller through HoldTilt while the pointer does. The material is shared, so
 * the pause is lifted before this component lets go of it.
 */
#include "content/ArtLoadingTest.h"

#include "content/WqArtManager.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Renderer.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/RawImage.h"

void ArtLoadingTest::start() { ShowScene(SceneNumber); }

void ArtLoadingTest::ShowScene(int sceneNumber) {
    // Must come before material_ is replaced: HoldTilt acts on the current material, and the old
    // one would otherwise keep its controller disabled.
    HoldTilt(false);
    SceneNumber = sceneNumber;
    material_ = WqArtManager::GetSceneMaterial(sceneNumber, MaterialType::Live);
    auto* ui = gameObject().getComponent<core::UiMaterial>();
    if (!ui) ui = &gameObject().addComponent<core::UiMaterial>();
    ui->material = material_;
    ui->gridColumns = gridColumns;
    ui->gridRows = gridRows;
    const core::Texture shown = material_ ? material_->texture(WqMaterial::kMainTex) : core::Texture{};
    if (auto* image = gameObject().getComponent<core::ui::RawImage>()) image->texture = shown;
    if (backing) {
        backing->texture = shown;
        core::Renderer* r = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
        backing->gameObject().setActive(r && r->isSoftware());  // a GPU draws the grid without gaps
    }
}

core::Vec2 ArtLoadingTest::PointerDisplacement(core::Vec2 p, core::Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return {};
    // A pointer at (270, 1440) on 1080x1920 gives (0.25, -0.25); the centre gives zero.
    return {0.5f - p.x / size.x, 0.5f - p.y / size.y};
}

void ArtLoadingTest::HoldTilt(bool hold) {
    if (!material_) return;
    // enabled() equal to hold means the controller is in the wrong state, so setEnabled is called
    // only on a change.
    if (auto* c = material_->Controller(); c && c->enabled() == hold) c->setEnabled(!hold);
}

void ArtLoadingTest::update(float) {
    if (!material_) return;
    // The tilt controller goes with the scene it was made in; a cached
    // material shown again gets a new one.
    material_->LinkToAccelerometer();
    const bool follow = followPointerAlways || core::input().pointerHeld();
    HoldTilt(follow);
    if (!follow) return;
    core::Renderer* r = core::engine().system<core::Renderer>();
    const core::Vec2 size = r ? core::Vec2{static_cast<float>(r->designWidth()), static_cast<float>(r->designHeight())}
                              : core::Vec2{1080, 1920};
    material_->SetDisplacement(PointerDisplacement(core::input().pointerPosition(), size));
}

void ArtLoadingTest::onDestroy() { HoldTilt(false); }
