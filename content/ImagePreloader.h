#pragma once
// ImagePreloader: offers the custom dauber pictures of the content folder to
// the dauber lookup (GameVars_Bingo::customDauberSprite), so a shipped
// "Sets/SetN/daubI.png" replaces the built-in mark wherever daubers are
// drawn: the round's daub mark, the map's dauber badges and the daubers
// screen.
//
// customDauberSprites has 80 entries, index = set x 40 + path x 20 +
// (I - 1). An entry is looked at only when the lookup first asks for it:
// its file's header is read then (no pixels), and the entry becomes the
// picture's content path, or stays empty when the file is missing or
// unreadable, and the lookup then uses the built-in mark at that index (the
// others keep their places). The pixels are decoded by the renderer when a
// screen first draws the picture, so start-up reads nothing and pictures no
// screen shows cost no memory.
//
// Ownership: a component on a persistent object (one per process, made by
// the start-up); it installs the lookup's hook when it starts and removes
// it when it goes.
#include <array>
#include <string>

#include "core/Component.h"

class ImagePreloader : public core::Component {
public:
    static constexpr int kSets = 2;
    static constexpr int kPaths = 2;
    static constexpr int kPerPath = 20;
    static constexpr int kEntries = kSets * kPaths * kPerPath;

    static inline ImagePreloader* instance = nullptr;
    // The picture's content path per entry once looked at; empty = none.
    std::array<std::string, kEntries> customDauberSprites;

    // The registered preloader, or the first one in the loaded scenes; none
    // when the game has none.
    static ImagePreloader* Inst();
    // "Sets/Set1/daub1" ... for entry 0 ... 79.
    static std::string DauberFileName(int entry);
    // The picture the lookup draws for `entry`: the PNG's content path when
    // the file is there and readable, else empty (the built-in mark is
    // used). Looks at the file the first time an entry is asked for.
    std::string CustomDauberSprite(int entry);
    // Entries whose file has been looked at (tests, tuning).
    int entriesChecked() const { return checkedCount_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    std::array<bool, kEntries> checked_{};
    int checkedCount_ = 0;
};
