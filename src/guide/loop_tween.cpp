/*
 * Swings one property of its object back and forth without end: rotation, position or colour
 * alpha. Play resumes a tween that is active and builds one through Begin only when there is none.
 * Pause keeps the tween, so the motion goes on from where it stopped.
 */
#include "guide/loop_tween.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"

using engine::Vec2;
using engine::Vec3;

void LoopTween::OnEnable() {
    if (m_autoPlay) Play();
}

// The setters write through raw pointers, so the tween must not outlive the object.
void LoopTween::OnDestroy() { tween_.Kill(); }

void LoopTween::Play() {
    if (tween_.IsActive()) tween_.Play();
    else Begin();
}

void LoopTween::Pause() { tween_.Pause(); }

void LoopTween::Begin() {
    engine::GameObject* go = GetGameObject();
    engine::Tween tween;
    switch (m_motion) {
        case Motion::Sway: {
            engine::Transform* t = go->GetTransform();
            const Vec3 rest = t->LocalEulerAngles();
            // Starts at one extreme, so each pass covers the full swing: rest 0 and amount 5 run
            // from -5 to 5.
            t->SetLocalEulerAngles({rest.x, rest.y, rest.z - m_amount});
            tween = engine::Tweens::To([t] { return t->LocalEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); },
                                       Vec3{rest.x, rest.y, rest.z + m_amount}, m_halfPeriod);
            break;
        }
        case Motion::Shift: {
            engine::RectTransform* rt = engine::RectOf(go);
            // Nothing starts without a RectTransform, and a later Play tries again.
            if (!rt) return;
            const Vec2 rest = rt->AnchoredPosition();
            rt->SetAnchoredPosition(rest - m_shift * m_amount);
            tween = engine::Tweens::To([rt] { return rt->AnchoredPosition(); },
                                       [rt](Vec2 v) { rt->SetAnchoredPosition(v); }, rest + m_shift * m_amount,
                                       m_halfPeriod);
            break;
        }
        case Motion::Flicker: {
            auto* graphic = go->GetComponent<engine::Graphic>();
            if (!graphic) return;
            tween = engine::Tweens::Fade([graphic] { return graphic->GetColor(); },
                                         [graphic](engine::Color c) { graphic->SetColor(c); }, m_amount, m_halfPeriod);
            break;
        }
    }
    tween_ = tween.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine).SetTarget(go);
}
