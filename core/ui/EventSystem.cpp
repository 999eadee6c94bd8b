/*
 * Turns pointer events into handler calls on game objects. For a press or a scroll, a raycast
 * finds the object under the point, handlerObject walks up to the first object able to take the
 * event, and execute calls the handlers there. down() stores the targets of a press in pointers_
 * by pointer id, and move() and up() work from that entry until up() erases it. preUpdate must
 * clear dead targets and lay out the canvases before any event is routed.
 */
#include "core/ui/EventSystem.h"

#include <algorithm>
#include <unordered_set>

#include "core/GameObject.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/ui/Canvas.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Clickable.h"
#include "core/ui/FontLibrary.h"
#include "core/ui/Graphic.h"
#include "core/ui/RectTransform.h"

namespace core::ui {
namespace {

constexpr float kReferenceDpi = 160;
constexpr float kReferenceDragPixels = 10;

bool usable(const Component& c) { return c.enabled() && !c.isDestroyed(); }

template <class H>
bool hasHandler(const GameObject& obj) {
    for (auto& c : obj.components())
        if (dynamic_cast<H*>(c.get()) && usable(*c)) return true;
    return false;
}

// First object from `from` upwards with a handler of kind H.
template <class H>
GameObject* handlerObject(GameObject* from) {
    // Inactive or destroyed objects are passed over rather than ending the walk, so a parent can
    // still take the event.
    for (GameObject* o = from; o; o = o->parent())
        if (!o->isDestroyed() && o->activeInHierarchy() && hasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls `fn` on every handler of kind H on `obj`.
template <class H, class F>
void execute(GameObject* obj, F fn) {
    if (!obj || obj->isDestroyed() || !obj->activeInHierarchy()) return;
    // The handlers are gathered before the first call, since a handler may add or remove
    // components, which would upset a loop over components().
    std::vector<H*> hs;
    for (auto& c : obj->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && usable(*c)) hs.push_back(h);
    for (H* h : hs) fn(*h);
}

// Topmost hit in `obj`'s subtree: children (drawn later) before the object.
GameObject* raycastNode(GameObject& obj, Vec2 p, bool blocks) {
    if (!obj.activeSelf() || obj.isDestroyed()) return nullptr;
    // blocks is passed by value, so a group affects this object and its subtree but not its
    // siblings. With ignoreParentGroups the inherited value is discarded.
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && usable(*g))
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    if (auto* mask = obj.getComponent<RectMask>(); mask && mask->enabled())
        if (auto* rt = obj.getComponent<RectTransform>(); rt && !rt->containsScreenPoint(p)) return nullptr;
    // The subtree is searched even when blocks is false, since a nested group with
    // ignoreParentGroups can turn blocking on again. Only this object's own graphics are skipped
    // by the check below.
    for (size_t i = obj.childCount(); i-- > 0;)
        if (GameObject* hit = raycastNode(*obj.child(i), p, blocks)) return hit;
    if (!blocks) return nullptr;
    for (auto& c : obj.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !usable(*g) || !g->raycastTarget) continue;
        if (auto* rt = g->rectTransform(); rt && rt->containsScreenPoint(p)) return &obj;
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : engine_(engine), pixelDragThreshold_(defaultPixelDragThreshold(engine.headless() ? kReferenceDpi : screenDpi())) {
    // Labels need the font system; making it here keeps it out of the
    // middle of a frame.
    if (!engine.system<FontLibrary>()) engine.addSystem(std::make_unique<FontLibrary>());
}

EventSystem* EventSystem::current() { return hasEngine() ? engine().system<EventSystem>() : nullptr; }

float EventSystem::screenDpi() {
    if (hasEngine() && engine().headless()) return kReferenceDpi;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return kReferenceDpi;
    return ddpi;
}

int EventSystem::defaultPixelDragThreshold(float dpi) {
    // At 320 dpi this gives 10 * 320 / 160 = 20 pixels, the same physical distance as 10 pixels at
    // 160 dpi.
    return static_cast<int>(std::nearbyint(kReferenceDragPixels * dpi / kReferenceDpi));
}

float EventSystem::dragThresholdDesign() const {
    float sx = 1, sy = 1;
    if (Renderer* r = engine_.system<Renderer>(); r && r->sdl() && r->window()) SDL_RenderGetScale(r->sdl(), &sx, &sy);
    // The smaller axis scale gives the larger threshold, and the floor keeps the division finite.
    // A threshold of 20 with scales 2 and 2.5 becomes 10 design pixels.
    const float scale = std::max(1e-3f, std::min(sx, sy));
    return pixelDragThreshold_ / scale;
}

GameObject* EventSystem::raycastUI(Vec2 p) const {
    const auto canvases = Canvas::rootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = (*it)->gameObject();
        // Groups above the canvas object still apply.
        const bool blocks = root.parent() ? CanvasGroup::effectOn(*root.parent()).blocksRaycasts : true;
        if (GameObject* hit = raycastNode(root, p, blocks)) return hit;
    }
    return nullptr;
}

GameObject* EventSystem::raycastWorld(Vec2 p) const {
    Renderer* r = engine_.system<Renderer>();
    Camera* cam = Camera::main();
    // Without a main camera or renderer the design point serves as the world point.
    const Vec2 world = cam && r ? cam->screenToWorld(p, r->designWidth(), r->designHeight()) : p;
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (Scene* s : engine_.scenes().loadedScenes())
        for (auto& root : s->roots()) {
            std::vector<Clickable*> cs;
            root->getComponentsInChildren(cs, false);
            for (Clickable* c : cs) {
                if (!c->enabled() || !c->gameObject().activeInHierarchy() || !c->containsWorldPoint(world)) continue;
                // Later in tree order draws on top at equal sorting order.
                if (!best || c->sortingOrder() >= bestOrder) {
                    best = &c->gameObject();
                    bestOrder = c->sortingOrder();
                }
            }
        }
    return best;
}

// A UI raycast target ends the search even if no object above it handles the event, so it shields
// the world objects behind it.
GameObject* EventSystem::raycast(Vec2 p) const {
    if (GameObject* ui = raycastUI(p)) return ui;
    return raycastWorld(p);
}

std::optional<Vec2> EventSystem::screenCenterOf(const GameObject& obj) const {
    if (!obj.activeInHierarchy() || obj.isDestroyed()) return std::nullopt;
    if (auto* rt = obj.getComponent<RectTransform>()) {
        // Layout runs first so that the rectangle reflects changes made since the last pass.
        if (Canvas* c = Canvas::rootCanvasOf(obj)) c->layout();
        return rt->worldCenter();
    }
    Rect local{};
    if (auto* c = obj.getComponent<Clickable>()) local = c->localBounds();
    else if (auto* s = obj.getComponent<SpriteRenderer>()) {
        const Vec2 sz = s->drawSize();
        local = {-s->pivot.x * sz.x, -s->pivot.y * sz.y, sz.x, sz.y};
    } else {
        return std::nullopt;
    }
    const Vec2 world = obj.worldMatrix().apply(local.center());
    Renderer* r = engine_.system<Renderer>();
    Camera* cam = Camera::main();
    return cam && r ? cam->viewMatrix(r->designWidth(), r->designHeight()).apply(world) : world;
}

const PointerEventData* EventSystem::pointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Stored pointers may refer to freed objects, so they are only compared by address with the
// objects reachable in the loaded scenes. The walk does not enter a destroyed object, so its
// children count as dead too.
void EventSystem::dropDeadObjects() {
    if (pointers_.empty()) return;
    std::unordered_set<const GameObject*> live;
    std::vector<const GameObject*> stack;
    for (Scene* s : engine_.scenes().loadedScenes())
        for (auto& r : s->roots()) stack.push_back(r.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->isDestroyed()) continue;
        live.insert(o);
        for (auto& ch : o->children()) stack.push_back(ch.get());
    }
    auto check = [&](GameObject*& g) {
        if (g && !live.count(g)) g = nullptr;
    };
    for (auto& [id, d] : pointers_) {
        check(d.pointerEnter);
        check(d.pointerPress);
        check(d.pointerDrag);
        check(d.pointerClick);
        check(d.pressRaycast);
    }
}

void EventSystem::preUpdate(float) {
    dropDeadObjects();
    Canvas::layoutAll();
    if (!enabled || !engine_.system<Input>()) return;
    for (const PointerEvent& e : input().pointerEvents()) process(e);
}

void EventSystem::process(const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Down: down(e); break;
        case PointerEvent::Type::Move: move(e); break;
        case PointerEvent::Type::Up: up(e); break;
        case PointerEvent::Type::Scroll: scroll(e); break;
    }
}

void EventSystem::scroll(const PointerEvent& e) {
    GameObject* target = handlerObject<ScrollHandler>(raycast(e.position));
    if (!target) return;
    PointerEventData d;
    d.pointerId = e.pointerId;
    d.position = d.pressPosition = e.position;
    d.scrollDelta = e.scroll;
    execute<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(d); });
}

void EventSystem::down(const PointerEvent& e) {
    if (pointers_.count(e.pointerId)) up({PointerEvent::Type::Up, e.position, e.pointerId});  // lost release
    PointerEventData d;
    d.pointerId = e.pointerId;
    d.position = d.pressPosition = e.position;
    d.eligibleForClick = true;
    GameObject* hit = raycast(e.position);
    d.pointerEnter = d.pressRaycast = hit;
    d.pointerClick = handlerObject<PointerClickHandler>(hit);
    d.pointerPress = handlerObject<PointerDownHandler>(hit);
    if (!d.pointerPress) d.pointerPress = d.pointerClick;
    d.pointerDrag = handlerObject<DragHandler>(hit);
    // data refers to the entry in the map, not to the local copy, so changes a handler makes to it
    // are seen by move() and up().
    PointerEventData& data = pointers_[e.pointerId] = d;
    execute<PointerDownHandler>(data.pointerPress, [&](auto& h) { h.onPointerDown(data); });
    execute<InitializePotentialDragHandler>(data.pointerDrag, [&](auto& h) { h.onInitializePotentialDrag(data); });
}

void EventSystem::move(const PointerEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return;  // hovering: nothing pressed
    PointerEventData& d = it->second;
    // delta is the step since the last event, not since the press, so it is taken before position
    // is overwritten.
    d.delta = e.position - d.position;
    d.position = e.position;
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) is sqrt(36 + 64) = 10 away
    // and passes. A click lost this way does not come back if the pointer returns.
    if (!d.dragging && (d.position - d.pressPosition).length() >= dragThresholdDesign()) {
        // Moving past the threshold makes it a drag, never a tap.
        d.eligibleForClick = false;
        if (d.pointerDrag) {
            d.dragging = true;
            execute<BeginDragHandler>(d.pointerDrag, [&](auto& h) { h.onBeginDrag(d); });
            // When another object takes the drag, the pressed one is released now and cleared, so
            // that up() does not release it a second time. When both are the same object, the
            // release waits for up().
            if (d.pointerPress && d.pointerPress != d.pointerDrag) {
                execute<PointerUpHandler>(d.pointerPress, [&](auto& h) { h.onPointerUp(d); });
                d.pointerPress = nullptr;
            }
        }
    }
    if (d.dragging) execute<DragHandler>(d.pointerDrag, [&](auto& h) { h.onDrag(d); });
}

void EventSystem::up(const PointerEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& d = it->second;
    d.delta = e.position - d.position;
    d.position = e.position;
    // The release can land far away with no move event before it, so the distance is tested here
    // too.
    if (!d.dragging && (d.position - d.pressPosition).length() >= dragThresholdDesign()) d.eligibleForClick = false;
    d.pointerEnter = raycast(e.position);
    execute<PointerUpHandler>(d.pointerPress, [&](auto& h) { h.onPointerUp(d); });
    // Press and release may hit different children of one button, so the click objects above them
    // are compared, not the hits. This also drops the click if onPointerUp destroyed or
    // deactivated the target.
    if (d.eligibleForClick && d.pointerClick && handlerObject<PointerClickHandler>(d.pointerEnter) == d.pointerClick)
        execute<PointerClickHandler>(d.pointerClick, [&](auto& h) { h.onPointerClick(d); });
    if (d.dragging) execute<EndDragHandler>(d.pointerDrag, [&](auto& h) { h.onEndDrag(d); });
    // The entry is erased last because d refers to it and the handlers above receive it.
    pointers_.erase(e.pointerId);
}

}  // namespace core::ui
