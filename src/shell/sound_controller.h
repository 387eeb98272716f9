#pragma once
// SoundController: plays the game's sounds by name. Declared here with the
// call the puzzle core makes; the application shell fills it out.

#include <string>

#include "foundation/t_single_behaviour.h"

class SoundController : public TSingleBehaviour<SoundController> {
    ENGINE_COMPONENT(SoundController)

public:
    // Plays the named sound once when sound is on; nothing for an unknown name.
    void PlaySound(const std::string& /*name*/) {}

protected:
    bool WantsUpdates() const override { return false; }
};
