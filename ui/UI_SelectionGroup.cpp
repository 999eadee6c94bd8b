/*
 * Treats an item's position in the list as its number. Null entries are skipped but still use up a
 * number, so with a null at 1 the next item is 2.
 */
#include "ui/UI_SelectionGroup.h"

#include "ui/UI_Selectable_Base.h"

UI_Selectable_Base* UI_SelectionGroup::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(selectableItems.size())) return nullptr;
    return selectableItems[static_cast<size_t>(index)];
}

void UI_SelectionGroup::Init() {
    for (size_t i = 0; i < selectableItems.size(); ++i)
        if (selectableItems[i]) selectableItems[i]->Init(*this, static_cast<int>(i));
}

void UI_SelectionGroup::SetSelection(int index) {
    selectedIndex = index;
    // Frames are left untouched here, neither shown nor hidden.
    if (!showSelected) return;
    for (size_t i = 0; i < selectableItems.size(); ++i)
        if (selectableItems[i]) selectableItems[i]->SetSelectedActive(static_cast<int>(i) == index);
}
