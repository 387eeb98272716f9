#pragma once
// The prize dialogs: the grant dialog every prize passes through, the two
// claim dialogs, the level gift, and the free offers (coins, gift box,
// glowworms).

#include "engine/core/game_object.h"

class DialogManager;
class GameScreenDialog;

namespace scenes {

// The grant, claim, level-gift and glowworm dialogs under `dialogs`, wired
// into the hub's fields.
void BuildPrizeDialogs(engine::GameObject* dialogs, GameScreenDialog& hub);

// The free-coins offer and the gift box, wired into the dialog manager.
void BuildFreeOffers(engine::GameObject* dialogs, DialogManager& manager);

}  // namespace scenes
