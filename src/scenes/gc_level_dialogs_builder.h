#pragma once
// What a level of the mode shows over the puzzle screen: the bees, the task tip and banner, and the unlock tip.

#include "scenes/feature_dialogs_builder.h"

class GameCopyMain;

namespace scenes {

void BuildGcLevelDialogs(engine::GameObject* dialogs, GameCopyMain& gc, const HubParts& parts);

}  // namespace scenes
