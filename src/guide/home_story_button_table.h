#pragma once
// HomeStoryButtonTable: the room's purchase buttons with their costs, kept
// in the order they were entered (the room enters them in its layout order,
// door first), so "the first entry" always means the same button.

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class HomeStoryButtonTable {
public:
    struct Entry {
        engine::Ref<engine::GameObject> button;
        int cost = 0;
    };

    bool Contains(const engine::GameObject* button) const;
    // Enters a button not yet in the table at the end.
    void Add(engine::GameObject* button, int cost);
    void Remove(const engine::GameObject* button);
    // Takes the first entry out and returns it; the table must not be empty.
    Entry TakeFirst();
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};
