#pragma once
// Selectable: the base of the controls. It follows the pointer (inside,
// pressed) and the selection, and shows the resulting state on its target
// graphic: a colour tint that fades over fadeDuration (unscaled time), or a
// sprite swap on an Image. A control is interactable when its own flag and
// every CanvasGroup above it allow it; a non-interactable one shows the
// disabled state and its subclasses ignore input.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable)

    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = Color::Rgba8(245, 245, 245);
        Color pressedColor = Color::Rgba8(200, 200, 200);
        Color selectedColor = Color::Rgba8(245, 245, 245);
        Color disabledColor = Color::Rgba8(200, 200, 200, 128);
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite;
        std::shared_ptr<Sprite> pressedSprite;
        std::shared_ptr<Sprite> selectedSprite;
        std::shared_ptr<Sprite> disabledSprite;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // Unset, the graphic on the same object (looked up on wake and start).
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsPointerInside() const { return live_.pointerInside; }
    bool IsPointerDown() const { return live_.pointerDown; }
    // Shows the pressed state for a moment (a submit has no release).
    void FlashPressed();
    // Pass-through overlays hand one tap on as Submit then Click with the
    // same data; controls act on the Submit and let the Click of that pair go.
    void NoteSubmit(const BaseEventData& eventData);
    bool IsClickOfSubmittedTap(const BaseEventData& eventData) const;
    // Re-evaluates the state and shows it when it changed.
    void RefreshState(bool instant = false);

private:
    void ShowState(SelectionState state, bool instant);
    void ApplyTint(Color tint, bool instant);
    void ApplySprite(const std::shared_ptr<Sprite>& sprite);
    void ClearLook();
    void AdvanceFade(float dt);

    // What happens to the control while it runs; a copy starts afresh.
    struct Live {
        bool pointerInside = false;
        bool pointerDown = false;
        bool selected = false;
        bool shown = false;
        SelectionState shownState = SelectionState::Normal;
        float flashLeft = 0;
        // Colour fade.
        bool fading = false;
        Color fadeFrom, fadeTo;
        float fadeTime = 0, fadeDuration = 0;
        // Sprite swap: the image's own sprite, and the one last put on it.
        bool haveBaseSprite = false;
        std::shared_ptr<Sprite> baseSprite, lastSprite;
        // The last submit: its frame and its data (compared, never read).
        int64_t submitFrame = -1;
        const BaseEventData* submitData = nullptr;

        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
    };
    Live live_;
};

}  // namespace engine
