// Feeds arbitrary text to the sky preset reader. A table it accepts holds
// exactly the five presets, each a gradient sky with its horizon on screen.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "effects/sky_presets.h"
#include "engine/core/log.h"
#include "engine/render/sky_gradient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    auto skies = SkyPresets::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!skies) return 0;
    if (skies->size() != 5) std::abort();
    for (const auto& sky : *skies) {
        if (!sky || sky->ShaderName() != engine::SkyGradient::kShaderName) std::abort();
        float horizon = sky->GetFloat(engine::SkyGradient::kHorizonHeight, -1);
        if (!(horizon >= 0 && horizon <= 1)) std::abort();
    }
    return 0;
}
