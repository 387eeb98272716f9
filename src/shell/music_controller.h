#pragma once
// MusicController: plays one background track at a time on the audio source
// set in the scene. Tracks come from a table by id (or name); the same id is
// never restarted while it is current, even after a non-looping track ended,
// until StopMusic. The user's music switch gates every start, not what
// already plays.

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "foundation/game_constants.h"

class MusicController : public engine::Component {
    ENGINE_COMPONENT(MusicController)

public:
    // The instance stored when the first controller was created (no lookup).
    static MusicController* GetInstance() { return instance_.Get(); }

    void PlayMusic(GameConstants::MusicClipId id);
    void PlayMusic(const std::string& name);
    // Stops the source and forgets the current track.
    void StopMusic();

    // First matching entry in list order, or null.
    const DataStruct::MusicInfo* FindMusicByType(GameConstants::MusicClipId id) const;
    const DataStruct::MusicInfo* FindMusicByName(const std::string& name) const;

    engine::Ref<engine::AudioSource> m_audioSource;   // set in the scene; its volume is the music's
    std::vector<DataStruct::MusicInfo> m_musicClips;  // set in the scene
    // The entry last started (a copy, so the table may change); kept after a
    // non-looping track ends.
    std::optional<DataStruct::MusicInfo> m_currentMusic;

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void Start(const DataStruct::MusicInfo* entry);

    static inline engine::Ref<MusicController> instance_;
};
