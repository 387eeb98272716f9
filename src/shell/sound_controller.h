#pragma once
// SoundController: the player of short sound effects, asked by name. Each
// request plays on an audio source of its own (a "sound_<name>" child), so
// effects overlap; a source is removed in the first frame it is found
// stopped. The user's sound switch gates every request; a name the table
// lacks plays nothing, with one warning a name.

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "foundation/game_constants.h"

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
    // The same by the entry's m_type.
    void PlaySound(GameConstants::SoundClipId id);
    // Stops and removes every playing source.
    void StopAllSounds();
    // Names whose absence from the table was told already (the table refused
    // their files): playing one is silent.
    void KnowToldNames(const std::vector<std::string>& names) { unknownNames_.insert(names.begin(), names.end()); }

    // First matching entry in list order, or null.
    const DataStruct::SoundInfo* FindSoundByName(const std::string& name) const;
    const DataStruct::SoundInfo* FindSoundByType(GameConstants::SoundClipId id) const;
    // A new "sound_<name>" child of this object with an audio source on it.
    engine::AudioSource* CreateSoundSource(const std::string& name);

    std::vector<DataStruct::SoundInfo> m_soundClips;  // set in the scene
    std::vector<PlayingSound> m_playingSounds;        // in start order

protected:
    void Awake() override;
    void Update() override;

private:
    void Play(const DataStruct::SoundInfo* info);
    std::set<std::string> unknownNames_;

    static inline engine::Ref<SoundController> instance_;
};
