#pragma once
// The windows around starting a level: the resume and play loading
// windows, the not-enough-stars notice and the replay tip. Each is hidden
// under `dialogs` until its opener shows it.

#include "engine/core/game_object.h"

class NotEnoughStarDialog;
class PlayWindow;
class ResumeWindow;
class StartCmdLevelTipDialog;

namespace scenes {

ResumeWindow* BuildResumeWindow(engine::GameObject* dialogs);
PlayWindow* BuildPlayWindow(engine::GameObject* dialogs);
NotEnoughStarDialog* BuildNotEnoughStarDialog(engine::GameObject* dialogs);
StartCmdLevelTipDialog* BuildReplayTip(engine::GameObject* dialogs);

}  // namespace scenes
