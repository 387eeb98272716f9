#pragma once
// Canvas: the root of a tree of UI elements. A root canvas covers the
// screen, either drawn over everything (overlay: its world units are screen
// pixels) or through a camera (its plane sits in the camera's view and is
// scaled to fill it); a world-space canvas is placed like any object.
// Nested canvases draw with their parent unless they override sorting.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace engine {

class Camera;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: sort as a root
    float planeDistance = 100;

    // Canvas units to screen pixels, set by a scaler on the same object.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The camera through which it is drawn (none for an overlay, or for a
    // camera canvas whose camera is missing, which then draws as an overlay).
    Camera* EffectiveCamera() const;
    // The effective render mode after that fallback.
    RenderMode EffectiveMode() const;

    // Sizes and places every root screen canvas for the current screen.
    static void UpdateRootCanvases();
    // Every canvas of the loaded scenes on active objects, in scene order
    // (cached until the tree's structure changes).
    static const std::vector<Canvas*>& AllCanvases();
    // The nearest canvas on t or its ancestors.
    static Canvas* FindParentCanvas(const Transform* t);

protected:
    bool WantsUpdates() const override { return false; }

private:
    void PlaceOnScreen();
    float scaleFactor_ = 1;
};

}  // namespace engine
