#pragma once
// The two quests lists of "mainGame": a paper panel under the "Quests"
// ribbon with a daily section and a quests section, each under its own
// title, and the row template their rows are copied from.

#include "engine/core/game_object.h"

class QuestsDialog;
class QuestsDialogV2;

namespace scenes {

// Each list under `dialogs`, hidden.
QuestsDialog* BuildQuestsDialog(engine::GameObject* dialogs);
QuestsDialogV2* BuildQuestsDialogV2(engine::GameObject* dialogs);

}  // namespace scenes
