/*
 * Keeps the entries in one vector in order of entry and compares buttons by address; adding a
 * listed button again changes nothing, not even its cost.
 */
#include "guide/home_story_button_table.h"

#include <algorithm>

bool HomeStoryButtonTable::Contains(const engine::GameObject* button) const {
    return std::any_of(entries_.begin(), entries_.end(), [button](const Entry& e) { return e.button.Get() == button; });
}

void HomeStoryButtonTable::Add(engine::GameObject* button, int cost) {
    if (!Contains(button)) entries_.push_back({button, cost});
}

void HomeStoryButtonTable::Remove(const engine::GameObject* button) {
    std::erase_if(entries_, [button](const Entry& e) { return e.button.Get() == button; });
}

HomeStoryButtonTable::Entry HomeStoryButtonTable::TakeFirst() {
    // Copied out first, because the erase overwrites or destroys the front entry.
    Entry first = entries_.front();
    entries_.erase(entries_.begin());
    return first;
}
