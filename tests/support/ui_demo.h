#pragma once
// A small demo of the UI toolkit, kept as a test fixture: a canvas with a
// sliced panel, texts in several alignments, a grid layout, a scroll list of
// 200 rows, a button and a custom line mesh. Tests drive it through the real
// pointer path and take screenshots of it (headless and in the window).

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace testsupport {

struct UIDemo {
    engine::GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonLabel = nullptr;
    engine::ScrollRect* list = nullptr;
    engine::GameObject* listContent = nullptr;
    int clicks = 0;
};

// Builds the demo in the active scene. The returned record must outlive the
// scene (the button's listener counts into it).
void BuildUIDemo(UIDemo& demo);

}  // namespace testsupport
