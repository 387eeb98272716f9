#include "shell/sound_controller.h"

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace {

bool SoundSwitchOn() {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && user->m_gameSysSetting.m_soundOn;
}

}  // namespace

void SoundController::Awake() {
    // A second controller (a scene loaded twice) leaves the first in charge.
    if (!instance_) instance_ = this;
    m_playingSounds.clear();
}

void SoundController::PlaySound(const std::string& name) {
    if (!SoundSwitchOn()) return;
    const DataStruct::SoundInfo* info = FindSoundByName(name);
    // Once a name: callers ask freely, a typo should still be seen. An empty
    // table was reported when it was read.
    if (!info && !m_soundClips.empty() && unknownNames_.insert(name).second)
        engine::Log::Warning("SoundController: no sound named \"" + name + "\" in the table; nothing plays");
    Play(info);
}

void SoundController::PlaySound(GameConstants::SoundClipId id) {
    if (!SoundSwitchOn()) return;
    Play(FindSoundByType(id));
}

const DataStruct::SoundInfo* SoundController::FindSoundByName(const std::string& name) const {
    for (const DataStruct::SoundInfo& info : m_soundClips)
        if (info.m_name == name) return &info;
    return nullptr;
}

const DataStruct::SoundInfo* SoundController::FindSoundByType(GameConstants::SoundClipId id) const {
    for (const DataStruct::SoundInfo& info : m_soundClips)
        if (info.m_type == id) return &info;
    return nullptr;
}

engine::AudioSource* SoundController::CreateSoundSource(const std::string& name) {
    engine::GameObject* holder = engine::GameObject::Create("sound_" + name, GetGameObject());
    auto* source = holder->AddComponent<engine::AudioSource>();
    // Started explicitly, once its clip is set.
    source->SetPlayOnAwake(false);
    return source;
}

void SoundController::Play(const DataStruct::SoundInfo* found) {
    if (!found) return;
    // Copied first: the table may grow while the sound plays.
    DataStruct::SoundInfo info = *found;
    engine::AudioSource* source = CreateSoundSource(info.m_name);
    source->SetClip(info.m_audioClip);
    source->SetLoop(false);
    source->SetVolume(info.m_clipVolume);
    source->Play();
    m_playingSounds.push_back({std::move(info), source});
}

void SoundController::StopAllSounds() {
    for (PlayingSound& playing : m_playingSounds) {
        engine::AudioSource* source = playing.m_source.Get();
        if (!source) continue;
        source->Stop();
        engine::GameObject::Destroy(source->GetGameObject());
    }
    m_playingSounds.clear();
}

void SoundController::Update() {
    for (size_t i = 0; i < m_playingSounds.size();) {
        engine::AudioSource* source = m_playingSounds[i].m_source.Get();
        if (source && source->IsPlaying()) {
            ++i;
            continue;
        }
        // Same index again: the next entry has moved into this place.
        if (source) engine::GameObject::Destroy(source->GetGameObject());
        m_playingSounds.erase(m_playingSounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
