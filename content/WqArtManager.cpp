/*
 * Turns the numbered scenes of an art set into textures and materials. The shared state is one
 * static record, which most calls reach through Loaded(): it reads the definition on first use,
 * ties the material cache to the current engine and registers the built-in live templates.
 * GetSceneMaterial looks in the cache, then loads the picture and builds the wanted type. A live
 * material that cannot be built falls back to a displaced one, and a displaced one without a map
 * falls back to unlit.
 */
#include "content/WqArtManager.h"

#include <charconv>

#include "content/ArtSetLiveEffects.h"
#include "core/Engine.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/gfx/MeshRenderer.h"

namespace {

// The live templates survive a new definition, a Reset() and a change of engine; the cached
// materials survive none of these.
struct ArtSetState {
    bool read = false;
    ArtSetDefinitionFile definition;
    std::string loadError;
    std::map<std::string, std::shared_ptr<WqMaterial>> materialCache;
    std::map<std::string, WqArtManager::LiveTemplate> liveTemplates;
    bool builtInTemplates = false;
    const core::Engine* engine = nullptr;  // whose renderer made the cached textures
};

ArtSetState& State() {
    static ArtSetState s;
    return s;
}

void ReadDefinition(ArtSetState& s, const std::string& text) {
    // Set even when parsing fails, so a bad text is reported once and not parsed again on each
    // access.
    s.read = true;
    s.loadError.clear();
    try {
        s.definition = ArtSetDefinitionFile::Parse(text);
    } catch (const ArtSetDefinitionFile::ParsingException& e) {
        // Parse throws before the assignment happens, so without this the previous definition
        // would go on answering.
        s.definition = {};
        s.loadError = e.what();
        core::logError(std::string("art set definition: ") + e.what());
    }
}

ArtSetState& Loaded() {
    ArtSetState& s = State();
    if (!s.read) {
        const std::optional<std::string> text = core::files::loadResourceText(WqArtManager::kDefinitionResource);
        if (!text) core::logError(std::string("art set definition missing: ") + WqArtManager::kDefinitionResource);
        ReadDefinition(s, text.value_or(""));
    }
    // Cached materials hold the renderer's textures, which must not outlive
    // it: the cache empties when the engine goes.
    if (core::hasEngine() && s.engine != &core::engine()) {
        s.materialCache.clear();
        // Recorded so that the shutdown callback is added once per engine. The callback sets it
        // back to null, so a later engine is noticed even if it sits at the same address.
        s.engine = &core::engine();
        core::engine().atShutdown([] {
            State().materialCache.clear();
            State().engine = nullptr;
        });
    }
    if (!s.builtInTemplates) {
        // Set before registering: RegisterLiveTemplate itself goes through Loaded(), which would
        // otherwise start the registration again without end.
        s.builtInTemplates = true;
        ArtSetLiveEffects::RegisterAll();
    }
    return s;
}

// The content file of a set picture ("set/3" -> "set/3.jpg"); empty when none.
std::string PicturePath(const std::string& name) {
    // The JPEG wins when both files exist.
    for (const char* ext : {".jpg", ".png"}) {
        const std::string rel = name + ext;
        if (core::files::exists(core::files::contentPath(rel))) return rel;
    }
    return {};
}

// Gives an empty texture when there is no file, no engine or no renderer.
core::Texture LoadPicture(const std::string& name) {
    const std::string rel = PicturePath(name);
    if (rel.empty() || !core::hasEngine()) return {};
    core::Renderer* r = core::engine().system<core::Renderer>();
    return r ? r->loadTexture(rel) : core::Texture{};
}

std::shared_ptr<WqMaterial> ProgramMaterial(const char* program, core::MaterialMode mode, const core::Texture& t) {
    auto m = WqMaterial::Create(mode, program);
    m->setTexture(WqMaterial::kMainTex, t);
    return m;
}

}  // namespace

const ArtSetDefinitionFile& WqArtManager::definitionFile() { return Loaded().definition; }
const std::string& WqArtManager::LoadError() { return Loaded().loadError; }

std::string WqArtManager::ArtSetTitle() { return definitionFile().GetValue("Title"); }

// The whole value must be a number: "12" gives 12, while "12a", an empty value and "-3" give 0,
// which puts every scene id out of range. The text is parsed on each call, so a new definition
// takes effect at once.
int WqArtManager::SceneCount() {
    const std::string v = definitionFile().GetValue("Scene Count");
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < 0) return 0;
    return n;
}

bool WqArtManager::IsSceneInRange(int sceneId) { return sceneId >= 0 && sceneId < SceneCount(); }

std::string WqArtManager::RangeMessage() {
    return "The scene id must be between 0 and " + std::to_string(SceneCount() - 1) + " for this art set";
}

core::Texture WqArtManager::GetTexture(int sceneId) {
    if (!IsSceneInRange(sceneId)) {
        core::logError(RangeMessage());
        return {};
    }
    return LoadPicture("set/" + std::to_string(sceneId));
}

// The map lies beside the picture: scene 3 uses "set/3map". An in-range scene without a map gives
// an empty texture and no range error.
core::Texture WqArtManager::GetDisplacementSceneTexture(int sceneId) {
    if (!IsSceneInRange(sceneId)) {
        core::logError(RangeMessage());
        return {};
    }
    return LoadPicture("set/" + std::to_string(sceneId) + "map");
}

// Scene 3 gives "live3", "displaced3" and so on, so one scene can hold a material of each type
// side by side.
std::string WqArtManager::GetCacheKey(int sceneNumber, MaterialType type) {
    const char* kind = "unlit";
    switch (type) {
        case MaterialType::Diffuse: kind = "diffuse"; break;
        case MaterialType::Displaced: kind = "displaced"; break;
        case MaterialType::Live: kind = "live"; break;
        default: break;
    }
    return kind + std::to_string(sceneNumber);
}

// Returns the entry as it is, even if its material has been destroyed; GetSceneMaterial makes that
// check.
std::shared_ptr<WqMaterial> WqArtManager::GetSceneMaterialFromCache(int sceneNumber, MaterialType type) {
    auto& cache = Loaded().materialCache;
    const auto it = cache.find(GetCacheKey(sceneNumber, type));
    return it == cache.end() ? nullptr : it->second;
}

void WqArtManager::CacheSceneMaterial(int sceneNumber, MaterialType type, std::shared_ptr<WqMaterial> material) {
    Loaded().materialCache[GetCacheKey(sceneNumber, type)] = std::move(material);
}

void WqArtManager::RemoveSceneMaterialFromCache(int sceneNumber, MaterialType type) {
    Loaded().materialCache.erase(GetCacheKey(sceneNumber, type));
}

std::shared_ptr<WqMaterial> WqArtManager::GetUnlitMaterial(const core::Texture& texture) {
    return ProgramMaterial(kUnlitProgram, core::MaterialMode::Unlit, texture);
}

std::shared_ptr<WqMaterial> WqArtManager::GetDiffuseMaterial(const core::Texture& texture) {
    return ProgramMaterial(kDiffuseProgram, core::MaterialMode::Lit, texture);
}

std::shared_ptr<WqMaterial> WqArtManager::GetDisplacedMaterial(const core::Texture& texture,
                                                               const core::Texture& displacement) {
    if (!displacement) return GetUnlitMaterial(texture);
    auto m = ProgramMaterial(kParallaxProgram, core::MaterialMode::DisplacementGrid, texture);
    m->setTexture(WqMaterial::kParallaxMap, displacement);
    m->setFloat("_Parallax", kParallaxStrength);
    return m;
}

std::shared_ptr<WqMaterial> WqArtManager::GetSceneMaterial(int sceneNumber, MaterialType preferredType) {
    if (std::shared_ptr<WqMaterial> cached = GetSceneMaterialFromCache(sceneNumber, preferredType)) {
        // A live material depends on its rig in the scene, so a cached entry can be dead. Such an
        // entry is dropped and built afresh below.
        if (!cached->IsDestroyed()) {
            cached->LinkToAccelerometer();
            return cached;
        }
        RemoveSceneMaterialFromCache(sceneNumber, preferredType);
    }
    // Asked for before the range check because GetTexture logs the error for a bad id. Nothing is
    // cached in that case.
    const core::Texture texture = GetTexture(sceneNumber);
    if (!IsSceneInRange(sceneNumber)) return nullptr;
    std::shared_ptr<WqMaterial> m;
    switch (preferredType) {
        case MaterialType::Diffuse: m = GetDiffuseMaterial(texture); break;
        case MaterialType::Displaced:
            m = GetDisplacedMaterial(texture, GetDisplacementSceneTexture(sceneNumber));
            break;
        case MaterialType::Live: m = BuildLiveMaterial(sceneNumber, texture); break;
        default: m = GetUnlitMaterial(texture); break;
    }
    // Stored under the type asked for, even after a fallback: a displaced request without a map
    // keeps its unlit material as "displaced3" until the cache is cleared.
    CacheSceneMaterial(sceneNumber, preferredType, m);
    return m;
}

// Builds an offscreen rig in the active scene: a camera draws the picture with the effect over it
// into a render target, and that target then serves as the picture of a displaced material.
std::shared_ptr<WqMaterial> WqArtManager::BuildLiveMaterial(int n, const core::Texture& picture) {
    const core::Texture map = GetDisplacementSceneTexture(n);
    const std::string name = LiveEffectName(n);
    auto& templates = Loaded().liveTemplates;
    const auto tmpl = templates.find(name);
    core::Renderer* renderer = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
    core::Scene* scene = core::hasEngine() ? core::engine().scenes().activeScene() : nullptr;
    if (name.empty() || tmpl == templates.end() || !picture || !renderer || !scene) {
        // A scene that names no effect falls back silently; a name without a template is logged.
        if (!name.empty() && tmpl == templates.end())
            core::logError("art set scene " + std::to_string(n) + ": no live template \"Live/" + name + "\"");
        return GetDisplacedMaterial(picture, map);
    }
    const core::Texture target = renderer->createRenderTarget(picture.width(), picture.height());
    // Checked before the rig is made, so a failure leaves no objects in the scene.
    if (!target) return GetDisplacedMaterial(picture, map);

    const std::string suffix = " (Scene " + std::to_string(n) + ")";
    core::GameObject& rig = scene->createRoot("Live Camera" + suffix);
    auto& camera = rig.addComponent<core::Camera>();
    camera.targetTexture = target;
    camera.cullingMask = core::Camera::layerBit(core::Camera::kOffscreenLayer);
    // Half the height in pixels, to match the quad below: a picture 800 high gives 400 here and a
    // quad 800 units tall, since kRigUnit cancels out between its scale and mesh size.
    camera.orthographicSize = picture.height() * 0.5f;
    camera.backgroundColor = core::Color{0, 0, 0, 1};
    rig.setLayer(core::Camera::kOffscreenLayer);

    // A template may return nothing; the rig then shows the plain picture.
    if (std::unique_ptr<core::GameObject> effect = tmpl->second(picture)) {
        core::GameObject& child = rig.adoptChild(std::move(effect));
        // Recursive because an effect can bring children of its own, and the camera draws the
        // offscreen layer alone.
        child.setLayerRecursively(core::Camera::kOffscreenLayer);
    }
    core::GameObject& quad = rig.addChild("Live Render Target" + suffix);
    quad.setLayer(core::Camera::kOffscreenLayer);
    quad.setLocalPosition({0, 0});
    quad.setLocalScale({picture.width() / kRigUnit, picture.height() / kRigUnit});
    quad.setSiblingIndex(0);  // under the effect
    auto& mesh = quad.addComponent<core::MeshRenderer>();
    mesh.size = {kRigUnit, kRigUnit};
    mesh.material = GetUnlitMaterial(picture);
    mesh.sortingOrder = -1;
    // Far from everything and from the other scenes' rigs.
    rig.setWorldPosition(core::Vec2{-400.f, n * 50.f + 100.f} * kRigUnit);

    auto m = GetDisplacedMaterial(target, map);
    // Ties the material to the rig, which belongs to the scene and can go while the material is
    // still cached.
    m->SetNullWatcher(&rig);
    return m;
}

// Replaces a template of the same name. Loaded() registers the built-in ones first, so a caller's
// own wins. Materials already cached keep the effect they were built with.
void WqArtManager::RegisterLiveTemplate(const std::string& name, LiveTemplate make) {
    Loaded().liveTemplates[name] = std::move(make);
}

bool WqArtManager::HasLiveTemplate(const std::string& name) { return Loaded().liveTemplates.count(name) > 0; }

std::string WqArtManager::LiveEffectName(int sceneNumber) {
    return definitionFile().GetValue("Live Effects." + std::to_string(sceneNumber));
}

// Uses State() so that the resource is not read just to be replaced. The cache must go because its
// keys carry the type and scene number but not the set.
void WqArtManager::UseDefinition(const std::string& text) {
    ArtSetState& s = State();
    s.materialCache.clear();
    ReadDefinition(s, text);
}

// The next access reads the resource again. The engine pointer stays, so no second shutdown
// callback is added for the same engine.
void WqArtManager::Reset() {
    ArtSetState& s = State();
    s.materialCache.clear();
    s.read = false;
    s.definition = {};
    s.loadError.clear();
}
