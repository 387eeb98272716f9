#pragma once
// Scene: a named tree of root GameObjects, built in code by a registered
// builder (scene_manager.h). Unloading a scene destroys its objects.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    size_t RootCount() const { return roots_.size(); }
    GameObject* Root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
