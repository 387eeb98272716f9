// Feeds arbitrary text to the sound table's reader, with a scratch assets
// folder holding one sound, so rows naming files reach the clip loader. Every
// row kept has its clip, and no more rows are kept than the text has lines.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/paths.h"
#include "engine/audio/wav_format.h"
#include "engine/core/log.h"
#include "scenes/sound_table.h"
#include "seeds/scratch_assets.h"

namespace {

std::string TickWav() {
    const std::vector<int16_t> samples = {0, 1200, -1200, 0};
    const auto wav = engine::WavFormat::Encode(8000, 1, samples);
    return std::string(wav.begin(), wav.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    static const fuzzseeds::ScratchAssets assets("sound-table-fuzz", {{"sounds/tick.wav", TickWav()}});
    engine::Paths::SetAssetsRoot(assets.Root());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const scenes::SoundTables tables = scenes::ParseSoundTable(text);
    const size_t lines = size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    if (tables.sounds.size() + tables.music.size() > lines) std::abort();
    for (const auto& sound : tables.sounds)
        if (!sound.m_audioClip) std::abort();
    for (const auto& music : tables.music)
        if (!music.m_audioClip) std::abort();
    return 0;
}
