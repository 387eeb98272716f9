/*
 * Destroys the roots last to first, and finds a root by exact name, the first match winning.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

Scene::~Scene() {
    while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& root : roots_)
        if (root->Name() == name) return root.get();
    return nullptr;
}

}  // namespace engine
