#pragma once
// The guides of a new player's first run that the hub holds: the hand over
// the first level's wheel and Dovik's speech bubble.

#include "scenes/feature_dialogs_builder.h"

class DialogueGuideDialog;
class NewUserGuide;

namespace scenes {

// The hand guide under `dialogs`, hidden, with a step marker a wheel letter
// laid over the puzzle screen's wheel.
NewUserGuide* BuildFirstLevelGuide(engine::GameObject* dialogs, const HubParts& parts);

// The speech bubble under `dialogs`, hidden: a tap anywhere continues.
DialogueGuideDialog* BuildDialogueGuide(engine::GameObject* dialogs);

}  // namespace scenes
