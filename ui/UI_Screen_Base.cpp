#include "ui/UI_Screen_Base.h"

#include <vector>

#include "core/Engine.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/ui/PointerHandlers.h"
#include "ui/GlobalUIController.h"
#include "ui/Pop_HelpOverlay.h"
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

// The back key is read once per frame, from the frame's key-downs: a fixed
// step does not run in every frame (at 60 or 120 Hz some frames have none),
// and a press in such a frame would be lost.
void UI_Screen_Base::update(float) { CheckBackKey(); }

bool UI_Screen_Base::BackClosedHelpPanel() const { return helpClosedFrame_ == core::time().frameCount; }

bool UI_Screen_Base::PanelHasBackKey() const {
    for (const core::ObjectRef& panel : backKeyPanels_)
        if (const core::GameObject* go = panel.get(); go && go->activeInHierarchy()) return true;
    return false;
}

void UI_Screen_Base::CheckBackKey() {
    const uint64_t frame = core::time().frameCount;
    if (backKeyFrame_ == frame) return;  // called twice in a frame: still one click
    if (PanelHasBackKey()) return;
    if (!SKUHelper::IsMobile() || !core::input().backPressed()) return;
    if (GlobalUIController::backKeyFrame != frame) {
        GlobalUIController::backKeyFrame = frame;
        const auto& open = GlobalUIController::overlayStack;
        GlobalUIController::backKeyScene = open.empty() ? std::string() : open.back();
    }
    if (!GlobalUIController::backKeyScene.empty()) {
        const core::Scene* scene = gameObject().scene();
        if (!scene || scene->name() != GlobalUIController::backKeyScene) return;
    }
    if (Pop_HelpOverlay::CloseNewestIn(gameObject())) {
        backKeyFrame_ = helpClosedFrame_ = frame;
        return;
    }
    if (!controllerBackButtonGO) return;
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
