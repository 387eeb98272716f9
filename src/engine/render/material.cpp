/*
 * Reads a material's named values without adding entries: an unknown name gives the caller's
 * fallback, or null for a texture.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"

namespace engine {

// Keeps just the shader's name, so the material holds no reference to the shader object.
Material::Material(const Shader& shader) : shader_(shader.Name()) {}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Vec4 Material::GetVector(const std::string& name, Vec4 fallback) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
    // Moves even when the same texture is set again; a stored null reads back like a name never
    // set.
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
