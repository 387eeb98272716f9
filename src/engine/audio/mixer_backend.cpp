/*
 * Wraps SDL_mixer behind one process-wide State: a session is opened for output or for decoding
 * only, chunks are decoded in it and played on channels, and one stream plays as music. OpenOutput
 * replaces the current session while EnsureDecoder keeps whatever is open; both, like Close,
 * Decode and FreeChunk, hold the session mutex. Channel and stream calls take no lock, so they
 * must not run while another thread changes the session. Controls for a channel or stream that is
 * no longer playing do nothing.
 */
#include "engine/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/audio/alsa_errors.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// The flags are read without the lock by loader threads.
struct State {
    std::atomic<bool> open{false};
    std::atomic<bool> decodeOnly{false};
    std::atomic<uint64_t> session{0};
    // Not reset when a session closes, so a number is not reused and chunks from an earlier
    // session can be told apart. It starts at 1 because 0 means no session.
    uint64_t nextSession = 1;
    int channels = 0;
    Mix_Music* stream = nullptr;
};

State& S() {
    static State state;
    return state;
}

// Clips may be loaded on worker threads: session changes and decoding are
// serialised. Channel calls stay on the main thread.
std::mutex& SessionMutex() {
    static std::mutex m;
    return m;
}

int ToMixVolume(float volume) {
    // Maps 0..1 to the mixer's integer range, whose maximum is 128: 0.5 becomes 64, and 1.5 is
    // clamped to 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Result<void> OpenSession(bool decodeOnly) {
    State& s = S();
    // The override priority wins over a driver chosen in the environment. The hint is reset right
    // after the start, whether it worked or not, so a later output session does not get the dummy
    // driver.
    if (decodeOnly) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else AlsaErrors::Silence();
    int initFailed = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (decodeOnly) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initFailed != 0) return Fail(std::string("SDL audio cannot start: ") + SDL_GetError());
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        // The reason is copied before the subsystem shuts down, since later SDL calls may replace
        // the error text.
        std::string reason = std::string("the mixer cannot open: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Fail(reason);
    }
    // Without this the Vorbis decoder is loaded on first use and its failure
    // would read like a damaged file.
    Mix_Init(MIX_INIT_OGG);
    s.channels = Mix_AllocateChannels(kFirstChannels);
    s.session = s.nextSession++;
    s.decodeOnly = decodeOnly;
    // Set last, so a loader thread that sees the session open without the lock also sees its
    // number and mode.
    s.open = true;
    return {};
}

void CloseSession() {
    State& s = S();
    if (!s.open) return;
    // The stream goes before the mixer closes, because its music object belongs to the open mixer.
    if (s.stream) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.stream);
        s.stream = nullptr;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.decodeOnly = false;
    s.session = 0;
    s.channels = 0;
}

// Channels are only ever started by this file, so a channel that is not
// playing is free.
int FreeChannel() {
    State& s = S();
    for (int i = 0; i < s.channels; ++i)
        if (!Mix_Playing(i)) return i;
    if (s.channels >= kMaxChannels) return -1;
    int first = s.channels;
    // The pool doubles from 32 through 64 and 128 to 256. The old count is the index of the first
    // new channel, so growing from 32 returns channel 32; if no channel was added the result is
    // -1.
    s.channels = Mix_AllocateChannels(std::min(kMaxChannels, s.channels * 2));
    return first < s.channels ? first : -1;
}

}  // namespace

Result<void> MixerBackend::OpenOutput() {
    std::lock_guard lock(SessionMutex());
    // Also ends a decode-only session, which would otherwise keep the dummy driver. If opening
    // then fails, no session is left open.
    CloseSession();
    return OpenSession(false);
}

Result<void> MixerBackend::EnsureDecoder() {
    std::lock_guard lock(SessionMutex());
    // An output session can decode as well, so it is kept as it is.
    if (S().open) return {};
    return OpenSession(true);
}

void MixerBackend::Close() {
    std::lock_guard lock(SessionMutex());
    CloseSession();
}

bool MixerBackend::IsOpen() { return S().open; }
bool MixerBackend::IsDecodeOnly() { return S().open && S().decodeOnly; }
uint64_t MixerBackend::Session() { return S().session; }

Result<Mix_Chunk*> MixerBackend::Decode(std::span<const uint8_t> encoded) {
    std::lock_guard lock(SessionMutex());
    if (!S().open) return Fail("no mixer session is open");
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!rw) return Fail(std::string("cannot read the data: ") + SDL_GetError());
    // The 1 hands rw to the mixer, which frees it on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return Fail(std::string("the decoder rejects it: ") + Mix_GetError());
    return chunk;
}

void MixerBackend::FreeChunk(Mix_Chunk* chunk) {
    std::lock_guard lock(SessionMutex());
    if (chunk) Mix_FreeChunk(chunk);
}

int MixerBackend::Play(Mix_Chunk* chunk, bool loop, float volume) {
    if (!IsOpen() || !chunk) return -1;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("AudioDevice: all " + std::to_string(kMaxChannels) +
                     " mixer channels are busy; the sound is dropped.");
        return -1;
    }
    // Set before starting so the first samples already have the right level.
    Mix_Volume(channel, ToMixVolume(volume));
    // The count is of extra repeats: 0 plays the chunk once and -1 loops for ever.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("AudioDevice: the mixer cannot play a sound: ") + Mix_GetError());
        return -1;
    }
    return channel;
}

bool MixerBackend::IsChannelPlaying(int channel) {
    // The range test must come before Mix_Playing, which takes -1 as all channels. Without it the
    // -1 from a failed Play would count as playing, and Halt(-1) would silence everything.
    return IsOpen() && channel >= 0 && channel < S().channels && Mix_Playing(channel) != 0;
}

void MixerBackend::Halt(int channel) {
    if (IsChannelPlaying(channel)) Mix_HaltChannel(channel);
}

void MixerBackend::HaltAll() {
    if (IsOpen()) Mix_HaltChannel(-1);
}

void MixerBackend::Pause(int channel) {
    if (IsChannelPlaying(channel)) Mix_Pause(channel);
}

void MixerBackend::Resume(int channel) {
    if (IsChannelPlaying(channel)) Mix_Resume(channel);
}

void MixerBackend::SetVolume(int channel, float volume) {
    if (IsChannelPlaying(channel)) Mix_Volume(channel, ToMixVolume(volume));
}

int MixerBackend::ChannelCount() { return S().channels; }

bool MixerBackend::PlayStream(std::span<const uint8_t> encoded, bool loop, float volume) {
    // Runs before any check, so the old stream's bytes are released even when the new one cannot
    // start.
    HaltStream();
    if (!IsOpen()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) {
        Log::Warning(std::string("AudioDevice: the mixer cannot stream a sound: ") + Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(ToMixVolume(volume));
    // One play is a count of 1; -1 loops for ever.
    if (Mix_PlayMusic(music, loop ? -1 : 1) < 0) {
        Log::Warning(std::string("AudioDevice: the mixer cannot stream a sound: ") + Mix_GetError());
        Mix_FreeMusic(music);
        return false;
    }
    // Stored only once playback has begun; the failure path above has already freed its music
    // object.
    S().stream = music;
    return true;
}

bool MixerBackend::IsStreamPlaying() { return IsOpen() && S().stream && Mix_PlayingMusic() != 0; }

void MixerBackend::HaltStream() {
    State& s = S();
    // CloseSession clears the pointer, so this also returns early when no session is open.
    if (!s.stream) return;
    Mix_HaltMusic();
    Mix_FreeMusic(s.stream);
    s.stream = nullptr;
}

void MixerBackend::PauseStream() {
    if (IsStreamPlaying()) Mix_PauseMusic();
}

void MixerBackend::ResumeStream() {
    if (IsStreamPlaying()) Mix_ResumeMusic();
}

void MixerBackend::SetStreamVolume(float volume) {
    if (IsStreamPlaying()) Mix_VolumeMusic(ToMixVolume(volume));
}

}  // namespace engine
