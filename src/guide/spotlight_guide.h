#pragma once
// SpotlightGuide: what the spotlight guides share. A full-screen overlay
// (a SpotlightImage, with an EventPermeate) dims all but a round hole over
// one step rectangle; the rectangle copies a real control's place and size,
// its button performs that control's action, and its first child is a
// bobbing hand. Each aiming opens the hole to the whole canvas around the
// new centre, and every frame it closes in on the rectangle's width.
//
// The guides derive from SpotlightGuideBehaviour<T>, which makes them the
// single-instance components the rest of the game looks up.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/t_single_behaviour.h"

namespace engine {
class Canvas;
class Material;
}  // namespace engine
class SpotlightImage;

class SpotlightGuide {
public:
    static constexpr float kSmoothTime = 0.3f;
    static constexpr float kShownAlpha = 0.25f;
    static constexpr float kWaitingAlpha = 0.01f;

    // Set in the scene: the step rectangles and each step's real control.
    std::vector<engine::Ref<engine::RectTransform>> m_stepRects;
    std::vector<engine::Ref<engine::GameObject>> m_realStepObjs;

    engine::Ref<engine::RectTransform> m_curStepRect;
    std::shared_ptr<engine::Material> m_guideMaterial;
    float m_targetRadius = 0;
    float m_curRadius = 0;
    std::array<engine::Vec3, 4> m_corners{};
    float m_radiusVelocity = 0;
    int m_curStep = 0;

    // Shows the guide at step 0, aimed at rectangle 0.
    void OpenDiaolg();
    // Aims the spotlight at the rectangle of m_curStep.
    void StartGuide();
    // The end of a wait: the overlay dims again and aims at the current step.
    void ResumeGuide();

    void InitStepRects();
    void ShowCurStepRect();
    // `point` in screen pixels to the canvas rectangle's local plane; (0, 0)
    // when it cannot be mapped.
    static engine::Vec2 ScreenToCanvasPoint(const engine::Canvas* canvas, engine::Vec2 point);
    // The larger of `atLeast` and the distance from `centre` to the farthest
    // corner of the canvas (the corners, in canvas units, left in `corners`).
    static float CoverCanvas(const engine::Canvas* canvas, engine::Vec2 centre, std::array<engine::Vec3, 4>& corners,
                             float atLeast);
    // The root canvas above `go`, else the one on the object named "Canvas".
    static engine::Canvas* CanvasOf(engine::GameObject* go);
    // A round guide on `guide` aims at `target`: taps pass to it alone, and
    // the hole (centred on its anchored position) opens to cover the whole
    // canvas, or stays at `radius` when that is larger. Returns the material
    // the hole is written to (made when the overlay has none), or null.
    static std::shared_ptr<engine::Material> AimCircle(engine::GameObject* guide, engine::RectTransform& target,
                                                       float& radius, std::array<engine::Vec3, 4>& corners);
    // Shows the hand and bobs its local y to `toY` and back, endlessly.
    static void BobHand(engine::GameObject* hand, float toY);
    // One frame of the hole closing in: `radius` smoothed towards `target`,
    // written to the material only when it moved.
    static void CloseIn(float& radius, float target, float& velocity, float dt, engine::Material* material);

    SpotlightImage* Overlay() const;
    // The guide's own object.
    engine::GameObject* GuideObject();

protected:
    enum class HandMove {
        FromCentreBySteps,  // at (0, 0, 0); up on step 0, down afterwards
        FromCentreDown,     // at (0, 0, 0), then down
        FromHereDown,       // down from where the hand stands
    };
    struct Variant {
        bool makeInteractable = false;  // InitStepRects re-arms the buttons
        bool activateOnAim = false;     // StartGuide shows a hidden guide
        bool skipMissing = false;       // a step without its control is not an error
        HandMove hand = HandMove::FromHereDown;
        const char* name = "SpotlightGuide";
    };
    explicit SpotlightGuide(Variant variant) : variant_(variant) {}
    SpotlightGuide(const SpotlightGuide&) = default;
    virtual ~SpotlightGuide() = default;

    // The guide's component.
    virtual engine::Component& Self() = 0;
    virtual const engine::Component& Self() const = 0;

    // The per-frame closing in, and the back key while the guide shows.
    void Tick(float dt);

    // A step's tap counts once: only on the current step, and its button
    // stops taking taps.
    bool TakeStep(int step);
    // The hand of a rectangle, hidden.
    void HideHand(int step);
    // Pauses between steps: nearly clear overlay, then ResumeGuide.
    void WaitThenResume(float seconds);
    void HideGuide();
    // Aims at the current step once its real control shows (the dialog it
    // belongs to opens later in the frame, or a few frames on).
    void AimWhenTargetShows();
    // Copies a real control's world position and size onto rectangle i.
    bool AlignStep(size_t i);
    void PlayHandAnim(engine::GameObject* hand);
    void SetOverlayAlpha(float alpha);
    void Fail(const std::string& reason);
    // The dialog of type T on show whose control a step performs; none logs.
    template <class T>
    T* ShownDialog(const char* what) const {
        T* dialog = engine::GameObject::FindObjectOfType<T>();
        if (!dialog) engine::Log::Warning(std::string(variant_.name) + ": no " + what + " on show to tap");
        return dialog;
    }

private:
    void AimPending();

    Variant variant_;
    bool aimPending_ = false;
    float pendingFor_ = 0;
};

template <class T>
class SpotlightGuideBehaviour : public TSingleBehaviour<T>, public SpotlightGuide {
protected:
    explicit SpotlightGuideBehaviour(Variant variant) : SpotlightGuide(variant) {}
    SpotlightGuideBehaviour(const SpotlightGuideBehaviour&) = default;

    engine::Component& Self() override { return *this; }
    const engine::Component& Self() const override { return *this; }
    void Update() override { Tick(engine::Time::DeltaTime()); }
};
