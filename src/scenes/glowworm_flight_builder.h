#pragma once
// The glowworms' flight over the puzzle screen: the container with its
// three looping glowworms, hidden until a free-glowworm video pays, held by
// the hub and by the free-glowworm offer.

#include "engine/core/game_object.h"

class GameScreenDialog;
class GlowwormMoveDialog;

namespace scenes {

// Over everything else on `gameScreen`; call after the hub's dialogs are built.
GlowwormMoveDialog* BuildGlowwormFlight(engine::GameObject* gameScreen, GameScreenDialog& hub);

}  // namespace scenes
