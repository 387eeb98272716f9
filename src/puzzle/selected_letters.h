#pragma once
// SelectedLetters: the preview of the letters selected on the wheel, on a
// plate in the pack colour. When the word is judged it answers with one of
// four short animations: float up (a board word), fly into the extra-words
// counter (an extra word), or, for a word that counts for nothing, a plate
// turned a colour of its own (slate: found before; brick red: wrong) that
// shakes, short for a word found before, and fades.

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
    static constexpr float SHAKE_DISTANCE = 28;        // a wrong word, two swings
    static constexpr float FOUND_SHAKE_DISTANCE = 16;  // a word found before, one swing
    static constexpr float SHAKE_STEP_TIME = 0.05f;
    inline static const engine::Color WRONG_COLOR = engine::Color::Rgba8(0xB5, 0x53, 0x3A);
    inline static const engine::Color FOUND_COLOR = engine::Color::Rgba8(0x5E, 0x6F, 0x82);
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
    engine::Routine ShakeRoutine(engine::Color plate, float distance, int swings);

    engine::Ref<engine::GameObject> lastCopy_;
};
