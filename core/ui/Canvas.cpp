/*
 * Lays out and paints a UI tree in two recursive passes. The topmost enabled canvas fits its
 * rectangle to the screen, and each parent's rectangle is then handed down to place its children.
 * Drawing follows over the same tree, passing opacity by value and clip rectangles on a stack, so
 * both effects end with their subtree. A disabled canvas doesn't count as an ancestor, so a canvas
 * below it can become a root.
 */
#include "core/ui/Canvas.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Graphic.h"
#include "core/ui/RectTransform.h"

namespace core::ui {
namespace {

std::optional<Rect>& safeAreaOverride() {
    static std::optional<Rect> r;
    return r;
}

template <class T>
T* enabledComponent(const GameObject& obj) {
    T* c = obj.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Children see this rectangle as their parent's: the node's rect, or for a
// plain object the parent's rect moved into the object's local space.
void layoutNode(GameObject& obj, const Rect& parentRect) {
    Rect mine = parentRect;
    if (auto* rt = obj.getComponent<RectTransform>()) {
        rt->applyLayout(parentRect);
        mine = rt->rect();
    } else {
        const Vec2 p = obj.localPosition();
        // A parent rectangle starting at x -540 becomes -640 for an object at x 100, so it still
        // covers the same place.
        mine = {parentRect.x - p.x, parentRect.y - p.y, parentRect.w, parentRect.h};
    }
    for (auto& ch : obj.children()) layoutNode(*ch, mine);
}

// Clip rectangles of nested masks, intersected, in design pixels.
class ClipStack {
public:
    explicit ClipStack(Renderer& r) : renderer_(r) {}
    // The clip is renderer state, so it is cleared here to keep it from affecting whatever is
    // drawn next.
    ~ClipStack() {
        if (renderer_.sdl()) SDL_RenderSetClipRect(renderer_.sdl(), nullptr);
    }
    void push(const Rect& r) {
        Rect c = r;
        if (!stack_.empty()) {
            const Rect& t = stack_.back();
            const float x0 = std::max(c.x, t.x), y0 = std::max(c.y, t.y);
            const float x1 = std::min(c.x + c.w, t.x + t.w), y1 = std::min(c.y + c.h, t.y + t.h);
            // Disjoint masks give a negative extent, clamped to zero: spans 0..100 and 150..200
            // leave width 0, which fullyClipped() reports.
            c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        stack_.push_back(c);
        apply();
    }
    void pop() {
        stack_.pop_back();
        apply();
    }
    bool empty() const { return stack_.empty(); }
    bool fullyClipped() const { return !stack_.empty() && (stack_.back().w <= 0 || stack_.back().h <= 0); }

private:
    void apply() {
        if (!renderer_.sdl()) return;
        if (stack_.empty()) {
            SDL_RenderSetClipRect(renderer_.sdl(), nullptr);
            return;
        }
        const Rect& c = stack_.back();
        // Rounding outwards keeps partly covered edge pixels: x 10.4 with width 20.2 becomes 10 to
        // 31.
        const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
        SDL_Rect r{x0, y0, static_cast<int>(std::ceil(c.x + c.w)) - x0, static_cast<int>(std::ceil(c.y + c.h)) - y0};
        // SDL treats an empty clip rectangle as "no clipping".
        if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
        SDL_RenderSetClipRect(renderer_.sdl(), &r);
    }
    Renderer& renderer_;
    std::vector<Rect> stack_;
};

void drawNode(GameObject& obj, Renderer& renderer, float alpha, ClipStack& clip) {
    // The object's own flag is enough, because the walk never gets below an inactive parent.
    if (!obj.activeSelf() || obj.isDestroyed()) return;
    // Under an inherited 0.5, a group of 0.8 gives 0.4, or 0.8 if it ignores its parents. Groups
    // are applied before the graphics so they also fade this object's own.
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled())
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0.001f) return;  // a faded-out group hides its whole subtree
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->isDestroyed())
            g->drawGraphic(renderer, alpha);
    // The mask is pushed after this object's own graphics, so it clips only the children. Without
    // a RectTransform it clips nothing, and push and pop test the same pointer to stay balanced.
    RectMask* mask = enabledComponent<RectMask>(obj);
    RectTransform* rt = mask ? obj.getComponent<RectTransform>() : nullptr;
    if (rt) clip.push(rt->worldRect());
    if (!clip.fullyClipped())
        for (size_t i = 0; i < obj.childCount(); ++i) drawNode(*obj.child(i), renderer, alpha, clip);
    if (rt) clip.pop();
}

}  // namespace

Rect screenRect() {
    if (hasEngine())
        return {0, 0, static_cast<float>(engine().config().designWidth),
                static_cast<float>(engine().config().designHeight)};
    return {0, 0, 1080, 1920};
}

Rect safeArea() { return safeAreaOverride().value_or(screenRect()); }
// Passing nullopt goes back to the whole screen.
void setSafeArea(std::optional<Rect> r) { safeAreaOverride() = r; }

void Canvas::awake() {
    if (!gameObject().getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (enabledComponent<Canvas>(*o)) return false;
    return true;
}

void Canvas::layout() {
    GameObject& go = gameObject();
    if (isRootCanvas()) {
        // The root covers the screen wherever its object sits in the tree.
        auto* rt = go.getComponent<RectTransform>();
        const Rect s = screenRect();
        if (rt) {
            const Vec2 want = s.min() + Vec2{s.w, s.h} * rt->pivot();
            // The position wanted is that of the pivot: a centred one on 1080 x 1920 lands at
            // (540, 960). The inverse parent matrix turns it into a local position, cancelling the
            // ancestors' transforms.
            const Vec2 local = go.parent() ? go.parent()->worldMatrix().inverse().apply(want) : want;
            rt->placeAsRoot(local, {s.w, s.h});
        }
        for (auto& ch : go.children()) layoutNode(*ch, rt ? rt->rect() : s);
        return;
    }
    if (auto* rt = go.getComponent<RectTransform>()) layoutNode(go, rt->parentRect());
}

void Canvas::draw(RenderContext& ctx) {
    if (!isRootCanvas()) return;  // drawn by the canvas above
    // Layout must come first, since the masks read their world rectangles while drawing.
    layout();
    ClipStack clip(ctx.renderer);
    drawNode(gameObject(), ctx.renderer, ctx.alpha, clip);
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    if (!hasEngine()) return out;
    for (Scene* s : engine().scenes().loadedScenes())
        for (auto& r : s->roots()) {
            std::vector<Canvas*> cs;
            r->getComponentsInChildren(cs, false);
            for (Canvas* c : cs)
                if (c->enabled() && c->gameObject().activeInHierarchy() && c->isRootCanvas()) out.push_back(c);
        }
    // A stable sort keeps scene and tree order among equal sorting orders.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::layoutAll() {
    for (Canvas* c : rootCanvasesInDrawOrder()) c->layout();
}

Canvas* Canvas::rootCanvasOf(const GameObject& obj) {
    Canvas* found = nullptr;
    // The climb goes on past the first match, so the outermost enabled canvas wins; obj itself may
    // be it.
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* c = enabledComponent<Canvas>(*o)) found = c;
    return found;
}

}  // namespace core::ui
