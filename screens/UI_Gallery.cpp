/*
 * Builds the picture gallery's widget tree and runs it: Build creates the objects and stores
 * pointers to them, InitScreen wires the taps and resets what is shown, and the press handlers
 * take over from there. Two slots are tracked apart: currentSet and currentPath name the slot
 * whose thumbnails are listed, pictureSet_ and picturePath_ the slot of the large picture, and
 * they can differ once another quest is tapped. A picture goes from ShowImage through
 * SetImageAndEffect to the loader and comes back in LoadImageCB, which lays the chosen filter over
 * it. Thumbnails load separately, in one task that InitImageGroup restarts.
 */
#include "screens/UI_Gallery.h"

#include <algorithm>

#include "content/ImageLoader.h"
#include "content/PictureFilter.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/RawImage.h"
#include "core/ui/RectTransform.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/MenuLook.h"
#include "screens/ScreenNavigation.h"
#include "screens/UI_GalleryFilter.h"
#include "screens/UI_Gallery_Selection.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

namespace {
constexpr const char* kArt = "sprites/gallery/";
const core::Color kInk = core::Color::hex(0x3B2A5A);
const core::Color kBacking{0.23f, 0.16f, 0.35f, 1};
constexpr core::Vec2 kPictureAt{150, 400}, kPictureSize{780, 780};
constexpr float kThumbSide = 160;

std::string Art(const char* file) { return std::string(kArt) + file; }

Text& Fit(Text& t, int minSize) {
    t.shrinkToFit = true;
    t.resizeTextMinSize = minSize;
    return t;
}

// The parity of i picks both colour and card icon, in step with SlotOfQuest, where index % 2 is
// the path: index 2 is slot {1, 0} and gets the blue button with two cards. The handler reads
// item->index as the quest number, so the buttons join the group in quest order.
void BuildQuestButtons(UI_Gallery& g, core::GameObject& bars) {
    auto& row = build::element(bars, "questRow", Place::topLeft({90, 228}, {900, 140}));
    for (int i = 0; i < UI_Gallery::kNumQuests; ++i) {
        const std::string n = std::to_string(i + 1);
        auto& b = build::button(row, "GalleryQuest_" + n, i % 2 ? "sprites/ui/button_orange.svg" : "sprites/ui/button_blue.svg",
                                Place::topLeft({static_cast<float>(i) * 228.f, 10}, {210, 120}));
        b.gameObject().addComponent<ButtonAnimator>();
        auto& item = b.gameObject().addComponent<UI_Gallery_ImageGroupButton>();
        item.button = &b;
        item.selectedGO = &build::image(b.gameObject(), "selected", Art("quest_selected.svg"), Place::fill(-12, -12, -12, -12)).gameObject();
        // Land marker: one dot for the first land, two for the second; cards: the path.
        build::image(b.gameObject(), "cards", Art(i % 2 ? "cards_four.svg" : "cards_two.svg"), Place::topLeft({18, 22}, {70, 70}));
        item.text = &build::text(b.gameObject(), "label", "", 64, Place::fill(90, 0, 10, 8));
        item.text->effect = TextEffect::Shadow;
        item.text->effectColor = core::Color(0.1f, 0.05f, 0.3f, 0.5f);
        item.text->effectDistance = {0, 3};
        g.imageGroupGroup.AddItem(&item);
    }
}

// Builds the 20 cells once; a change of quest only refills them. The content is 20 * 180 = 3600
// wide behind a viewport of 1000 - 40 = 960, so the strip scrolls sideways.
void BuildThumbnails(UI_Gallery& g, core::GameObject& bars) {
    auto& strip = build::sliced(bars, "thumbnailStrip", "sprites/ui/panel.svg", Place::topLeft({40, 1280}, {1000, 230}), 60, 0.5f);
    auto& viewport = build::element(strip.gameObject(), "viewport", Place::fill(20, 15, 20, 15));
    viewport.addComponent<RectMask>();
    auto& scroll = viewport.addComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    auto& content = build::element(viewport, "picturesGrid", Place::topLeft({0, 0}, {g.gridCellWidth * UI_Gallery::kNumPictures, 200}));
    scroll.content = content.getComponent<RectTransform>();
    scroll.viewport = viewport.getComponent<RectTransform>();
    g.picturesGridLayoutGroup = content.getComponent<RectTransform>();
    for (int i = 0; i < UI_Gallery::kNumPictures; ++i) {
        const std::string n = std::to_string(i + 1);
        // Centres the 160 wide frame in its 180 wide cell: frame 0 starts at 10, frame 1 at 190.
        // The places are fixed here, so a gridCellWidth changed after Build would alter the
        // content width in InitScreen but not move the frames.
        const float x = static_cast<float>(i) * g.gridCellWidth + (g.gridCellWidth - kThumbSide) * 0.5f;
        auto& b = build::button(content, "Thumb_" + n, Art("thumb_frame.svg"), Place::topLeft({x, 20}, {kThumbSide, kThumbSide}));
        auto& item = b.gameObject().addComponent<UI_Gallery_Selection>();
        item.button = &b;
        auto& pic = build::element(b.gameObject(), "picture", Place::fill(10, 10, 10, 10));
        item.rawImage = &pic.addComponent<RawImage>();
        item.rawImage->color = kBacking;
        item.rawImage->raycastTarget = false;
        auto& lock = build::rect(b.gameObject(), "locked", Place::fill(10, 10, 10, 10), core::Color(0.14f, 0.08f, 0.3f, 0.82f));
        lock.raycastTarget = false;
        build::image(lock.gameObject(), "lockIcon", Art("lock.svg"), Place::at({0.5f, 0.42f}, {76, 90})).raycastTarget = false;
        item.lockedGO = &lock.gameObject();
        item.selectedGO = &build::image(b.gameObject(), "selected", Art("thumb_selected.svg"), Place::fill(-8, -8, -8, -8)).gameObject();
        auto& badge = build::image(b.gameObject(), "numberBadge", Art("number_badge.svg"), Place::topLeft({100, 104}, {64, 64}));
        badge.raycastTarget = false;
        item.text = &build::text(badge.gameObject(), "label", "", 30, Place::fill(0, 0, 0, 4));
        g.imageGroup.AddItem(&item);
    }
}

// The panel takes exactly the rectangle of the thumbnail strip and is built after it, so while
// open it lies over the thumbnails.
void BuildEffects(UI_Gallery& g, core::GameObject& bars) {
    auto& panel = build::sliced(bars, "effectsGO", "sprites/ui/panel.svg", Place::topLeft({40, 1280}, {1000, 230}), 60, 0.5f);
    g.effectsGO = &panel.gameObject();
    panel.raycastTarget = true;  // taps between the buttons stay on the panel
    // Entry 0 is the extra "no effect", so names run one ahead of the filters: effect 3 is entry 2
    // of effectComponents. Build fills that list from the same PictureFilter::All(), and both must
    // keep the same order or a button would switch on another filter than its label says.
    g.effectNames = {UI_Gallery::kNoEffectKey};
    for (const auto& info : PictureFilter::All()) g.effectNames.emplace_back(info.nameKey);
    for (size_t i = 0; i < g.effectNames.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // Four columns, filled row by row: entry 5 is column 1, row 1 and lands at x 266, y 118. A
        // second row ends at 18 + 100 + 94 = 212 of the panel's 230, so eight entries fit; a third
        // row would start at y 218 and hang out below.
        const float x = 26 + static_cast<float>(i % 4) * 240.f, y = 18 + static_cast<float>(i / 4) * 100.f;
        auto& b = build::button(panel.gameObject(), "Filter_" + n, i == 0 ? "sprites/ui/button_blue.svg" : "sprites/ui/button_green.svg",
                                Place::topLeft({x, y}, {228, 94}));
        b.gameObject().addComponent<ButtonAnimator>();
        auto& item = b.gameObject().addComponent<UI_Gallery_Selection>();
        item.button = &b;
        item.selectedGO = &build::image(b.gameObject(), "selected", Art("quest_selected.svg"), Place::fill(-8, -8, -8, -8)).gameObject();
        item.text = &Fit(build::text(b.gameObject(), "label", "", 34, Place::fill(14, 6, 14, 12)), 18);
        item.cost = &build::element(b.gameObject(), "cost", Place::topLeft({180, -10}, {50, 50}));
        item.priceGO = item.cost;
        g.effectGroup.AddItem(&item);
    }
}
}  // namespace

void UI_Gallery::Build(core::Scene& scene) {
    MenuScene::Screen<UI_Gallery>(scene, {SceneNames::kGallery}, [](UI_Gallery& g, const MenuScene::Frame& f) {
        auto& safe = f.safeArea;
        MenuScene::BackButton(safe, g);
        auto& header = build::image(safe, "banner", "sprites/ui/panel_header.svg", Place::top(40, {700, 170}));
        auto& title = Fit(build::text(header.gameObject(), "title", "loctxt_gallery", 66, Place::fill(140, 18, 140, 40)), 30);
        title.effect = TextEffect::Shadow;
        title.effectColor = core::Color(0.16f, 0.07f, 0.38f, 0.6f);
        title.effectDistance = {0, 4};
        Pop_Scene_HelpButton::Place(safe, HelpScreen::Gallery, Place::topLeft({894, 48}, {150, 150}));

        // The large picture in its frame, with the message for an empty slot on top.
        build::image(safe, "pictureFrame", "sprites/reveal/board.svg",
                     Place::topLeft(kPictureAt - core::Vec2{34, 34}, kPictureSize + core::Vec2{68, 68}));
        build::rect(safe, "pictureBacking", Place::topLeft(kPictureAt, kPictureSize), kBacking);
        auto& main = build::element(safe, "mainImage", Place::topLeft(kPictureAt, kPictureSize));
        g.mainImage = &main.addComponent<RawImage>();
        auto pixels = std::make_shared<UI_GalleryFilter::SourcePixels>();
        for (const auto& info : PictureFilter::All()) {
            auto& filter = main.addComponent<UI_GalleryFilter>();
            filter.sourceCache = pixels;
            filter.kind = info.kind;
            filter.image = g.mainImage;
            g.effectComponents.push_back(&filter);
        }
        auto& box = build::element(safe, "noPicturesBoxGO", Place::topLeft(kPictureAt, kPictureSize));
        build::image(box, "frameIcon", Art("empty_frame.svg"), Place::at({0.5f, 0.36f}, {300, 260}));
        Fit(build::text(box, "message", "loctxt_gallery_no_pictures", 48, Place::topLeft({60, 470}, {660, 220})), 24)
            .horizontalOverflow = HorizontalWrapMode::Wrap;
        g.noPicturesBoxGO = &box;

        g.imageNameText = &Fit(build::text(safe, "imageNameText", "", 44, Place::topLeft({150, 1220}, {460, 50}), kInk,
                                           TextAnchor::MiddleLeft), 24);
        g.filterNameText = &Fit(build::text(safe, "filterNameText", "", 40, Place::topLeft({610, 1220}, {320, 50}), kInk,
                                            TextAnchor::MiddleRight, false), 20);

        // What hangs under bars vanishes with the toggle. The toggle buttons are built outside it,
        // or the player could not bring the bars back; the effects button is outside too and so
        // needs its own hiding in UpdateEffectsButton.
        auto& bars = build::element(safe, "bars", Place::fill());
        g.barsGO = &bars;
        BuildQuestButtons(g, bars);
        BuildThumbnails(g, bars);
        BuildEffects(g, bars);

        // Bottom row: the show/hide toggle and the effects button.
        g.buttonShowHideWhenUp = &build::button(safe, "buttonShowHideWhenUp", "sprites/ui/button_round.svg",
                                                Place::topLeft({110, 1530}, {150, 150}));
        build::image(g.buttonShowHideWhenUp->gameObject(), "icon", Art("eye_open.svg"), Place::fill(30, 30, 30, 38)).raycastTarget = false;
        g.buttonShowHideWhenDown = &build::button(safe, "buttonShowHideWhenDown", "sprites/ui/button_round.svg",
                                                  Place::topLeft({110, 1530}, {150, 150}));
        build::image(g.buttonShowHideWhenDown->gameObject(), "icon", Art("eye_closed.svg"), Place::fill(30, 30, 30, 38)).raycastTarget = false;
        g.effectsButton = &build::button(safe, "effectsButton", "sprites/ui/button_orange.svg", Place::topLeft({560, 1530}, {420, 150}));
        build::image(g.effectsButton->gameObject(), "icon", Art("wand.svg"), Place::topLeft({30, 30}, {90, 90})).raycastTarget = false;
        Fit(build::text(g.effectsButton->gameObject(), "label", "loctxt_effects", 52, Place::fill(120, 10, 24, 20)), 24);
        for (Button* b : {g.buttonShowHideWhenUp, g.buttonShowHideWhenDown, g.effectsButton}) b->gameObject().addComponent<ButtonAnimator>();
        // The art set's living pictures, always there to look at.
        g.buttonArtSet = &MenuLook::RoundButton(safe, "buttonArtSet", "sprites/ui/icon_artset.svg",
                                                Place::topLeft({300, 1530}, {150, 150}));
    });
}

// Can run again on a screen already set up. The Init calls come before initialised_ is set because
// they test it too, to attach their handlers once; a second handler on the show/hide button would
// flip showBars twice per tap and cancel itself. The effect is reset before ShowImage, so the
// first picture is requested with no effect chosen.
void UI_Gallery::InitScreen() {
    InitScreenBase();
    InitImage();
    InitImageGroupGroup();
    InitImageGroup();
    InitEffectGroup();
    showBars = true;
    if (effectsGO) effectsGO->setActive(false);
    if (effectsButton) effectsButton->gameObject().setActive(false);
    if (!initialised_) {
        UIHelper::AddButton(effectsButton, [this](core::GameObject*) { EffectsButtonPressed(); });
        UIHelper::AddButton(buttonArtSet, [](core::GameObject*) { ScreenNavigation::Go(SceneNames::kArtSet); });
        UIHelper::AddButton(buttonShowHideWhenUp, [this](core::GameObject* go) { ShowHidePressed(go); });
        UIHelper::AddButton(buttonShowHideWhenDown, [this](core::GameObject* go) { ShowHidePressed(go); });
    }
    initialised_ = true;
    UpdateShowHide();
    if (filterNameText) filterNameText->text.clear();
    if (imageNameText) imageNameText->text.clear();
    currentImage = -1;
    currentEffectIndex = 0;
    // Opens on the newest revealed picture. With none the index is -1, which brings up the message
    // box and loads nothing. ShowImage also turns the effects button, hidden above, back on when
    // there is a picture.
    ShowImage(GetHighestUnlockedIndex());
    if (picturesGridLayoutGroup) picturesGridLayoutGroup->setSizeWithCurrentAnchors(
        0, gridCellWidth * static_cast<float>(kNumPictures));
    ZvAnalytics::LogScreen("Gallery");
    for (UI_GalleryFilter* f : effectComponents) f->setEnabled(false);
}

// Pictures open in order, so a count is enough: with 5 from GetImageBeingRevealed, indexes 0 to 4
// are open and 5 is locked. The answer is for the listed slot; checks on the large picture compare
// against that picture's own slot instead.
bool UI_Gallery::IsPictureLocked(int index) const {
    return index >= GameVars::bingo.GetImageBeingRevealed(currentSet, currentPath);
}

// The cap keeps the index on the strip: a count of 5 gives 4, 20 or 21 gives 19, and 0 gives -1
// for no picture at all.
int UI_Gallery::GetHighestUnlockedIndex() const {
    return std::min(GameVars::bingo.GetImageBeingRevealed(currentSet, currentPath), kNumPictures) - 1;
}

UI_Gallery_Selection* UI_Gallery::Thumbnail(int index) const {
    return dynamic_cast<UI_Gallery_Selection*>(imageGroup.GetItem(index));
}

int UI_Gallery::Index(core::GameObject* go) const {
    auto* item = go ? go->getComponent<UI_Selectable_Base>() : nullptr;
    return item ? item->index : -1;
}

// The image stays disabled until update sees that a picture has been chosen, so a slot without
// pictures shows only the message.
void UI_Gallery::InitImage() {
    if (mainImage) mainImage->setEnabled(false);
}

void UI_Gallery::InitImageGroupGroup() {
    imageGroupGroup.showSelected = true;
    imageGroupGroup.Init();
    imageGroupGroup.SetSelection(0);
    for (auto* item : imageGroupGroup.GetItems()) {
        if (!initialised_) item->AddButton([this](core::GameObject* go) { ImageGroupGroupPressed(go); }, nullptr);
        if (auto* b = dynamic_cast<UI_Gallery_ImageGroupButton*>(item)) b->SetText(std::to_string(item->index + 1));
    }
}

// Brings the strip in line with the listed slot: selection, numbers, locks, then pictures. It runs
// on opening, on a quest tap and after the R key, and leaves the large picture alone. Loading
// starts after the loop, which empties the cells and could otherwise wipe a thumbnail that had
// just arrived.
void UI_Gallery::InitImageGroup() {
    imageGroup.showSelected = true;
    imageGroup.Init();
    imageGroup.SetSelection(-1);
    for (auto* item : imageGroup.GetItems()) {
        if (!initialised_) item->AddButton([this](core::GameObject* go) { ImageGroupPressed(go); }, nullptr);
        auto* thumb = static_cast<UI_Gallery_Selection*>(item);
        thumb->SetText(std::to_string(item->index + 1));
        thumb->SetLockedActive(IsPictureLocked(item->index));
        // Thumbnails of the slot shown before keep nothing of it.
        thumb->LoadImageCB({});
    }
    // The thumbnail of the picture shown large is marked when it is of this slot.
    if (currentImage >= 0 && pictureSet_ == currentSet && picturePath_ == currentPath) imageGroup.SetSelection(currentImage);
    LoadGalleryImages();
}

// Stops the running round first, since it would go on filling cells with pictures of the former
// slot. stopAllTasks is not limited to thumbnails, so another task added to this screen would end
// here too. The flag is raised before the start because the new round clears it at its end; a
// stopped round does not get that far.
void UI_Gallery::LoadGalleryImages() {
    stopAllTasks();
    ++thumbnailRounds_;
    thumbnailsLoading_ = true;
    startTask(LoadGalleryImagesCR());
}

// Copies the slot so that the whole round stays on it however long it is suspended. Each thumbnail
// is awaited before the next is asked for.
core::Task UI_Gallery::LoadGalleryImagesCR() {
    const int set = currentSet, path = currentPath;
    for (int i = 0; i < kNumPictures; ++i)
        if (UI_Gallery_Selection* t = Thumbnail(i)) co_await t->LoadImageCR(set, path);
    thumbnailsLoading_ = false;
}

void UI_Gallery::InitEffectGroup() {
    effectGroup.showSelected = true;
    effectGroup.Init();
    effectGroup.SetSelection(0);
    for (auto* item : effectGroup.GetItems()) {
        if (!initialised_) item->AddButton([this](core::GameObject* go) { EffectGroupPressed(go); }, nullptr);
        const auto i = static_cast<size_t>(item->index);
        static_cast<UI_Gallery_Selection*>(item)->SetText(
            i < effectNames.size() ? LocalizationDatabase::TranslateString(effectNames[i]) : std::string());
    }
    UpdateEffectGroup();
}

void UI_Gallery::UpdateEffectGroup() {
    for (auto* item : effectGroup.GetItems()) {
        item->SetPriceActive(false, 1);
        item->SetLockedActive(false);
        item->SetNotEnoughCashButtonActive(false);
    }
}

// Changes only which slot is listed; the large picture stays until a thumbnail is tapped. The slot
// has to be set before InitImageGroup, which reads it for the locks and the loads. Quest index 3
// gives land 1 and path 1.
void UI_Gallery::ImageGroupGroupPressed(core::GameObject* go) {
    const int index = Index(go);
    if (index < 0 || index >= kNumQuests) return;
    imageGroupGroup.SetSelection(index);
    const auto [set, path] = SlotOfQuest(index);
    currentSet = set;
    currentPath = path;
    core::logDebug("group pressed " + std::to_string(index) + "   :    " + std::to_string(set) + "  " + std::to_string(path));
    InitImageGroup();
}

// Taps on locked thumbnails end here. The chosen effect is kept, so the next picture arrives with
// the same filter on it.
void UI_Gallery::ImageGroupPressed(core::GameObject* go) {
    const int index = Index(go);
    if (index < 0 || IsPictureLocked(index)) return;
    imageGroup.SetSelection(index);
    ShowImage(index);
    UpdateEffectGroup();
}

void UI_Gallery::EffectGroupPressed(core::GameObject* go) {
    const int index = Index(go);
    if (index < 0 || currentImage < 0) return;
    // The picture shown must still be open in its own slot.
    if (currentImage >= GameVars::bingo.GetImageBeingRevealed(pictureSet_, picturePath_)) return;
    effectGroup.SetSelection(index);
    currentEffectIndex = index;
    if (filterNameText)
        filterNameText->text = index > 0 && static_cast<size_t>(index) < effectNames.size()
                                   ? LocalizationDatabase::TranslateString(effectNames[static_cast<size_t>(index)])
                                   : std::string();
    // The picture keeps its slot: reload it from there, not from the slot now listed.
    const int set = currentSet, path = currentPath;
    // SetImageAndEffect builds the file name from currentSet and currentPath, so they point to the
    // picture's slot for this one call. They can be put back at once, even while the load is still
    // out, since LoadImageCB reads neither.
    currentSet = pictureSet_;
    currentPath = picturePath_;
    SetImageAndEffect(currentImage);
    currentSet = set;
    currentPath = path;
}

void UI_Gallery::EffectsButtonPressed() {
    if (!effectsGO) return;
    effectsGO->setActive(!effectsGO->activeSelf());
}

void UI_Gallery::ShowHidePressed(core::GameObject* /*go*/) {
    showBars = !showBars;
    UpdateShowHide();
}

// The effects panel keeps its own open or closed state under bars, so a panel open when the bars
// are hidden is open again when they return.
void UI_Gallery::UpdateShowHide() {
    if (buttonShowHideWhenUp) buttonShowHideWhenUp->gameObject().setActive(showBars);
    if (buttonShowHideWhenDown) buttonShowHideWhenDown->gameObject().setActive(!showBars);
    if (barsGO) barsGO->setActive(showBars);
    UpdateEffectsButton();
}

// The picture's own slot decides, not the listed one, so browsing a quest with nothing revealed
// does not take the button away from a picture still shown large.
void UI_Gallery::UpdateEffectsButton() {
    if (!effectsButton) return;
    const bool unlockedShown = currentImage >= 0 && currentImage < GameVars::bingo.GetImageBeingRevealed(pictureSet_, picturePath_);
    effectsButton->gameObject().setActive(unlockedShown && showBars);
}

// The index must belong to the listed slot, because the viewed mark and the file name are both
// taken from there. The picture's slot is recorded before UpdateEffectsButton, which checks
// currentImage against it.
void UI_Gallery::ShowImage(int index) {
    if (index >= 0) {
        GameVars::bingo.SetImageBeenViewed(currentSet, currentPath, index, true);
        if (noPicturesBoxGO) noPicturesBoxGO->setActive(false);
        if (imageNameText)
            imageNameText->text = LocalizationDatabase::TranslateString(kPictureKey) + " " + std::to_string(index + 1);
    } else if (index == -1) {
        if (noPicturesBoxGO) noPicturesBoxGO->setActive(true);
    }
    currentImage = index;
    if (index >= 0) imageGroup.SetSelection(index);
    pictureSet_ = currentSet;
    picturePath_ = currentPath;
    SetImageAndEffect(index);
    UpdateEffectsButton();
}

// The file name is the slot's base plus the zero-based index, so the picture labelled 5 ends in 4.
// The request number rises only once a loader is found; otherwise pictureLoading would stay true
// with no answer to come.
void UI_Gallery::SetImageAndEffect(int index) {
    if (index < 0) return;
    const std::string name = GameVars_Bingo::GetQuestFilePathBase(currentSet, currentPath) + std::to_string(index);
    core::logDebug("image index " + std::to_string(index) + "  " + name);
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader) return;
    const int request = ++pictureRequest_;
    // Answers to older requests are dropped: only the newest picture may show.
    loader->LoadJpeg(name, [this, request, self = OwnerRef(this)](core::Texture t) {
        // The owner reference is tested before any member is read, since an answer may come after
        // the screen is gone. With requests 1 and 2 out, answer 1 is dropped even if it comes
        // last; answer 2 makes both counters equal, which ends pictureLoading.
        if (!self.get() || request != pictureRequest_) return;
        pictureArrived_ = request;
        LoadImageCB(std::move(t));
    });
}

void UI_Gallery::LoadImageCB(core::Texture texture) {
    spr = std::move(texture);
    // Filters go off before the new texture is set and the chosen one goes on after it, because a
    // filter copies what the image holds when it is enabled. Effect k uses entry k - 1, so an
    // index equal to the list's size is still valid.
    for (UI_GalleryFilter* f : effectComponents) f->setEnabled(false);
    if (!mainImage) return;
    mainImage->texture = spr;
    mainImage->color = spr ? core::Color::white() : kBacking;
    if (currentEffectIndex > 0 && static_cast<size_t>(currentEffectIndex) <= effectComponents.size())
        effectComponents[static_cast<size_t>(currentEffectIndex - 1)]->setEnabled(true);
}

void UI_Gallery::update(float dt) {
    UI_Screen_Base::update(dt);
    if (currentImage != -1 && mainImage && !mainImage->enabled()) mainImage->setEnabled(true);
    if (core::input().keyPressed(SDLK_r)) {
        // The count stops at 20: 19 goes to 20, and at 20 the key does nothing. InitImageGroup
        // then refreshes the locks and starts a new round of thumbnails.
        const int next = GameVars::bingo.GetImageBeingRevealed(currentSet, currentPath) + 1;
        if (next <= kNumPictures) {
            GameVars::bingo.SetImageBeingRevealed(currentSet, currentPath, next);
            InitImageGroup();
            UpdateEffectsButton();
        }
    }
}

void UI_Gallery::onDestroy() { SaveData::LocalSaveAll(); }
