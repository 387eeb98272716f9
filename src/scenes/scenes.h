#pragma once
// The game's two scenes, registered with the engine by name.

namespace scenes {

// Registers "SplashScene" and "mainGame".
void RegisterScenes();

}  // namespace scenes
