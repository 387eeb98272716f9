/*
 * Keeps one shared reference to the first DynamicSkybox to wake and sets the render settings' sky
 * from its presets.
 */
#include "effects/dynamic_skybox.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"

namespace {

engine::Ref<DynamicSkybox>& Instance() {
    static engine::Ref<DynamicSkybox> instance;
    // Hooked once, on the first call; a world reset then empties the reference so a later Awake
    // can claim it.
    static const bool hooked = (engine::World::AddResetHook([] { instance.Reset(); }), true);
    (void)hooked;
    return instance;
}

}  // namespace

DynamicSkybox* DynamicSkybox::GetInstance() { return Instance().Get(); }

void DynamicSkybox::Awake() {
    if (!Instance()) Instance() = this;
}

void DynamicSkybox::ChangeTo(Preset preset) {
    size_t index = size_t(preset);
    // With three materials set, kNight (3) is already out of range.
    if (index >= m_skybox.size() || !m_skybox[index]) {
        // The scene sets all five; a missing one keeps the sky as it is.
        engine::Log::Warning("DynamicSkybox \"" + GetGameObject()->Path() + "\" has no sky preset " +
                             std::to_string(index) + "; the sky stays as it is.");
        return;
    }
    engine::RenderSettings::SetSkybox(m_skybox[index]);
}
