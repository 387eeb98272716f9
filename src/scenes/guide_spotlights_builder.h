#pragma once
// The spotlight guides of the main scene: the chat, continue, daily-reward
// and home story guides over everything else, each step rectangle wired to
// the real control it copies, and the first run's start guide over the home
// screen's play button.

#include "engine/core/game_object.h"
#include "scenes/main_scene_parts.h"

class GameScreenDialog;

namespace scenes {

// Under `canvas`, after every screen and dialog, so the guides draw on top.
// Hands the chat and continue guides to the hub and the home story guide to
// the level-complete popup.
void BuildGuideSpotlights(engine::GameObject* canvas, GameScreenDialog& hub, const HomeScreenParts& home);

// The start guide over `play` (a child of `menu`), hidden until shown.
engine::GameObject* BuildStartGuide(engine::GameObject* menu, engine::GameObject* play);

}  // namespace scenes
