// "UI_ArtSet": a full-screen living picture under a title ribbon, with
// arrows to the other scenes of the set and a hint. "ArtLoadingTest" is the
// developer variant where the pointer alone moves the picture.
#include "screens/UI_ArtSet.h"

#include "content/ArtLoadingTest.h"
#include "content/ArtSetTitleText.h"
#include "content/WqArtManager.h"
#include "core/Input.h"
#include "core/ui/RawImage.h"
#include "core/ui/UiBuild.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/MenuScene.h"
#include "ui/UIHelper.h"

using namespace core::ui;

namespace {
// The picture overhangs the screen a little, so the tilt never shows its
// stretched edge.
constexpr float kOverhang = 64;
}  // namespace

// Prepares the counter and arrows through ShowPage for the starting sceneIndex but does not call
// ShowScene, which Step alone does in this class. The base setup runs first.
void UI_ArtSet::InitScreen() {
    InitScreenBase();
    UIHelper::AddButton(buttonPrevious, UIHelper::ButtonFunctionDelegateNoData([this] { Step(-1); }), true);
    UIHelper::AddButton(buttonNext, UIHelper::ButtonFunctionDelegateNoData([this] { Step(1); }), true);
    ShowPage();
    ZvAnalytics::LogScreen("ArtSet");
}

void UI_ArtSet::Step(int step) {
    const int count = WqArtManager::SceneCount();
    // An empty set would make the modulo below divide by zero, and without a picture there is
    // nothing to switch.
    if (count <= 0 || !picture) return;
    // C++ keeps the sign of the dividend, so a single % is not enough for a step back. With 5
    // scenes, 0 - 1 gives -1, -1 % 5 stays -1, and adding 5 before the second % gives 4.
    sceneIndex = ((sceneIndex + step) % count + count) % count;
    picture->ShowScene(sceneIndex);
    ShowPage();
}

void UI_ArtSet::ShowPage() {
    const int count = WqArtManager::SceneCount();
    // sceneIndex counts from 0 and the label from 1, so index 0 of 5 reads "1 / 5". An empty set
    // clears the label.
    if (pageText) pageText->text = count > 0 ? std::to_string(sceneIndex + 1) + " / " + std::to_string(count) : "";
    // With one scene or none there is nowhere to go, so both arrows are hidden rather than left as
    // dead buttons.
    for (Button* b : {buttonPrevious, buttonNext})
        if (b) b->gameObject().setActive(count > 1);
}

void UI_ArtSet::update(float dt) {
    UI_Screen_Base::update(dt);
    // Desktop habit: the page keys go through the set too (the arrow keys tilt).
    if (core::input().keyPressed(SDLK_PAGEDOWN)) Step(1);
    // The keys work through Step like the arrows, so they wrap the same way and keep the counter
    // in step.
    if (core::input().keyPressed(SDLK_PAGEUP)) Step(-1);
}

void UI_ArtSet::Build(core::Scene& scene) { BuildInto(scene, false); }
void UI_ArtSet::BuildLoadingTest(core::Scene& scene) { BuildInto(scene, true); }

// Both public builders end here, and followPointerAlways is all that differs between them. The
// callback fills in the pointers that InitScreen, Step and ShowPage work with.
void UI_ArtSet::BuildInto(core::Scene& scene, bool followPointerAlways) {
    MenuScene::Def def;
    def.rootName = "UI_ArtSet";
    def.loadBackgroundScene = false;
    MenuScene::Screen<UI_ArtSet>(scene, def, [&](UI_ArtSet& s, const MenuScene::Frame& f) {
        // The picture fills the whole canvas, under the safe area's controls.
        const Place full = Place::fill(-kOverhang, -kOverhang, -kOverhang, -kOverhang);
        auto& flat = build::element(f.canvas, "pictureBacking", full);
        // Index 0 puts the backing behind the picture at index 1, and both behind the safe area's
        // controls.
        flat.setSiblingIndex(0);
        auto& backing = flat.addComponent<RawImage>();
        backing.raycastTarget = false;
        auto& pic = build::element(f.canvas, "picture", full);
        pic.setSiblingIndex(1);
        pic.addComponent<RawImage>().raycastTarget = false;
        auto& test = pic.addComponent<ArtLoadingTest>();
        test.followPointerAlways = followPointerAlways;
        test.backing = &backing;
        s.picture = &test;

        auto& safe = f.safeArea;
        MenuScene::BackButton(safe, s);
        auto& header = build::image(safe, "banner", "sprites/ui/panel_header.svg", Place::top(40, {700, 170}));
        auto& title = build::text(header.gameObject(), "title", "", 60, Place::fill(140, 18, 140, 40));
        title.shrinkToFit = true;
        title.resizeTextMinSize = 28;
        header.gameObject().addComponent<ArtSetTitleText>().label = &title;

        s.buttonPrevious = &MenuLook::RoundButton(safe, "buttonPrevious", "sprites/ui/icon_arrow_left.svg",
                                                  Place::at({0, 0.5f}, {150, 150}, {110, 0}));
        s.buttonNext = &MenuLook::RoundButton(safe, "buttonNext", "sprites/ui/icon_arrow_right.svg",
                                              Place::at({1, 0.5f}, {150, 150}, {-110, 0}));

        auto& hint = build::sliced(safe, "hint", "sprites/ui/toast.svg", Place::bottom(70, {860, 170}), 60, 0.5f);
        hint.raycastTarget = false;
        auto& page = build::text(hint.gameObject(), "page", "", 40, Place::top(14, {760, 54}));
        page.color = MenuLook::kGold;
        // Built empty, this text gets its content from ShowPage.
        s.pageText = &page;
        auto& label = build::text(hint.gameObject(), "label", "loctxt_artset_hint", 44, Place::fill(40, 66, 40, 22));
        label.shrinkToFit = true;
        label.resizeTextMinSize = 24;
    });
}
