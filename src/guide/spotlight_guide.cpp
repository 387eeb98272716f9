/*
 * Runs a guide through its step rectangles, with m_curStep choosing the one in use. OpenDiaolg
 * resets the run, and StartGuide shows the rectangle, starts its hand, routes taps to it and opens
 * the hole over the canvas; Tick then narrows the hole frame by frame. Between steps,
 * WaitThenResume and AimWhenTargetShows put off the next StartGuide by time or until the real
 * control shows. The methods here only reset m_curStep, so it has to be moved on before the next
 * aim. A step that cannot be aimed ends in Fail, which hides the guide.
 */
#include "guide/spotlight_guide.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/event_permeate.h"
#include "guide/spotlight_image.h"
#include "ui/back_key.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// One way only; a full swing there and back takes 1 s.
constexpr float kHandLeg = 0.5f;
// How long a step waits for its control's dialog to come up.
constexpr float kTargetWaitSeconds = 5.0f;

engine::Button* ButtonOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->GetGameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

GameObject* SpotlightGuide::GuideObject() { return Self().GetGameObject(); }

SpotlightImage* SpotlightGuide::Overlay() const { return Self().GetGameObject()->GetComponent<SpotlightImage>(); }

void SpotlightGuide::OpenDiaolg() {
    GuideObject()->SetActive(true);
    // A wait left over from an earlier run would otherwise go on in Tick and aim again, or end
    // this run by its old timeout.
    aimPending_ = false;
    // A new run: every step takes its tap again.
    for (const auto& rect : m_stepRects)
        if (engine::Button* button = ButtonOf(rect)) button->interactable = true;
    // Must come before StartGuide, which reads the hole's centre and width from the rectangles.
    InitStepRects();
    m_curStep = 0;
    StartGuide();
}

bool SpotlightGuide::AlignStep(size_t i) {
    if (i >= m_stepRects.size() || !m_stepRects[i]) return false;
    GameObject* real = i < m_realStepObjs.size() ? m_realStepObjs[i].Get() : nullptr;
    // A control without a RectTransform gives null here and counts as missing.
    auto* realRect = real ? dynamic_cast<engine::RectTransform*>(real->GetTransform()) : nullptr;
    if (!realRect) return false;
    // Copied in world space, so the rectangle and the control may sit under different parents.
    m_stepRects[i]->SetPosition(realRect->Position());
    m_stepRects[i]->SetSizeDelta(realRect->SizeDelta());
    return true;
}

void SpotlightGuide::InitStepRects() {
    for (size_t i = 0; i < m_stepRects.size(); ++i) {
        if (!AlignStep(i) && !variant_.skipMissing)
            engine::Log::Warning(std::string(variant_.name) + ": step " + std::to_string(i) +
                                 " has no real control to copy; its rectangle stays where it is");
        if (variant_.makeInteractable)
            if (engine::Button* button = ButtonOf(m_stepRects[i])) button->interactable = true;
    }
}

void SpotlightGuide::ShowCurStepRect() {
    // An m_curStep outside the list matches no index and hides every rectangle.
    for (size_t i = 0; i < m_stepRects.size(); ++i)
        if (m_stepRects[i]) m_stepRects[i]->GetGameObject()->SetActive(static_cast<int>(i) == m_curStep);
}

engine::Canvas* SpotlightGuide::CanvasOf(GameObject* go) {
    // Goes up to the root because a nested canvas need not span the screen.
    if (engine::Canvas* mine = engine::Canvas::FindParentCanvas(go->GetTransform()))
        return mine->RootCanvas();
    GameObject* named = GameObject::Find("Canvas");
    return named ? named->GetComponent<engine::Canvas>() : nullptr;
}

Vec2 SpotlightGuide::ScreenToCanvasPoint(const engine::Canvas* canvas, Vec2 point) {
    auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->GetTransform()) : nullptr;
    Vec2 local;
    // The (0, 0) returned for a failed mapping looks the same as a point that really maps there,
    // so callers cannot tell them apart.
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, point, canvas->EffectiveCamera(),
                                                                                   local))
        return {};
    return local;
}

std::shared_ptr<engine::Material> SpotlightGuide::AimCircle(GameObject* guide, engine::RectTransform& target, float& radius,
                                                           std::array<Vec3, 4>& corners) {
    if (auto* permeate = guide->GetComponent<EventPermeate>()) permeate->target = target.GetGameObject();
    // CoverCanvas measures from this point to the canvas corners, so the target's anchored
    // position has to be in the canvas's local space.
    const Vec2 centre = target.AnchoredPosition();
    auto* overlay = guide->GetComponent<SpotlightImage>();
    if (overlay && !overlay->GetMaterial()) overlay->SetMaterial(std::make_shared<engine::Material>());
    std::shared_ptr<engine::Material> material = overlay ? overlay->GetMaterial() : nullptr;
    radius = CoverCanvas(CanvasOf(guide), centre, corners, radius);
    if (material) {
        material->SetVector(SpotlightImage::kCenter, {centre.x, centre.y, 0, 0});
        material->SetFloat(SpotlightImage::kSize, radius);
    }
    return material;
}

// Example: corners at (±960, ±540) and a centre of (300, 0) put the farthest corner 1260 across
// and 540 up or down, so the radius is about 1371. An `atLeast` of 1500 would win instead. Without
// a canvas rectangle the corners stay untouched.
float SpotlightGuide::CoverCanvas(const engine::Canvas* canvas, Vec2 centre, std::array<Vec3, 4>& corners,
                                  float atLeast) {
    auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->GetTransform()) : nullptr;
    if (!rect) return atLeast;
    Vec3 world[4];
    rect->GetWorldCorners(world);
    float radius = atLeast;
    for (int i = 0; i < 4; ++i) {
        // Corners go from world to screen and back into the canvas's local plane, the space the
        // centre is given in.
        const Vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(canvas->EffectiveCamera(), world[i]);
        corners[i] = Vec3(ScreenToCanvasPoint(canvas, screen));
        radius = std::max(radius, Vec3::Distance(corners[i], Vec3(centre)));
    }
    return radius;
}

// `velocity` carries the smoothing from frame to frame, so each radius needs its own variable,
// kept between calls.
void SpotlightGuide::CloseIn(float& radius, float target, float& velocity, float dt, engine::Material* material) {
    const float r = engine::SmoothDamp(radius, target, velocity, kSmoothTime, dt);
    // Radius and material change together or not at all, so the drawn hole keeps matching the
    // stored radius once it settles.
    if (engine::NearlyEqual(r, radius)) return;
    radius = r;
    if (material) material->SetFloat(SpotlightImage::kSize, r);
}

void SpotlightGuide::StartGuide() {
    GameObject* self = GuideObject();
    if (variant_.activateOnAim && !self->ActiveSelf()) self->SetActive(true);
    if (m_curStep < 0 || m_curStep >= static_cast<int>(m_stepRects.size()) || !m_stepRects[m_curStep]) {
        Fail("no step rectangle " + std::to_string(m_curStep));
        return;
    }
    // Only a listed but empty entry fails; a step past the end of m_realStepObjs goes ahead with
    // its rectangle as placed.
    if (static_cast<size_t>(m_curStep) < m_realStepObjs.size() && !m_realStepObjs[m_curStep]) {
        Fail("step " + std::to_string(m_curStep) + " has no real control");
        return;
    }
    SpotlightImage* overlay = Overlay();
    engine::Canvas* canvas = CanvasOf(self);
    GameObject* rectObj = m_stepRects[m_curStep]->GetGameObject();
    // The first child serves as the hand, so a rectangle without children cannot be a step.
    if (!overlay || !canvas || rectObj->ChildCount() == 0) {
        Fail("step " + std::to_string(m_curStep) + " lacks its overlay, canvas or hand");
        return;
    }
    ShowCurStepRect();
    m_curStepRect = m_stepRects[m_curStep];
    PlayHandAnim(rectObj->Child(0));
    // Taps go to the rectangle and its own button, not to the real control beneath.
    if (auto* permeate = self->GetComponent<EventPermeate>()) permeate->target = rectObj;
    // The whole width becomes the radius, not half of it: a rectangle 200 wide closes the hole to
    // 200.
    m_targetRadius = m_curStepRect->SizeDelta().x;
    const Vec2 centre = m_curStepRect->AnchoredPosition();
    if (!overlay->GetMaterial()) overlay->SetMaterial(std::make_shared<engine::Material>());
    m_guideMaterial = overlay->GetMaterial();
    m_guideMaterial->SetVector(SpotlightImage::kCenter, {centre.x, centre.y, 0, 0});

    // The present radius is the lower bound, so a new aim can widen the hole but never makes it
    // jump smaller.
    m_curRadius = CoverCanvas(canvas, centre, m_corners, m_curRadius);
    m_guideMaterial->SetFloat(SpotlightImage::kSize, m_curRadius);
}

void SpotlightGuide::BobHand(GameObject* hand, float toY) {
    if (!hand) return;
    hand->SetActive(true);
    engine::Transform* t = hand->GetTransform();
    engine::Tweens::To([t] { return t->LocalPosition().y; },
                       [t](float y) {
                           // Reads the position afresh on every update, so only y is driven and x
                           // and z stay free to change.
                           Vec3 p = t->LocalPosition();
                           t->SetLocalPosition({p.x, y, p.z});
                       },
                       toY, kHandLeg)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(hand);
}

void SpotlightGuide::PlayHandAnim(GameObject* hand) {
    if (!hand) return;
    // One bob at a time, whatever the variant.
    engine::TweenManager::Instance().Kill(hand);
    if (variant_.hand != HandMove::FromHereDown) hand->GetTransform()->SetLocalPosition({0, 0, 0});
    // The value is a local y to reach, not a distance: from the centre the hand swings between 0
    // and 50 or -50, while a FromHereDown hand at 30 swings between 30 and -50.
    BobHand(hand, variant_.hand == HandMove::FromCentreBySteps && m_curStep == 0 ? 50.0f : -50.0f);
}

void SpotlightGuide::Tick(float dt) {
    if (BackKey::TryConsume() || BackKey::ConsumedThisFrame()) {
        // The back key leaves the guide, also when the hub or the screens
        // took the press first: what the guide pointed at has gone.
        HideGuide();
        return;
    }
    // Runs before CloseIn, so a step aimed in this frame starts closing towards its own width at
    // once.
    if (aimPending_) {
        pendingFor_ += dt;
        AimPending();
    }
    CloseIn(m_curRadius, m_targetRadius, m_radiusVelocity, dt, m_guideMaterial.get());
}

bool SpotlightGuide::TakeStep(int step) {
    if (step != m_curStep || step >= static_cast<int>(m_stepRects.size())) return false;
    engine::Button* button = ButtonOf(m_stepRects[step]);
    // Stops a second tap that arrives before m_curStep moves on. A rectangle without a button has
    // no such mark and passes each time.
    if (button && !button->interactable) return false;
    if (button) button->interactable = false;
    return true;
}

void SpotlightGuide::HideHand(int step) {
    if (step < static_cast<int>(m_stepRects.size()) && m_stepRects[step] && m_stepRects[step]->GetGameObject()->ChildCount())
        m_stepRects[step]->GetGameObject()->Child(0)->SetActive(false);
}

void SpotlightGuide::SetOverlayAlpha(float alpha) {
    if (SpotlightImage* overlay = Overlay()) {
        engine::Color c = overlay->GetColor();
        c.a = alpha;
        overlay->SetColor(c);
    }
}

void SpotlightGuide::WaitThenResume(float seconds) {
    SetOverlayAlpha(kWaitingAlpha);
    // ResumeGuide reads m_curStep when the wait ends, so the step may still be changed during it.
    Self().Invoke("ResumeGuide", [this] { ResumeGuide(); }, seconds);
}

void SpotlightGuide::ResumeGuide() {
    // Restored before aiming, so the overlay is not left nearly clear if StartGuide fails.
    SetOverlayAlpha(kShownAlpha);
    StartGuide();
}

void SpotlightGuide::HideGuide() {
    aimPending_ = false;
    GuideObject()->SetActive(false);
}

void SpotlightGuide::AimWhenTargetShows() {
    aimPending_ = true;
    // Each wait gets the full timeout of its own.
    pendingFor_ = 0;
    // Until then no rectangle takes a tap.
    for (const auto& rect : m_stepRects)
        if (rect) rect->GetGameObject()->SetActive(false);
}

void SpotlightGuide::AimPending() {
    const size_t step = static_cast<size_t>(std::max(0, m_curStep));
    GameObject* real = step < m_realStepObjs.size() ? m_realStepObjs[step].Get() : nullptr;
    // An empty reference fails at once, since waiting cannot fill it; a control that exists but is
    // hidden gets the timeout.
    if (!real) {
        Fail("step " + std::to_string(step) + " has no real control");
        return;
    }
    // The control counts as shown only when its parents are active too, as when its dialog has
    // opened.
    if (!real->ActiveInHierarchy()) {
        if (pendingFor_ > kTargetWaitSeconds) Fail("step " + std::to_string(step) + "'s control never showed");
        return;
    }
    aimPending_ = false;
    // Aligned again because the control may have been placed or sized only when its dialog opened,
    // after InitStepRects ran.
    AlignStep(step);
    StartGuide();
}

// Only logs and hides, so callers have to return right after it.
void SpotlightGuide::Fail(const std::string& reason) {
    engine::Log::Warning(std::string(variant_.name) + ": " + reason + "; the guide ends");
    HideGuide();
}
