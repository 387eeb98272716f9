#pragma once
// The lucky wheel of "mainGame": the shared card with the title banner, the
// coin balance and the gift bar, the wheel face with each slot's prize on
// its segment, the pointer, the stand, and the spin, Next and close buttons.

#include "engine/core/game_object.h"

class SpinWheelDialog;

namespace scenes {

// Builds the wheel under `dialogs`, hidden.
SpinWheelDialog* BuildSpinWheel(engine::GameObject* dialogs);

}  // namespace scenes
