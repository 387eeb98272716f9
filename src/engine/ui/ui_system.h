#pragma once
// Installs the UI's work into the frame loop: canvases placed for the
// screen and pointer events at the start of the frame, layout in the layout
// phase, drawing in the render phase. Idempotent.

namespace engine {

class UISystem {
public:
    static void Install();
    static bool Installed();
};

}  // namespace engine
