#pragma once
// ImagePreloader: reads the custom dauber pictures of the content folder
// once, at start-up, and offers them to the dauber lookup
// (GameVars_Bingo::customDauberSprite), so a shipped "Sets/SetN/daubI.png"
// replaces the built-in mark wherever daubers are drawn: the round's daub
// mark, the map's dauber badges and the daubers screen.
//
// customDauberSprites ends with 80 entries, index = set x 40 + path x 20 +
// (I - 1), loaded one after another; an entry whose file is missing or
// unreadable stays none, and the lookup then uses the built-in mark at that
// index (the others keep their places).
//
// Ownership: a component on a persistent object (one per process, made by
// the start-up); it installs the lookup's hook when it starts and removes
// it when it goes.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Task.h"
#include "core/ui/Image.h"

class ImagePreloader : public core::Component {
public:
    static constexpr int kSets = 2;
    static constexpr int kPaths = 2;
    static constexpr int kPerPath = 20;
    static constexpr int kEntries = kSets * kPaths * kPerPath;

    static inline ImagePreloader* instance = nullptr;
    std::vector<core::ui::Sprite> customDauberSprites;

    // The registered preloader, or the first one in the loaded scenes; none
    // when the game has none.
    static ImagePreloader* Inst();
    // "Sets/Set1/daub1" ... for entry 0 ... 79.
    static std::string DauberFileName(int entry);
    // The picture the lookup draws for `entry`: the PNG's content path when
    // it has been read, else empty (the built-in mark is used).
    std::string CustomDauberSprite(int entry) const;
    // All 80 reads have finished (some may have found nothing).
    bool IsDone() const { return done_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    core::Task LoadDaubersCR();
    bool done_ = false;
};
