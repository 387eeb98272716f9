#pragma once
// The settlement, the two heart dialogs, and the entry dialog with its guide over the home icon.

#include "scenes/feature_dialogs_builder.h"

class GameCopyMain;

namespace scenes {

void BuildGcEndDialogs(engine::GameObject* dialogs, GameCopyMain& gc, const HubParts& parts);

}  // namespace scenes
