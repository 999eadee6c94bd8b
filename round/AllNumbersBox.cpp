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

template <class RowLength, class Shifted>
void AllNumbersBox::LayOut(int rowsPerGroup, RowLength rowLength, Shifted shifted) {
    DestroyItems();
    core::GameObject* parent = itemsHolderGO ? itemsHolderGO : &gameObject();
    int32_t n = 0;
    for (int i = 0; i < numGrids; ++i) {
        for (int j = 0; j < rowsPerGroup; ++j) {
            const int length = rowLength(i, j);
            for (int k = 0; k < length; ++k) {
                if (n >= maxNumbers) continue;
                std::unique_ptr<core::GameObject> spawned = boxItemTemplate ? boxItemTemplate() : nullptr;
                if (!spawned) return;
                auto* item = spawned->getComponent<AllNumbersBoxItem>();
                core::GameObject& obj = parent->adoptChild(std::move(spawned));
                if (!item) {
                    obj.destroy();
                    return;
                }
                obj.setLocalScale({boxItemScale, boxItemScale});
                float x = itemSpacing.x * static_cast<float>(k) + gridSpacing.x * static_cast<float>(i);
                if (shifted(i, j)) x += secondLineXOffset;
                obj.setLocalPosition({x, gridSpacing.y * static_cast<float>(i) - itemSpacing.y * static_cast<float>(j)});
                item->InitFromController(n, n / 15);
                items.push_back(item);
                n += 1;
            }
        }
    }
}

void AllNumbersBox::InitItems_Mode0() {
    // The long row alternates between top and bottom from group to group.
    auto longRow = [](int i, int j) { return (i % 2 == 0 && j == 0) || (i % 2 == 1 && j == 1); };
    LayOut(2, [longRow](int i, int j) { return longRow(i, j) ? 8 : 7; },
           [longRow](int i, int j) { return !longRow(i, j); });
}

void AllNumbersBox::InitItems_Mode1() {
    LayOut(3, [](int, int) { return 5; }, [](int, int j) { return j == 1; });
}

void AllNumbersBox::SetItemChecked(int32_t itemIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= items.size()) return;
    items[static_cast<size_t>(itemIndex)]->SetChecked();
}
