// The sound tables read from the built sound table: every row of the
// build with its clip, and bad rows left out with a line naming them.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/paths.h"
#include "scenes/sound_table.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace {

using engine::LogLevel;

// Checks the sound table reader three ways: on the built table with its clips, on handwritten text
// with clip loading off, and on clip files that cannot be used. Each test compares the returned
// tables with the warnings in log_, because a row that is dropped must also be reported. The log
// gathers over a whole test, so counts per case need it cleared first.
class SoundTable : public testsupport::EngineTest {};

TEST_F(SoundTable, BuiltTableGivesEveryEffectAndTheLoopingMusicWithClips) {
    scenes::SoundTables tables = scenes::LoadSoundTables();
    ASSERT_EQ(tables.sounds.size(), 9u);
    ASSERT_EQ(tables.music.size(), 1u);
    for (const auto& sound : tables.sounds) {
        EXPECT_NE(sound.m_audioClip, nullptr) << sound.m_name;
        EXPECT_NE(sound.m_type, GameConstants::SoundClipId::SC_UNKNOWN) << sound.m_name;
    }
    EXPECT_EQ(tables.music[0].m_type, GameConstants::MusicClipId::MC_DEFAULT_BGM);
    EXPECT_TRUE(tables.music[0].m_playAndLoopOnStart);
    EXPECT_NE(tables.music[0].m_audioClip, nullptr);
}

TEST_F(SoundTable, BadRowsAreLeftOutWithALineAndTheRestRead) {
    const char* text =
        "# name\tfile\tkind\tid\tvolume\tloop\n"
        "click\tsounds/click.wav\teffect\t0\t0.8\t0\n"
        "short\tsounds/short.wav\teffect\n"
        "loud\tsounds/loud.wav\teffect\tone\t0.5\t0\n"
        "odd\tsounds/odd.wav\tvoice\t1\t0.5\t0\n"
        "\n"
        "theme\tsounds/theme.wav\tmusic\t0\t0.6\t1\n";
    // With clip loading off the wave files named in the text need not exist, so only the rows
    // themselves are judged.
    scenes::SoundTables tables = scenes::ParseSoundTable(text, /*loadClips=*/false);
    ASSERT_EQ(tables.sounds.size(), 1u);
    EXPECT_EQ(tables.sounds[0].m_name, "click");
    EXPECT_EQ(tables.sounds[0].m_type, GameConstants::SoundClipId::SC_BTN_CLICK);
    EXPECT_FLOAT_EQ(tables.sounds[0].m_clipVolume, 0.8f);
    ASSERT_EQ(tables.music.size(), 1u);
    EXPECT_FLOAT_EQ(tables.music[0].m_clipVolume, 0.6f);
    for (const char* line : {"sounds.tsv line 3: fewer than six columns", "sounds.tsv line 4: id \"one\"",
                             "sounds.tsv line 5: kind \"voice\" is neither effect nor music"})
        EXPECT_TRUE(log_.Has(LogLevel::Warning, line)) << line;
    // Three bad rows, three warnings: the blank line is skipped without one.
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"sounds.tsv line"}), 3);
}

TEST_F(SoundTable, RowWhoseClipCannotBeReadIsLeftOutWithOneLine) {
    testsupport::TempFolder assets;
    engine::Paths::SetAssetsRoot(assets.Path());
    assets.Write("sounds/huge.wav", "RIFF");
    // Sparse: gigabytes on paper, nothing on the disk.
    std::filesystem::resize_file(assets / "sounds/huge.wav", std::uintmax_t{8} << 30);
    // Starts with the right four letters, so the reader has to look past them to refuse it.
    assets.Write("sounds/noise.wav", "RIFF and then nothing a wave file holds");
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"sounds/no-such-clip.wav", "the file is missing"},
        {"sounds/huge.wav", "larger than"},
        {"sounds/noise.wav", "WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log_.Clear();
        const std::string row = std::string("ghost\t") + c.file + "\teffect\t0\t1\t0\n";
        scenes::SoundTables tables = scenes::ParseSoundTable(row + "theme\t" + c.file + "\tmusic\t0\t1\t1\n",
                                                             /*loadClips=*/true);
        EXPECT_TRUE(tables.sounds.empty());
        EXPECT_TRUE(tables.music.empty());
        // Only the effect's name is kept as silent; the music row is dropped without an entry.
        EXPECT_EQ(tables.silent, std::vector<std::string>{"ghost"}) << "so a later play says nothing more";
        ASSERT_EQ(log_.Count(LogLevel::Warning, {"no clip " + std::string(c.file), c.reason}), 2);
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"line 1", "the game plays on without the sound \"ghost\""}), 1);
        EXPECT_EQ(log_.Entries().size(), 2u) << "one line a row";
    }
}

}  // namespace
