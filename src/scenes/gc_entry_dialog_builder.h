#pragma once
// The second mode's entry dialog with its bee and the guide over the home icon.

#include "engine/core/game_object.h"

class StartGameCopyDialog;

namespace scenes {

// `homeIcon` is the second mode's icon on the home screen: the bee lands on
// its spot and the guide's target copies its place when the bee arrives.
StartGameCopyDialog* BuildGcEntryDialog(engine::GameObject* dialogs, engine::GameObject* homeIcon);

}  // namespace scenes
