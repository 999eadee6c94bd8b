#pragma once
// SerializableIntArray / SerializableBoolArray: the saved record's growable
// lists. Reading or writing at or past the end first lengthens the list with
// `def`, so a never-written entry reads as 0 / false — and the lengthened
// list is what the next save writes. Plain value records owned by
// SaveState_GameVars.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Log.h"

template <class T>
struct SerializableArray {
    std::vector<T> list;
    T def{};  // value of entries added by growth

    int32_t Count() const { return static_cast<int32_t>(list.size()); }

    // Grows the list so that `newIndex` is its last valid index.
    void ResizeList(int32_t newIndex) {
        const int64_t add = static_cast<int64_t>(newIndex) - Count() + 1;
        if (add <= 0) {
            core::logError("ResizeList trying to add strange amount " + std::to_string(add));
            return;
        }
        list.resize(list.size() + static_cast<size_t>(add), def);
    }

    // A negative index is the caller's mistake: it reads `def` and is logged
    // rather than touching memory outside the list.
    T Get(int32_t index) {
        if (!Reach(index)) return def;
        return list[static_cast<size_t>(index)];
    }
    void Set(int32_t index, T value) {
        if (Reach(index)) list[static_cast<size_t>(index)] = value;
    }

    bool operator==(const SerializableArray&) const = default;

private:
    bool Reach(int32_t index) {
        if (index < 0) {
            core::logError("SerializableArray index out of range " + std::to_string(index));
            return false;
        }
        if (index >= Count()) ResizeList(index);
        return true;
    }
};

// Named types (not aliases) so other headers can forward-declare them.
struct SerializableIntArray : SerializableArray<int32_t> {};
struct SerializableBoolArray : SerializableArray<bool> {};
