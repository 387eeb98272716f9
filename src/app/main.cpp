// dovik: the game's entry point. Reads the command line, prepares the
// engine's folders and runs the frame loop in a window or headless.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/command_line.h"
#include "engine/app/runner.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = dovik::ParseCommandLine(args);
    if (!parsed) {
        std::fprintf(stderr, "dovik: %s\n\n%s", parsed.Reason().c_str(), dovik::Usage());
        return 2;
    }
    if (parsed->help) {
        std::fputs(dovik::Usage(), stdout);
        return 0;
    }
    // Held until the game has ended and written its last.
    std::optional<engine::FolderLock> dataFolder = dovik::PrepareEngine(*parsed);
    if (!dataFolder) return dovik::kDataFolderInUse;
    return engine::Runner::Run(parsed->run, [&parsed] { dovik::Boot(*parsed); });
}
