/*
 * Keeps words as offsets into one buffer, found through a hash table with linear probing. Insert
 * and InsertView both file through Add, which shares FindSlot with Contains. Add keeps at least
 * half the slots empty and no word is ever removed, so a probe can stop at the first empty slot.
 */
#include "puzzle/word_set.h"

#include <bit>

uint64_t WordSet::Hash(std::string_view word) {
    // FNV-1a, then a mix so the low bits index well; never 0.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : word) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h | 1;
}

void WordSet::Reserve(size_t words, size_t bytes) {
    buffer_.reserve(bytes);
    // A power of two, so a mask can replace the modulo: 100 words ask for 216 slots and get 256.
    const size_t wanted = std::bit_ceil(words * 2 + 16);
    if (wanted <= slots_.size()) return;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(wanted, Slot{});
    for (const Slot& slot : old) {
        if (slot.hash == 0) continue;
        // Old entries are distinct and carry their hash, so no text is compared.
        size_t i = slot.hash & (slots_.size() - 1);
        while (slots_[i].hash != 0) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = slot;
    }
}

// Passing the present capacity keeps the buffer in place, which matters because InsertView's word
// points into it.
void WordSet::Grow() { Reserve(slots_.empty() ? 16 : slots_.size(), buffer_.capacity()); }

size_t WordSet::FindSlot(std::string_view word, uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (true) {
        const Slot& slot = slots_[i];
        if (slot.hash == 0) return i;
        if (slot.hash == hash && slot.length == word.size() &&
            std::string_view(buffer_.data() + slot.offset, slot.length) == word) {
            return i;
        }
        i = (i + 1) & mask;
    }
}

bool WordSet::Insert(std::string_view word) {
    // The offset is where the append will put the word; a duplicate leaves the buffer untouched.
    if (!Add(word, buffer_.size())) return false;
    buffer_.append(word);
    return true;
}

void WordSet::Adopt(std::string text) {
    // Ignored once words are filed, since their offsets refer to the present buffer.
    if (count_ == 0) buffer_ = std::move(text);
}

bool WordSet::InsertView(size_t offset, size_t length) {
    // Subtracting avoids the overflow that offset + length could have.
    if (offset > buffer_.size() || length > buffer_.size() - offset) return false;
    return Add(std::string_view(buffer_).substr(offset, length), offset);
}

bool WordSet::Add(std::string_view word, size_t offset) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const uint64_t hash = Hash(word);
    const size_t i = FindSlot(word, hash);
    if (slots_[i].hash != 0) return false;
    slots_[i] = Slot{static_cast<uint32_t>(offset), static_cast<uint32_t>(word.size()), hash};
    ++count_;
    return true;
}

bool WordSet::Contains(std::string_view word) const {
    // FindSlot needs at least one slot.
    if (slots_.empty()) return false;
    return slots_[FindSlot(word, Hash(word))].hash != 0;
}
