#pragma once
// "SplashScene": the global services, kept for the whole run, and the
// loading screen that brings them up and hands over to the main scene.

namespace engine {
class Scene;
}

namespace scenes {

void BuildSplashScene(engine::Scene& scene);

}  // namespace scenes
