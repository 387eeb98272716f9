#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_tint.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableFor(GetGameObject()); }

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (live_.pointerDown || live_.flashLeft > 0) return SelectionState::Pressed;
    if (live_.selected) return SelectionState::Selected;
    if (live_.pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (IsActiveAndEnabled()) EventSystem::SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(GetGameObject(), eventData);
    live_.pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    live_.pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    live_.pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    live_.pointerInside = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    live_.selected = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    live_.selected = false;
    RefreshState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Start() {
    // Code often adds the graphic after the control.
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
        live_.shown = false;
        RefreshState(true);
    }
}

void Selectable::OnEnable() {
    live_.pointerDown = false;
    live_.selected = EventSystem::CurrentSelectedGameObject() == GetGameObject();
    live_.shown = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    live_.pointerInside = live_.pointerDown = live_.selected = false;
    live_.flashLeft = 0;
    ClearLook();
}

void Selectable::Update() {
    float dt = Time::UnscaledDeltaTime();
    live_.flashLeft = std::max(0.0f, live_.flashLeft - dt);
    // Catches changes no event reports: the interactable flag, groups.
    RefreshState();
    AdvanceFade(dt);
}

void Selectable::FlashPressed() {
    live_.flashLeft = colors.fadeDuration;
    RefreshState();
}

void Selectable::NoteSubmit(const BaseEventData& eventData) {
    live_.submitFrame = Time::FrameCount();
    live_.submitData = &eventData;
}

bool Selectable::IsClickOfSubmittedTap(const BaseEventData& eventData) const {
    return live_.submitFrame == Time::FrameCount() && live_.submitData == &eventData;
}

void Selectable::RefreshState(bool instant) {
    SelectionState state = CurrentSelectionState();
    if (live_.shown && state == live_.shownState) return;
    ShowState(state, instant);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    live_.shown = true;
    live_.shownState = state;
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Normal: c = colors.normalColor; break;
            case SelectionState::Highlighted: c = colors.highlightedColor; break;
            case SelectionState::Pressed: c = colors.pressedColor; break;
            case SelectionState::Selected: c = colors.selectedColor; break;
            case SelectionState::Disabled: c = colors.disabledColor; break;
        }
        ApplyTint(c * colors.colorMultiplier, instant || colors.fadeDuration <= 0);
    } else if (transition == Transition::SpriteSwap) {
        std::shared_ptr<Sprite> sprite;
        switch (state) {
            case SelectionState::Normal: break;
            case SelectionState::Highlighted: sprite = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: sprite = spriteState.pressedSprite; break;
            case SelectionState::Selected: sprite = spriteState.selectedSprite; break;
            case SelectionState::Disabled: sprite = spriteState.disabledSprite; break;
        }
        ApplySprite(sprite);
    }
}

void Selectable::ApplyTint(Color tint, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    GraphicTint* t = g->GetComponent<GraphicTint>();
    if (!t) {
        // An untinted graphic needs no tint component yet.
        if (tint == Color::White()) return;
        t = GraphicTint::For(*g);
    }
    if (instant) {
        live_.fading = false;
        t->SetTint(tint);
        return;
    }
    live_.fading = true;
    live_.fadeFrom = t->GetTint();
    live_.fadeTo = tint;
    live_.fadeTime = 0;
    live_.fadeDuration = colors.fadeDuration;
}

void Selectable::AdvanceFade(float dt) {
    if (!live_.fading) return;
    Graphic* g = targetGraphic.Get();
    GraphicTint* t = g ? g->GetComponent<GraphicTint>() : nullptr;
    if (!t) {
        live_.fading = false;
        return;
    }
    live_.fadeTime += dt;
    float k = live_.fadeDuration > 0 ? Clamp01(live_.fadeTime / live_.fadeDuration) : 1.0f;
    t->SetTint(Mix(live_.fadeFrom, live_.fadeTo, k));
    if (k >= 1) live_.fading = false;
}

void Selectable::ApplySprite(const std::shared_ptr<Sprite>& sprite) {
    auto* image = dynamic_cast<Image*>(targetGraphic.Get());
    if (!image) return;
    // A sprite set by other code since the last swap becomes the normal one.
    if (!live_.haveBaseSprite || image->GetSprite() != live_.lastSprite) {
        live_.baseSprite = image->GetSprite();
        live_.haveBaseSprite = true;
    }
    live_.lastSprite = sprite ? sprite : live_.baseSprite;
    image->SetSprite(live_.lastSprite);
}

void Selectable::ClearLook() {
    live_.fading = false;
    live_.shown = false;
    if (Graphic* g = targetGraphic.Get())
        if (auto* t = g->GetComponent<GraphicTint>()) t->SetTint(Color::White());
    if (live_.haveBaseSprite) ApplySprite(nullptr);
}

}  // namespace engine
