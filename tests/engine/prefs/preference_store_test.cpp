/*
 * Tests the static PreferenceStore against a real file in a temp folder. Values are set in memory,
 * reach prefs.json through Save or through the frame loop, and are loaded again on first use after
 * ResetForTesting, which forgets them without saving. Write failures are injected through
 * FileSystem, and damaged files are written by hand, to show that neither the old file nor unsaved
 * values get lost. The captured log is checked as well, since the number of messages is part of
 * the behaviour.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/assets/file_system.h"
#include "support/log_capture.h"
#include "engine/assets/paths.h"
#include "support/temp_folder.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_file.h"

namespace engine {
namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;

// The store, the data path and the injected failures are all static and would leak from one test
// into the next, so they are put back here.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetPersistentDataPath(dir_.Path());
        PreferenceStore::ResetForTesting();
    }
    void TearDown() override {
        // A test that stops early may leave a failure armed, which would then hit the next test's
        // write.
        FileSystem::ClearInjectedFailures();
        PreferenceStore::ResetForTesting();
        Paths::ResetForTesting();
    }
    // Saves and forgets, so the next read comes from the file alone.
    void SaveAndReload() {
        ASSERT_TRUE(PreferenceStore::Save().Ok());
        PreferenceStore::ResetForTesting();
    }
    std::string FileText() const { return dir_.Read("prefs.json"); }

    TempFolder dir_;
    LogCapture log_;
};

TEST_F(PreferenceStoreTest, DefaultsWhenEmpty) {
    EXPECT_EQ(PreferenceStore::GetInt("missing"), 0);
    EXPECT_EQ(PreferenceStore::GetInt("missing", 42), 42);
    EXPECT_EQ(PreferenceStore::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PreferenceStore::GetString("missing"), "");
    EXPECT_EQ(PreferenceStore::GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(PreferenceStore::HasKey("missing"));
    EXPECT_EQ(PreferenceStore::FilePath(), dir_ / "prefs.json");
    // A file that does not exist yet is a normal first start, not damage, so nothing may be
    // logged.
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

TEST_F(PreferenceStoreTest, IntsRoundTripThroughAFreshLoad) {
    const int values[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int i = 0; i < 5; ++i) PreferenceStore::SetInt("int" + std::to_string(i), values[i]);
    SaveAndReload();
    // The default 7 is none of the values, so a lost entry cannot pass for a stored 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PreferenceStore::GetInt("int" + std::to_string(i), 7), values[i]);
}

TEST_F(PreferenceStoreTest, FloatsRoundTripBitForBit) {
    const float values[] = {0.1f,    -0.0f, 1.0f / 3.0f, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 123456.789f,
                            1e-30f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    const int count = static_cast<int>(std::size(values));
    for (int i = 0; i < count; ++i) PreferenceStore::SetFloat(std::to_string(i) + "_float", values[i]);
    PreferenceStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    SaveAndReload();
    for (int i = 0; i < count; ++i) {
        const float back = PreferenceStore::GetFloat(std::to_string(i) + "_float", 99);
        // Compared as bits, because == takes -0.0 and 0.0 for equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(values[i])) << values[i];
    }
    // NaN equals nothing, itself included, so it is checked apart from the others.
    EXPECT_TRUE(std::isnan(PreferenceStore::GetFloat("nan")));
}

// Keys and strings are bytes: the game stores player names, saved words and
// serialised state in them.
TEST_F(PreferenceStoreTest, OddKeysAndStringsRoundTrip) {
    const std::vector<std::string> texts = {
        "",
        "plain",
        "two\nlines\r\nand\ttab",
        "quote \" backslash \\ slash /",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE5\xAD\x97 \xF0\x9F\x98\x80",  // Cyrillic, CJK, emoji
        std::string("nul\0inside", 10),
        "\xFF\xFE not utf-8",
        "\xC0\x80 overlong",
        "\xED\xA0\x80 surrogate",
        "cut \xE2\x82",
        "base64:QQ==",  // looks like the file's own encoding
        "A",            // what that encoding would decode to
        std::string(100000, 'x'),
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text serves once as a key and once as the value of the text before it, the last
        // wrapping round to the first. Key and value thus differ, and a mix-up between them shows.
        PreferenceStore::SetString(texts[i], texts[(i + 1) % texts.size()]);
    }
    SaveAndReload();
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(PreferenceStore::HasKey(texts[i])) << i;
        // "?" is none of the texts, so a missing value cannot pass.
        EXPECT_EQ(PreferenceStore::GetString(texts[i], "?"), texts[(i + 1) % texts.size()]) << i;
    }
    // A warning would mean a skipped entry, for instance if "base64:QQ==" and "A" had ended up as
    // the same key.
    EXPECT_TRUE(log_.Lines(LogLevel::Warning).empty());
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    PreferenceStore::SetInt("i", 5);
    PreferenceStore::SetFloat("f", 2.5f);
    PreferenceStore::SetString("s", "12");
    SaveAndReload();
    // Types are not converted: the int 5 is not read as a float, nor the text "12" as an int.
    EXPECT_EQ(PreferenceStore::GetFloat("i", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("i", "d"), "d");
    EXPECT_EQ(PreferenceStore::GetInt("f", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("f", "d"), "d");
    EXPECT_EQ(PreferenceStore::GetInt("s", -1), -1);
    EXPECT_EQ(PreferenceStore::GetFloat("s", -1), -1);
    // The mismatched reads above have left the stored value alone.
    EXPECT_EQ(PreferenceStore::GetInt("i"), 5);
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore::SetInt("k", 5);
    PreferenceStore::SetString("k", "now text");
    SaveAndReload();
    // A key holds one value whatever its type, so the int is gone rather than kept beside the
    // text.
    EXPECT_EQ(PreferenceStore::GetInt("k", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("k"), "now text");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllPersist) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 2);
    PreferenceStore::SetString("c", "3");
    SaveAndReload();
    PreferenceStore::DeleteKey("a");
    // Deleting an absent key is allowed and has no effect.
    PreferenceStore::DeleteKey("never there");
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_EQ(PreferenceStore::GetInt("a", -1), -1);
    // Reloading shows that the deletion reached the file and not just memory.
    SaveAndReload();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(PreferenceStore::HasKey("b"));
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    EXPECT_FALSE(PreferenceStore::HasKey("c"));
    SaveAndReload();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    EXPECT_FALSE(PreferenceStore::HasKey("c"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreNotOnDisk) {
    PreferenceStore::SetInt("kept", 1);
    SaveAndReload();
    PreferenceStore::SetInt("lost", 2);
    // Stands in for a process that ends without saving.
    PreferenceStore::ResetForTesting();
    EXPECT_EQ(PreferenceStore::GetInt("kept"), 1);
    EXPECT_FALSE(PreferenceStore::HasKey("lost"));
}

// An injected open failure doubles as a probe: Save succeeds only if it
// never tried to write.
TEST_F(PreferenceStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    // Returns true if Save tried to write. The attempt fails on purpose, so after a true result
    // the change is still unsaved.
    auto saveTouchesDisk = [] {
        FileSystem::InjectWriteFailure(WriteStep::Open);
        bool wrote = !PreferenceStore::Save().Ok();
        FileSystem::ClearInjectedFailures();
        return wrote;
    };
    EXPECT_FALSE(saveTouchesDisk()) << "nothing loaded, nothing set";
    PreferenceStore::SetInt("k", 1);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    EXPECT_FALSE(saveTouchesDisk()) << "saved already";
    // Neither call changes anything, so neither may mark the store as changed.
    PreferenceStore::SetInt("k", 1);
    PreferenceStore::DeleteKey("absent");
    EXPECT_FALSE(saveTouchesDisk()) << "same value again";
    PreferenceStore::SetFloat("k", 1.0f);
    EXPECT_TRUE(saveTouchesDisk()) << "same number, other type";
    // The probe's own save failed, so the float has to be saved here, or the reset would drop it.
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    PreferenceStore::ResetForTesting();
    EXPECT_FALSE(saveTouchesDisk()) << "fresh load";
    // After the reset the store must load the file first to know that there is a "k" to delete.
    PreferenceStore::DeleteKey("k");
    EXPECT_TRUE(saveTouchesDisk()) << "deleted";
}

TEST_F(PreferenceStoreTest, FileIsReadLazilyFromTheCurrentFolder) {
    TempFolder other;
    other.Write("prefs.json", R"({"level": {"type": "int", "value": 12}})");
    PreferenceStore::SetInt("level", 3);  // loads from dir_, not other
    Paths::SetPersistentDataPath(other.Path());
    // Once loaded, the values stay although the path has changed; 12 appears only after the reset
    // below.
    EXPECT_EQ(PreferenceStore::GetInt("level"), 3);
    PreferenceStore::ResetForTesting();
    EXPECT_EQ(PreferenceStore::GetInt("level"), 12);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsOldFileAndValuesAndRetries) {
    PreferenceStore::SetInt("coins", 100);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    const std::string before = FileText();

    PreferenceStore::SetInt("coins", 250);
    // Fails while writing, after the open, when a partly written file could be left behind; the
    // folder listing below checks that none is.
    FileSystem::InjectWriteFailure(WriteStep::Write);
    auto saved = PreferenceStore::Save();
    ASSERT_FALSE(saved.Ok());
    EXPECT_EQ(log_.Count(LogLevel::Error, {"prefs.json", "could not save"}), 1);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"prefs.json"});
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 250);
    EXPECT_TRUE(PreferenceStore::HasUnsavedChanges());

    // Succeeds without clearing the injection, which was for a single write, and without setting
    // the value again.
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    EXPECT_FALSE(PreferenceStore::HasUnsavedChanges());
    PreferenceStore::ResetForTesting();
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 250);
}

// The frame loop writes changes out on its own, so a kill loses at most
// about a second of them.
class WrittenSoonTest : public PreferenceStoreTest {
protected:
    void SetUp() override {
        PreferenceStoreTest::SetUp();
        World::Reset();
    }
    void TearDown() override {
        // The frame loop writes the store's changes, so the world is reset before the base resets
        // the store and the path.
        World::Reset();
        PreferenceStoreTest::TearDown();
    }
    // Frames of 1/60 s, then waits for the writer to finish.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Step(1.0f / 60);
        // Without this wait the tests would read the file while the writer may still be busy with
        // it.
        PreferenceStore::FinishWriting();
    }
    // Reads the file itself, since the store would answer from memory. -1 stands for text that
    // does not parse or has no "coins"; the tests store positive numbers only.
    int CoinsOnDisk() const {
        auto parsed = PreferenceFile::Parse(FileText());
        if (!parsed || !parsed->values.contains("coins")) return -1;
        return std::get<int>(parsed->values.at("coins"));
    }
};

TEST_F(WrittenSoonTest, FirstChangeAtTheNextFrameAndABurstOnceASecond) {
    PreferenceStore::SetInt("coins", 1);
    EXPECT_EQ(CoinsOnDisk(), -1);
    Frames(1);
    EXPECT_EQ(CoinsOnDisk(), 1);
    EXPECT_FALSE(PreferenceStore::HasUnsavedChanges());

    PreferenceStore::SetInt("coins", 2);
    // 30 frames are half a second, too soon after the first write.
    Frames(30);
    EXPECT_EQ(CoinsOnDisk(), 1) << "written again within a second";
    EXPECT_TRUE(PreferenceStore::HasUnsavedChanges());
    PreferenceStore::SetInt("coins", 3);
    // 30 + 40 frames are about 1.17 s, past the one-second gap. Only the latest value is written;
    // 2 never reaches the disk.
    Frames(40);
    EXPECT_EQ(CoinsOnDisk(), 3);
    EXPECT_FALSE(PreferenceStore::HasUnsavedChanges());
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"prefs.json"});
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

TEST_F(WrittenSoonTest, AFailingWriteIsSaidOnceAndTriedAgainEachSecond) {
    // Three failures: one at the first frame and one in each of the next two runs of 70 frames,
    // about 1.17 s each. The fourth attempt, in the last run, succeeds.
    FileSystem::InjectWriteFailure(WriteStep::Rename, 3);
    PreferenceStore::SetInt("coins", 5);
    Frames(1);
    Frames(70);
    Frames(70);
    EXPECT_EQ(CoinsOnDisk(), -1);
    EXPECT_TRUE(PreferenceStore::HasUnsavedChanges());
    // Three attempts have failed by now, but a lasting fault must not fill the log each second.
    EXPECT_EQ(log_.Count(LogLevel::Error, {"prefs.json", "could not save"}), 1);
    Frames(70);
    EXPECT_EQ(CoinsOnDisk(), 5);
    EXPECT_FALSE(PreferenceStore::HasUnsavedChanges());
    // A failed rename comes after the new contents were written, so those files must have been
    // removed too.
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"prefs.json"});
}

TEST_F(WrittenSoonTest, AnUnusableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    dir_.Write("prefs.json.damaged", "");
    // Takes up the names for kept copies, from ".damaged" and ".damaged-2" up to ".damaged-9999",
    // so the bad file cannot be moved aside.
    for (int n = 2; n < 10000; ++n) dir_.Write("prefs.json.damaged-" + std::to_string(n), "");
    dir_.Write("prefs.json", "not json {");
    PreferenceStore::SetInt("coins", 5);
    Frames(70);
    EXPECT_FALSE(PreferenceStore::Save().Ok());
    EXPECT_EQ(FileText(), "not json {");
    // The frame loop and the explicit Save both came up against the file, yet it is reported once.
    EXPECT_EQ(log_.Count(LogLevel::Error, {"prefs.json", "not writing over it"}), 1);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);

    // Once the user takes it away, the values are written.
    std::filesystem::remove(dir_ / "prefs.json");
    // The value was kept as unsaved all along, so it is written without being set again.
    Frames(70);
    EXPECT_EQ(CoinsOnDisk(), 5);
}

TEST_F(PreferenceStoreTest, SaveRecreatesARemovedDataFolder) {
    PreferenceStore::SetInt("k", 1);
    // The store is loaded by the SetInt above, so only the save has to cope with the missing
    // folder.
    std::filesystem::remove_all(dir_.Path());
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    EXPECT_TRUE(FileSystem::Exists(dir_ / "prefs.json"));
}

// The name becomes part of the test's name, for which GoogleTest wants unique, non-empty names of
// ASCII letters and digits.
struct DamageCase {
    std::string name;
    std::string contents;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in DamageCase's namespace.
// Without it, failures would show the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
    dir_.Write("prefs.json", GetParam().contents);
    // This first read triggers the load, which finds the damage and moves the file aside.
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_EQ(log_.Count(LogLevel::Error, {dir_ / "prefs.json", "prefs.json.damaged"}), 1);
    EXPECT_EQ(dir_.Read("prefs.json.damaged"), GetParam().contents);
    // Moved, not copied: the name is free for the next save.
    EXPECT_FALSE(FileSystem::Exists(dir_ / "prefs.json"));

    // The store works on, and a save does not touch the kept copy.
    PreferenceStore::SetInt("a", 1);
    SaveAndReload();
    EXPECT_EQ(PreferenceStore::GetInt("a"), 1);
    EXPECT_EQ(dir_.Read("prefs.json.damaged"), GetParam().contents);
}

// Valid JSON counts as damaged too if its top level is not an object. "Truncated" holds a complete
// entry "a", yet nothing is taken from it. "Binary" passes its length because it starts with a
// nul.
INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamagedFileTest,
    ::testing::Values(DamageCase{"NotJson", "this is not json"}, DamageCase{"Empty", ""},
                      DamageCase{"Truncated", R"({"a": {"type": "int", "value": 1}, "b": {"type": "str)"},
                      DamageCase{"TopLevelArray", R"([{"type": "int", "value": 1}])"},
                      DamageCase{"TopLevelNumber", "17"}, DamageCase{"InvalidUtf8", "{\"a\xFF\": 1}"},
                      DamageCase{"Binary", std::string("\0\x01\x02{", 4)}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, EarlierKeptCopiesAreNeverOverwritten) {
    dir_.Write("prefs.json.damaged", "first");
    dir_.Write("prefs.json.damaged-2", "second");
    dir_.Write("prefs.json", "third {");
    EXPECT_EQ(PreferenceStore::GetInt("x", 5), 5);
    EXPECT_EQ(dir_.Read("prefs.json.damaged"), "first");
    EXPECT_EQ(dir_.Read("prefs.json.damaged-2"), "second");
    // The first copy has no number and the second has -2, so this one takes the next free name,
    // -3.
    EXPECT_EQ(dir_.Read("prefs.json.damaged-3"), "third {");
}

TEST_F(PreferenceStoreTest, BadEntriesAreSkippedAndTheRestKept) {
    // Bad entries do not make the file damaged. 1.5 is not rounded to an int, 4294967296 is 2^32
    // and too large for one, and 1e300 is beyond float's limit of about 3.4e38. The whole number 2
    // is fine as a float.
    dir_.Write("prefs.json", R"({
        "good int": {"type": "int", "value": 7},
        "good float": {"type": "float", "value": 2},
        "good string": {"type": "string", "value": "yes"},
        "not an object": 5,
        "no type": {"value": 1},
        "no value": {"type": "int"},
        "unknown type": {"type": "bool", "value": true},
        "int as text": {"type": "int", "value": "7"},
        "fraction int": {"type": "int", "value": 1.5},
        "huge int": {"type": "int", "value": 4294967296},
        "huge float": {"type": "float", "value": 1e300},
        "number string": {"type": "string", "value": 3},
        "base64:!!!": {"type": "int", "value": 1},
        "bad base64 value": {"type": "string", "value": "base64:abc"}
    })");
    EXPECT_EQ(PreferenceStore::GetInt("good int"), 7);
    EXPECT_EQ(PreferenceStore::GetFloat("good float"), 2.0f);
    EXPECT_EQ(PreferenceStore::GetString("good string"), "yes");
    for (const char* bad : {"not an object", "no type", "no value", "unknown type", "int as text", "fraction int",
                            "huge int", "huge float", "number string", "base64:!!!", "bad base64 value"}) {
        EXPECT_FALSE(PreferenceStore::HasKey(bad)) << bad;
        // The quotes around the key keep one name from matching inside another, so each bad entry
        // has exactly one warning of its own.
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"prefs.json", std::string("'") + bad + "'"}), 1) << bad;
    }
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
    // The file stays in place, unlike a damaged one.
    EXPECT_TRUE(FileSystem::Exists(dir_ / "prefs.json"));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAside) {
    // A folder under the file's name makes reading fail whatever rights the test runs with;
    // changed permissions would not stop root.
    std::filesystem::create_directory(dir_ / "prefs.json");
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_EQ(log_.Count(LogLevel::Error, {"prefs.json"}), 1);
    EXPECT_TRUE(FileSystem::IsDirectory(dir_ / "prefs.json.damaged"));
    PreferenceStore::SetInt("a", 1);
    // Works because the folder was moved away and its name is free again.
    EXPECT_TRUE(PreferenceStore::Save().Ok());
}

}  // namespace
}  // namespace engine
