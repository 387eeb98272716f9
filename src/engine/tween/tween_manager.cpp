/*
 * Owns the tween cores in generation-checked slots and ticks those that have no parent. Add files
 * a core in slots_ and order_, Update walks order_, and the Kill overloads pick victims from it
 * and ask each to end. A kill only marks the core and retires its id; the memory goes when the
 * outermost Busy ends and Collect runs. Until then the raw pointers in order_ and in local lists
 * stay valid, even while callbacks add or kill tweens.
 */
#include "engine/tween/tween_manager.h"

#include "engine/core/free_slots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

using detail::TweenCore;

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) {
        Log::Warning("TweenManager.Update: call it once a frame from the frame loop, not from a "
                     "tween callback; the nested call was ignored.");
        return;
    }
    // A hitch can report nonsense; time never runs backwards for tweens.
    const float dt = deltaTime > 0 && std::isfinite(deltaTime) ? deltaTime : 0.f;
    // NaN fails the comparison and infinity fails isfinite, so either becomes 0 without stopping
    // the other clock.
    const float udt = unscaledDeltaTime > 0 && std::isfinite(unscaledDeltaTime) ? unscaledDeltaTime : 0.f;
    Busy busy(*this);
    updating_ = true;
    // Tweens created by callbacks land past `count` and wait a frame.
    const size_t count = order_.size();
    // Indexing is needed because a callback may reach Add, and growing order_ would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = order_[i];
        if (core->killed_ || core->parent_) continue;
        core->Tick(dt, udt);
    }
    updating_ = false;
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    Busy busy(*this);
    // Victims are gathered before the first kill, since a callback may append to order_ during the
    // loop. Tweens those callbacks create are therefore spared.
    std::vector<TweenCore*> victims;
    for (TweenCore* core : order_) {
        if (!core->killed_ && !core->parent_ && match(*core)) victims.push_back(core);
    }
    int killed = 0;
    for (TweenCore* core : victims) {
        if (core->killed_) continue;  // an earlier victim's callback took it
        core->RequestKill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Tweens are matched on the slot and generation pair rather than on the pointer.
    const uint32_t slot = target->Slot();
    const uint32_t generation = target->Generation();
    return KillMatching([&](const TweenCore& c) { return c.HasTarget(slot, generation); }, complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return KillMatching(
        [&](const TweenCore& c) {
            const auto* extras = c.ExtrasIfSet();
            // get_if gives null when the key holds another type, so the text "7" never matches the
            // number 7.
            const auto* key = extras ? std::get_if<std::string>(&extras->key) : nullptr;
            return key && *key == id;
        },
        complete);
}

int TweenManager::Kill(int id, bool complete) {
    return KillMatching(
        [&](const TweenCore& c) {
            const auto* extras = c.ExtrasIfSet();
            const auto* key = extras ? std::get_if<int>(&extras->key) : nullptr;
            return key && *key == id;
        },
        complete);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const TweenCore* core : order_) count += !core->killed_ && !core->parent_;
    return count;
}

void TweenManager::Reset() {
    // Walks slots_ rather than order_, so nested tweens are dropped too.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].core && !slots_[i].core->killed_) {
            slots_[i].core->killed_ = true;
            Retire(i);
        }
    }
    defaultEase_ = Ease::OutQuad;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        // Takes in cores killed earlier but still waiting for Collect.
        if (slots_[i].core) deadSlots_.push_back(i);
    }
    orderDirty_ = true;
    if (busy_ == 0) Collect();
}

TweenId TweenManager::Add(std::unique_ptr<TweenCore> core) {
    uint32_t slot = detail::AcquireSlot(slots_, freeSlots_);
    core->id_ = {slot, slots_[slot].generation};
    // The raw pointer must be taken before the move below empties `core`. It stays good when
    // slots_ grows, as only the owning pointers move.
    order_.push_back(core.get());
    slots_[slot].core = std::move(core);
    return slots_[slot].core->id_;
}

TweenCore* TweenManager::Find(TweenId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    // An id of slot 3, generation 5 stops matching once a kill raises the slot to 6, even after a
    // new core moves in.
    if (slot.generation != id.generation || !slot.core || slot.core->killed_) return nullptr;
    return slot.core.get();
}

void TweenManager::KillCore(TweenCore& core, bool fireOnKill) {
    if (core.killed_) return;
    Busy busy(*this);
    // The whole subtree goes; its memory belongs to the top-level tween, so a
    // child that dies alone (its target was destroyed) is freed with it.
    std::vector<TweenCore*> fallen;
    std::vector<TweenCore*> subtree{&core};
    // The list grows while it is walked, which puts each parent ahead of its children.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->ForEachChild([&](TweenCore& child) { subtree.push_back(&child); });
    }
    for (TweenCore* c : subtree) {
        // A child that died earlier fires no second onKill, but stays in subtree so that its slot
        // is freed below.
        if (c->killed_) continue;
        c->killed_ = true;
        Retire(c->id_.slot);
        fallen.push_back(c);
    }
    if (!core.parent_) {
        for (TweenCore* c : subtree) deadSlots_.push_back(c->id_.slot);
    }
    orderDirty_ = true;
    // All flags and lists are settled by now, so a callback that kills the same tween again
    // returns at once.
    if (!fireOnKill) return;
    // Children first, so the sequence's own OnKill sees them gone.
    for (auto it = fallen.rbegin(); it != fallen.rend(); ++it) {
        TweenCore* c = *it;
        if (c->extras_ && c->extras_->onKill) {
            auto callback = c->extras_->onKill;
            callback();
        }
    }
}

void TweenManager::Retire(uint32_t slot) {
    uint32_t& generation = slots_[slot].generation;
    // Generation 0 is skipped when the counter wraps.
    if (++generation == 0) generation = 1;
}

void TweenManager::Collect() {
    if (orderDirty_) {
        // Must run before the cores are freed, because the test reads them through order_.
        std::erase_if(order_, [](const TweenCore* c) { return c->killed_ || c->parent_; });
        orderDirty_ = false;
    }
    for (uint32_t slot : deadSlots_) {
        // A slot can be listed twice (a Reset during a kill); free it once.
        if (slots_[slot].core) {
            slots_[slot].core.reset();
            freeSlots_.push_back(slot);
        }
    }
    deadSlots_.clear();
}

}  // namespace engine
