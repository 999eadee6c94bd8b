#pragma once
// BannerAdHolder: the rotating house banner, made from the game's own
// content. Each banner is a small description file in the content folder
// ("banners/bannerad1", ...: a picture and two string-table keys) spawned as
// a child named after it; they take turns every 3 seconds, the second first.
// A tap opens the title screen, keeping the current screen on the back stack.
//
// A missing or malformed banner file, or a picture path that leaves the
// content folder, is a content error: logged, and that banner is skipped.
//
// Ownership: a component of the banner's frame; the banners are its children.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ui/UiBuild.h"

namespace core {
class GameObject;
}
namespace core::ui {
class Button;
}

class BannerAdHolder : public core::Component {
public:
    static constexpr float kSwitchSeconds = 3.f;

    std::vector<core::GameObject*> adsGOs;
    core::ui::Button* button = nullptr;
    int adIndex = 0;
    float timer = kSwitchSeconds;

    static BannerAdHolder& Build(core::GameObject& parent, const core::ui::Place& place);

    void LoadAd();
    // Spawns the banner described by the content file `_name` in lower case;
    // false when there is none.
    bool LoadAssetBundle(const std::string& _name);
    void ButtonClicked();

    void start() override;
    void update(float dt) override;
};
