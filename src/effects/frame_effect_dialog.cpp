#include "effects/frame_effect_dialog.h"

#include <memory>

#include "data/resource_manager.h"
#include "engine/core/game_object.h"

namespace {

// The archive's cached sprite, or none (the archive has logged the id).
veltra::SpritePtr FrameSprite(GameConstants::ImageResId id) {
    ResourceManager* resources = ResourceManager::GetInstance();
    return resources ? resources->GetImageResource(id) : nullptr;
}

}  // namespace

void FrameEffectDialog::Awake() {
    if (auto* gif = GetComponent<veltra::GifAnimation>()) gif->SetEnabled(false);
}

void FrameEffectDialog::LoadData() {
    const std::span<const ImageResId> frames = Frames();
    veltra::PutFrame(m_imgshow.Get(), FrameSprite(frames.front()));
    m_gifAnim = GetComponent<veltra::GifAnimation>();
    if (!m_gifAnim) return;
    m_gifAnim->SetEnabled(false);
    m_gifAnim->m_gifAnimation = m_imgshow;
    m_gifAnim->m_autoPlay = true;
    m_gifAnim->m_loopTimes = -1;
    auto sprites = std::make_shared<veltra::SpriteList>();
    sprites->reserve(frames.size());
    // A frame the archive lacks keeps its place as an empty turn.
    for (ImageResId id : frames) sprites->push_back(FrameSprite(id));
    m_gifAnim->m_sprites = std::move(sprites);
    m_gifAnim->SetEnabled(true);
}
