#pragma once
// The second mode's own scene parts around its levels: the loading window
// before the map, the top bar with moves and bees during a level, and the
// "cool" banner of a won level, wired into the controller.

#include "scenes/feature_dialogs_builder.h"

class GameCopyMain;

namespace scenes {

void BuildGcPlayParts(engine::GameObject* dialogs, GameCopyMain& gc, const HubParts& parts);
// The loading window, drawn over every other part of the mode.
void BuildGcLoadingWindow(engine::GameObject* dialogs, GameCopyMain& gc);

}  // namespace scenes
