#pragma once
// World: the engine's running state (scenes, the component lists of the
// frame loop, deferred destroys) and the frame loop itself.
//
// Order of work within one frame (Step):
//   1. Time advances; work posted from other threads runs, then driven
//      tasks (tests) that are due
//   2. Input: pointer and key events are delivered       (system hooks)
//   3. Start: components enabled since the last start phase get Start
//   4. Update on every enabled component of an active object
//   5. Routines resume; timed calls run
//   6. Tweens advance
//   7. LateUpdate
//   8. Layout is rebuilt where dirty                       (system hooks)
//   9. Render                                              (system hooks)
//  10. Routines waiting for the end of the frame resume
//  11. Deferred destroys, then pending scene loads
// Tests start from a fresh world with World::Reset().

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;

enum class FramePhase { Input, Layout, Render, COUNT };

class World {
public:
    static World& Get();

    // Destroys every scene and object, clears the frame loop's lists, the
    // routines, timed calls, tweens, dispatcher and Time, then runs the reset
    // hooks (class-wide state of higher layers registers one).
    static void Reset();
    static int AddResetHook(std::function<void()> hook);

    // One frame of `unscaledDelta` seconds, in the order above.
    void Step(float unscaledDelta);

    // Hooks of the engine's systems (input, layout, render) for their phase,
    // and per-frame work of services run after the routines (audio, web
    // request delivery). Installed systems outlive Reset; remove by id.
    static int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(int id);
    static int AddServiceHook(std::function<void()> hook);
    static void RemoveServiceHook(int id);

    // Application notices to every enabled component of an active object.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // Scenes: loaded ones in load order, plus the keep-alive scene.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* ActiveScene() const;
    Scene* KeepAliveScene();
    // Moves a root object (or the root of the given object) to the
    // keep-alive scene, which survives scene switches.
    void KeepAlive(GameObject* object);

    bool InComponentPhase() const { return componentPhase_; }
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    size_t UpdateListSize() const;

    // Bumped whenever objects or components come, go, or change activity or
    // enabled state: lookups over the whole tree cache their answer on it.
    static uint64_t StructureVersion() { return structureVersion_; }
    static void MarkStructureChanged() { ++structureVersion_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    World();
    void RunStartPhase();
    void RunComponentPass(bool late);
    void CompactUpdateList();
    void RunDeferredDestroys();
    static void RunHooks(FramePhase phase);
    static void RunServiceHooks();
    Scene* SceneForNewRoot();
    void NotifyEnabled(const std::function<void(Component&)>& notice);

    struct PendingDestroy {
        Ref<Object> target;
        double dueTime;  // scaled total time; 0 for end of this frame
    };

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keepAlive_;
    Scene* building_ = nullptr;       // scene whose builder is running
    int lifecycleSuspended_ = 0;      // builders and copies defer Awake

    std::vector<Component*> updateList_;
    bool updateListHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<PendingDestroy> destroyQueue_;
    static inline uint64_t structureVersion_ = 1;
    bool componentPhase_ = false;
    bool quitRequested_ = false;

};

}  // namespace engine
