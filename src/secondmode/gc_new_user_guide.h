#pragma once
// GcNewUserGuide: the second mode's spotlight over its home icon. A dim
// overlay (a SpotlightImage with an EventPermeate on the same object) opens
// its round hole to the whole canvas around the target, then closes it in
// to a fixed radius; touches reach the target only. The set-up runs once,
// the first time the guide shows, so a later showing keeps the resting circle.

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Material;
}

class GcNewUserGuide : public engine::Component {
    ENGINE_COMPONENT(GcNewUserGuide)

public:
    static constexpr float kTargetRadius = 145;

    engine::Ref<engine::RectTransform> m_target;  // set by the scene; its anchored position is the centre
    std::shared_ptr<engine::Material> m_material;
    float m_targetRadius = kTargetRadius;
    float m_radius = 0;
    std::array<engine::Vec3, 4> m_corners{};
    float m_radiusVelocity = 0;

    // Aims again: re-centres on the target and opens to the farthest corner.
    void Resfrseh();

protected:
    void Awake() override { Resfrseh(); }
    void Update() override;
};
