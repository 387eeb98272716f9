#pragma once
// SelectedLetters: the preview of the letters selected on the wheel, on a
// plate in the pack colour. When the word is judged it answers with one of
// four short animations: float up (a board word), fly into the extra-words
// counter (an extra word), fade (found before) or shake and fade (wrong).

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class SelectedLetters : public engine::Component {
    ENGINE_COMPONENT(SelectedLetters)

public:
    static constexpr float SHAKE_DISTANCE = 10;
    static constexpr float SHAKE_STEP_TIME = 0.05f;
    static constexpr float FADE_TIME = 0.25f;
    static constexpr float FLOAT_DISTANCE = 100;
    static constexpr float FLY_SCALE = 0.2f;

    // Scene settings. The container carries a canvas group for the fades.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> selectedLettersText;

    void SetSelectedLetters(const std::string& text, engine::Color color);
    void SetCorrect();
    // `target` is the extra-words counter's rectangle.
    void SetExtraWord(engine::RectTransform* target);
    void SetAlreadyFound();
    void SetWrong();

    // The letter copy of the last float-up or flight (tests and effects).
    engine::GameObject* LastCopy() const { return lastCopy_.Get(); }

protected:
    bool WantsUpdates() const override { return false; }

private:
    void FadeOutContainer();
    void FadeOutBackground();
    engine::GameObject* CreateTextCopy();
    void HideLetters();
    void FloatCopyUp();
    void FlyCopyTo(engine::RectTransform* target);
    void MoveContainerTo(float x);
    engine::Routine WrongRoutine();

    engine::Ref<engine::GameObject> lastCopy_;
};
