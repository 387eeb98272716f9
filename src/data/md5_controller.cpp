/*
 * Hashes a file's whole content after reading it into memory at once; a folder is refused before
 * the read, and both failures carry the same prefix.
 */
#include "data/md5_controller.h"

#include "engine/assets/file_system.h"
#include "foundation/md5_digest.h"

namespace veltra {

engine::Result<std::string> Md5Controller::GetMD5HashFromFile(const std::string& path) {
    if (engine::FileSystem::IsDirectory(path))
        return engine::Fail("GetMD5HashFromFile() fail,error:" + path + " is a folder, not a file");
    auto bytes = engine::FileSystem::ReadAll(path);
    if (!bytes) return engine::Fail("GetMD5HashFromFile() fail,error:" + bytes.Reason());
    return Md5Digest::Hex(*bytes);
}

}  // namespace veltra
