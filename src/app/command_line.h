#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/backend.h"
#include "engine/core/result.h"

namespace dovik {

struct CommandLine {
    engine::RunOptions run;
    std::string dataDir;           // empty: the default persistent folder
    std::string assetsDir;         // empty: next to the executable
    std::optional<uint64_t> seed;  // random source seed
    bool help = false;
};

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace dovik
