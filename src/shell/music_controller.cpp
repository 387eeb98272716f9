/*
 * Both PlayMusic overloads check the user's switch, look up a table entry and pass it to the
 * private Start, which does the work on the audio source. A failed lookup arrives there as null
 * and leaves the present track playing.
 */
#include "shell/music_controller.h"

#include "data/user_data_container.h"
#include "engine/core/log.h"

namespace {

bool MusicSwitchOn() {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && user->m_gameSysSetting.m_musicOn;
}

}  // namespace

void MusicController::Awake() {
    if (!instance_) instance_ = this;
}

void MusicController::PlayMusic(GameConstants::MusicClipId id) {
    if (!MusicSwitchOn()) return;
    Start(FindMusicByType(id));
}

void MusicController::PlayMusic(const std::string& name) {
    if (!MusicSwitchOn()) return;
    Start(FindMusicByName(name));
}

const DataStruct::MusicInfo* MusicController::FindMusicByType(GameConstants::MusicClipId id) const {
    for (const DataStruct::MusicInfo& info : m_musicClips)
        if (info.m_type == id) return &info;
    return nullptr;
}

const DataStruct::MusicInfo* MusicController::FindMusicByName(const std::string& name) const {
    for (const DataStruct::MusicInfo& info : m_musicClips)
        if (info.m_name == name) return &info;
    return nullptr;
}

void MusicController::Start(const DataStruct::MusicInfo* entry) {
    if (!entry) return;
    // By id, also for the by-name overload: two entries of one id are one track.
    if (m_currentMusic && m_currentMusic->m_type == entry->m_type) return;
    // StopMusic clears m_currentMusic, so the new entry is held in a local until playback has
    // begun.
    DataStruct::MusicInfo chosen = *entry;
    StopMusic();
    engine::AudioSource* source = m_audioSource.Get();
    if (!source) {
        engine::Log::Warning("[MusicController] No audio source to play \"" + chosen.m_name +
                             "\" on; set m_audioSource in the scene.");
        // The old track is already stopped and forgotten here, so a later request for either id is
        // tried afresh.
        return;
    }
    source->SetClip(chosen.m_audioClip);
    // The flag decides looping alone; playback starts whatever its value.
    source->SetLoop(chosen.m_playAndLoopOnStart);
    // A track lasts long: decoded whole it would take megabytes.
    source->SetStreamed(true);
    source->Play();
    // Recorded last, so a track counts as current only once Play has been called.
    m_currentMusic = std::move(chosen);
}

void MusicController::StopMusic() {
    if (engine::AudioSource* source = m_audioSource.Get()) source->Stop();
    m_currentMusic.reset();
}
