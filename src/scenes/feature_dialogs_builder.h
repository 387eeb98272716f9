#pragma once
// The dialogs the hub holds: each a scene object of its own, hidden until
// its opener shows it, wired into the hub's and the dialog manager's fields.

#include "scenes/main_scene_parts.h"
#include "scenes/puzzle_screen_builder.h"

class ContnyEffectDialog;
class GameScreenDialog;
class TapToContinueDialog;

namespace scenes {

struct HubParts {
    TopBarParts bar;
    HomeScreenParts home;
    PuzzleScreenParts puzzle;
    TapToContinueDialog* tapToContinue = nullptr;
};

// Builds the dialogs under `dialogs` and sets every scene field of `hub`;
// `managers` gets the dialog manager and the second mode's controller.
void BuildFeatureDialogs(engine::GameObject* dialogs, engine::GameObject* managers, GameScreenDialog& hub,
                         const HubParts& parts);

// The praise for a run of correct words, popup "contny" under `popupsRoot`.
ContnyEffectDialog* BuildPraisePopup(engine::GameObject* popupsRoot);

}  // namespace scenes
