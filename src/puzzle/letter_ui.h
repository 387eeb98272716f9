#pragma once
// LetterUI: one letter tile of the wheel: the letter and its highlight,
// whose object is active while the tile is selected.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_mono_behaviour.h"

class LetterUI : public UIMonoBehaviour {
    ENGINE_COMPONENT(LetterUI)

public:
    engine::Ref<engine::Text> letterText;
    engine::Ref<engine::Image> selectedIndicator;

protected:
    bool WantsUpdates() const override { return false; }
};
