/*
 * Keeps a round hole aimed at m_target: Resfrseh takes the centre and opens m_curRadius over the
 * whole canvas, then Update shrinks it towards m_targetRadius through the material the aim
 * returned.
 */
#include "guide/new_user_guide_start.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "foundation/event_permeate.h"
#include "guide/spotlight_guide.h"
#include "guide/spotlight_image.h"

void NewUserGuideStart::Resfrseh() {
    engine::GameObject* self = GetGameObject();
    if (!m_target) {
        engine::Log::Warning("NewUserGuideStart: no target to point at; the start guide stays dark");
        return;
    }
    m_targetRadius = kTargetRadius;
    m_guideMaterial = SpotlightGuide::AimCircle(self, *m_target, m_curRadius, m_corners);
    ShowStartHand();
}

void NewUserGuideStart::ShowStartHand() {
    if (!m_startHandObj) return;
    // BobHand does not stop an earlier bob, so without this each Resfrseh would add another
    // endless tween to the hand.
    engine::TweenManager::Instance().Kill(m_startHandObj.Get());
    SpotlightGuide::BobHand(m_startHandObj.Get(), kHandDrop);
}

void NewUserGuideStart::Update() {
    SpotlightGuide::CloseIn(m_curRadius, m_targetRadius, m_radiusVelocity, engine::Time::DeltaTime(),
                            m_guideMaterial.get());
}
