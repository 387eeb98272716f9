#pragma once
// PostEffectBase: the base of full-screen camera effects. The scene sets a
// shader; the material is made from it on the first read that can make one
// and kept from then on. While the shader is unset or cannot be drawn here,
// every read tries again and gives none.

#include <memory>

#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

class PostEffectBase : public engine::ImageEffect {
public:
    PostEffectBase() = default;
    // A copy has the shader but makes its own material.
    PostEffectBase(const PostEffectBase& other) : engine::ImageEffect(other), shader(other.shader) {}

    std::shared_ptr<engine::Shader> shader;

    // The cached material, made first when there is none; none when the
    // shader is unset or unsupported.
    std::shared_ptr<engine::Material> Material();

private:
    std::shared_ptr<engine::Material> material_;
};
