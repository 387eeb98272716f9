#pragma once
// NewUserGuideStart: the first run's pointer at the main screen's play
// button: a dim overlay whose round hole closes from the whole screen onto
// radius 255 around the target, a bouncing hand beside it, and taps passed
// through the overlay only to the target. The main screen's play action
// hides it.

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class NewUserGuideStart : public engine::Component {
    ENGINE_COMPONENT(NewUserGuideStart)

public:
    static constexpr float kTargetRadius = 255;
    static constexpr float kHandDrop = -100;

    engine::Ref<engine::RectTransform> m_target;
    engine::Ref<engine::GameObject> m_startHandObj;

    std::shared_ptr<engine::Material> m_guideMaterial;
    float m_targetRadius = kTargetRadius;
    float m_curRadius = 0;
    float m_radiusVelocity = 0;
    std::array<engine::Vec3, 4> m_corners{};

    // Aims again, for a layout that changed.
    void Resfrseh();
    void ShowStartHand();

protected:
    void Awake() override { Resfrseh(); }
    void Update() override;
};
