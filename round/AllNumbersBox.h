#pragma once
// AllNumbersBox: the called-numbers board. It lays out all 75 numbers in
// their five column groups from an item template and lights a number once
// its ball has been called. A round scene has two boards, one shaped for
// the two-card layout and one for the four-card layout.
//
// A component in the round scene; it owns the items it spawns under
// itemsHolderGO. It spawns them at its first layout and keeps them: each
// round lays the same items out again and unlights them (respawning 75 item
// trees a round was a large share of an auto-played round). A layout for
// fewer numbers destroys the items it no longer needs, one for more spawns
// the missing ones.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "round/AllNumbersBoxItem.h"
#include "round/BingoRoundBase.h"

class AllNumbersBox : public core::Component {
public:
    // ---- set by the scene ----
    int32_t mode = 0;  // 0: two rows a group (8 and 7), 1: three rows of 5
    int32_t maxNumbers = 75;
    int32_t numGrids = 5;
    float secondLineXOffset = 0.f;
    ObjectTemplate boxItemTemplate;
    float boxItemScale = 1.f;
    core::Vec2 itemSpacing{};
    core::Vec2 gridSpacing{};
    core::GameObject* itemsHolderGO = nullptr;

    std::vector<AllNumbersBoxItem*> items;  // element k shows ball index k

    void InitFromController() { InitItems(); }
    void InitItems();
    void SetItemChecked(int32_t itemIndex);
    void DestroyItems();
    void Editor_InitItems() { InitItems(); }
    void Editor_DestroyItems() { DestroyItems(); }

private:
    void InitItems_Mode0();
    void InitItems_Mode1();
    // Lays out groups of rows; rowLength(group, row) gives a row's item count
    // and shifted(group, row) whether it takes secondLineXOffset.
    template <class RowLength, class Shifted>
    void LayOut(int rowsPerGroup, RowLength rowLength, Shifted shifted);
    // The board's n-th item: the kept one, else a new one from the template
    // (nullptr when that fails). Called for n = items.size() at most.
    AllNumbersBoxItem* ItemForLayout(size_t n);
};
