#pragma once
// TweenManager: owns every tween and sequence of the world and advances the
// ones not nested in a sequence, once a frame, from the frame loop:
//
//     TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
//
// Callbacks may create, kill or complete any tween while Update runs. Cores
// are only freed between frames, and tweens created during Update first
// move in the next one.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Object;

class TweenManager {
public:
    static TweenManager& Instance();

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float deltaTime, float unscaledDeltaTime);

    // Each returns how many tweens it killed. With `complete` the tweens jump
    // to their end and fire their completion first.
    int KillAll(bool complete = false);
    int Kill(const Object* target, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int Kill(int id, bool complete = false);

    // Live tweens and sequences the manager drives (nested ones not counted).
    int ActiveCount() const;

    // Drops every tween without callbacks and restores the default ease:
    // a fresh world for the next test or scene.
    void Reset();

    // The ease of tweens that set none (sequences stay linear).
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }

    // Engine side: factories register cores, handles look them up.
    TweenId Add(std::unique_ptr<detail::TweenCore> core);
    detail::TweenCore* Find(TweenId id) const;
    // `fireOnKill` is false when the tween dies silently (target destroyed).
    void KillCore(detail::TweenCore& core, bool fireOnKill);
    // A tween moved into a sequence leaves the manager's own list.
    void OrderChanged() { orderDirty_ = true; }

private:
    TweenManager() = default;

    // Any entry that can run callbacks holds one; memory is reclaimed when
    // the outermost one ends.
    class Busy {
    public:
        explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
        ~Busy() {
            if (--manager_.busy_ == 0) manager_.Collect();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& manager_;
    };

    struct Slot {
        uint32_t generation = 1;
        std::unique_ptr<detail::TweenCore> core;
    };

    template <class Match>
    int KillMatching(Match match, bool complete);
    void Retire(uint32_t slot);
    void Collect();

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> deadSlots_;
    std::vector<detail::TweenCore*> order_;  // creation order, top level only
    int busy_ = 0;
    bool updating_ = false;
    bool orderDirty_ = false;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
