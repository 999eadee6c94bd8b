/*
 * Builds the board by walking groups, rows and places in order and giving each place the next ball
 * index, so an item's position in the list is its number less one. The two modes differ only in
 * the row lengths and the row shift they hand to the shared layout. Checking a number is then a
 * plain lookup by index.
 */
#include "round/AllNumbersBox.h"

#include "core/GameObject.h"

void AllNumbersBox::InitItems() {
    if (mode == 1) InitItems_Mode1();
    else InitItems_Mode0();
}

void AllNumbersBox::DestroyItems() {
    if (itemsHolderGO)
        for (AllNumbersBoxItem* item : itemsHolderGO->getComponentsInChildren<AllNumbersBoxItem>(true))
            item->gameObject().destroy();
    items.clear();
}

AllNumbersBoxItem* AllNumbersBox::ItemForLayout(size_t n) {
    if (n < items.size()) return items[n];
    core::GameObject* parent = itemsHolderGO ? itemsHolderGO : &gameObject();
    std::unique_ptr<core::GameObject> spawned = boxItemTemplate ? boxItemTemplate() : nullptr;
    if (!spawned) return nullptr;
    auto* item = spawned->getComponent<AllNumbersBoxItem>();
    core::GameObject& obj = parent->adoptChild(std::move(spawned));
    // The spawned object already belongs to the parent here, so one without the item component has
    // to be destroyed again or it would stay under the board as a stray.
    if (!item) {
        obj.destroy();
        return nullptr;
    }
    items.push_back(item);
    return item;
}

template <class RowLength, class Shifted>
void AllNumbersBox::LayOut(int rowsPerGroup, RowLength rowLength, Shifted shifted) {
    // Items from elsewhere (left under the holder, none of ours) go; ours are laid out again.
    if (items.empty()) DestroyItems();
    int32_t n = 0;
    for (int i = 0; i < numGrids; ++i) {
        for (int j = 0; j < rowsPerGroup; ++j) {
            const int length = rowLength(i, j);
            for (int k = 0; k < length; ++k) {
                if (n >= maxNumbers) continue;
                AllNumbersBoxItem* item = ItemForLayout(static_cast<size_t>(n));
                // A spawn is only tried once n has reached items.size(), so stopping here leaves
                // no surplus items to drop.
                if (!item) return;
                core::GameObject& obj = item->gameObject();
                obj.setLocalScale({boxItemScale, boxItemScale});
                float x = itemSpacing.x * static_cast<float>(k) + gridSpacing.x * static_cast<float>(i);
                if (shifted(i, j)) x += secondLineXOffset;
                obj.setLocalPosition({x, gridSpacing.y * static_cast<float>(i) - itemSpacing.y * static_cast<float>(j)});
                // A group holds 15 numbers in both modes (8 + 7 or 3 x 5), so n / 15 is the group:
                // index 14 gives 0, index 15 gives 1.
                item->InitFromController(n, n / 15);
                n += 1;
            }
        }
    }
    // A board laid out for fewer numbers than before drops the rest.
    for (size_t extra = static_cast<size_t>(n); extra < items.size(); ++extra) items[extra]->gameObject().destroy();
    // Cuts off the pointers just destroyed; n is at most items.size() here, so this never adds
    // null entries.
    items.resize(static_cast<size_t>(n));
}

void AllNumbersBox::InitItems_Mode0() {
    // The long row alternates between top and bottom from group to group.
    auto longRow = [](int i, int j) { return (i % 2 == 0 && j == 0) || (i % 2 == 1 && j == 1); };
    // Group 0 has 8 on top and 7 below, group 1 has 7 on top and 8 below; the short row takes the
    // shift.
    LayOut(2, [longRow](int i, int j) { return longRow(i, j) ? 8 : 7; },
           [longRow](int i, int j) { return !longRow(i, j); });
}

void AllNumbersBox::InitItems_Mode1() {
    LayOut(3, [](int, int) { return 5; }, [](int, int j) { return j == 1; });
}

// An index outside the laid-out items, or a call before the first layout, does nothing.
void AllNumbersBox::SetItemChecked(int32_t itemIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= items.size()) return;
    items[static_cast<size_t>(itemIndex)]->SetChecked();
}
