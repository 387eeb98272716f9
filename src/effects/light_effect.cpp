/*
 * The angle is set from the summed time, not added to, so other rotations of the element are
 * overwritten.
 */
#include "effects/light_effect.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void LightEffect::Update() {
    m_elapsed += engine::Time::DeltaTime();
    GetTransform()->SetLocalEulerAngles({0, 0, kDegreesPerSecond * m_elapsed});
}
