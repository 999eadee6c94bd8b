/*
 * Loads up to two banners from JSON content files and shows one at a time inside an invisible
 * button. start() clears the list, wires the tap and loads the banners before it picks the visible
 * one, because only banners that loaded enter adsGOs. From then on update() counts the timer down
 * and moves adIndex round that list, so adIndex is a position among loaded banners, not a banner
 * number.
 */
#include "screens/BannerAdHolder.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "localization/LocalizationDatabase.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

namespace {
// A content path must stay inside the content folder.
bool IsContentRelative(const std::string& p) {
    // An empty path fails too, which is how a banner without a "picture" key gets rejected. The
    // ".." test looks at plain text, so a name like "a..b.svg" is refused as well.
    return !p.empty() && p[0] != '/' && p.find("..") == std::string::npos && p.find('\\') == std::string::npos;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

BannerAdHolder& BannerAdHolder::Build(core::GameObject& parent, const Place& place) {
    auto& frame = build::button(parent, "BannerAdHolder", "sprites/prizes/banner_wheel.svg", place);
    // The frame only takes the taps; the banners draw themselves.
    frame.gameObject().getComponent<Image>()->color = core::Color(1, 1, 1, 0);
    auto& holder = frame.gameObject().addComponent<BannerAdHolder>();
    holder.button = &frame;
    return holder;
}

void BannerAdHolder::start() {
    adsGOs.clear();
    UIHelper::AddButton(button, [this](core::GameObject*) { ButtonClicked(); });
    LoadAd();
    adIndex = 0;
    timer = kSwitchSeconds;
    for (size_t i = 0; i < adsGOs.size(); ++i) adsGOs[i]->setActive(i == 0);
}

void BannerAdHolder::LoadAd() {
    LoadAssetBundle("BannerAd1");
    LoadAssetBundle("BannerAd2");
}

// The name is used in two forms: lower case for the file, unchanged for the key inside it.
// "BannerAd1" reads banners/bannerad1 and looks up "BannerAd1".
bool BannerAdHolder::LoadAssetBundle(const std::string& _name) {
    const std::string file = "banners/" + Lower(_name);
    const auto text = core::files::readText(core::files::contentPath(file));
    if (!text) {
        core::logError("BannerAdHolder: no banner file \"" + file + "\"");
        return false;
    }
    // With exceptions turned off, bad JSON gives a discarded value that is not an object, so it
    // ends in the same error branch as a missing name.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    const auto it = doc.is_object() ? doc.find(_name) : doc.end();
    if (!doc.is_object() || it == doc.end() || !it->is_object()) {
        core::logError("BannerAdHolder: \"" + file + "\" holds no banner named " + _name);
        return false;
    }
    const std::string picture = it->value("picture", "");
    if (!IsContentRelative(picture)) {
        core::logError("BannerAdHolder: banner " + _name + " has no picture inside the content folder");
        return false;
    }
    auto& ad = build::image(gameObject(), _name, picture, Place::fill());
    ad.raycastTarget = false;
    auto& title = build::text(ad.gameObject(), "title", LocalizationDatabase::TranslateString(it->value("title", "")), 50, Place::fill(250, 22, 40, 96),
                              core::Color::white(), TextAnchor::MiddleLeft);
    title.shrinkToFit = true;
    title.resizeTextMinSize = 26;
    title.effect = TextEffect::Outline;
    title.effectColor = core::Color(0.1f, 0.05f, 0.25f, 0.55f);
    title.effectDistance = {3, 3};
    auto& line = build::text(ad.gameObject(), "text", LocalizationDatabase::TranslateString(it->value("text", "")), 34, Place::fill(250, 96, 40, 30),
                             core::Color::white(), TextAnchor::MiddleLeft, false);
    line.shrinkToFit = true;
    line.resizeTextMinSize = 20;
    ad.gameObject().setLocalPosition({0, 0});
    ad.gameObject().setLocalScale(1.f);
    // Reached only after all checks have passed. If BannerAd1 fails, BannerAd2 takes slot 0 and is
    // the one shown at start.
    adsGOs.push_back(&ad.gameObject());
    return true;
}

void BannerAdHolder::ButtonClicked() { GlobalUIController::StartScreen(SceneNames::kTitle, 0.3f, true); }

void BannerAdHolder::update(float dt) {
    timer -= dt;
    if (timer > 0) return;
    // Restarts from the full interval, so a long frame causes one switch at most and its excess
    // time is dropped.
    timer = kSwitchSeconds;
    // Keeps the modulo below from dividing by zero. With two banners index 1 goes to (1 + 1) % 2 =
    // 0; with one it stays 0.
    if (adsGOs.empty()) return;
    adIndex = (adIndex + 1) % static_cast<int>(adsGOs.size());
    for (size_t i = 0; i < adsGOs.size(); ++i) adsGOs[i]->setActive(static_cast<int>(i) == adIndex);
}
