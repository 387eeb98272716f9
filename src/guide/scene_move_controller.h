#pragma once
// SceneMoveController: pans the main orthographic camera over a 2D scene
// by dragging, flings it on a little when the finger lifts, and keeps the
// view inside the scene box (inset by the margin). It sits on an object
// whose 2D collider takes the presses.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_pointer_events.h"

namespace engine {
class Camera;
}

class SceneMoveController : public engine::Component, public engine::IColliderPointerHandler {
    ENGINE_COMPONENT(SceneMoveController)

public:
    // The first instance that became active while none was held.
    static SceneMoveController* GetInstance();

    // Centres the camera on the target, within the view limits: at once, or
    // over 1 s when animated.
    void MoveCameraToTarget(engine::GameObject* target, bool animate);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Fling distance per axis on release, in world units.
    engine::Vec2 m_smooth{};
    // Inset of the scene box on every side.
    engine::Vec3 m_margin{};
    engine::Ref<engine::BoxCollider2D> m_sceneBoxCollider2D;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The camera position with x and y inside the view limits; z as it is.
    engine::Vec3 Limited(const engine::Camera& camera, engine::Vec3 position) const;
    // Moves the camera by `by` (x and y) over `seconds`.
    void TweenCameraBy(engine::Camera& camera, engine::Vec3 by, float seconds, bool easeInOut) const;
    float FlingOffset(float step, float smooth) const;

    bool limitsReady_ = false;
    engine::Vec3 min_{};
    engine::Vec3 max_{};
    engine::Vec2 lastPointer_{};
    engine::Vec2 currentPointer_{};
    engine::Vec3 step_{};
    bool pressed_ = false;
    bool dragging_ = false;
};
