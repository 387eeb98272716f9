/*
 * Keeps one process-wide sky material and draws it for cameras that clear with the sky. The
 * getter, the setter and the drawing all reach it through one accessor, whose first use also
 * registers its reset.
 */
#include "engine/render/render_settings.h"

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

std::shared_ptr<Material>& Sky() {
    static std::shared_ptr<Material> sky;
    // The comma expression registers the hook once, on the first call, before a material can be
    // stored; later calls skip it.
    static const bool hooked = (World::AddResetHook([] { sky.reset(); }), true);
    (void)hooked;
    return sky;
}

}  // namespace

std::shared_ptr<Material> RenderSettings::Skybox() { return Sky(); }

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Sky() = std::move(material); }

void RenderSettings::DrawSkyFor(const Camera& camera, DrawList& list) {
    if (!camera.clearWithSky) return;
    const std::shared_ptr<Material>& sky = Sky();
    if (!sky) return;
    Vec2 size = camera.PixelSize();
    if (Shader::Draw(*sky, list, {0, 0, size.x, size.y})) return;
    static std::set<std::string> warned;
    // insert reports true just for a new name, so a sky drawn every frame warns once per shader
    // name.
    if (warned.insert(sky->ShaderName()).second)
        Log::Warning("The sky material's shader \"" + sky->ShaderName() +
                     "\" cannot be drawn here; cameras keep their clear colour.");
}

}  // namespace engine
