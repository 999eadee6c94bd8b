#pragma once
// RawImage: a UI element showing a whole texture (or its uvRect part), such
// as a picture loaded at run time. A material that combines several textures
// (colour picture plus alpha mask) is a MaterialDrawer component on the same
// object; it receives this image's mesh instead of the plain texture draw.
//
// Ownership: the texture is a shared handle.
#include "core/ui/Graphic.h"

namespace core::ui {

class RawImage : public Graphic {
public:
    Texture texture;
    Rect uvRect{0, 0, 1, 1};

    void setNativeSize();
    void populateMesh(MeshBuilder& mesh) override { mesh.addQuad(rect(), uvRect, color); }
    Texture mainTexture() const override { return texture; }
};

}  // namespace core::ui
