#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/driven_tasks.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/timed_calls.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}

struct Hook {
    int id;
    std::function<void()> fn;
};
struct Hooks {
    std::vector<Hook> phases[static_cast<int>(FramePhase::COUNT)];
    std::vector<Hook> services;
    int nextId = 1;
};
Hooks& H() {
    static Hooks hooks;
    return hooks;
}

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void DestroyScene(Scene& scene) {
    while (!scene.Roots().empty()) {
        size_t before = scene.Roots().size();
        Lifecycle::DestroyObjectNow(*scene.Roots().back());
        if (scene.Roots().size() == before) break;  // guarded against a hook that re-adds it
    }
}

}  // namespace

World::World() = default;

World& World::Get() {
    auto& w = Instance();
    if (!w) w.reset(new World());
    return *w;
}

void World::Reset() {
    if (auto& w = Instance()) {
        w->componentPhase_ = false;
        for (auto it = w->scenes_.rbegin(); it != w->scenes_.rend(); ++it) DestroyScene(**it);
        if (w->keepAlive_) DestroyScene(*w->keepAlive_);
        w.reset();
    }
    SceneManager::Reset();
    // Requests in flight end before the dispatcher forgets their delivery.
    WebRequest::Shutdown();
    MainThreadDispatcher::Reset();
    RoutineScheduler::Default().Reset();
    TimedCalls::Default().Reset();
    TweenManager::Instance().Reset();
    Time::Reset();
    for (auto& hook : ResetHooks()) hook();
}

int World::AddResetHook(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
    return static_cast<int>(ResetHooks().size());
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    int id = H().nextId++;
    H().phases[static_cast<int>(phase)].push_back({id, std::move(hook)});
    return id;
}

void World::RemovePhaseHook(int id) {
    for (auto& list : H().phases) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
    std::erase_if(H().services, [id](const Hook& h) { return h.id == id; });
}

int World::AddServiceHook(std::function<void()> hook) {
    int id = H().nextId++;
    H().services.push_back({id, std::move(hook)});
    return id;
}

void World::RemoveServiceHook(int id) { RemovePhaseHook(id); }

void World::RunHooks(FramePhase phase) {
    auto hooks = H().phases[static_cast<int>(phase)];
    for (auto& h : hooks) h.fn();
}

void World::RunServiceHooks() {
    auto hooks = H().services;
    for (auto& h : hooks) h.fn();
}

void World::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    MainThreadDispatcher::RunPending();
    DrivenTasks::Advance(unscaledDelta);
    RunHooks(FramePhase::Input);
    RunStartPhase();

    componentPhase_ = true;
    RunComponentPass(false);
    componentPhase_ = false;

    RoutineScheduler::Default().Update();
    TimedCalls::Default().Update();
    RunServiceHooks();
    TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());

    componentPhase_ = true;
    RunComponentPass(true);
    componentPhase_ = false;
    CompactUpdateList();

    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    RoutineScheduler::Default().UpdateEndOfFrame();
    RunDeferredDestroys();
    SceneManager::ProcessPending();
}

void World::RunStartPhase() {
    // Components enabled by a Start are started in the same phase.
    for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
        std::vector<Ref<Component>> queue;
        queue.swap(startQueue_);
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enabledDelivered_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
            if (ref && c->enabledDelivered_ && c->WantsUpdates() && c->updateIndex_ < 0) {
                c->updateIndex_ = static_cast<int32_t>(updateList_.size());
                updateList_.push_back(c);
            }
        }
    }
}

void World::RunComponentPass(bool late) {
    // Entries added during the pass wait for the next frame; removed ones
    // leave a hole that the compaction closes.
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c) continue;
        if (late) c->LateUpdate();
        else c->Update();
    }
}

void World::CompactUpdateList() {
    if (!updateListHoles_) return;
    size_t out = 0;
    for (size_t i = 0; i < updateList_.size(); ++i) {
        if (Component* c = updateList_[i]) {
            c->updateIndex_ = static_cast<int32_t>(out);
            updateList_[out++] = c;
        }
    }
    updateList_.resize(out);
    updateListHoles_ = false;
}

size_t World::UpdateListSize() const {
    return static_cast<size_t>(std::count_if(updateList_.begin(), updateList_.end(), [](auto* c) { return c; }));
}

void World::RunDeferredDestroys() {
    // Destroys requested by OnDestroy hooks run in the same frame.
    for (int round = 0; round < 16; ++round) {
        double now = Time::TotalTime();
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : destroyQueue_) (p.dueTime <= now ? due : later).push_back(p);
        if (due.empty()) break;
        destroyQueue_ = std::move(later);
        for (auto& p : due) {
            Object* o = p.target.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) Lifecycle::DestroyObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) Lifecycle::DestroyComponentNow(*c);
        }
    }
}

Scene* World::ActiveScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

Scene* World::KeepAliveScene() {
    if (!keepAlive_) {
        keepAlive_ = std::make_unique<Scene>("KeepAlive");
        keepAlive_->loaded_ = true;
    }
    return keepAlive_.get();
}

Scene* World::SceneForNewRoot() {
    if (building_) return building_;
    if (scenes_.empty()) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        scenes_.back()->loaded_ = true;
    }
    return scenes_.back().get();
}

void World::KeepAlive(GameObject* object) {
    if (!object) return;
    GameObject* root = object->Root();
    if (root->scene_ == KeepAliveScene()) return;
    auto owned = root->Detach();
    if (!owned) return;
    owned->scene_ = keepAlive_.get();
    keepAlive_->roots_.push_back(std::move(owned));
}

void World::NotifyEnabled(const std::function<void(Component&)>& notice) {
    std::vector<Component*> all;
    GameObject::FindObjectsOfType<Component>(all, false);
    std::vector<Ref<Component>> targets(all.begin(), all.end());
    for (auto& c : targets)
        if (c && c->enabledDelivered_) notice(*c);
}

void World::NotifyPause(bool paused) {
    NotifyEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyEnabled([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyEnabled([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
