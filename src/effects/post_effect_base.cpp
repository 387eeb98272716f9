#include "effects/post_effect_base.h"

std::shared_ptr<engine::Material> PostEffectBase::Material() {
    if (material_) return material_;
    if (!shader || !shader->IsSupported()) return nullptr;
    // Made here, never part of the scene: nothing saves it.
    material_ = std::make_shared<engine::Material>(*shader);
    return material_;
}
