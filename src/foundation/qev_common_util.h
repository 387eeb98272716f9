#pragma once
// Qev::CommonUtil: the UI framework's copy of the helpers. It is the game's
// CommonUtil with two operations more, kept here so the difference shows.

#include "foundation/common_util.h"

namespace engine {
class Camera;
class Graphic;
}

namespace Qev {

class CommonUtil : public ::CommonUtil {
public:
    // The camera of the nearest canvas; none when there is no canvas or it
    // is drawn over the screen without one.
    static engine::Camera* GetCanvasCamera(const engine::Transform* t);
    // Sets the alpha of g's colour, keeping red, green and blue.
    static void SetGraphicAlpha(engine::Graphic* g, float alpha);
};

}  // namespace Qev
