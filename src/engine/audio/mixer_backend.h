#pragma once
// The SDL_mixer side of the audio device: one mixer session at a time,
// either playing on the SDL audio driver or, for headless decoding only, on
// the "dummy" driver (which needs no hardware). Chunks are tied to the
// session they were decoded in, since each session may pick another format.

#include <cstdint>
#include <span>

#include "engine/core/result.h"

struct Mix_Chunk;

namespace engine {

class MixerBackend {
public:
    // Output session on the configured SDL audio driver.
    static Result<void> OpenOutput();
    // Decode-only session on the dummy driver, if no session is open.
    static Result<void> EnsureDecoder();
    static void Close();
    static bool IsOpen();
    static bool IsDecodeOnly();
    // Changes with every session opened; 0 while none is.
    static uint64_t Session();

    static Result<Mix_Chunk*> Decode(std::span<const uint8_t> encoded);
    static void FreeChunk(Mix_Chunk* chunk);

    // A free channel starts the chunk at `volume` (0..1); -1 with a log line
    // if none could be had.
    static int Play(Mix_Chunk* chunk, bool loop, float volume);
    static bool IsChannelPlaying(int channel);
    static void Halt(int channel);
    static void HaltAll();
    static void Pause(int channel);
    static void Resume(int channel);
    static void SetVolume(int channel, float volume);
    static int ChannelCount();

    // The mixer's one music stream: `encoded` is read a little at a time as
    // it plays, so it must stay alive and unchanged until HaltStream. A new
    // stream ends the one before. False with a log line if it cannot start.
    static bool PlayStream(std::span<const uint8_t> encoded, bool loop, float volume);
    static bool IsStreamPlaying();  // paused counts as playing
    // Stops and lets go of the stream (and of its hold on the bytes).
    static void HaltStream();
    static void PauseStream();
    static void ResumeStream();
    static void SetStreamVolume(float volume);
};

}  // namespace engine
