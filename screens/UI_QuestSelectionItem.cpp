/*
 * Fetches a land's map through a loader callback and fits it to the card by setting a UV window,
 * leaving the texture itself uncut.
 */
#include "screens/UI_QuestSelectionItem.h"

#include "content/ImageLoader.h"
#include "core/GameObject.h"
#include "core/ui/RawImage.h"
#include "core/ui/RectTransform.h"
#include "progress/GameVars.h"

void UI_QuestSelectionItem::LoadImage() {
    if (!selectionImage) return;
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader) return;
    // The callback may outlive this card; the weak pointer expires with alive_, so a late picture
    // is dropped.
    std::weak_ptr<int> alive = alive_;
    loader->LoadJpeg(GameVars_Bingo::GetQuestFilePathBase(index, 0) + "map", [this, alive](core::Texture t) {
        if (alive.expired() || !t) return;
        selectionImage->texture = t;
        selectionImage->color = core::Color::white();
        // Cover-crop the middle of the tall map to the card's window.
        const core::Rect r = selectionImage->gameObject().getComponent<core::ui::RectTransform>()->rect();
        const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
        if (tw <= 0 || th <= 0 || r.w <= 0 || r.h <= 0) return;
        // A 500x1000 map on a 300x300 card gives vh 0.5, so v runs from 0.25 to 0.75.
        const float vh = (tw * r.h / r.w) / th;
        selectionImage->uvRect = vh < 1 ? core::Rect{0, 0.5f - vh * 0.5f, 1, vh} : core::Rect{0, 0, 1, 1};
    });
}
