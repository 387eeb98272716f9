/*
 * Turns one component's settings into voices on the audio device and keeps the ids needed to steer
 * them later. Play and PlayOneShot check for a clip and for an active, enabled component, then
 * fill a VoiceRequest; the returned id goes into mainVoice_ or, for overlapping shots, into
 * oneShots_ with its own scale. Volume, mute, pause and stop are forwarded to those ids.
 * Disabling, OnDestroy and the destructor all end in Stop, which drops every id held.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// NaN counts as silence.
float ClampVolume(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }

}  // namespace

// The voice ids keep their defaults, so a copy cannot steer or stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again returns early and leaves it sounding; only a real change stops
    // the main voice. One-shots go on either way.
    if (clip == settings_.clip) return;
    StopMain();
    settings_.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = ClampVolume(volume);
    AudioDevice::SetVoiceVolume(mainVoice_, settings_.volume, settings_.mute);
    // Each shot keeps its own scale, so its level follows the source: volume 0.5 with scale 0.6
    // gives 0.3.
    for (auto& shot : oneShots_)
        AudioDevice::SetVoiceVolume(shot.voice, settings_.volume * shot.scale, settings_.mute);
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    // SetVolume sends the mute flag along with the level, so this reaches every voice; the stored
    // volume is already clamped and does not change.
    SetVolume(settings_.volume);
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on \"" + Name() + "\" cannot " + what +
                 " while disabled or inactive; enable the component and activate its object first.");
    return false;
}

void AudioSource::Play() {
    if (!settings_.clip) {
        Log::Warning("AudioSource on \"" + Name() + "\" has no clip to play; set one with SetClip first.");
        return;
    }
    if (!CanPlay("play")) return;
    // Comes after the checks, so a refused Play leaves the current sound alone.
    StopMain();
    AudioDevice::VoiceRequest request;
    request.clip = settings_.clip;
    request.sourceId = InstanceId();
    request.sourceName = Name();
    request.volume = settings_.volume;
    request.muted = settings_.mute;
    request.loop = settings_.loop;
    request.streamed = settings_.streamed;
    mainVoice_ = AudioDevice::StartVoice(request);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on \"" + Name() + "\": PlayOneShot needs a clip; pass a loaded AudioClip.");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    // Drops shots that have ended, so the list does not grow with every shot fired.
    PruneOneShots();
    // A negative scale or NaN fails the comparison and becomes 0; there is no upper limit here.
    float scale = volumeScale >= 0 ? volumeScale : 0.0f;
    AudioDevice::VoiceRequest request;
    request.clip = std::move(clip);
    request.sourceId = InstanceId();
    request.sourceName = Name();
    request.volume = settings_.volume * scale;
    request.muted = settings_.mute;
    request.oneShot = true;
    // An id of 0 means no voice was started, so there is nothing to track.
    if (uint64_t voice = AudioDevice::StartVoice(request)) oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
    StopMain();
    for (auto& shot : oneShots_) AudioDevice::StopVoice(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioDevice::SetVoicePaused(mainVoice_, true);
    for (auto& shot : oneShots_) AudioDevice::SetVoicePaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioDevice::SetVoicePaused(mainVoice_, false);
    for (auto& shot : oneShots_) AudioDevice::SetVoicePaused(shot.voice, false);
}

bool AudioSource::IsPlaying() const {
    auto playing = [](uint64_t voice) {
        return AudioDevice::IsVoiceSounding(voice) && !AudioDevice::IsVoicePaused(voice);
    };
    return playing(mainVoice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return playing(s.voice); });
}

bool AudioSource::IsPaused() const {
    return AudioDevice::IsVoicePaused(mainVoice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& s) { return AudioDevice::IsVoicePaused(s.voice); });
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging Play's warning each time it is
    // enabled.
    if (settings_.playOnAwake && settings_.clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::PruneOneShots() {
    std::erase_if(oneShots_, [](const OneShot& s) { return !AudioDevice::IsVoiceSounding(s.voice); });
}

void AudioSource::StopMain() {
    AudioDevice::StopVoice(mainVoice_);
    mainVoice_ = 0;
}

}  // namespace engine
