#pragma once
// The image archive the build packs, read into a resource manager so a
// test's screens show the game's own pictures.

class ResourceManager;

namespace testsupport {

// False when the build left no archive behind.
bool LoadBuiltArchive(ResourceManager& resources);

}  // namespace testsupport
