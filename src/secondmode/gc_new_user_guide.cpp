/*
 * Aims a round spotlight at the target on waking and narrows it frame by frame. Without a target
 * no material is obtained, and Update then hands CloseIn a null one.
 */
#include "secondmode/gc_new_user_guide.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "guide/spotlight_guide.h"

void GcNewUserGuide::Resfrseh() {
    engine::GameObject* self = GetGameObject();
    if (!m_target) {
        engine::Log::Warning("GcNewUserGuide: no target to point at; the guide stays dark");
        return;
    }
    m_targetRadius = kTargetRadius;
    m_material = SpotlightGuide::AimCircle(self, *m_target, m_radius, m_corners);
}

void GcNewUserGuide::Update() {
    SpotlightGuide::CloseIn(m_radius, m_targetRadius, m_radiusVelocity, engine::Time::DeltaTime(), m_material.get());
}
