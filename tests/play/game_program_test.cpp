// The built game program run as its own process: what it stored before a
// kill is on the disk, a pipe or a device in place of a stored file is kept
// aside without a hang, what killed writes left is cleared at start, every
// quit signal ends it with its pause save, a second game on a folder in use
// ends at once and touches nothing there, and with no server address the
// web client library is never loaded.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/file_system.h"
#include "engine/prefs/preference_file.h"
#include "play/game_process.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

using namespace engine;
using playtest::GameProcess;
namespace fs = std::filesystem;

// Bounds every wait, so a hang fails the test instead of blocking it.
constexpr std::chrono::seconds kLimit{120};

size_t CountLines(const std::string& log, const std::string& part) {
    std::istringstream lines(log);
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
    return count;
}

// A game started to run until it is ended, up to its main screen.
::testing::AssertionResult MainScreenShows(const GameProcess& game) {
    if (!game.Started()) return ::testing::AssertionFailure() << "the game did not start";
    if (!playtest::WaitFor(
            [&] { return game.Log().find("[ScreenController] Showing screen main") != std::string::npos; }, kLimit))
        return ::testing::AssertionFailure() << "the main screen never showed:\n" << game.Log();
    return ::testing::AssertionSuccess();
}

class GameProgram : public ::testing::Test {
protected:
    std::string Data() const { return folder_ / "data"; }
    std::string Data(const std::string& name) const { return folder_ / ("data/" + name); }
    void SetUp() override { fs::create_directory(Data()); }

    // Runs the game for `frames` frames to its end and gives its log.
    std::string RunToTheEnd(int frames) {
        GameProcess game(Data(), {"--frames", std::to_string(frames)});
        EXPECT_TRUE(game.Started());
        auto code = game.WaitForExit(kLimit);
        EXPECT_EQ(code, std::optional<int>(0)) << "the game hung or crashed:\n" << game.Log();
        return game.Log();
    }

    // Runs the game until its main screen shows, then asks it to quit, and
    // gives its log. Frames take no fixed time, so a frame count alone
    // could end the game before its loading does.
    std::string RunPastStartUp() {
        GameProcess game(Data(), {"--frames", "100000000"});
        EXPECT_TRUE(MainScreenShows(game));
        game.Terminate();
        auto code = game.WaitForExit(kLimit);
        EXPECT_EQ(code, std::optional<int>(0)) << "the game did not quit when asked:\n" << game.Log();
        return game.Log();
    }

    testsupport::TempFolder folder_;
};

TEST_F(GameProgram, WhatStartUpStoresIsOnTheDiskBeforeAKill) {
    GameProcess game(Data(), {"--frames", "100000000"});
    ASSERT_TRUE(game.Started());
    std::string text;
    // No pause or quit comes: the store writes on its own.
    bool stored = playtest::WaitFor([&] {
        text = FileSystem::ReadAll(Data("prefs.json"), FileSystem::kStoredFileCap).ValueOr("");
        return text.find("GameInstallDay") != std::string::npos;
    }, kLimit);
    game.Kill();
    ASSERT_TRUE(stored) << "prefs.json was not written while the game ran:\n" << game.Log();
    auto parsed = PreferenceFile::Parse(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
    EXPECT_TRUE(parsed->values.contains("GameInstallDay"));
    EXPECT_TRUE(parsed->skipped.empty());
}

struct StandIn {
    const char* name;
    const char* file;
    bool pipe;  // else a link to /dev/zero
};

void PrintTo(const StandIn& c, std::ostream* out) { *out << c.name; }

class StoredFileStandIn : public GameProgram, public ::testing::WithParamInterface<StandIn> {};

TEST_P(StoredFileStandIn, IsKeptAsideAndTheGameRunsOnToAFreshFile) {
    const std::string path = Data(GetParam().file);
    if (GetParam().pipe) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else fs::create_symlink("/dev/zero", path);

    const std::string log = RunPastStartUp();
    EXPECT_EQ(CountLines(log, "not a regular file"), 1u) << log;
    std::string aside;
    for (const auto& entry : fs::directory_iterator(Data()))
        if (entry.path().filename().string().starts_with(std::string(GetParam().file) + ".damaged"))
            aside = entry.path().string();
    ASSERT_FALSE(aside.empty()) << "nothing kept aside:\n" << log;
    EXPECT_EQ(fs::symlink_status(aside).type(), GetParam().pipe ? fs::file_type::fifo : fs::file_type::symlink);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << "no fresh file written";
}

INSTANTIATE_TEST_SUITE_P(GameProgram, StoredFileStandIn,
                         ::testing::Values(StandIn{"PrefsPipe", "prefs.json", true},
                                           StandIn{"PrefsDevice", "prefs.json", false},
                                           StandIn{"SavePipe", "save.json", true},
                                           StandIn{"SaveDevice", "save.json", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The id of a process that has ended.
pid_t EndedProcess() {
    pid_t pid = 0;
    char name[] = "true";
    char* argv[] = {name, nullptr};
    if (posix_spawnp(&pid, "true", nullptr, nullptr, argv, environ) != 0) return 0;
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(GameProgram, LeftoversOfKilledWritesGoAtStartAndNothingElse) {
    const std::string dead = std::to_string(EndedProcess());
    ASSERT_NE(dead, "0");
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> leftovers = {".prefs.json.tmp-" + dead + "-0", ".save.json.tmp-" + dead + "-17"};
    const std::vector<std::string> kept = {
        ".prefs.json.tmp-" + alive + "-0",  // a running writer's
        "prefs.json.tmp-" + dead + "-0",    // not hidden
        ".prefs.json.tmp-" + dead + "-x",
        ".prefs.json.tmp-" + dead,
        ".tmp-" + dead + "-0",              // names no file
        "notes.txt",
        "sub/.save.json.tmp-" + dead + "-1",  // not the data folder itself
    };
    for (const auto& name : leftovers) folder_.Write("data/" + name, "half a file");
    for (const auto& name : kept) folder_.Write("data/" + name, "mine");
    fs::create_directory(Data(".old.tmp-" + dead + "-2"));
    fs::create_symlink(Data("notes.txt"), Data(".link.tmp-" + dead + "-3"));

    RunToTheEnd(5);
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(Data(name))) << name;
    for (const auto& name : kept) EXPECT_EQ(folder_.Read("data/" + name), "mine") << name;
    EXPECT_TRUE(fs::is_directory(Data(".old.tmp-" + dead + "-2")));
    EXPECT_TRUE(fs::is_symlink(Data(".link.tmp-" + dead + "-3")));
}

struct QuitSignal {
    const char* name;
    int number;
};

void PrintTo(const QuitSignal& c, std::ostream* out) { *out << c.name; }

class EndedBySignal : public GameProgram, public ::testing::WithParamInterface<QuitSignal> {};

TEST_P(EndedBySignal, QuitsWithThePauseSave) {
    // A player some levels in.
    const nlohmann::json progress = {{"version", 2},    {"levels", nlohmann::json::array()}, {"coins", 1200},
                                     {"game_points", 40}, {"last_completed_level_number", 5}};
    folder_.Write("data/save.json", nlohmann::json{{"save", progress}}.dump());
    GameProcess game(Data(), {"--frames", "100000000"});
    ASSERT_TRUE(MainScreenShows(game));
    // The save read at start is in the game's hands now: only its way out writes the file again.
    ASSERT_TRUE(fs::remove(Data("save.json")));
    game.Send(GetParam().number);
    const auto code = game.WaitForExit(kLimit);
    EXPECT_EQ(code, std::optional<int>(0)) << "the game did not end by itself:\n" << game.Log();
    const auto text = FileSystem::ReadAll(Data("save.json"), FileSystem::kStoredFileCap);
    ASSERT_TRUE(text.Ok()) << "no pause save: " << text.Reason() << "\n" << game.Log();
    const auto save = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(save.is_object() && save.contains("save")) << *text;
    EXPECT_EQ(save["save"], progress);
}

INSTANTIATE_TEST_SUITE_P(GameProgram, EndedBySignal,
                         ::testing::Values(QuitSignal{"Interrupt", SIGINT}, QuitSignal{"HangUp", SIGHUP},
                                           QuitSignal{"Terminate", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileState {
    std::string bytes;
    fs::file_time_type changed;
    bool operator==(const FileState&) const = default;
};

// Every file below `folder` by its path, with its bytes and time of change.
std::map<std::string, FileState> FolderState(const std::string& folder) {
    std::map<std::string, FileState> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        state[entry.path().string()] = {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                                        entry.last_write_time()};
    }
    return state;
}

void PrintTo(const FileState& file, std::ostream* out) { *out << file.bytes.size() << " bytes"; }

TEST_F(GameProgram, ASecondGameOnAFolderInUseEndsAndTouchesNothingUntilTheFirstIsGone) {
    std::optional<GameProcess> first(std::in_place, Data(), std::vector<std::string>{"--frames", "100000000"});
    ASSERT_TRUE(MainScreenShows(*first));
    // What a killed write left behind: a game that tidied without the folder would remove it.
    const std::string leftover = ".prefs.json.tmp-" + std::to_string(EndedProcess()) + "-0";
    folder_.Write("data/" + leftover, "half a file");
    // Stopped, the first game writes nothing and still holds the folder.
    first->Send(SIGSTOP);
    const auto before = FolderState(Data());

    GameProcess second(Data(), {"--frames", "100000000"});
    ASSERT_TRUE(second.Started());
    const auto code = second.WaitForExit(kLimit);
    const std::string log = second.Log();
    ASSERT_TRUE(code.has_value()) << "the second game ran on:\n" << log;
    EXPECT_NE(*code, 0);
    EXPECT_EQ(CountLines(log, ""), 1u) << log;
    EXPECT_EQ(CountLines(log, "already running on the data folder " + Data()), 1u) << log;
    EXPECT_EQ(FolderState(Data()), before);

    // A kill gives the folder up with the process.
    first->Kill();
    first.reset();
    GameProcess third(Data(), {"--frames", "100000000"});
    ASSERT_TRUE(MainScreenShows(third));
    EXPECT_FALSE(fs::exists(Data(leftover)));
    third.Terminate();
    EXPECT_EQ(third.WaitForExit(kLimit), std::optional<int>(0)) << third.Log();
}

TEST_F(GameProgram, TwoGamesStartedAtOnceOnOneFolderGiveOneGame) {
    // A double click: neither has made anything in the folder yet.
    fs::remove(Data());
    GameProcess one(Data(), {"--frames", "100000000"});
    GameProcess two(Data(), {"--frames", "100000000"});
    ASSERT_TRUE(one.Started() && two.Started());
    std::optional<int> ended;
    GameProcess* running = nullptr;
    ASSERT_TRUE(playtest::WaitFor([&] {
        for (auto [game, other] : {std::pair{&one, &two}, std::pair{&two, &one}})
            if (game->Log().find("already running on the data folder") != std::string::npos) {
                ended = game->WaitForExit(kLimit);
                running = other;
                return true;
            }
        return false;
    }, kLimit)) << "neither game was refused:\n" << one.Log() << "\n" << two.Log();
    ASSERT_TRUE(ended.has_value());
    EXPECT_NE(*ended, 0);
    ASSERT_TRUE(MainScreenShows(*running));
    running->Terminate();
    EXPECT_EQ(running->WaitForExit(kLimit), std::optional<int>(0)) << running->Log();
}

TEST_F(GameProgram, WithNoServerAddressTheWebClientLibraryIsNeverLoaded) {
    GameProcess game(Data(), {"--frames", "100000000"});
    ASSERT_TRUE(MainScreenShows(game));
    std::ifstream file("/proc/" + std::to_string(game.Pid()) + "/maps");
    const std::string maps{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_NE(maps.find("libSDL2"), std::string::npos) << "the game's libraries were not read";
    EXPECT_EQ(maps.find("libcurl"), std::string::npos) << "the web client library is loaded";
    // Its own files were still read: the image archive is registered.
    EXPECT_EQ(CountLines(game.Log(), "Load res.bin OK"), 1u) << game.Log();
    game.Terminate();
    EXPECT_EQ(game.WaitForExit(kLimit), std::optional<int>(0)) << game.Log();
}

}  // namespace
