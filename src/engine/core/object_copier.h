#pragma once
// The bookkeeping of one subtree copy: which original object became which
// copy, and every Ref that was copied into a new component, so that Refs
// aimed inside the original subtree can be re-aimed at the copies.

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine::detail {

class RefRemapper {
public:
    using RemapFn = void (*)(void*, const RefRemapper&);

    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    void Track(void* ref, RemapFn fn) { tracked_.emplace_back(ref, fn); }

    // Copies made while the scope is open are tracked; Apply re-aims them.
    class Scope {
    public:
        explicit Scope(RefRemapper& r);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RefRemapper* previous_;
    };
    void Apply() const {
        for (auto& [ref, fn] : tracked_) fn(ref, *this);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
    std::vector<std::pair<void*, RemapFn>> tracked_;
};

}  // namespace engine::detail
