/*
 * Hands the glowworm's frames to the frame animation on the same object and starts it, with the
 * first frame set on the image beforehand.
 */
#include "screens/glowworm_eff_dialog.h"

#include <memory>

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "foundation/image_res_id.h"

void GlowwormEffDialog::Start() {
    m_frameAnimation = GetGameObject()->GetComponent<veltra::GifAnimation>();
    LoadData();
}

void GlowwormEffDialog::LoadData() {
    using Id = GameConstants::ImageResId;
    ResourceManager* resources = ResourceManager::GetInstance();
    auto frame = [resources](int i) {
        // Relies on the eight image ids being consecutive: index 7 is the first id plus 7. Without
        // a resource manager each frame is null.
        return resources ? resources->GetImageResource(static_cast<int32_t>(Id::UI_GLOWWORM_1) + i) : nullptr;
    };
    if (m_imgshow) m_imgshow->SetSprite(frame(0));
    veltra::GifAnimation* animation = m_frameAnimation.Get();
    if (!animation) return;
    // Switched off while its fields change, then on again once the frame list is complete.
    animation->SetEnabled(false);
    animation->m_gifAnimation = m_imgshow;
    animation->m_autoPlay = true;
    animation->m_loopTimes = -1;
    auto frames = std::make_shared<veltra::SpriteList>();
    for (int i = 0; i < kFrames; ++i) frames->push_back(frame(i));
    animation->m_sprites = std::move(frames);
    animation->SetEnabled(true);
    // The animation may have started before its frames were here.
    animation->UpdatePlay();
}
