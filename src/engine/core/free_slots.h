#pragma once
// The slot tables behind generational handles (objects, routines, tweens)
// reuse freed slots before growing.

#include <cstdint>
#include <vector>

namespace engine::detail {

template <class Slot>
uint32_t AcquireSlot(std::vector<Slot>& slots, std::vector<uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    slots.emplace_back();
    return static_cast<uint32_t>(slots.size() - 1);
}

}  // namespace engine::detail
