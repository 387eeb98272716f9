#pragma once
// ALSA writes its own error lines to stderr while SDL probes for a sound
// card, eight of them on a machine without one, before the mixer's failure
// reaches us with the reason. Those lines are dropped; the device's one
// warning says what happened.

namespace engine {

class AlsaErrors {
public:
    // Sets ALSA's library-wide error handler to one that writes nothing.
    static void Silence();
};

}  // namespace engine
