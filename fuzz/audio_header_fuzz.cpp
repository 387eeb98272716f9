// Feeds arbitrary bytes to the sound file readers, as a clip's load picks
// them: the WAV header and chunk walk, and the Ogg Vorbis page and header
// reader. What a reader takes must describe samples the file really holds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/ogg_vorbis_info.h"
#include "engine/audio/wav_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (auto wav = engine::WavFormat::Parse(bytes)) {
        const size_t frameBytes = size_t(wav->channels) * size_t(wav->bitsPerSample / 8);
        if (wav->channels < 1 || wav->frequency < 1 || frameBytes == 0 || wav->frames < 1) std::abort();
        if (wav->dataOffset > size || wav->dataSize > size - wav->dataOffset) std::abort();
        if (uint64_t(wav->frames) * frameBytes > wav->dataSize) std::abort();
        if (!engine::WavFormat::LooksLikeWav(bytes)) std::abort();
    }
    if (auto ogg = engine::OggVorbisReader::Read(bytes)) {
        if (ogg->channels < 1 || ogg->frequency < 1 || ogg->frames < 0) std::abort();
        if (!engine::OggVorbisReader::LooksLikeOgg(bytes)) std::abort();
    }
    return 0;
}
