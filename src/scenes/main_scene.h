#pragma once
// "mainGame": the home screen, the level lists, the puzzle and every dialog
// of the main screen, on one portrait canvas, with the shell's components
// that run them.

namespace engine {
class Scene;
}

namespace scenes {

void BuildMainScene(engine::Scene& scene);

}  // namespace scenes
