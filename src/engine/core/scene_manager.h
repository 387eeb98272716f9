#pragma once
// SceneManager: scenes are made by builders registered by name. A load
// replaces the loaded scenes (keep-alive objects stay) at the end of the
// frame; an asynchronous load reports progress and holds its activation at
// 0.9 until it is allowed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"

namespace engine {

class Scene;

class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string name) : name_(std::move(name)) {}
    const std::string& SceneName() const { return name_; }
    bool AllowSceneActivation() const { return allow_; }
    void SetAllowSceneActivation(bool allow) { allow_ = allow; }

private:
    friend class SceneManager;
    std::string name_;
    bool allow_ = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Replaces the loaded scenes at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Builds at once: for start-up and tests, never from inside a frame.
    static Scene* LoadSceneNow(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    static Scene* ActiveScene();
    static Scene* GetSceneByName(const std::string& name);

    // Called with each scene once it is built and its objects are awake.
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);

    // Frame loop: advances asynchronous loads and runs pending ones.
    static void ProcessPending();
    static void Reset();

    // Frames an asynchronous load takes to reach 0.9.
    static constexpr int kAsyncLoadFrames = 4;

private:
    static Scene* Activate(const std::string& name);
};

}  // namespace engine
