/*
 * Names powerup types for logs, and looks up table entries and their display names.
 */
#include "progress/PowerupDatabase.h"

namespace {
// Indexed by the enum's value, so the order must follow PowerupType.
constexpr const char* kTypeNames[] = {"ExtraKey", "ExtraCoins", "ExtraBall", "BonusDaub1", "BonusDaub2", "InstantBingo"};
}

const char* PowerupTypeName(PowerupType t) {
    // A negative value becomes a huge size_t, so one comparison covers both ends.
    const auto i = static_cast<size_t>(t);
    return i < std::size(kTypeNames) ? kTypeNames[i] : "Unknown";
}

std::function<std::string(const std::string&)> PowerupDatabaseItem::translate;

std::string PowerupDatabaseItem::GetDisplayName() const { return translate ? translate(displayName) : displayName; }

std::string PowerupDatabaseItem::ToString() const {
    return std::string(PowerupTypeName(type)) + " : " + std::to_string(frequency);
}

const PowerupDatabaseItem* PowerupDatabase::GetItem(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return &items[static_cast<size_t>(index)];
}
