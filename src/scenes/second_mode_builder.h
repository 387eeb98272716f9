#pragma once
// The second game mode's scene objects: its controller under `managers` and
// its dialogs under `dialogs`, wired into the controller and the hub.

#include "scenes/feature_dialogs_builder.h"

class GameScreenDialog;

namespace scenes {

void BuildSecondMode(engine::GameObject* dialogs, engine::GameObject* managers, GameScreenDialog& hub,
                     const HubParts& parts);

}  // namespace scenes
