#pragma once
// The small steps the lucky card game and the lucky chest share: showing a
// part, locking a button, and moving a part to a world point.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"

class HubDialog;

namespace luckygame {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
// The interactable state of the button on `go`, when it has one.
void SetInteractable(const engine::Ref<engine::GameObject>& go, bool interactable);
// The button component on `go` switched on or off (apart from its
// interactable state).
void SetButtonOn(const engine::Ref<engine::GameObject>& go, bool on);
// Moves `go` to the world point `to` with the tweens' default easing; a
// tween already moving it is dropped first. `arrived` runs at the end.
void MoveTo(const engine::Ref<engine::GameObject>& go, engine::Vec3 to, float seconds,
            std::function<void()> arrived = {});
// Drops whatever tween moves `go`.
void StopMoving(const engine::Ref<engine::GameObject>& go);

// Hands prize `index` alone to the grant dialog and takes it out of the
// pool; false when there is no such prize.
bool HandOver(std::vector<DataStruct::PropsData>& prizes, int index);

// Leaving a game: an interstitial when no video of this opening was
// watched, then the dialog closes; log lines start with `game`.
void Leave(HubDialog& dialog, bool watchedAds, const std::string& game);
// Next: leaving, then on through the hub's home story step.
void LeaveForNext(HubDialog& dialog, bool watchedAds, const std::string& game);

}  // namespace luckygame
