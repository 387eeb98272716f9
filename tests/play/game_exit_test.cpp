// The game binary on a streaming-assets folder whose image archive is a
// named pipe: the read is refused at once, and the game still ends and
// writes its preferences rather than waiting on the pipe for ever.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "play/game_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kHangLimit(60);

// Mirrors the folder `from` in `to` by links, except `leftOut` (a path
// below it), which the test fills.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& leftOut) {
    fs::create_directories(to);
    const fs::path first = *leftOut.begin();
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name != first) {
            fs::create_symlink(entry.path(), to / name);
        } else if (leftOut != first) {
            LinkAllBut(entry.path(), to / name, leftOut.lexically_relative(first));
        }
    }
}

TEST(GameExit, ArchiveThatIsANamedPipeIsRefusedAndTheGameStillEndsAndSaves) {
    testsupport::TempFolder assets, data;
    const fs::path archive = fs::path("StreamingAssets") / "res.bin";
    LinkAllBut(DOVIK_ASSETS_DIR, assets.Path(), archive);
    const std::string pipe = (fs::path(assets.Path()) / archive).string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // A busy machine may take any time to start the game and reach the
    // archive, so the game runs until it has refused the pipe, then is asked
    // to quit.
    playtest::GameProcess game(data.Path(), {"--assets-dir", assets.Path()});
    ASSERT_TRUE(game.Started());
    const std::string refusal = "'" + pipe + "' is not a regular file";
    EXPECT_TRUE(playtest::WaitFor([&] { return game.Log().find(refusal) != std::string::npos; }, kHangLimit))
        << game.Log();
    game.Terminate();
    const std::optional<int> code = game.WaitForExit(kHangLimit);
    const std::string output = game.Log();
    ASSERT_TRUE(code) << "the game hung at exit:\n" << output;
    EXPECT_EQ(*code, 0) << output;
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.json")) << output;
}

}  // namespace
