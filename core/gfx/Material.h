#pragma once
// Material: how a picture is drawn, as a mode plus named properties
// ("_MainTex", "_ColorTex", "_AlphaTex", "_XOffset", "_Color", ...), the way
// game code and content address drawing programs. There is no shader
// language: each mode is a small mesh recipe (see MaterialDraw.h).
//
// Modes and the properties they read:
//   Unlit             _MainTex, _Color (tint)
//   Lit               _MainTex, _Color, _LightColor (tint by the light's colour)
//   ColorAlphaMask    _ColorTex (else _MainTex) coloured, _AlphaTex's alpha as transparency
//   DisplacementGrid  _MainTex, _ParallaxMap (optional: red = depth), _XOffset, _YOffset,
//                     _Parallax (texture shift per unit of offset, default 0.05)
//   VertexGradient    _Color, _Color2, _Color3, _Color4 at the corners top-left,
//                     top-right, bottom-right, bottom-left (a missing one repeats the
//                     one before), times _MainTex when set
//
// Material is a value type: copying gives an independent set of properties
// (so one image can animate its own copy). Derived pictures (composed masks,
// depth grids) are cached per material and remade when a source texture
// changes; a copy starts with the original's cache.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "core/Texture.h"

namespace core {

enum class MaterialMode { Unlit, Lit, ColorAlphaMask, DisplacementGrid, VertexGradient };

class Material {
public:
    explicit Material(MaterialMode mode = MaterialMode::Unlit, std::string name = {});
    Material(const Material& o);
    Material& operator=(const Material& o);
    Material(Material&&) noexcept = default;
    Material& operator=(Material&&) noexcept = default;

    MaterialMode mode;
    std::string name;

    void setTexture(std::string_view prop, Texture t);
    Texture texture(std::string_view prop) const;  // empty when unset
    void setFloat(std::string_view prop, float v);
    float getFloat(std::string_view prop, float fallback = 0) const;
    void setColor(std::string_view prop, Color c);
    Color getColor(std::string_view prop, Color fallback = Color::white()) const;
    void setVector(std::string_view prop, Vec2 v);
    Vec2 getVector(std::string_view prop, Vec2 fallback = {}) const;
    bool hasTexture(std::string_view prop) const;
    bool hasFloat(std::string_view prop) const;
    bool hasColor(std::string_view prop) const;
    bool hasVector(std::string_view prop) const;

    // Derived pictures (engine internal, see MaterialDraw.cpp).
    struct Cache {
        Texture maskColor, maskAlpha, masked;  // ColorAlphaMask result for that pair
        Texture depthMap;                      // DisplacementGrid depth samples for that map
        int depthW = 0, depthH = 0;
        std::vector<float> depth;
    };
    Cache& cache() const;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    Table<Texture> textures_;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Vec2> vectors_;
    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace core
