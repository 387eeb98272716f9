#pragma once
// AudioSource: a component that plays clips on its object. The main clip is
// started by Play() (or on enable with playOnAwake); one-shots overlap it.
// Everything the source plays stops when it is disabled, its object is
// deactivated, or it is destroyed. Copies take the settings, not the sounds.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return settings_.clip; }
    // Another clip stops the one sounding.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return settings_.volume; }
    // Clamped to [0, 1]; applies at once to what is sounding.
    void SetVolume(float volume);
    bool Mute() const { return settings_.mute; }
    // Muted sounds go on (and end) at zero volume.
    void SetMute(bool mute);
    bool Loop() const { return settings_.loop; }
    // Read when the main clip starts.
    void SetLoop(bool loop) { settings_.loop = loop; }
    // The main clip read from its file as it plays, not decoded whole: for
    // music. The mixer streams one sound at a time. Read when it starts.
    bool Streamed() const { return settings_.streamed; }
    void SetStreamed(bool streamed) { settings_.streamed = streamed; }
    bool PlayOnAwake() const { return settings_.playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { settings_.playOnAwake = playOnAwake; }

    // Restarts the main clip from its beginning.
    void Play();
    // Plays `clip` once at volume * volumeScale over whatever is sounding.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // Stops the main clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // True while the main clip or a one-shot sounds and is not paused.
    bool IsPlaying() const;
    bool IsPaused() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    struct Settings {
        AudioClipPtr clip;
        float volume = 1;
        bool mute = false;
        bool loop = false;
        bool streamed = false;
        bool playOnAwake = true;
    };
    struct OneShot {
        uint64_t voice = 0;
        float scale = 1;
    };

    bool CanPlay(const char* what) const;
    void PruneOneShots();
    void StopMain();

    Settings settings_;
    uint64_t mainVoice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
