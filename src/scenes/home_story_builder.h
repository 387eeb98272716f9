#pragma once
// Dovik's room: both looks of every furnishing laid out as one room, the
// nine purchase buttons, the star counter, the back button, the falling
// snow, the first run's story guide and the leave panel.

#include "engine/core/game_object.h"

class HomeStory;

namespace scenes {

// Builds the room under a holder of its own in `dialogs`, both hidden.
HomeStory* BuildHomeStory(engine::GameObject* dialogs);

}  // namespace scenes
