/*
 * Ties each scene name to the function that builds it, so the scene manager must know both before
 * either loads.
 */
#include "scenes/scenes.h"

#include "engine/core/scene_manager.h"
#include "scenes/main_scene.h"
#include "scenes/splash_scene.h"
#include "shell/game_scene_manager.h"

namespace scenes {

void RegisterScenes() {
    engine::SceneManager::Register(GameSceneManager::SPLASH_WINDOW, BuildSplashScene);
    engine::SceneManager::Register(GameSceneManager::MAIN_SCENE, BuildMainScene);
}

}  // namespace scenes
