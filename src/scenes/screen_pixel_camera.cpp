/*
 * Fit derives the camera's size and position from the current screen, on Awake and again in
 * LateUpdate, so a resized window is followed.
 */
#include "scenes/screen_pixel_camera.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace scenes {

void ScreenPixelCamera::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    float w = float(engine::Application::ScreenWidth()), h = float(engine::Application::ScreenHeight());
    if (w <= 0 || h <= 0) return;
    // orthographicSize is half the view's height: a 1920 x 1080 screen gives 540, with the eye at
    // (960, 540, -100) by default.
    if (camera->orthographicSize != h / 2) camera->orthographicSize = h / 2;
    engine::Vec3 eye{w / 2, h / 2, -canvasDistance};
    if (GetTransform()->LocalPosition() != eye) GetTransform()->SetLocalPosition(eye);
}

}  // namespace scenes
