#pragma once
// The settings popup: the music and sound switches and the privacy link on
// the dialogs' card, a popup of the popup manager under kSettingsPopupId.

#include "engine/core/game_object.h"

class SettingsPopup;

namespace scenes {

inline constexpr const char* kSettingsPopupId = "settings";

SettingsPopup* BuildSettingsPopup(engine::GameObject* popupsRoot);

}  // namespace scenes
