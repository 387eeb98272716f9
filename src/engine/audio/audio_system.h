#pragma once
// Installs the audio device's per-frame bookkeeping and its reset into the
// frame loop. Idempotent.

namespace engine {

class AudioSystem {
public:
    static void Install();
};

}  // namespace engine
