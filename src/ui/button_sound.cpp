/*
 * Registers its click listener in Awake and looks the sound controller up afresh on each click, so
 * a controller created after this component is still found.
 */
#include "ui/button_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "shell/sound_controller.h"
#include "ui/button_listener.h"

namespace Qev {

void ButtonSound::Awake() {
    AddClickListener(this, "[ButtonSound]", [](ButtonSound& self) { self.OnClick(); });
}

void ButtonSound::OnClick() {
    SoundController* sounds = SoundController::GetInstance();
    if (!sounds) {
        engine::Log::Warning("[ButtonSound] No SoundController was created; \"" + soundId +
                             "\" was not played. Add one to the scene.");
        // Without a controller the click has no effect beyond the warning.
        return;
    }
    sounds->PlaySound(soundId);
}

}  // namespace Qev
