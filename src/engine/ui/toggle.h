#pragma once
// Toggle: an on/off control. A tap or a submit flips it (while interactable)
// and calls onValueChanged with the new state; its graphic (the check mark)
// shows while it is on, fading in and out unless the transition is None. In
// a ToggleGroup at most one toggle is on.

#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Toggle)

    enum class ToggleTransition { None, Fade };
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(bool on, bool notify);
    void Flip();
    void ShowMark(bool instant);

    static constexpr float kMarkFadeSeconds = 0.1f;
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    // The mark's fade; restarts on a copy.
    struct MarkFade {
        bool running = false;
        float from = 0, to = 0, time = 0;
        MarkFade() = default;
        MarkFade(const MarkFade&) {}
        MarkFade& operator=(const MarkFade&) { return *this; }
    };
    MarkFade fade_;
};

}  // namespace engine
