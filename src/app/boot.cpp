#include "app/boot.h"

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"

namespace dovik {

void PrepareEngine(const CommandLine& commandLine) {
    if (commandLine.seed) engine::Random::Seed(*commandLine.seed);
}

void Boot() {
    // The game's scenes register themselves here as they are built.
}

}  // namespace dovik
