#pragma once
// SelectedLetters: the preview of the selection above the wheel. Declared
// here with the game controller's calls; the puzzle views fill it out.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

class SelectedLetters : public engine::Component {
    ENGINE_COMPONENT(SelectedLetters)

public:
    void SetSelectedLetters(const std::string& /*text*/, const engine::Color& /*color*/) {}
    void SetCorrect() {}
    // The letters fly to the extra-words counter's rectangle.
    void SetExtraWord(engine::RectTransform* /*target*/) {}
    void SetAlreadyFound() {}
    void SetWrong() {}

protected:
    bool WantsUpdates() const override { return false; }
};
