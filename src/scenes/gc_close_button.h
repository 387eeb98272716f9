#pragma once
// The close button the game's cards carry (a cocoa disc with the close
// icon), for the second mode's cards.

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace scenes {

// Named "close", on `card` at `position`.
engine::GameObject* GcCloseButton(engine::GameObject* card, engine::Vec2 position, std::function<void()> onClick);

}  // namespace scenes
