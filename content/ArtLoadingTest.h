#pragma once
// ArtLoadingTest: draws its UI image with the live material of one art-set
// scene and moves the picture's displacement with the pointer:
// (0.5 - x / screen width, 0.5 - y / screen height).
//
// With `followPointerAlways` (the developer scene) the pointer drives the
// displacement every frame and the tilt is held off. Otherwise the tilt
// drives it and the pointer takes over only while it is held down (a drag
// to look around); on release the tilt takes it back from where it was.
//
// Ownership: a component on the object of a RawImage; adds the UiMaterial it
// draws through. The material is shared with the art set's cache.
#include <memory>

#include "core/Component.h"
#include "core/Math.h"

namespace core::ui {
class RawImage;
}
class WqMaterial;

class ArtLoadingTest : public core::Component {
public:
    int SceneNumber = 0;
    bool followPointerAlways = true;
    int gridColumns = 42, gridRows = 72;  // fine enough for smooth bends at layer edges
    // Optional: an image under this one that shows the same picture flat,
    // on the software renderer only: it can leave hairline gaps between the
    // triangles of a bent grid, and the flat copy fills them with nearly the
    // same colour.
    core::ui::RawImage* backing = nullptr;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // Shows another scene of the set (the viewer's arrows).
    void ShowScene(int sceneNumber);
    const std::shared_ptr<WqMaterial>& material() const { return material_; }
    // The displacement for a pointer at `p` on a screen of `size`.
    static core::Vec2 PointerDisplacement(core::Vec2 p, core::Vec2 size);

private:
    void HoldTilt(bool hold);
    std::shared_ptr<WqMaterial> material_;
};
