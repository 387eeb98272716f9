#include "secondmode/gc_new_user_guide.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "foundation/event_permeate.h"
#include "guide/spotlight_guide.h"
#include "guide/spotlight_image.h"

void GcNewUserGuide::Resfrseh() {
    engine::GameObject* self = GetGameObject();
    if (!m_target) {
        engine::Log::Warning("GcNewUserGuide: no target to point at; the guide stays dark");
        return;
    }
    if (auto* permeate = self->GetComponent<EventPermeate>()) permeate->target = m_target->GetGameObject();
    m_targetRadius = kTargetRadius;
    const engine::Vec2 centre = m_target->AnchoredPosition();
    auto* overlay = self->GetComponent<SpotlightImage>();
    if (overlay && !overlay->GetMaterial()) overlay->SetMaterial(std::make_shared<engine::Material>());
    m_material = overlay ? overlay->GetMaterial() : nullptr;
    m_radius = SpotlightGuide::CoverCanvas(SpotlightGuide::CanvasOf(self), centre, m_corners, m_radius);
    if (m_material) {
        m_material->SetVector(SpotlightImage::kCenter, {centre.x, centre.y, 0, 0});
        m_material->SetFloat(SpotlightImage::kSize, m_radius);
    }
}

void GcNewUserGuide::Update() {
    SpotlightGuide::CloseIn(m_radius, m_targetRadius, m_radiusVelocity, engine::Time::DeltaTime(), m_material.get());
}
