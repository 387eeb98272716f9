#include "ui/simple_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

// Euler angles (degrees, applied z, then x, then y) of a rotation matrix.
engine::Vec3 EulerOf(const engine::Mat4& r) {
    // Row-column access of the column-major matrix.
    auto at = [&](int row, int col) { return r.m[col][row]; };
    float sx = std::clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: z folds into y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {x * engine::kRadToDeg, y * engine::kRadToDeg, z * engine::kRadToDeg};
}

}  // namespace

void SimpleAnimation::Update() {
    if (!isAnimated) return;
    float dt = engine::Time::DeltaTime();
    if (isRotating) Spin(dt);
    if (isFloating) Float(dt);
    if (isScaling) PulseScale(dt);
}

void SimpleAnimation::Spin(float dt) {
    engine::Transform* t = GetTransform();
    engine::Vec3 delta{rotationAngle.x * rotationSpeed * dt, rotationAngle.y * rotationSpeed * dt,
                       rotationAngle.z * rotationSpeed * dt};
    engine::Vec3 current = t->LocalEulerAngles();
    if (current.x == 0 && current.y == 0 && delta.x == 0 && delta.y == 0) {
        // A flat spin about z: the angles simply add up.
        t->SetLocalEulerAngles({0, 0, current.z + delta.z});
        return;
    }
    // About the object's own axes: the turn applies after the current one.
    engine::Mat4 turned = engine::Mat4::RotateEuler(current) * engine::Mat4::RotateEuler(delta);
    t->SetLocalEulerAngles(EulerOf(turned));
}

void SimpleAnimation::Float(float dt) {
    floatTimer_ += dt;
    engine::Transform* t = GetTransform();
    // The object's own z axis in world space, without its scale.
    engine::Vec3 axis = t->LocalToWorld().MultiplyVector({0, 0, 1});
    float length = axis.Length();
    if (length > 0) t->SetPosition(t->Position() + axis * (floatSpeed / length));
    if (floatTimer_ >= floatRate) {
        if (floatReverseNext_) {
            floatReverseNext_ = false;
            floatTimer_ = 0;
            floatSpeed = -floatSpeed;
        } else {
            floatReverseNext_ = true;
            floatTimer_ = 0;
        }
    }
}

void SimpleAnimation::PulseScale(float dt) {
    scaleTimer_ += dt;
    engine::Transform* t = GetTransform();
    engine::Vec3 target = scaleToEnd_ ? endScale : startScale;
    float k = std::clamp(scaleSpeed * dt, 0.f, 1.f);
    engine::Vec3 s = t->LocalScale();
    t->SetLocalScale({s.x + (target.x - s.x) * k, s.y + (target.y - s.y) * k, s.z + (target.z - s.z) * k});
    if (scaleTimer_ >= scaleRate) {
        scaleTimer_ = 0;
        scaleToEnd_ = !scaleToEnd_;
    }
}
