#pragma once
// AudioClip: a loaded sound (WAV or Ogg Vorbis file, or samples made in
// code). The clip keeps its encoded image so that whichever mixer session is
// open can decode it; headless, the headers alone give its length.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"

struct Mix_Chunk;

namespace engine {

enum class AudioFileKind { Wav, OggVorbis };

class AudioClip {
public:
    // Larger files are refused unread: the game's longest sound, its music,
    // is about a megabyte.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    // The clip is named after the file ("sfx/click.ogg" is "click"). A
    // missing, damaged or oversized file logs a warning naming it and fails.
    static Result<std::shared_ptr<AudioClip>> Load(const std::string& path);
    // The same without the warning, for a caller that says in its own line
    // what the game does without the clip.
    static Result<std::shared_ptr<AudioClip>> Open(const std::string& path);
    // The same from a file image already in memory (asset packs).
    static Result<std::shared_ptr<AudioClip>> LoadFromMemory(std::string name, std::vector<uint8_t> bytes);
    // Interleaved 16-bit samples. Misuse (no samples, a count that does not
    // fill whole frames, bad channels or frequency) logs an error and gives
    // nullptr.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<int16_t> samples);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const;  // seconds
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    int64_t Frames() const { return frames_; }
    AudioFileKind Kind() const { return kind_; }
    size_t EncodedSize() const { return encoded_.size(); }

private:
    friend class AudioDevice;

    AudioClip() = default;
    static Result<std::shared_ptr<AudioClip>> Build(std::string name, std::vector<uint8_t> bytes);
    // The chunk for the open mixer session, decoded on first use.
    Result<Mix_Chunk*> Chunk();
    void DropChunk();

    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    int64_t frames_ = 0;
    AudioFileKind kind_ = AudioFileKind::Wav;
    std::vector<uint8_t> encoded_;
    Mix_Chunk* chunk_ = nullptr;
    uint64_t chunkSession_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
