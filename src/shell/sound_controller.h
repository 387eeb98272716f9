#pragma once
// SoundController: the player of short sound effects, asked by name. Each
// request plays on an audio source of its own (a "sound_<name>" child), so
// effects overlap; a source is removed in the first frame it is found
// stopped. The user's sound switch gates every request. Declared here with
// what the buttons need; the application shell adds the rest.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"

class SoundController : public engine::Component {
    ENGINE_COMPONENT(SoundController)

public:
    struct PlayingSound {
        DataStruct::SoundInfo m_info;
        engine::Ref<engine::AudioSource> m_source;
    };

    // The instance stored when the first controller was created (no lookup).
    static SoundController* GetInstance() { return instance_.Get(); }

    // Plays the first entry of m_soundClips with exactly this name; nothing
    // when the sound switch is off or no entry has the name.
    void PlaySound(const std::string& name);

    std::vector<DataStruct::SoundInfo> m_soundClips;
    std::vector<PlayingSound> m_playingSounds;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<SoundController> instance_;
};
