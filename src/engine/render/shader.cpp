/*
 * Maps shader names to draw functions in one table shared by the whole process. A Shader object
 * holds just its name, so support and drawing are looked up afresh on each call.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/render/material.h"
#include "engine/render/sky_gradient.h"

namespace engine {
namespace {

// A function-local static, so a registration made during static initialisation already finds the
// table built.
std::map<std::string, Shader::Drawer>& Drawers() {
    static std::map<std::string, Shader::Drawer> drawers{{SkyGradient::kShaderName, SkyGradient::Draw}};
    return drawers;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    return std::make_shared<Shader>(name);
}

bool Shader::IsSupported() const { return Drawers().count(name_) > 0; }

bool Shader::Draw(const Material& material, DrawList& list, Rect viewport) {
    auto it = Drawers().find(material.ShaderName());
    if (it == Drawers().end()) return false;
    it->second(material, list, viewport);
    return true;
}

void Shader::RegisterDrawer(const std::string& name, Drawer drawer) { Drawers()[name] = std::move(drawer); }

void Shader::UnregisterDrawer(const std::string& name) { Drawers().erase(name); }

}  // namespace engine
