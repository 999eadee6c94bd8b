#pragma once
// UI_Gallery: the pictures the player has fully revealed. Four quest buttons
// choose a progress slot, a strip of 20 thumbnails shows its pictures (locked
// until revealed, loaded one after another), an unlocked thumbnail shows its
// picture large, and the effects panel lays one picture filter over the
// large picture. Viewing a picture marks it viewed in the slot it belongs
// to; the screen saves when it closes.
//
// The art-set button opens the living pictures (UI_ArtSet).
// The effects button shows whenever an unlocked picture is shown large (it
// would otherwise never appear). Development key: R reveals the next picture
// of the slot shown, for trying the screen without playing.
//
// Ownership: a component of the screen's root "UI_Gallery". Items, filters
// and labels are parts of its tree; the shown picture is a shared texture
// from the image loader's cache.
#include <array>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/Task.h"
#include "core/Texture.h"
#include "ui/UI_SelectionGroup.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
class RawImage;
class RectTransform;
class Text;
}  // namespace core::ui
class UI_GalleryFilter;
class UI_Gallery_ImageGroupButton;
class UI_Gallery_Selection;

class UI_Gallery : public UI_Screen_Base {
public:
    static constexpr int kNumQuests = 4;
    static constexpr int kNumPictures = 20;
    static constexpr const char* kPictureKey = "loctxt_gallery_picture";
    static constexpr const char* kNoEffectKey = "loctxt_filter_none";

    UI_SelectionGroup imageGroupGroup;
    UI_SelectionGroup imageGroup;
    UI_SelectionGroup effectGroup;
    std::vector<std::string> effectNames;          // by effect index; 0 is "no effect"
    std::vector<UI_GalleryFilter*> effectComponents;  // effect k >= 1 enables entry k - 1
    core::ui::Button* effectsButton = nullptr;
    core::ui::Button* buttonArtSet = nullptr;  // opens the art set's living pictures
    core::GameObject* effectsGO = nullptr;
    core::ui::Button* buttonShowHideWhenUp = nullptr;
    core::ui::Button* buttonShowHideWhenDown = nullptr;
    core::ui::RawImage* mainImage = nullptr;
    core::GameObject* noPicturesBoxGO = nullptr;
    core::ui::RectTransform* picturesGridLayoutGroup = nullptr;
    float gridCellWidth = 180;
    core::ui::Text* imageNameText = nullptr;
    core::ui::Text* filterNameText = nullptr;
    // Hidden together by the show/hide toggle: quests, thumbnails, effects.
    core::GameObject* barsGO = nullptr;
    bool showBars = true;
    int currentSet = 0, currentPath = 0;
    core::Texture spr;
    int currentImage = -1;
    int currentEffectIndex = 0;

    static void Build(core::Scene& scene);

    void InitScreen() override;
    bool IsPictureLocked(int index) const;
    int GetHighestUnlockedIndex() const;
    void ShowImage(int index);
    void SetImageAndEffect(int index);
    void LoadImageCB(core::Texture texture);
    void InitImage();
    void InitImageGroupGroup();
    void InitImageGroup();
    void InitEffectGroup();
    void UpdateEffectGroup();
    void Refresh() { UpdateEffectGroup(); }
    void LoadGalleryImages();
    void ImageGroupGroupPressed(core::GameObject* go);
    void ImageGroupPressed(core::GameObject* go);
    void EffectGroupPressed(core::GameObject* go);
    void EffectsButtonPressed();
    void ShowHidePressed(core::GameObject* go);
    void UpdateShowHide();

    // Progress slot of quest button `index` (0 ... 3): {land, path}.
    static std::array<int, 2> SlotOfQuest(int index) { return {index / 2, index % 2}; }
    // Thumbnail loads started since the screen came up (each quest change
    // starts a full round of them; taps on thumbnails start none).
    int thumbnailRounds() const { return thumbnailRounds_; }
    bool thumbnailsLoading() const { return thumbnailsLoading_; }
    // Picture requests still out for the large picture.
    bool pictureLoading() const { return pictureRequest_ != pictureArrived_; }
    UI_Gallery_Selection* Thumbnail(int index) const;

    void update(float dt) override;
    void onDestroy() override;

private:
    core::Task LoadGalleryImagesCR();
    int Index(core::GameObject* go) const;
    void UpdateEffectsButton();
    bool initialised_ = false;
    int thumbnailRounds_ = 0;
    bool thumbnailsLoading_ = false;
    int pictureRequest_ = 0, pictureArrived_ = 0;
    int pictureSet_ = 0, picturePath_ = 0;  // slot of the picture shown large
};
