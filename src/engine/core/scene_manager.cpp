/*
 * Keeps the builders, both load queues and the listeners in one function-local State, and sends
 * every load through Activate. LoadScene and LoadSceneAsync only queue; ProcessPending does the
 * switch later, asynchronous loads first, while LoadSceneNow switches on the spot. Activate
 * destroys the old scenes, runs the builder with the lifecycle suspended, then syncs the new roots
 * and calls the listeners. A name must be registered before it is loaded.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::string> pendingLoads;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads;
    std::vector<std::pair<int, std::function<void(Scene&)>>> listeners;
    int nextListenerId = 1;
};

State& S() {
    static State s;
    return s;
}

std::string RegisteredNames() {
    std::string names;
    for (auto& [name, _] : S().builders) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none" : names;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + name + "\" is not registered (registered: " + RegisteredNames() + ").");
        return;
    }
    S().pendingLoads.push_back(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + name + "\" is not registered (registered: " + RegisteredNames() + ").");
        // The failed operation comes back already finished and is never queued, so the caller gets
        // a valid pointer either way.
        op->Finish(AsyncOperation::State::Failed);
        return op;
    }
    S().asyncLoads.push_back(op);
    return op;
}

Scene* SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + name + "\" is not registered (registered: " + RegisteredNames() + ").");
        return nullptr;
    }
    return Activate(name);
}

Scene* SceneManager::Activate(const std::string& name) {
    World& w = World::Get();
    // The old scenes go first, with their hooks, as on a real switch.
    while (!w.scenes_.empty()) {
        std::unique_ptr<Scene>& scene = w.scenes_.back();
        while (!scene->roots_.empty()) Lifecycle::DestroyObjectNow(*scene->roots_.back());
        w.scenes_.pop_back();
    }
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    w.scenes_.push_back(std::move(scene));

    // Fields are set by the builder before any Awake runs, as for objects
    // loaded from a stored scene.
    w.building_ = raw;
    ++w.lifecycleSuspended_;
    S().builders[name](*raw);
    --w.lifecycleSuspended_;
    w.building_ = nullptr;
    raw->loaded_ = true;

    // Syncing one root can run code that destroys another, so the roots are held as Refs and
    // tested before use instead of walking roots_ while it may change.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : raw->roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) Lifecycle::Sync(*root);

    auto listeners = S().listeners;
    // Runs over a copy, so a listener may add or remove listeners; the change counts from the next
    // activation.
    for (auto& [id, fn] : listeners) fn(*raw);
    return raw;
}

Scene* SceneManager::ActiveScene() { return World::Get().ActiveScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : World::Get().Scenes())
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    int id = S().nextListenerId++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(S().listeners, [id](auto& l) { return l.first == id; });
}

void SceneManager::ProcessPending() {
    State& s = S();
    // Asynchronous loads creep to 0.9, then wait for permission.
    auto loads = s.asyncLoads;
    for (auto& op : loads) {
        if (op->IsDone()) continue;
        // With four frames the step is 0.225, giving 0.225, 0.45, 0.675 and 0.9. The float sum may
        // land just under 0.9, hence the 1e-6 slack below.
        float step = 0.9f / kAsyncLoadFrames;
        op->SetProgress(std::min(0.9f, op->Progress() + step));
        if (op->Progress() >= 0.9f - 1e-6f && op->AllowSceneActivation()) {
            // The loop walks a copy of the list, so erasing here does not disturb it.
            std::erase(s.asyncLoads, op);
            Activate(op->SceneName());
            op->Finish(AsyncOperation::State::Succeeded);
        }
    }
    if (!s.pendingLoads.empty()) {
        // Only the last requested name is built: A then B gives B. Clearing first keeps a
        // LoadScene made during Activate for the next call.
        std::string name = s.pendingLoads.back();
        s.pendingLoads.clear();
        Activate(name);
    }
}

// Builders and the id counter stay, so scenes need no new registration and old listener ids are
// not handed out again.
void SceneManager::Reset() {
    State& s = S();
    s.pendingLoads.clear();
    for (auto& op : s.asyncLoads) op->Finish(AsyncOperation::State::Aborted);
    s.asyncLoads.clear();
    s.listeners.clear();
}

}  // namespace engine
