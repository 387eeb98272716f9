#pragma once
// WordSet: the valid words, lower-case, compared byte by byte. All words
// live in one buffer and an open-addressing table of offsets finds them, so
// loading 100,000 words makes no allocation per word. The buffer can be the
// word list itself, its words then views of it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WordSet {
public:
    WordSet() = default;

    // Adds the word unless it is there; true when added.
    bool Insert(std::string_view word);
    // Takes `text` as the buffer; InsertView then adds its words in place.
    // Only on an empty set.
    void Adopt(std::string text);
    // Adds the `length` bytes of the buffer at `offset` as a word unless it
    // is there; true when added. Out of the buffer: false.
    bool InsertView(size_t offset, size_t length);
    bool Contains(std::string_view word) const;
    size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Room for about this many words without growing.
    void Reserve(size_t words, size_t bytes);

private:
    struct Slot {
        uint32_t offset = 0;
        uint32_t length = 0;
        uint64_t hash = 0;  // 0 marks an empty slot
    };
    static uint64_t Hash(std::string_view word);
    // Files `word`, found at `offset` of the buffer, unless it is there.
    bool Add(std::string_view word, size_t offset);
    void Grow();
    size_t FindSlot(std::string_view word, uint64_t hash) const;

    std::string buffer_;
    std::vector<Slot> slots_;
    size_t count_ = 0;
};
