#pragma once
// The daily calendar of "mainGame": 28 day cells in rows of five inside a
// scroll view, today's prize panel with its get button, and a close button,
// on the shared dialog card. Both home-UI twins are built from it.

#include "engine/core/game_object.h"

class DailyDialogBase;

namespace scenes {

// Builds one calendar under `dialogs` (hidden), carrying component T (a
// DailyDialogBase twin), and returns it.
template <class T>
T* BuildDailyDialog(engine::GameObject* dialogs, const char* name);

}  // namespace scenes
