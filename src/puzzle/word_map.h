#pragma once
// WordMap<V>: a map from word text to V that keeps its entries in the order
// they were added, as the save record writes them. A level has a few dozen
// words at most, so a scan beats hashing here.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class WordMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(std::string_view key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    bool contains(std::string_view key) const { return find(key) != end(); }

    // The entry's value, or null.
    V* Get(std::string_view key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* Get(std::string_view key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    // Adds the entry at the end; false, changing nothing, for a key present.
    bool emplace(std::string key, V value) {
        if (contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    V& operator[](std::string_view key) {
        if (V* value = Get(key)) return *value;
        entries_.emplace_back(std::string(key), V{});
        return entries_.back().second;
    }

    // Removes the entry; false when there is none.
    bool erase(std::string_view key) {
        auto it = find(key);
        if (it == end()) return false;
        entries_.erase(it);
        return true;
    }

    bool operator==(const WordMap&) const = default;

private:
    std::vector<value_type> entries_;
};
