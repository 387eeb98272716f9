#pragma once
// "SplashScene": the global services, kept for the whole run, and the
// loading screen that brings them up and hands over to the main scene.

namespace engine {
class Scene;
}

namespace scenes {

// The loading screen's canvas (kept for the run) and its panel, which hides
// the main scene until the splash closes it.
inline constexpr const char* kSplashCanvasName = "SplashCanvas";
inline constexpr const char* kLoadingPanelName = "loading_panel";

void BuildSplashScene(engine::Scene& scene);

}  // namespace scenes
