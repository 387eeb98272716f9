/*
 * Registers the audio device's update and reset with World; the static flag keeps later calls from
 * adding the hooks twice.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

void AudioSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddServiceHook([] { AudioDevice::Update(); });
    World::AddResetHook([] { AudioDevice::Reset(); });
}

}  // namespace engine
