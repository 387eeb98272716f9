#pragma once
// Start-up of the game on the engine: folders, seed, scenes.

#include "app/command_line.h"

namespace dovik {

// Before the backend opens: names, folders (cleared of what killed writes
// left) and the random seed.
void PrepareEngine(const CommandLine& commandLine);
// After the backend opens: the platform stand-ins are chosen, the scenes are
// registered and the first loaded.
void Boot(const CommandLine& commandLine);

}  // namespace dovik
