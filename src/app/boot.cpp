#include "app/boot.h"

#include "engine/assets/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"

namespace dovik {

void PrepareEngine(const CommandLine& commandLine) {
    engine::Paths::SetApplicationName("dovik");
    if (!commandLine.dataDir.empty()) engine::Paths::SetPersistentDataPath(commandLine.dataDir);
    if (!commandLine.assetsDir.empty()) engine::Paths::SetAssetsRoot(commandLine.assetsDir);
    if (commandLine.seed) engine::Random::Seed(*commandLine.seed);
}

void Boot() {
    // The game's scenes register themselves here as they are built.
}

}  // namespace dovik
