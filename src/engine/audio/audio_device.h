#pragma once
// AudioDevice: the sound output, opened once by the program. Mixer plays
// through SDL_mixer channels; Silent plays nothing but times every sound with
// the unscaled frame time, so headless runs see the same starts and ends.
// Either way each start is recorded in a bounded play log for tests.
//
// Frame loop: Update() once per frame (a world service hook) drops finished
// sounds; queries are exact without it. Reset() for fresh test worlds.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

class AudioClip;

enum class AudioBackend { Silent, Mixer };

struct PlayRecord {
    std::string clip;
    std::string source;  // name of the source's object
    float volume = 1;    // as asked, before mute
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
    int64_t frame = 0;   // Time::FrameCount() at the start
};

struct SoundingVoice {
    uint64_t voice = 0;
    std::string clip;
    std::string source;
    uint64_t sourceId = 0;  // InstanceId of the AudioSource
    float volume = 1;
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    int channel = -1;       // mixer channel; -1 when silent or streamed
    bool streamed = false;  // on the mixer's music stream
};

class AudioDevice {
public:
    static constexpr size_t kDefaultPlayLogCapacity = 256;

    // Opening again with another backend stops every sound first. When the
    // mixer cannot open, the device falls back to Silent and the result
    // says why.
    static Result<void> Open(AudioBackend backend);
    static void Close();
    static bool IsOpen();
    static AudioBackend Backend();

    static void Update();
    // Stops everything and clears the play log; the backend stays open.
    static void Reset();

    // Oldest first; past the capacity the oldest records are dropped.
    static const std::deque<PlayRecord>& PlayLog();
    static void ClearPlayLog();
    static void SetPlayLogCapacity(size_t capacity);

    // Sounds playing or paused right now, oldest first.
    static std::vector<SoundingVoice> Sounding();
    static size_t SoundingCount();

private:
    friend class AudioSource;
    using VoiceId = uint64_t;

    struct VoiceRequest {
        std::shared_ptr<AudioClip> clip;
        uint64_t sourceId = 0;
        std::string sourceName;
        float volume = 1;
        bool muted = false;
        bool loop = false;
        bool oneShot = false;
        // Read from the clip's file image as it plays rather than decoded
        // whole: for a long sound. One at a time; a new one ends the last.
        bool streamed = false;
    };

    // 0 when the sound could not start (logged).
    static VoiceId StartVoice(const VoiceRequest& request);
    static void StopVoice(VoiceId voice);
    static void SetVoicePaused(VoiceId voice, bool paused);
    static void SetVoiceVolume(VoiceId voice, float volume, bool muted);
    static bool IsVoiceSounding(VoiceId voice);  // playing or paused
    static bool IsVoicePaused(VoiceId voice);
    static void StopAll();
};

}  // namespace engine
