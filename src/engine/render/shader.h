#pragma once
// Shader: a named way of drawing a material. Our renderer has no GPU
// programs; a shader is "supported" when a drawer is registered under its
// name, and that drawer draws the material's picture as geometry from the
// material's named values (material.h). The gradient sky ("Skybox/Gradient")
// is built in; higher layers register their own drawers.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Material;

class Shader {
public:
    // Draws `material` over `viewport` (target pixels, origin bottom left).
    using Drawer = std::function<void(const Material& material, DrawList& list, Rect viewport)>;

    // The shader of that name, none for an empty name. Any other name gives
    // a shader, supported or not, as a device names shaders it cannot run.
    static std::shared_ptr<Shader> Find(const std::string& name);

    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    // Asked each time: a drawer registered later makes the shader supported.
    bool IsSupported() const;

    // Draws through the drawer of the material's shader; false when that
    // shader has none (nothing is drawn then).
    static bool Draw(const Material& material, DrawList& list, Rect viewport);

    // Drawers are code, not scene state: they outlive a world reset. A
    // second registration under a name replaces the first.
    static void RegisterDrawer(const std::string& name, Drawer drawer);
    static void UnregisterDrawer(const std::string& name);

private:
    std::string name_;
};

}  // namespace engine
