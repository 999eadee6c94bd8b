// "UI_CreditsOverlay": the studio mark as a big button, the partners as
// two pills, and a thank-you line.
#include "screens/UI_Credits.h"

#include "screens/CrossPromoTwoBannerAd.h"
#include "screens/MenuLook.h"
#include "screens/UI_RateApp.h"
#include "services/ZvAnalytics.h"
#include "services/ZvLinks.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

// Hooks up the three link buttons only. The rate button works through its own component, which
// Build adds, so it has no field here.
void UI_Credits::DoInit() {
    ResetPosition();
    UIHelper::AddButton(buttonPellinor, [this](core::GameObject* go) { PellinorPressed(go); });
    UIHelper::AddButton(buttonBrackenloom, [this](core::GameObject* go) { BrackenloomPressed(go); });
    UIHelper::AddButton(buttonQuarvex, [this](core::GameObject* go) { QuarvexPressed(go); });
    ZvAnalytics::LogScreen(gameObject().name());
}

// The press handlers hold no addresses themselves; each passes on to its own ZvLinks call, so a
// change of target belongs there.
void UI_Credits::PellinorPressed(core::GameObject*) { ZvLinks::DoPellinorPageLink(); }
void UI_Credits::BrackenloomPressed(core::GameObject*) { ZvLinks::DoBrackenloomPageLink(); }
void UI_Credits::QuarvexPressed(core::GameObject*) { ZvLinks::DoQuarvexLink(); }

void UI_Credits::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_Credits>(scene, {SceneNames::kCreditsOverlay}, [](UI_Credits& o, const MenuScene::Frame& f) {
        // The heights below are counted from the top of this panel. The banner at the end runs
        // from 1300 to 1500, which leaves 60 of the 1560, so a further row needs a taller panel.
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::at({0.5f, 0.5f}, {900, 1560}), "loctxt_credits");
        MenuScene::CloseButton(panel, o, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {130, 130}});
        MenuLook::PanelText(panel, "madeBy", "loctxt_credits_made_by", 44, Place::top(130, {760, 70})).color = MenuLook::kInkSoft;

        auto& mark = build::button(panel, "buttonQuarvex", "sprites/splash/studio_mark.svg", Place::top(210, {330, 330}));
        // The mark is made with the plain build::button, so the press animation is added by hand.
        mark.gameObject().addComponent<ButtonAnimator>();
        o.buttonQuarvex = &mark;
        // The studio's name goes in as plain text and not as a loctxt key, and so do the partners'
        // names on the pills.
        auto& name = MenuLook::PanelText(panel, "studioName", "Quarvex", 80, Place::top(545, {760, 100}));
        name.color = MenuLook::kBrand;
        MenuLook::PanelText(panel, "moreGames", "loctxt_more_games", 36, Place::top(640, {760, 56})).color = MenuLook::kInkSoft;

        MenuLook::PanelText(panel, "partners", "loctxt_credits_partners", 44, Place::top(760, {760, 70})).color = MenuLook::kInkSoft;
        // The partner pills stand 205 to either side of the panel's middle, on one line.
        o.buttonPellinor = &MenuLook::PillButton(panel, "buttonPellinor", MenuLook::Pill::Blue, {0.5f, 0}, 0.92f, "Pellinor", {-205, 920});
        o.buttonBrackenloom =
            &MenuLook::PillButton(panel, "buttonBrackenloom", MenuLook::Pill::Orange, {0.5f, 0}, 0.92f, "Brackenloom", {205, 920});
        auto& thanks = MenuLook::PanelText(panel, "thanks", "loctxt_credits_thanks", 46, Place::top(1000, {760, 100}));
        thanks.color = MenuLook::kBrandDeep;
        // Beside the thanks, the way to the rate prompt.
        auto& rate = MenuLook::PillButton(panel, "buttonRateApp", MenuLook::Pill::Green, {0.5f, 0}, 0.92f, "loctxt_rate_now", {0, 1195});
        // The component is told which button it belongs to right after it is added, as it is
        // handed no button on creation.
        rate.gameObject().addComponent<UI_RateAppButton>().button = &rate;
        // Two of the studio's games, taking turns.
        CrossPromoTwoBannerAd::Build(panel, Place::top(1300, {820, 200}));
    });
}
