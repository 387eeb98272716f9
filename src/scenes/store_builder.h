#pragma once
// The store window of "mainGame": its background, the scroll view of rows
// made from a row template, the bottom picture and the close button.

#include "engine/core/game_object.h"

class GameScreenDialog;
class StoreDialog;

namespace scenes {

// Builds the store under `dialogs` (hidden) and sets the hub's store
// field; `freeCoinDialog` is the free-coins offer shown when it closes.
StoreDialog* BuildStore(engine::GameObject* dialogs, GameScreenDialog& hub, engine::GameObject* freeCoinDialog);

}  // namespace scenes
