#pragma once
// Start-up of the game on the engine: folders, seed, scenes.

#include <optional>

#include "app/command_line.h"
#include "engine/assets/folder_lock.h"

namespace dovik {

// The exit status of a start on a data folder that another game holds.
constexpr int kDataFolderInUse = 3;

// Before the backend opens: names, folders and the random seed, then the
// data folder is taken for this run (before anything in it is read or
// written) and cleared of what killed writes left. The lock is held as long
// as the returned object lives. Nothing when another game holds the folder:
// that was said, and this start must end without touching it.
std::optional<engine::FolderLock> PrepareEngine(const CommandLine& commandLine);
// After the backend opens: the platform stand-ins are chosen, the scenes are
// registered and the first loaded.
void Boot(const CommandLine& commandLine);

}  // namespace dovik
