// The game meets missing pieces of its content with a log line and goes
// on: no pictures in the streaming-assets folder at all, or the image
// archive without the two backgrounds; a sound the table lacks. A damaged
// file of the built content gets exactly one line naming it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "data/resource_manager.h"
#include "engine/assets/paths.h"
#include "engine/audio/audio_device.h"
#include "engine/prefs/preference_store.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "shell/sound_controller.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

class GameBadInput : public playtest::GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        builtStreaming_ = Paths::StreamingAssetsPath();
    }
    void TearDown() override {
        Paths::SetStreamingAssetsPath(builtStreaming_);
        GameDriver::TearDown();
    }

    // Starts the game on a streaming-assets folder holding only `files` of
    // the built one, and waits for the main screen.
    void StartWith(const std::vector<std::string>& files) {
        const std::string& built = builtStreaming_;
        for (const auto& file : files) {
            std::filesystem::create_directories(std::filesystem::path(streaming_.Path() + "/" + file).parent_path());
            std::filesystem::copy_file(built + "/" + file, streaming_.Path() + "/" + file);
        }
        Paths::SetStreamingAssetsPath(streaming_.Path());
        StartFromSplash();
    }

    std::string builtStreaming_;
    testsupport::TempFolder streaming_;
};

TEST_F(GameBadInput, NoPicturesAtAllStillReachesAPlayableMainScreen) {
    StartWith({});
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "did not arrive after 3 tries; the main screen keeps the scene's own picture"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "no picture"));
    SaveScreenshot("bad_input_no_pictures");
    // Play still opens level 1 on plain shapes.
    PlayFromTheHomeStory();
    ASSERT_TRUE(FramesUntil([] { return playtest::CurrentScreen() == "game"; }, 120));
}

TEST_F(GameBadInput, ArchiveWithoutTheBackgroundsKeepsTheScenesOwnPicture) {
    StartWith({"res.bin"});
    UIController* shell = UIController::Instance();
    ASSERT_NE(shell, nullptr);
    ASSERT_NE(shell->backgroundImage->GetSprite(), nullptr);
    EXPECT_EQ(shell->backgroundImage->GetSprite()->name, "background/garden.jpg");
    EXPECT_FALSE(log_.Has(LogLevel::Warning, "no picture"));
}

TEST_F(GameBadInput, UnknownSoundNamePlaysNothingAndTheGameGoesOn) {
    StartWith({"res.bin"});
    const size_t played = AudioDevice::PlayLog().size();
    SoundController::GetInstance()->PlaySound("no-such-sound");
    Frame();
    EXPECT_EQ(AudioDevice::PlayLog().size(), played);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "no-such-sound"));
    SoundController::GetInstance()->PlaySound("button-click");
    EXPECT_EQ(AudioDevice::PlayLog().size(), played + 1);
}

// ---- One damaged file of the built content ----

enum class Damage { Missing, Empty, CutInHalf, Garbage, Huge };

struct DamagedFile {
    const char* file;       // under the assets root
    Damage damage;
    const char* named;      // how the line names the file
    const char* outcome;    // what the line says the game does instead
};

void PrintTo(const DamagedFile& c, std::ostream* out) {
    static constexpr const char* kDamage[] = {"missing", "empty", "cut in half", "garbage", "huge"};
    *out << c.file << " " << kDamage[int(c.damage)];
}

class GameDamagedFile : public GameBadInput, public ::testing::WithParamInterface<DamagedFile> {
protected:
    // The built assets copied whole, with one file damaged.
    void Damaged(const DamagedFile& c) {
        namespace fs = std::filesystem;
        fs::copy(DOVIK_ASSETS_DIR, assets_.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string path = assets_ / c.file;
        const std::string whole = assets_.Read(c.file);
        ASSERT_FALSE(whole.empty()) << c.file;
        std::string bytes;
        switch (c.damage) {
            case Damage::Missing: fs::remove(path); return;
            // Sparse: 8 GiB on paper, nothing on the disk.
            case Damage::Huge: fs::resize_file(path, std::uintmax_t{8} << 30); return;
            case Damage::Empty: break;
            case Damage::CutInHalf: bytes = whole.substr(0, whole.size() / 2); break;
            case Damage::Garbage: {
                std::mt19937 random(11);
                bytes.resize(whole.size());
                for (char& b : bytes) b = static_cast<char>(random());
                break;
            }
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    testsupport::TempFolder assets_;
};

TEST_P(GameDamagedFile, GetsOneLineNamingItAndWhatTheGameDoes) {
    const DamagedFile& c = GetParam();
    Damaged(c);
    Paths::SetAssetsRoot(assets_.Path());
    Paths::SetStreamingAssetsPath(assets_ / "StreamingAssets");
    StartFromSplash();
    // The word list is read on a worker after the main scene is up.
    ASSERT_TRUE(FramesUntil([] {
        auto* controller = GameObject::FindObjectOfType<GameController>();
        return controller && controller->ValidWords();
    }));

    // A sound that could not be read plays nothing and says nothing more.
    SoundController::GetInstance()->PlaySound("button-click");
    Frame();

    std::string shot = std::string("damaged_") + c.file + "_" + std::to_string(int(c.damage));
    std::replace_if(shot.begin(), shot.end(), [](char ch) { return ch == '/' || ch == '.'; }, '_');
    SaveScreenshot(shot);

    std::vector<std::string> lines;
    for (const auto& entry : log_.Entries())
        if (entry.level != LogLevel::Info && entry.text.find(c.named) != std::string::npos) lines.push_back(entry.text);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[0] + "\n" + lines.back());
    EXPECT_NE(lines[0].find(c.outcome), std::string::npos) << lines[0];
    // What follows from the damage is not told again and again.
    EXPECT_LE(log_.Count(LogLevel::Warning, "Add ext Resource False"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "no sound named"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameDamagedFile,
    ::testing::Values(
        DamagedFile{"wordlists/words.txt", Damage::Garbage, "wordlists/words ",
                    "holds characters other than the letters a to z"},
        DamagedFile{"wordlists/words.txt", Damage::CutInHalf, "wordlists/words ", "it is cut short); only the"},
        DamagedFile{"wordlists/words.txt", Damage::Empty, "wordlists/words ", "no extra word can be found"},
        DamagedFile{"wordlists/words.count", Damage::Garbage, "wordlists/words.count", "cut short goes unnoticed"},
        DamagedFile{"wordlists/words.count", Damage::Missing, "wordlists/words.count", "cut short goes unnoticed"},
        DamagedFile{"StreamingAssets/background/main.jpg", Damage::CutInHalf, "background/main.jpg",
                    "cut short); the main screen keeps the scene's own picture"},
        DamagedFile{"StreamingAssets/background/loadBg.jpg", Damage::CutInHalf, "background/loadBg.jpg",
                    "cut short); the splash keeps its own picture"},
        DamagedFile{"sounds/sounds.tsv", Damage::Empty, "sounds/sounds.tsv", "holds no sounds; the game plays silent"},
        DamagedFile{"sounds/button-click.wav", Damage::Huge, "button-click",
                    "larger than 67108864 bytes); row left out, the game plays on without the sound"},
        DamagedFile{"sounds/button-click.wav", Damage::Garbage, "button-click", "the game plays on without the sound"},
        DamagedFile{"sky/presets.tsv", Damage::Missing, "sky/presets.tsv", "cannot be read"},
        DamagedFile{"sky/presets.tsv", Damage::CutInHalf, "sky/presets.tsv", "; the sky stays as it is"},
        DamagedFile{"databin/questsItem.csv", Damage::Missing, "databin/questsItem", "the table is empty"},
        DamagedFile{"databin/imageItem.csv", Damage::CutInHalf, "databin/imageItem", "the file is cut short"},
        DamagedFile{"settings.json", Damage::Missing, "settings.json", "the game runs on its defaults"},
        DamagedFile{"settings.json", Damage::CutInHalf, "settings.json", "is not used: it is not JSON"},
        DamagedFile{"levels/levels.pack", Damage::Missing, "levels/levels.pack", "no levels to play"},
        DamagedFile{"levels/levels.pack", Damage::CutInHalf, "levels/levels.pack", "(cut short?)); no levels to play"},
        DamagedFile{"levels/levels.pack", Damage::Garbage, "levels/levels.pack", "(not a level pack)); no levels to play"}));

}  // namespace
