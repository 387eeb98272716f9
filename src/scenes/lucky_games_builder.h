#pragma once
// The lucky card game and the lucky chest of the main scene, on the shared
// dialog card: three cards on the paper, or five chests.

#include "engine/core/game_object.h"

class LuckyCardDialog;
class LuckyChestDialog;

namespace scenes {

LuckyCardDialog* BuildLuckyCardDialog(engine::GameObject* dialogs);
LuckyChestDialog* BuildLuckyChestDialog(engine::GameObject* dialogs);

}  // namespace scenes
