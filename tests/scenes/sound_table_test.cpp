// The sound tables read from the built sound table: every row of the
// build with its clip, and bad rows left out with a line naming them.

#include <gtest/gtest.h>

#include "scenes/sound_table.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogLevel;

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
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"sounds.tsv line"}), 3);
}

TEST_F(SoundTable, RowWhoseClipIsMissingIsLeftOut) {
    scenes::SoundTables tables =
        scenes::ParseSoundTable("ghost\tsounds/no-such-clip.wav\teffect\t0\t1\t0\n", /*loadClips=*/true);
    EXPECT_TRUE(tables.sounds.empty());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "no clip sounds/no-such-clip.wav"));
}

}  // namespace
