#pragma once
// The end of a level: the tap-to-continue window with its sliding praise
// banner, and the level-complete popup (ribbon with the pack name, the
// level line, three stars, the category bar with its prize, the extra-word
// line and the Replay / Next / home buttons).

#include "engine/core/game_object.h"
#include "screens/level_complete_popup.h"
#include "screens/tap_to_continue_dialog.h"

namespace scenes {

inline constexpr const char* kLevelCompletePopupId = "level_complete";

// The popup, inactive, under `popupsRoot`, registered as "level_complete"
// with the popup manager on `popupsRoot` (or the scene's one).
Lumora::LevelCompletePopup* BuildLevelCompletePopup(engine::GameObject* popupsRoot);

// The window under `dialogsRoot`, inactive until opened.
TapToContinueDialog* BuildTapToContinueDialog(engine::GameObject* dialogsRoot);

}  // namespace scenes
