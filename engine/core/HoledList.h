#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmo {

// Pointers in the order they were added, where a removal only leaves a hole (a null slot) so entries never
// move while the list is walked by index; Compact() closes the holes up later, keeping the order. Each item
// keeps its own slot number (returned by Add, updated by Compact) for an O(1) removal.
template <class T> class HoledList {
public:
    // Appends `item`; its slot until the next Compact.
    int32_t Add(T* item) {
        items_.push_back(item);
        return static_cast<int32_t>(items_.size() - 1);
    }
    void RemoveAt(int32_t slot) {
        items_[static_cast<size_t>(slot)] = nullptr;
        ++holes_;
    }
    // Closes the holes up; setSlot(item, slot) tells each remaining item its slot.
    template <class SetSlot> void Compact(SetSlot setSlot) {
        if (holes_ == 0) return;
        size_t w = 0;
        for (size_t r = 0; r < items_.size(); ++r) {
            if (!items_[r]) continue;
            setSlot(items_[r], static_cast<int32_t>(w));
            items_[w++] = items_[r];
        }
        items_.resize(w);
        holes_ = 0;
    }
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

    // Slots, holes included: a walk up to the size it started with skips what was added meanwhile.
    size_t Size() const { return items_.size(); }
    // Null for a hole.
    T* operator[](size_t slot) const { return items_[slot]; }
    size_t Count() const { return items_.size() - holes_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
    size_t holes_ = 0;
};

} // namespace velmo
