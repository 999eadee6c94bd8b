#pragma once
// WqMaterial: the drawing material an art set hands out for a scene picture.
// Besides its named properties it carries
//   - its tilt controller: a scene object "_wqMaterialAccelerometerController"
//     whose component turns the device tilt into the picture's displacement
//     ("_XOffset", "_YOffset"); made when the material is made and again
//     when it went with its scene (LinkToAccelerometer);
//   - an optional watched object (a live rig's camera): once that object is
//     gone the material counts as destroyed, so its cache entry is rebuilt.
//
// Ownership: shared (std::shared_ptr) between the art set's cache and the
// images drawing it; the tilt controller only points back at it weakly and
// removes itself when the material goes.
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "core/gfx/Material.h"

class WqMaterial : public core::Material, public std::enable_shared_from_this<WqMaterial> {
public:
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kParallaxMap = "_ParallaxMap";
    static constexpr const char* kXOffset = "_XOffset";
    static constexpr const char* kYOffset = "_YOffset";
    static constexpr const char* kControllerName = "_wqMaterialAccelerometerController";

    class WqMaterialAccelerometerController;

    // A material of `program`'s drawing mode, already linked to the tilt
    // (when a scene is loaded to hold the controller).
    static std::shared_ptr<WqMaterial> Create(core::MaterialMode mode, std::string program);

    WqMaterial(core::MaterialMode mode, std::string program) : core::Material(mode, std::move(program)) {}
    WqMaterial(const WqMaterial&) = delete;
    WqMaterial& operator=(const WqMaterial&) = delete;

    float DisplacementX() const { return getFloat(kXOffset); }
    float DisplacementY() const { return getFloat(kYOffset); }
    core::Vec2 Displacement() const { return {DisplacementX(), DisplacementY()}; }
    void SetDisplacementX(float x) { setFloat(kXOffset, x); }
    void SetDisplacementY(float y) { setFloat(kYOffset, y); }
    void SetDisplacement(core::Vec2 d);

    void SetNullWatcher(core::GameObject* target);
    // Watching an object that no longer exists.
    bool IsDestroyed() const { return isWatchingForNull && !nullWatcher; }

    // Makes the tilt controller unless it exists; false when there is no
    // loaded scene to put it in.
    bool LinkToAccelerometer();
    WqMaterialAccelerometerController* Controller() const;

    core::ObjectRef accelerometerLinkController;
    core::ObjectRef nullWatcher;
    bool isWatchingForNull = false;
};

// Every frame: follows the device tilt with a little smoothing, within
// +-maxAccelDist, and writes it as the material's displacement. Removes its
// object once the material is gone.
class WqMaterial::WqMaterialAccelerometerController : public core::Component {
public:
    std::weak_ptr<WqMaterial> Material;
    float maxAccelDist = 0.75f;
    float accelerationMultiplier = 3.f;
    float smoothing = 0.75f;
    core::Vec2 accelerometerTracker{};
    core::Vec2 lastAccelerometerValues{};

    // One frame's step for a reading in g; answers the new displacement.
    core::Vec2 Step(core::Vec2 acceleration);
    void update(float dt) override;
};
