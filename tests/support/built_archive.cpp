/*
 * Reads the build's res.bin whole and hands its bytes to the resource manager.
 */
#include "built_archive.h"

#include <fstream>
#include <iterator>
#include <string>

#include "data/resource_manager.h"
#include "engine/assets/paths.h"

namespace testsupport {

bool LoadBuiltArchive(ResourceManager& resources) {
    std::ifstream file(engine::Paths::StreamingAssetsPath() + "/res.bin", std::ios::binary);
    // The resource manager is left untouched when the file does not open.
    if (!file) return false;
    resources.LoadArchiveBytes(std::string(std::istreambuf_iterator<char>(file), {}));
    return true;
}

}  // namespace testsupport
