#pragma once
// The map with its category pages and the lock tip; sets the controller's map and back fields.

#include "scenes/feature_dialogs_builder.h"

class GameCopyMain;

namespace scenes {

void BuildGcMap(engine::GameObject* dialogs, GameCopyMain& gc);

}  // namespace scenes
