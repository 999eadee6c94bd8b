#pragma once
// Canvas: the root of a UI tree, drawn over the world in design pixels.
//
// A root canvas covers the 1080 x 1920 design screen; its own RectTransform
// (added when missing) is set to that rectangle every frame. Each frame it
// lays its tree out (RectTransform::applyLayout, parents before children)
// and then draws every active Graphic in child order: a parent before its
// children, earlier siblings before later ones. CanvasGroups multiply their
// opacity into everything below them, and a RectMask clips its subtree.
//
// A Canvas placed inside another canvas does not draw on its own: the outer
// canvas draws it in tree order, like any other element.
//
// Ownership: a Drawable component of its GameObject; it owns nothing but
// borrows the graphics of its subtree while drawing.
#include <optional>
#include <vector>

#include "core/Math.h"
#include "core/Renderer.h"

namespace core::ui {

class RectTransform;

class Canvas : public Drawable {
public:
    bool screenSpace() const override { return true; }
    void awake() override;
    void draw(RenderContext& ctx) override;

    // True when no enabled Canvas sits above this one.
    bool isRootCanvas() const;
    // Lays out this canvas's tree now (also done every frame).
    void layout();

    // Active root canvases of the loaded scenes, in drawing order (sorting
    // order, then tree order): the last one is on top.
    static std::vector<Canvas*> rootCanvasesInDrawOrder();
    // Lays out every active root canvas.
    static void layoutAll();
    // The root canvas that `obj` belongs to, or nullptr.
    static Canvas* rootCanvasOf(const GameObject& obj);
};

// Clips drawing and taps of its subtree to its own rectangle (axis-aligned
// bounds on screen), as scroll views need for their viewport.
class RectMask : public Component {};

// The whole design screen, {0, 0, 1080, 1920} by default.
Rect screenRect();
// The part of the screen free of notches and rounded corners, in design
// pixels. The whole screen unless set (start-up code sets it from the
// platform; tests set it directly).
Rect safeArea();
void setSafeArea(std::optional<Rect> designRect);

}  // namespace core::ui
