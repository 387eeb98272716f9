#include "shell/sound_controller.h"

#include "data/user_data_container.h"
#include "engine/core/game_object.h"

void SoundController::Awake() {
    if (!instance_) instance_ = this;
}

void SoundController::PlaySound(const std::string& name) {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !user->m_gameSysSetting.m_soundOn) return;
    for (const DataStruct::SoundInfo& info : m_soundClips) {
        if (info.m_name != name) continue;
        engine::GameObject* holder = engine::GameObject::Create("sound_" + info.m_name, GetGameObject());
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->SetClip(info.m_audioClip);
        source->SetLoop(false);
        source->SetVolume(info.m_clipVolume);
        source->Play();
        m_playingSounds.push_back({info, source});
        return;
    }
}

void SoundController::Update() {
    for (size_t i = 0; i < m_playingSounds.size();) {
        engine::AudioSource* source = m_playingSounds[i].m_source.Get();
        if (source && source->IsPlaying()) {
            ++i;
            continue;
        }
        if (source) engine::GameObject::Destroy(source->GetGameObject());
        m_playingSounds.erase(m_playingSounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
