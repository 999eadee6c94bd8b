// "UI_Languages": the menu picture, a back arrow, and a tall panel with the
// flags in three columns, each over its language's name; the current one
// sits in a gold ring with a green tick.
#include "screens/UI_Languages.h"

#include "core/Log.h"
#include "localization/Localization_LanguageNames.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/FlagArt.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"

using namespace core::ui;

void UI_Languages::InitScreen() {
    InitScreenBase();
    InitFlagsGroup();
    ZvAnalytics::LogScreen("Languages");
}

// Marks the current language, then gives the items their index, tap handler and flag picture. An
// item's position in the group doubles as its Localization_Language value and its place in
// flagSprites, which holds because Build adds the cells in enum order.
void UI_Languages::InitFlagsGroup() {
    flagsGroup.Init();
    flagsGroup.SetSelection(static_cast<int>(GameVars::GetCurrentLanguage()));
    auto& items = flagsGroup.GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        UI_Selectable_Base* item = items[i];
        // A null entry is passed over but still uses up its number, so the flags after it keep
        // their own language.
        if (!item) continue;
        item->index = static_cast<int>(i);
        item->AddButton([this](core::GameObject* go) { FlagGroupPressed(go); }, nullptr);
        auto* sel = dynamic_cast<UI_Languages_Selection*>(item);
        if (sel && sel->flagImage && i < flagSprites.size() && !flagSprites[i].empty()) {
            // Build leaves the picture out and stores just its path; the sprite is made here at
            // the size of the flag's rect.
            const core::Rect r = sel->flagImage->rect();
            sel->flagImage->sprite = build::sprite(flagSprites[i], {r.w, r.h});
        }
    }
}

// Stores the choice before saving, so the write already holds the new language. A locked flag, or
// an object without a selection component, changes nothing.
void UI_Languages::FlagGroupPressed(core::GameObject* go) {
    auto* sel = go ? go->getComponent<UI_Languages_Selection>() : nullptr;
    if (!sel || sel->GetLockActive()) return;
    flagsGroup.SetSelection(sel->index);
    const auto language = static_cast<Localization_Language>(sel->index);
    GameVars::bingo.saveState.currentLanguage = language;
    ZvAnalytics::LogScreen("Languages_" + std::string(Localization_LanguageName(language)));
    SaveData::LocalSaveAll();
    // A second tap during the wait still changes and saves the language, but starts no second
    // task, which would pop one screen too many.
    if (!leaving_) startTask(GoBackCR());
}

core::Task UI_Languages::GoBackCR() {
    leaving_ = true;
    co_await core::waitSeconds(kBackDelay);
    // Lowered again because the screen stays up when the stack is empty, and the next choice must
    // be able to start this task once more.
    leaving_ = false;
    if (!GlobalUIController::screenStack.empty()) {
        GlobalUIController::PopScreen(0.3f);
    } else {
        // Nowhere to go back to: this screen's own texts follow the choice.
        Localization_SceneAutoReplacer::RetranslateAllScenes();
    }
}

void UI_Languages::update(float dt) {
    UI_Screen_Base::update(dt);
    UpdateControllerSelection();
}

void UI_Languages::Build(core::Scene& scene) {
    MenuScene::Screen<UI_Languages>(scene, {SceneNames::kLanguages}, [](UI_Languages& l, const MenuScene::Frame& f) {
        MenuScene::BackButton(f.safeArea, l);
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::top(300, {960, 1500}), "loctxt_choose_language");
        l.flagsGroup.showSelected = true;
        constexpr int kColumns = 3;
        constexpr float kCellW = 280, kCellH = 262, kTop = 130;
        for (int i = 0; i < static_cast<int>(Localization_Language::Max); ++i) {
            const auto language = static_cast<Localization_Language>(i);
            const int row = i / kColumns, col = i % kColumns;
            // A short last row is centred in the 960-wide panel. With thirteen languages, i = 12
            // gives row 4, column 0 and inRow = 1, so x0 = 480 - 140 = 340; a full row starts at
            // 480 - 420 = 60.
            const int inRow = std::min(kColumns, static_cast<int>(Localization_Language::Max) - row * kColumns);
            const float x0 = 480 - kCellW * static_cast<float>(inRow) / 2;
            auto& cell = build::element(panel, FlagArt::ObjectName(language),
                                        Place::topLeft({x0 + kCellW * static_cast<float>(col), kTop + kCellH * static_cast<float>(row)},
                                                       {kCellW, kCellH}));
            cell.addComponent<Image>().color = core::Color(0, 0, 0, 0);  // takes the taps
            auto& b = cell.addComponent<Button>();
            auto& ring = build::image(cell, "selected", "sprites/ui/flag_frame.svg", Place::top(8, {238, 168}));
            ring.raycastTarget = false;
            // The tick is a child of the ring, so hiding the ring through selectedGO hides both.
            build::image(ring.gameObject(), "tick", "sprites/ui/check_badge.svg", Place::topLeft({188, -18}, {70, 70})).raycastTarget = false;
            // The screen shows its flag pictures as it comes up.
            auto& flag = FlagArt::Flag(cell, "flag", language, Place::top(22, {210, 140}), false);
            flag.raycastTarget = false;
            auto& name = MenuLook::PanelText(cell, "name", std::string(FlagArt::NativeName(language)), 40, Place::top(186, {270, 64}));
            name.horizontalOverflow = HorizontalWrapMode::Overflow;
            cell.addComponent<ButtonAnimator>();
            auto& sel = cell.addComponent<UI_Languages_Selection>();
            sel.button = &b;
            sel.selectedGO = &ring.gameObject();
            sel.flagImage = &flag;
            l.flagsGroup.AddItem(&sel);
            // flagSprites has thirteen places and this index is unchecked, so a further language
            // needs a larger array.
            l.flagSprites[static_cast<size_t>(i)] = FlagArt::SpritePath(language);
        }
    });
}
