/*
 * Keeps a list of voices, one for each started sound, and decides for each whether it still
 * sounds. With the mixer backend the answer comes from the channel or stream the voice was given;
 * otherwise it comes from the clip's length and the frame clock. Channels and the stream get
 * reused, so owner records tell whether one still belongs to a given voice. StartVoice() adds
 * voices, Update() drops finished ones, and queries skip a finished voice that is still listed.
 * The shared state has no lock, so calls must not overlap between threads.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_backend.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Voice {
    uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    uint64_t sourceId = 0;
    std::string sourceName;
    float volume = 1;
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    // Silent timing: the unscaled time at which position 0 was (moved on
    // resume), and the position at the pause.
    double startTime = 0;
    double pausedPosition = 0;
    int channel = -1;
    bool streamed = false;  // true once on the mixer's stream
};

struct State {
    bool open = false;
    AudioBackend backend = AudioBackend::Silent;
    bool warnedClosed = false;
    // Ids start at 1 and are not reused, even after Reset(), so 0 can mean no voice and an old id
    // cannot reach a newer sound.
    uint64_t nextVoice = 1;
    std::vector<Voice> voices;
    std::vector<uint64_t> channelOwner;  // voice on each mixer channel
    uint64_t streamOwner = 0;            // voice on the mixer's stream
    std::deque<PlayRecord> log;
    size_t logCapacity = AudioDevice::kDefaultPlayLogCapacity;
};

// Never destroyed: sources destroyed during static teardown still stop here.
State& S() {
    static State& state = *new State();
    return state;
}

bool UsesMixer() { return S().open && S().backend == AudioBackend::Mixer; }

// NaN counts as silence.
float ClampVolume(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }

float Gain(const Voice& v) { return v.muted ? 0.0f : v.volume; }

// Of a voice that is not paused.
double Position(Voice& v) {
    double now = Time::UnscaledTime();
    // The frame clock restarts when a test world resets.
    if (now < v.startTime) v.startTime = now;
    return now - v.startTime;
}

bool Finished(Voice& v) {
    // A later stream takes over streamOwner, which ends this voice whatever the mixer is playing.
    if (v.streamed) return S().streamOwner != v.id || !MixerBackend::IsStreamPlaying();
    if (v.channel >= 0) {
        auto& owner = S().channelOwner;
        return size_t(v.channel) >= owner.size() || owner[size_t(v.channel)] != v.id ||
               !MixerBackend::IsChannelPlaying(v.channel);
    }
    // A silent voice that loops or is paused does not run out; otherwise a 2 second clip started
    // at 10 is finished at 12.
    return !v.loop && !v.paused && Position(v) >= double(v.clip->Length());
}

// A finished voice is reported as gone even before Update() removes it. The pointer leads into the
// vector, so use it before a voice is added or erased.
Voice* Find(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& v : S().voices)
        if (v.id == id) return Finished(v) ? nullptr : &v;
    return nullptr;
}

// Touches the mixer only where this voice is still the owner; without that check, stopping an old
// voice would cut off the sound that reused its channel. The voice stays in the list for the
// caller to remove.
void Halt(Voice& v) {
    if (v.streamed && S().streamOwner == v.id) {
        MixerBackend::HaltStream();
        S().streamOwner = 0;
    }
    if (v.channel < 0) return;
    auto& owner = S().channelOwner;
    if (size_t(v.channel) < owner.size() && owner[size_t(v.channel)] == v.id) {
        MixerBackend::Halt(v.channel);
        owner[size_t(v.channel)] = 0;
    }
}

void Record(const Voice& v) {
    State& s = S();
    // Without this return the loop below would go on to pop from an empty deque, as a size is
    // always at least 0.
    if (s.logCapacity == 0) return;
    while (s.log.size() >= s.logCapacity) s.log.pop_front();
    s.log.push_back({v.clip->Name(), v.sourceName, v.volume, v.muted, v.loop, v.oneShot, Time::FrameCount()});
}

}  // namespace

Result<void> AudioDevice::Open(AudioBackend backend) {
    State& s = S();
    // After a fallback the backend is Silent, so asking for Mixer again gets past this line and
    // tries the device once more.
    if (s.open && s.backend == backend) return {};
    // Must come before the owner records are cleared, as Halt() relies on them to find what to
    // stop.
    StopAll();
    s.open = true;
    s.warnedClosed = false;
    s.backend = AudioBackend::Silent;
    s.channelOwner.clear();
    s.streamOwner = 0;
    if (backend == AudioBackend::Silent) {
        // A decode-only session is left open, since clips use it to check Ogg files.
        if (MixerBackend::IsOpen() && !MixerBackend::IsDecodeOnly()) MixerBackend::Close();
        return {};
    }
    auto opened = MixerBackend::OpenOutput();
    if (!opened) {
        Log::Warning("AudioDevice: the sound device cannot open (" + opened.Reason() +
                     "); sounds are tracked silently.");
        return opened;
    }
    s.backend = AudioBackend::Mixer;
    s.channelOwner.assign(size_t(MixerBackend::ChannelCount()), 0);
    return {};
}

void AudioDevice::Close() {
    StopAll();
    MixerBackend::Close();
    S().open = false;
    S().backend = AudioBackend::Silent;
}

bool AudioDevice::IsOpen() { return S().open; }
AudioBackend AudioDevice::Backend() { return S().backend; }

void AudioDevice::Update() {
    // Halted too: an ended stream still holds its clip's bytes.
    std::erase_if(S().voices, [](Voice& v) {
        if (!Finished(v)) return false;
        Halt(v);
        return true;
    });
}

void AudioDevice::Reset() {
    StopAll();
    State& s = S();
    s.log.clear();
    s.logCapacity = kDefaultPlayLogCapacity;
    s.warnedClosed = false;
}

const std::deque<PlayRecord>& AudioDevice::PlayLog() { return S().log; }
void AudioDevice::ClearPlayLog() { S().log.clear(); }

void AudioDevice::SetPlayLogCapacity(size_t capacity) {
    State& s = S();
    s.logCapacity = capacity;
    while (s.log.size() > capacity) s.log.pop_front();
}

std::vector<SoundingVoice> AudioDevice::Sounding() {
    std::vector<SoundingVoice> out;
    for (auto& v : S().voices) {
        if (Finished(v)) continue;
        out.push_back({v.id, v.clip->Name(), v.sourceName, v.sourceId, v.volume, v.muted, v.loop, v.oneShot,
                       v.paused, v.channel, v.streamed});
    }
    return out;
}

size_t AudioDevice::SoundingCount() {
    return static_cast<size_t>(std::count_if(S().voices.begin(), S().voices.end(),
                                             [](Voice& v) { return !Finished(v); }));
}

AudioDevice::VoiceId AudioDevice::StartVoice(const VoiceRequest& request) {
    State& s = S();
    if (!request.clip) return 0;
    if (!s.open && !s.warnedClosed) {
        s.warnedClosed = true;
        Log::Warning("AudioDevice: a sound was played before the device was opened; call "
                     "AudioDevice::Open(AudioBackend::Mixer) at startup (Silent for tests). "
                     "Sounds are tracked silently until then.");
    }
    Voice v;
    v.clip = request.clip;
    v.sourceId = request.sourceId;
    v.sourceName = request.sourceName;
    v.volume = ClampVolume(request.volume);
    v.muted = request.muted;
    v.loop = request.loop;
    v.oneShot = request.oneShot;
    v.startTime = Time::UnscaledTime();
    if (UsesMixer() && request.streamed) {
        if (!MixerBackend::PlayStream(request.clip->encoded_, v.loop, Gain(v))) return 0;
        v.streamed = true;
        // The id is not used up until the start has succeeded; v.id below takes this same number.
        s.streamOwner = s.nextVoice;
    } else if (UsesMixer()) {
        auto chunk = request.clip->Chunk();
        if (!chunk) {
            Log::Warning("AudioDevice: cannot play \"" + request.clip->Name() + "\": " + chunk.Reason() + ".");
            return 0;
        }
        v.channel = MixerBackend::Play(chunk.Value(), v.loop, Gain(v));
        if (v.channel < 0) return 0;
        if (size_t(MixerBackend::ChannelCount()) > s.channelOwner.size())
            s.channelOwner.resize(size_t(MixerBackend::ChannelCount()), 0);
        s.channelOwner[size_t(v.channel)] = s.nextVoice;
    }
    v.id = s.nextVoice++;
    Record(v);
    s.voices.push_back(std::move(v));
    return s.voices.back().id;
}

void AudioDevice::StopVoice(VoiceId voice) {
    auto& voices = S().voices;
    // Searches the list directly, not through Find(), so that a finished voice awaiting Update()
    // is halted and removed too.
    auto it = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == voices.end()) return;
    Halt(*it);
    voices.erase(it);
}

void AudioDevice::SetVoicePaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    // Repeating a pause must do nothing: the clock runs on, so a second pass would store a later
    // position.
    if (!v || v->paused == paused) return;
    if (paused) {
        v->pausedPosition = Position(*v);
        v->paused = true;
        if (v->channel >= 0) MixerBackend::Pause(v->channel);
        if (v->streamed) MixerBackend::PauseStream();
    } else {
        v->paused = false;
        // Moves the start forward by the time spent paused: started at 10, paused at 13 and
        // resumed at 20, the voice gets start 17, so at 21 its position is 4.
        v->startTime = Time::UnscaledTime() - v->pausedPosition;
        if (v->channel >= 0) MixerBackend::Resume(v->channel);
        if (v->streamed) MixerBackend::ResumeStream();
    }
}

void AudioDevice::SetVoiceVolume(VoiceId voice, float volume, bool muted) {
    Voice* v = Find(voice);
    if (!v) return;
    // The volume is kept apart from the mute, so unmuting brings it back; Gain() joins the two for
    // the mixer.
    v->volume = ClampVolume(volume);
    v->muted = muted;
    if (v->channel >= 0) MixerBackend::SetVolume(v->channel, Gain(*v));
    if (v->streamed) MixerBackend::SetStreamVolume(Gain(*v));
}

bool AudioDevice::IsVoiceSounding(VoiceId voice) { return Find(voice) != nullptr; }

bool AudioDevice::IsVoicePaused(VoiceId voice) {
    Voice* v = Find(voice);
    return v && v->paused;
}

void AudioDevice::StopAll() {
    State& s = S();
    // Halt() leaves the list as it is, so the loop can run over it; the voices are then removed
    // together.
    for (auto& v : s.voices) Halt(v);
    s.voices.clear();
    std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
    s.streamOwner = 0;
}

}  // namespace engine
