/*
 * Shows the word being selected and plays the answer once it is judged. SetSelectedLetters stops
 * what still runs and puts the preview back in full view, so it can follow any of the judgements.
 * For a counted word the plate fades while a short-lived copy of the letters floats up or flies
 * away and the original text turns invisible. For other words a routine shakes the container and
 * then fades it. Each of the three scene references may be unset, and the part that needs it is
 * then skipped.
 */
#include "puzzle/selected_letters.h"

#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/ui_object.h"
#include "foundation/common_util.h"
#include "ui/lumora_ui_animation.h"

using Anim = Lumora::UIAnimation;
using Style = Anim::UIAnimationStyle;

namespace {

// A null tween is passed over, so callers can hand in the result of a tween factory unchecked.
void Run(Anim* tween, Style style) {
    if (!tween) return;
    tween->style = style;
    tween->Play();
}

engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

// Stopped before removal: a removed tween still applies its value in the
// frame before it goes, which would undo the reset below.
void RemoveTweens(engine::GameObject* go) {
    std::vector<Anim*> tweens;
    go->GetComponents<Anim>(tweens);
    for (Anim* tween : tweens) tween->Stop();
    Anim::DestroyAllAnimations(go);
}

}  // namespace

void SelectedLetters::SetSelectedLetters(const std::string& text, engine::Color color) {
    // A shake still waiting would otherwise wake up later and move or fade the new preview.
    StopAllRoutines();
    if (container) {
        RemoveTweens(container.Get());
        // A shake cut short leaves the preview off its middle.
        engine::RectTransform* rt = engine::RectOf(container.Get());
        rt->SetAnchoredPosition({0, rt->AnchoredPosition().y});
        // The last shake may have ended with the container faded out; a group is added when the
        // scene has none.
        auto* group = container->GetComponent<engine::CanvasGroup>();
        if (!group) group = container->AddComponent<engine::CanvasGroup>();
        group->alpha = 1;
        container->SetActive(true);
    }
    if (backgroundImage) {
        RemoveTweens(backgroundImage->GetGameObject());
        // Replaces both the faded alpha left by a counted word and the colour left by a shake.
        backgroundImage->SetColor(color);
    }
    if (selectedLettersText) {
        // HideLetters took only the alpha to 0, so the letters' own colour is still there to bring
        // back.
        selectedLettersText->SetColor(WithAlpha(selectedLettersText->GetColor(), 1));
        selectedLettersText->SetText(text);
    }
}

void SelectedLetters::FadeOutBackground() {
    if (!backgroundImage) return;
    Run(Anim::Color(backgroundImage.Get(), WithAlpha(backgroundImage->GetColor(), 0), FADE_TIME), Style::Linear);
}

void SelectedLetters::FadeOutContainer() {
    if (!container) return;
    Run(Anim::Alpha(container.Get(), 0, FADE_TIME), Style::Linear);
}

engine::GameObject* SelectedLetters::CreateTextCopy() {
    if (!selectedLettersText) {
        engine::Log::Warning("[SelectedLetters] No letters text is set; the judgement shows no letter copy.");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(selectedLettersText->GetGameObject(), GetGameObject(), true);
    auto* fitter = copy->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // Invisible once its tweens end; nothing refers to it afterwards.
    engine::GameObject::Destroy(copy, FADE_TIME + 0.05f);
    lastCopy_ = copy;
    return copy;
}

void SelectedLetters::HideLetters() {
    if (selectedLettersText) selectedLettersText->SetColor(WithAlpha(selectedLettersText->GetColor(), 0));
}

void SelectedLetters::FloatCopyUp() {
    // Copied before hiding: the copy starts from the text's present colour and would otherwise be
    // invisible from the start.
    engine::GameObject* copy = CreateTextCopy();
    HideLetters();
    if (!copy) return;
    auto* text = copy->GetComponent<engine::Text>();
    engine::RectTransform* rt = engine::RectOf(copy);
    Run(Anim::Color(text, WithAlpha(text->GetColor(), 0), FADE_TIME), Style::EaseOut);
    float y = rt->AnchoredPosition().y;
    // Relative to where the copy starts: from y = 40 it rises to 140.
    Run(Anim::PositionY(rt, y, y + FLOAT_DISTANCE, FADE_TIME), Style::EaseOut);
}

void SelectedLetters::FlyCopyTo(engine::RectTransform* target) {
    engine::GameObject* copy = CreateTextCopy();
    HideLetters();
    if (!copy) return;
    auto* text = copy->GetComponent<engine::Text>();
    engine::RectTransform* rt = engine::RectOf(copy);
    Run(Anim::Color(text, WithAlpha(text->GetColor(), 0), FADE_TIME), Style::EaseIn);
    // Without a target the copy still fades, but stays in place.
    if (!target) {
        engine::Log::Warning("[SelectedLetters] SetExtraWord was given no target; pass the counter's rectangle.");
        return;
    }
    // The copy is a child of this object, so the target's position is needed in this object's
    // rectangle and not in the counter's own parent.
    engine::Vec2 to = CommonUtil::MapPositionToRect(target, engine::RectOf(GetGameObject()));
    Run(Anim::PositionX(rt, to.x, FADE_TIME), Style::EaseOut);
    Run(Anim::PositionY(rt, to.y, FADE_TIME), Style::EaseOut);
    Run(Anim::ScaleX(rt, FLY_SCALE, FADE_TIME), Style::EaseIn);
    Run(Anim::ScaleY(rt, FLY_SCALE, FADE_TIME), Style::EaseIn);
}

void SelectedLetters::SetCorrect() {
    FadeOutBackground();
    FloatCopyUp();
}

void SelectedLetters::SetExtraWord(engine::RectTransform* target) {
    FadeOutBackground();
    FlyCopyTo(target);
}

void SelectedLetters::SetAlreadyFound() {
    // Two shakes at once would pull the container to different places.
    StopAllRoutines();
    StartRoutine(ShakeRoutine(FOUND_COLOR, FOUND_SHAKE_DISTANCE, 1));
}

void SelectedLetters::SetWrong() {
    StopAllRoutines();
    StartRoutine(ShakeRoutine(WRONG_COLOR, SHAKE_DISTANCE, 2));
}

void SelectedLetters::MoveContainerTo(float x) {
    if (!container) return;
    Run(Anim::PositionX(engine::RectOf(container.Get()), x, SHAKE_STEP_TIME), Style::Linear);
}

// Each swing takes two steps, left and right, and one more step leads back to the middle. A wrong
// word thus shakes for 2 x 2 + 1 = 5 steps or 0.25 s, a word found before for 3 steps or 0.15 s.
engine::Routine SelectedLetters::ShakeRoutine(engine::Color plate, float distance, int swings) {
    if (backgroundImage) {
        // A plate fade still running would overwrite the colour set next.
        RemoveTweens(backgroundImage->GetGameObject());
        backgroundImage->SetColor(plate);
    }
    for (int swing = 0; swing < swings; ++swing) {
        for (float x : {-distance, distance}) {
            MoveContainerTo(x);
            co_await engine::WaitForSeconds(SHAKE_STEP_TIME);
        }
    }
    MoveContainerTo(0);
    // Lets the container reach the middle before it starts to fade.
    co_await engine::WaitForSeconds(SHAKE_STEP_TIME);
    FadeOutContainer();
}
