#include "ui/UI_Screen_Base.h"

#include <vector>

#include "core/Engine.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/ui/PointerHandlers.h"
#include "ui/GlobalUIController.h"
#include "ui/SKUHelper.h"

OwnerRef::OwnerRef(UI_Screen_Base* s) : ptr_(s) {
    if (s) alive_ = s->alive_;
}

UI_Screen_Base* OwnerRef::get() const {
    if (!ptr_ || alive_.expired()) return nullptr;
    return ptr_->gameObject().isDestroyed() ? nullptr : ptr_;
}

void UI_Screen_Base::StartOverlay(const std::string& name) { GlobalUIController::StartOverlayDontCallThisDirectly(name, this); }

core::Vec2 UI_Screen_Base::ResetPosition() {
    const core::Vec2 old = gameObject().localPosition();
    gameObject().setWorldPosition({0, 0});
    return old;
}

core::GameObject* UI_Screen_Base::GetChildGO(core::GameObject* from, std::string_view withName) {
    if (!from) return nullptr;
    if (from->name() == withName) return from;
    for (auto& ch : from->children())
        if (ch->activeSelf())
            if (auto* f = GetChildGO(ch.get(), withName)) return f;
    return nullptr;
}

void UI_Screen_Base::DisableChild(const std::string& buttonName) {
    if (auto* go = core::engine().scenes().findObject(gameObject().name() + "/Canvas/" + buttonName)) go->setActive(false);
}

// The back key is read in the fixed step; while the game is paused (time
// scale 0) no fixed step runs, so the frame update takes over, or the back
// key would be dead on the pause overlay.
void UI_Screen_Base::fixedUpdate(float) { CheckBackKey(); }

void UI_Screen_Base::update(float) {
    if (core::time().timeScale == 0) CheckBackKey();
}

void UI_Screen_Base::CheckBackKey() {
    const uint64_t frame = core::time().frameCount;
    if (backKeyFrame_ == frame) return;  // several fixed steps in one frame: one click
    if (!SKUHelper::IsMobile() || !controllerBackButtonGO || !core::input().backPressed()) return;
    backKeyFrame_ = frame;
    // Deliver a click exactly as a tap would: the first object up the tree
    // that handles clicks gets it.
    for (core::GameObject* go = controllerBackButtonGO; go; go = go->parent()) {
        std::vector<core::ui::PointerClickHandler*> handlers;
        for (auto& c : go->components())
            if (auto* h = dynamic_cast<core::ui::PointerClickHandler*>(c.get()); h && c->enabled() && !c->isDestroyed())
                handlers.push_back(h);
        if (handlers.empty()) continue;
        core::ui::PointerEventData e;
        e.pointerPress = e.pointerClick = e.pointerEnter = controllerBackButtonGO;
        for (auto* h : handlers) h->onPointerClick(e);
        return;
    }
}
