/*
 * Hands each enabled effect on a camera's object the same draw list and full-picture viewport as
 * both source and target. Effects therefore layer over one another, each drawing on what the
 * earlier ones left.
 */
#include "engine/render/image_effect.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {

void ImageEffect::Blit(const CameraImage&, CameraImage& target, const Material* material) {
    // Source and target are the same pixels (see the header): only a
    // material has something to add.
    if (!material || !target.list) return;
    target.list->SetClip(true, target.viewport);
    Shader::Draw(*material, *target.list, target.viewport);
    // The flush comes before the clip is lifted, so the material's geometry goes out while the
    // viewport still bounds it.
    target.list->Flush();
    target.list->SetClip(false, {});
}

void ImageEffect::RunAfter(Camera& camera, DrawList& list) {
    std::vector<ImageEffect*> effects;
    camera.GetGameObject()->GetComponents(effects);
    if (effects.empty()) return;
    Vec2 size = camera.PixelSize();
    CameraImage image{&list, {0, 0, size.x, size.y}};
    for (ImageEffect* effect : effects) {
        if (!effect->Enabled()) continue;
        // A fresh copy for each effect, so one that alters its target's list or viewport does not
        // change what the next receives.
        CameraImage target = image;
        effect->OnRenderImage(image, target);
    }
}

}  // namespace engine
