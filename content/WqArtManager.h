#pragma once
// WqArtManager: the game's art set — a numbered series of portrait scene
// pictures with depth maps, described by the text resource "set/definition"
// (see ArtSetDefinitionFile) — and the materials that draw them:
//   Unlit      the plain picture;
//   Diffuse    lit by the scene's light;
//   Displaced  a parallax picture: its depth map shifts near things further
//              than far ones as the device tilts;
//   Live       a displaced picture whose source is redrawn every frame by an
//              off-screen rig: a camera looking at the picture with an
//              animated template ("Live/<name>", named per scene under
//              "Live Effects.") over it, drawing into a render target.
// Materials of scenes are cached by kind and scene ("live3"); a live one
// watches its rig's camera and is rebuilt once the rig went with its scene.
//
// Pictures are content-folder files "set/<n>.jpg" and "set/<n>map.png"
// (tools/make_artset.py), loaded through the renderer's texture cache.
// A missing depth map degrades a displaced material to a plain one, a
// missing live template a live one to a displaced one. A malformed
// definition leaves the set empty, with its parsing message logged once.
//
// Ownership: process-wide static state (definition, cache, live template
// registry); the materials are shared with whoever draws them. The cache
// empties when the engine goes, as its textures must not outlive the
// renderer. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/ArtSetDefinitionFile.h"
#include "content/WqMaterial.h"
#include "core/GameObject.h"
#include "core/Texture.h"

enum class MaterialType { Unlit = 0, Diffuse = 1, Displaced = 2, Live = 3 };

class WqArtManager {
public:
    static constexpr const char* kDefinitionResource = "set/definition";
    static constexpr const char* kUnlitProgram = "Shaders/Unlit";
    static constexpr const char* kDiffuseProgram = "Shaders/Diffuse";
    static constexpr const char* kParallaxProgram = "Shaders/Parallax";
    // How far the displacement moves the nearest pixels, per unit of tilt
    // offset (a fraction of the picture).
    static constexpr float kParallaxStrength = 0.07f;
    // The rig's world units: the render quad is a 100 x 100 mesh scaled by
    // the picture's size / 100, so rig positions are in units of 100 pixels.
    static constexpr float kRigUnit = 100.f;

    static const ArtSetDefinitionFile& definitionFile();
    // The parsing message of a malformed definition (empty when it read well).
    static const std::string& LoadError();

    static std::string ArtSetTitle();
    static int SceneCount();
    // The scene picture / its depth map; empty (with the range message
    // logged) for a scene outside 0 ... SceneCount() - 1.
    static core::Texture GetTexture(int sceneId);
    static core::Texture GetDisplacementSceneTexture(int sceneId);
    static bool IsSceneInRange(int sceneId);
    static std::string RangeMessage();

    // The cached material, or a new one cached under its key; nullptr for a
    // scene outside the set.
    static std::shared_ptr<WqMaterial> GetSceneMaterial(int sceneNumber, MaterialType preferredType);
    // New, uncached materials.
    static std::shared_ptr<WqMaterial> GetUnlitMaterial(const core::Texture& texture);
    static std::shared_ptr<WqMaterial> GetDiffuseMaterial(const core::Texture& texture);
    static std::shared_ptr<WqMaterial> GetDisplacedMaterial(const core::Texture& texture,
                                                            const core::Texture& displacement);

    static std::string GetCacheKey(int sceneNumber, MaterialType type);
    static std::shared_ptr<WqMaterial> GetSceneMaterialFromCache(int sceneNumber, MaterialType type);
    static void CacheSceneMaterial(int sceneNumber, MaterialType type, std::shared_ptr<WqMaterial> material);
    static void RemoveSceneMaterialFromCache(int sceneNumber, MaterialType type);

    // "Live/<name>" object templates (animated content drawn over a picture
    // in its rig; built in the picture's pixels around its centre).
    using LiveTemplate = std::function<std::unique_ptr<core::GameObject>(const core::Texture& picture)>;
    static void RegisterLiveTemplate(const std::string& name, LiveTemplate make);
    static bool HasLiveTemplate(const std::string& name);
    static std::string LiveEffectName(int sceneNumber);

    // Replaces the definition with `text` and empties the cache (tests and
    // tools; the game reads its resource on first use).
    static void UseDefinition(const std::string& text);
    // Forgets the definition and the cache: the next use reads the resource.
    static void Reset();

private:
    static std::shared_ptr<WqMaterial> BuildLiveMaterial(int sceneNumber, const core::Texture& picture);
};
