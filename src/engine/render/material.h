#pragma once
// Material: named parameters a graphic reads when it builds its mesh. Where
// a phone engine would run a shader (a spotlight cut-out, a circular
// reveal), the graphic draws the same picture as geometry from these values.

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Shader;
class Texture;

class Material {
public:
    explicit Material(std::string shaderName = "UI/Default") : shader_(std::move(shaderName)) {}
    // A material drawn by `shader` (shader.h), with no values set yet.
    explicit Material(const Shader& shader);

    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(std::string name) { shader_ = std::move(name); ++version_; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; ++version_; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
    void SetVector(const std::string& name, Vec4 value) { vectors_[name] = value; ++version_; }
    Vec4 GetVector(const std::string& name, Vec4 fallback = {}) const;
    bool HasVector(const std::string& name) const { return vectors_.count(name) > 0; }
    void SetColor(const std::string& name, Color value) { colors_[name] = value; ++version_; }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    // Bumped on every change, so graphics rebuild only when it moves.
    uint64_t Version() const { return version_; }

private:
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    uint64_t version_ = 1;
};

}  // namespace engine
