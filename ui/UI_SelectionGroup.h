#pragma once
// UI_SelectionGroup: a list of choosable items that numbers them in list
// order and marks the selected one. A screen fills it (in code or from its
// authored settings), calls Init, sets the starting selection, then wires
// each item's button to a handler that selects the pressed item's index.
//
// Ownership: a plain value kept by its screen. The items are borrowed
// components of that screen's scene; the group must not outlive them.
#include <vector>

class UI_Selectable_Base;

class UI_SelectionGroup {
public:
    std::vector<UI_Selectable_Base*> selectableItems;
    // Whether the selected item shows its selected frame (authored; off by default).
    bool showSelected = false;
    int selectedIndex = 0;

    void ClearItemList() { selectableItems = {}; }
    void AddItem(UI_Selectable_Base* item) { selectableItems.push_back(item); }
    std::vector<UI_Selectable_Base*>& GetItems() { return selectableItems; }
    // None for an index outside the list.
    UI_Selectable_Base* GetItem(int index) const;

    // Numbers the items 0, 1, 2... and hides all their decorations.
    void Init();
    // Always remembers the index; shows the frame on that item alone only when
    // showSelected (an index outside the list leaves every frame hidden).
    void SetSelection(int index);
};
