/*
 * Turns a sound file, a memory image or raw samples into a clip that holds its format, its length
 * and its encoded bytes. Files and memory images go through Build(), which picks the parser from
 * the content, not the file name; raw samples are encoded as WAV directly. Mixer data is decoded
 * from the bytes on demand by Chunk() and is tied to one mixer session, so it can be dropped and
 * rebuilt while the encoded bytes stay.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>
#include <filesystem>

#include "engine/assets/file_system.h"
#include "engine/audio/mixer_backend.h"
#include "engine/audio/ogg_vorbis_info.h"
#include "engine/audio/wav_format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kMaxFrequency = 384000;

Result<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail("the file does not exist");
    // Capped before a byte is read: a sound file of gigabytes is refused,
    // not loaded into memory.
    auto text = FileSystem::ReadAll(path, AudioClip::kMaxFileBytes);
    if (!text) return Fail(text.Reason());
    return std::vector<uint8_t>(text->begin(), text->end());
}

// Logs the failure and passes the bare reason on. Load() and LoadFromMemory() end here, while
// Open() and Build() leave the warning to their caller.
Result<std::shared_ptr<AudioClip>> Warn(const std::string& what, const std::string& reason) {
    Log::Warning("AudioClip: cannot load \"" + what + "\": " + reason + ".");
    return Fail(reason);
}

}  // namespace

AudioClip::~AudioClip() { DropChunk(); }

float AudioClip::Length() const {
    // Divides in double, as a frame count can pass what a float holds exactly: 66150 frames at
    // 44100 Hz give 1.5. A clip without a frequency has length 0.
    return frequency_ > 0 ? static_cast<float>(double(frames_) / frequency_) : 0.0f;
}

Result<std::shared_ptr<AudioClip>> AudioClip::Load(const std::string& path) {
    auto clip = Open(path);
    if (!clip) return Warn(path, clip.Reason());
    return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::Open(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return Fail(bytes.Reason());
    return Build(std::filesystem::path(path).stem().string(), std::move(bytes.Value()));
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadFromMemory(std::string name, std::vector<uint8_t> bytes) {
    // Copied first, as the name is moved into Build() and the warning still needs it.
    std::string label = name;
    auto clip = Build(std::move(name), std::move(bytes));
    if (!clip) return Warn(label, clip.Reason());
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<int16_t> samples) {
    std::string problem;
    if (channels < 1 || channels > 8) problem = "channels must be 1 to 8";
    else if (frequency < 1 || frequency > kMaxFrequency) problem = "frequency must be 1 to 384000 Hz";
    else if (samples.empty()) problem = "pass at least one frame of samples";
    else if (samples.size() % size_t(channels) != 0) problem = "the sample count must be a multiple of the channels";
    if (!problem.empty()) {
        Log::Error("AudioClip::FromSamples(\"" + name + "\"): " + problem + ".");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // One frame is one sample per channel: 6 samples in 2 channels make 3 frames.
    clip->frames_ = static_cast<int64_t>(samples.size() / size_t(channels));
    clip->kind_ = AudioFileKind::Wav;
    clip->encoded_ = WavFormat::Encode(frequency, channels, samples);
    return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::Build(std::string name, std::vector<uint8_t> bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    if (WavFormat::LooksLikeWav(bytes)) {
        auto info = WavFormat::Parse(bytes);
        if (!info) return Fail(info.Reason());
        clip->kind_ = AudioFileKind::Wav;
        clip->channels_ = info->channels;
        clip->frequency_ = info->frequency;
        clip->frames_ = info->frames;
    } else if (OggVorbisReader::LooksLikeOgg(bytes)) {
        auto info = OggVorbisReader::Read(bytes);
        if (!info) return Fail(info.Reason());
        clip->kind_ = AudioFileKind::OggVorbis;
        clip->channels_ = info->channels;
        clip->frequency_ = info->frequency;
        clip->frames_ = info->frames;
    } else {
        return Fail(bytes.empty() ? "the file is empty" : "not a WAV or Ogg Vorbis file");
    }
    // Stored after parsing, which still reads bytes, and before decoding, since Chunk() reads
    // encoded_.
    clip->encoded_ = std::move(bytes);

    // Vorbis packets are only proven sound by decoding them; headless, a
    // decode-only session on the dummy driver does that. WAV needs no check
    // beyond its header: it is converted to the mixer's format when first
    // played, so a start-up does not convert every sound (the music most).
    bool decode = clip->kind_ == AudioFileKind::OggVorbis;
    if (decode) {
        auto decoder = MixerBackend::EnsureDecoder();
        if (!decoder) {
            // Headers alone must do; said once, as every Ogg load would repeat it.
            static std::atomic<bool> told{false};
            if (!told.exchange(true))
                Log::Info("AudioClip: no decoder is available (" + decoder.Reason() +
                          "); Ogg files are checked by their headers only.");
            decode = false;
        }
    }
    if (decode) {
        // A decode-only session plays nothing, so the samples are freed once they have proved the
        // file. With an output session open they are kept for the first play.
        auto chunk = clip->Chunk();
        if (!chunk) return Fail("the audio data cannot be decoded (" + chunk.Reason() + ")");
        if (MixerBackend::IsDecodeOnly()) clip->DropChunk();
    }
    return clip;
}

Result<Mix_Chunk*> AudioClip::Chunk() {
    uint64_t session = MixerBackend::Session();
    // A chunk is reused while its session is still the open one; after a change of session the old
    // one is dropped and the bytes are decoded again. The returned pointer belongs to the clip and
    // is good only until DropChunk().
    if (chunk_ && chunkSession_ == session) return chunk_;
    DropChunk();
    auto chunk = MixerBackend::Decode(encoded_);
    if (!chunk) return Fail(chunk.Reason());
    chunk_ = chunk.Value();
    chunkSession_ = session;
    return chunk_;
}

// Clearing the pointer makes a second call do nothing, as when the destructor follows an earlier
// drop.
void AudioClip::DropChunk() {
    if (chunk_) MixerBackend::FreeChunk(chunk_);
    chunk_ = nullptr;
    chunkSession_ = 0;
}

}  // namespace engine
