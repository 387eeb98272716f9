#pragma once
// Md5Controller: the MD5 digest of a file's content as 32 lowercase
// hexadecimal digits. The file is only read, never opened for writing or
// created.

#include <string>

#include "engine/core/component.h"
#include "engine/core/result.h"

namespace veltra {

class Md5Controller : public engine::Component {
    ENGINE_COMPONENT(Md5Controller)

public:
    // Fails with "GetMD5HashFromFile() fail,error:" and the reason.
    static engine::Result<std::string> GetMD5HashFromFile(const std::string& path);

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace veltra
