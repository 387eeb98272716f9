/*
 * Turns pointer travel into camera movement: a press records the pointer, each drag event computes
 * step_, Update applies it to the camera, and the release turns the last step into a fling tween.
 * Each new camera position passes through Limited, which uses the limits Start takes from the
 * scene box. Without a box limitsReady_ stays false, and the camera neither pans, flings nor
 * centres on a target.
 */
#include "guide/scene_move_controller.h"

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/prefs_date_util.h"

namespace {

engine::Ref<SceneMoveController>& Instance() {
    static engine::Ref<SceneMoveController> instance;
    return instance;
}

// Below lo gives lo, else above hi gives hi: a view wider than the box
// (lo above hi) thus lands on one of the two, never between.
float Limit(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

engine::Vec3 ToWorld(const engine::Camera& camera, engine::Vec2 screen) {
    return camera.ScreenToWorldPoint(engine::Vec3(screen, 0));
}

// In world units per drag event; a last step no larger than this counts as a finger at rest.
constexpr float kRestStep = 0.01f;
constexpr float kFlingFactor = 1.5f;
constexpr float kFlingSeconds = 0.5f;
constexpr float kMoveSeconds = 1.0f;

}  // namespace

SceneMoveController* SceneMoveController::GetInstance() { return Instance().Get(); }

void SceneMoveController::Awake() {
    if (Instance() == nullptr) Instance() = this;
}

void SceneMoveController::Start() {
    if (m_sceneBoxCollider2D == nullptr) {
        engine::Log::Warning("[SceneMoveController] No scene box is set; the camera will not pan.");
        return;
    }
    engine::Rect box = m_sceneBoxCollider2D->Bounds();
    // A box from -10 to 10 in x with a margin of 1 gives limits -9 and 9. The bounds are read
    // once, so a box moved later is not followed.
    min_ = engine::Vec3(box.Min(), 0) + m_margin;
    max_ = engine::Vec3(box.Max(), 0) - m_margin;
    limitsReady_ = true;
}

engine::Vec3 SceneMoveController::Limited(const engine::Camera& camera, engine::Vec3 position) const {
    // orthographicSize is half the view's height, so w is half its width: size 5 on a 1920 by 1080
    // screen gives about 8.9. Limits of -20 and 20 then hold the camera's centre between about
    // -11.1 and 11.1.
    float h = camera.orthographicSize;
    int screenHeight = engine::Application::ScreenHeight();
    float w = screenHeight > 0 ? h * float(engine::Application::ScreenWidth()) / float(screenHeight) : h;
    return {Limit(position.x, min_.x + w, max_.x - w), Limit(position.y, min_.y + h, max_.y - h), position.z};
}

void SceneMoveController::OnMouseDown() {
    // A press that begins on the UI never sets pressed_, so sliding from there onto the scene does
    // not pan.
    if (PrefsDateUtil::IsPointerOverUI()) return;
    lastPointer_ = engine::Input::PointerPosition();
    pressed_ = true;
}

void SceneMoveController::OnMouseDrag() {
    if (PrefsDateUtil::IsPointerOverUI() || !pressed_) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    currentPointer_ = engine::Input::PointerPosition();
    // Both points go through the camera as it stands now, so the difference holds only the
    // pointer's travel and not the pan made since the last event.
    step_ = ToWorld(*camera, currentPointer_) - ToWorld(*camera, lastPointer_);
    lastPointer_ = currentPointer_;
    dragging_ = true;
}

void SceneMoveController::Update() {
    if (!dragging_ || !limitsReady_) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform* eye = camera->GetTransform();
    engine::Vec3 at = eye->Position();
    // The step is subtracted so that the scene follows the finger: a drag of 2 to the right takes
    // the camera from x 5 to x 3.
    eye->SetPosition(Limited(*camera, {at.x - step_.x, at.y - step_.y, at.z}));
}

// A moving finger flings the full distance on; one at rest carries on by
// its own last small step.
float SceneMoveController::FlingOffset(float step, float smooth) const {
    // Each axis is judged by itself. With smooth 2, a step of 0.3 gives -2, which the release
    // scales to -3; a step of 0.005 gives just -0.005.
    if (step > kRestStep) return -smooth;
    if (step < -kRestStep) return smooth;
    return -step;
}

void SceneMoveController::OnMouseUp() {
    engine::Camera* camera = engine::Camera::Main();
    if (dragging_ && limitsReady_ && camera) {
        engine::Vec3 at = camera->GetTransform()->Position();
        engine::Vec3 offset{FlingOffset(step_.x, m_smooth.x), FlingOffset(step_.y, m_smooth.y), 0};
        // The factor goes in before the limit, so a fling never leaves the box.
        engine::Vec3 goal = Limited(*camera, at + offset * kFlingFactor);
        TweenCameraBy(*camera, {goal.x - at.x, goal.y - at.y, 0}, kFlingSeconds, false);
    }
    // Cleared on every release, also when no fling could start, so the next drag needs a new
    // press.
    pressed_ = false;
    dragging_ = false;
}

void SceneMoveController::MoveCameraToTarget(engine::GameObject* target, bool animate) {
    engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera || !limitsReady_) {
        engine::Log::Warning("[SceneMoveController] MoveCameraToTarget needs a target, a main camera and a scene box.");
        return;
    }
    engine::Transform* eye = camera->GetTransform();
    engine::Vec3 at = eye->Position();
    engine::Vec3 aim = target->GetTransform()->Position();
    engine::Vec3 goal = Limited(*camera, {aim.x, aim.y, at.z});
    if (!animate) {
        eye->SetPosition(goal);
        return;
    }
    TweenCameraBy(*camera, goal - at, kMoveSeconds, true);
}

void SceneMoveController::TweenCameraBy(engine::Camera& camera, engine::Vec3 by, float seconds,
                                        bool easeInOut) const {
    engine::Ref<engine::Transform> eye = camera.GetTransform();
    // The end is fixed here once. Nothing below checks the box, so `by` must already lead to a
    // limited position, as both callers ensure.
    engine::Vec3 end = eye->Position() + by;
    engine::Tweens::To([eye] { return eye->Position(); }, [eye](engine::Vec3 p) { eye->SetPosition(p); }, end,
                       seconds)
        .SetEase(easeInOut ? engine::Ease::InOutQuad : engine::Ease::OutQuad)
        .SetTarget(camera.GetGameObject());
}
