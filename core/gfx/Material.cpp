/*
 * Keeps a material's named properties in one map per value type, with setters going through store
 * and getters through lookup. Each material also holds its own cache of derived pictures, which
 * copying duplicates and moving hands over.
 */
#include "core/gfx/Material.h"

namespace core {
namespace {

template <class T, class Map>
T lookup(const Map& m, std::string_view key, T fallback) {
    // The maps compare with std::less<>, so a string_view is searched for directly; a std::string
    // key is built only when store adds a new name.
    auto it = m.find(key);
    return it != m.end() ? it->second : fallback;
}

template <class Map, class T>
void store(Map& m, std::string_view key, T v) {
    auto it = m.find(key);
    if (it != m.end()) {
        it->second = std::move(v);
    } else {
        m.emplace(std::string(key), std::move(v));
    }
}

}  // namespace

Material::Material(MaterialMode m, std::string n)
    : mode(m), name(std::move(n)), cache_(std::make_shared<Cache>()) {}

// Goes through o.cache() because a moved-from source has a null pointer. The Cache object itself
// is copied, so rebuilding one material's pictures leaves the other's alone.
Material::Material(const Material& o)
    : mode(o.mode), name(o.name), textures_(o.textures_), floats_(o.floats_), colors_(o.colors_),
      vectors_(o.vectors_), cache_(std::make_shared<Cache>(o.cache())) {}

Material& Material::operator=(const Material& o) {
    // The temporary selects the move assignment, so this does not call itself, and a copy that
    // throws leaves the target unchanged.
    if (this != &o) *this = Material(o);
    return *this;
}

void Material::setTexture(std::string_view prop, Texture t) { store(textures_, prop, std::move(t)); }
Texture Material::texture(std::string_view prop) const { return lookup(textures_, prop, Texture{}); }
void Material::setFloat(std::string_view prop, float v) { store(floats_, prop, v); }
float Material::getFloat(std::string_view prop, float fallback) const { return lookup(floats_, prop, fallback); }
void Material::setColor(std::string_view prop, Color c) { store(colors_, prop, c); }
Color Material::getColor(std::string_view prop, Color fallback) const { return lookup(colors_, prop, fallback); }
void Material::setVector(std::string_view prop, Vec2 v) { store(vectors_, prop, v); }
Vec2 Material::getVector(std::string_view prop, Vec2 fallback) const { return lookup(vectors_, prop, fallback); }
bool Material::hasTexture(std::string_view prop) const {
    auto it = textures_.find(prop);
    // A name stored with an empty texture counts as absent, whereas the other has-checks look only
    // for the key.
    return it != textures_.end() && bool(it->second);
}
bool Material::hasFloat(std::string_view prop) const { return floats_.find(prop) != floats_.end(); }
bool Material::hasColor(std::string_view prop) const { return colors_.find(prop) != colors_.end(); }
bool Material::hasVector(std::string_view prop) const { return vectors_.find(prop) != vectors_.end(); }

Material::Cache& Material::cache() const {
    if (!cache_) cache_ = std::make_shared<Cache>();  // after a move
    return *cache_;
}

}  // namespace core
