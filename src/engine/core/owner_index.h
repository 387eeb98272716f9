#pragma once
// OwnerIndex: the entries of a slot table (routines, timed calls) threaded
// into one list per owner, so stopping or querying an owner's entries never
// scans the whole table. Entries carry ownerKey, ownerPrev and ownerNext.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine::detail {

inline constexpr uint32_t kNoSlot = UINT32_MAX;

// InstanceId never repeats and is never 0 for a live object, so 0 keys the
// entries without an owner.
inline uint64_t OwnerKey(const Object* owner) { return owner ? owner->InstanceId() : 0; }

inline bool OwnerAlive(uint64_t key) {
    return key == 0 || SlotAlive(static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32));
}

template <class Entry>
class OwnerIndex {
public:
    void Link(std::vector<Entry>& entries, uint32_t slot) {
        Entry& entry = entries[slot];
        entry.ownerPrev = kNoSlot;
        entry.ownerNext = kNoSlot;
        auto [it, inserted] = heads_.try_emplace(entry.ownerKey, slot);
        if (!inserted) {
            entry.ownerNext = it->second;
            entries[it->second].ownerPrev = slot;
            it->second = slot;
        }
    }

    void Unlink(std::vector<Entry>& entries, uint32_t slot) {
        Entry& entry = entries[slot];
        if (entry.ownerPrev != kNoSlot) {
            entries[entry.ownerPrev].ownerNext = entry.ownerNext;
        } else if (entry.ownerNext != kNoSlot) {
            heads_[entry.ownerKey] = entry.ownerNext;
        } else {
            heads_.erase(entry.ownerKey);
        }
        if (entry.ownerNext != kNoSlot) entries[entry.ownerNext].ownerPrev = entry.ownerPrev;
        entry.ownerPrev = entry.ownerNext = kNoSlot;
    }

    uint32_t Head(uint64_t key) const {
        auto it = heads_.find(key);
        return it == heads_.end() ? kNoSlot : it->second;
    }

    void Clear() { heads_.clear(); }

private:
    std::unordered_map<uint64_t, uint32_t> heads_;
};

}  // namespace engine::detail
