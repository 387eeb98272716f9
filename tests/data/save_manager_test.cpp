// The puzzle save file: written whole and atomically at pause and destroy,
// read once and cached, damaged files kept aside, duplicate ids refused.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "data/save_manager.h"
#include "data_fixture.h"

using engine::GameObject;
using engine::LogLevel;
using nlohmann::ordered_json;

namespace datatest {
namespace {

// Runs SaveManager against real files in the fixture's folder, with Saved objects whose id and
// state each test sets by hand. Tests register them, cause a write directly or through a pause, a
// destroy or a commit scope, and compare the exact text of save.json. Later tests use
// StartAfterAKill to put a new manager on the same files and see whether it reads save.json or the
// copy held in the preferences. The preference store and the write hooks of FileSystem are static,
// so a hook set for one step must be spent or removed before the next.
class Saved : public engine::Component, public ISaveable {
    ENGINE_COMPONENT(Saved)
    std::string id = "puzzle";
    ordered_json state = ordered_json::object();
    // Counts the calls of Save, so a test can show that a refused object was never asked for its
    // state.
    int saves = 0;

    std::string SaveId() const override { return id; }
    ordered_json Save() override {
        ++saves;
        return state;
    }
};

class SaveManagerTest : public DataTest {
protected:
    // Belongs to its game object, not to the fixture: once that object is destroyed or
    // StartAfterAKill has reset the world, this pointer must not be used.
    SaveManager* manager_ = nullptr;
    void SetUp() override {
        DataTest::SetUp();
        manager_ = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    }
    // The id names the game object before it is moved into the component, so these two lines
    // cannot be swapped. The result of Register is dropped on purpose: a refused duplicate still
    // comes back as a live object.
    Saved* MakeSaved(std::string id, ordered_json state) {
        auto* s = GameObject::Create(id)->AddComponent<Saved>();
        s->id = std::move(id);
        s->state = std::move(state);
        manager_->Register(s);
        return s;
    }
    // A missing or unreadable file gives the same empty text as an empty one, so compare it with
    // text that is not empty.
    std::string FileText() const { return engine::FileSystem::ReadAll(SaveManager::SaveFilePath()).ValueOr(""); }
};

TEST_F(SaveManagerTest, FirstStartReadsNothingThenAPauseWritesWhatLaterLoadsRead) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 5}});
    EXPECT_EQ(manager_->LoadSave(puzzle), nullptr);
    EXPECT_EQ(manager_->LoadSave("other"), nullptr);
    // False is the resume, which must not write. Only the pause below creates the file.
    engine::World::Get().NotifyPause(false);
    EXPECT_FALSE(engine::FileSystem::Exists(SaveManager::SaveFilePath()));

    engine::World::Get().NotifyPause(true);
    // The same manager has already answered null for this id, so the write must also renew what
    // later loads answer from.
    const ordered_json* loaded = manager_->LoadSave(puzzle);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ((*loaded)["coins"], 5);
}

TEST_F(SaveManagerTest, FileHoldsEveryObjectInRegistrationOrderCompactly) {
    // Pairs led by a string become an object, while the inner {1, 2} becomes an array because its
    // elements are no such pairs. ordered_json keeps z before a, which the comparison of the whole
    // text relies on.
    ordered_json state = {{"z", 1}, {"a", "text"}, {"list", {1, 2}}, {"flag", true}};
    MakeSaved("second", ordered_json::object());
    MakeSaved("first", state);
    ASSERT_TRUE(manager_->WriteSaveFile());
    EXPECT_EQ(FileText(), R"({"second":{},"first":{"z":1,"a":"text","list":[1,2],"flag":true}})");
}

// The first load keeps the whole file, not just the id it was asked for: asking for "a" also fixes
// "b", which therefore answers 2 and not the 20 written afterwards.
TEST_F(SaveManagerTest, LoadsAnswerFromTheFirstReadEvenAfterTheFileChanges) {
    folder_.Write("data/save.json", R"({"a":{"v":1},"b":{"v":2}})");
    EXPECT_EQ((*manager_->LoadSave("a"))["v"], 1);
    folder_.Write("data/save.json", R"({"a":{"v":10},"b":{"v":20}})");
    EXPECT_EQ((*manager_->LoadSave("b"))["v"], 2);
}

// The text is valid JSON, but its top level is an array, so there is nothing to look an id up in
// and the answer is null.
TEST_F(SaveManagerTest, NotAnObjectOrMissingIdReadsAsNull) {
    folder_.Write("data/save.json", "[1,2,3]");
    EXPECT_EQ(manager_->LoadSave("a"), nullptr);
}

TEST_F(SaveManagerTest, DamagedFileIsMovedAsideAndNeverOverwrittenUnseen) {
    folder_.Write("data/save.json", R"({"puzzle":{"coins":)");
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    EXPECT_EQ(manager_->LoadSave(puzzle), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"save.json is not valid JSON", "damaged-1"}), 1);
    // The text is cut in the middle of a value. It must arrive under the new name byte for byte,
    // so that whatever it still holds can be recovered.
    EXPECT_EQ(folder_.Read("data/save.json.damaged-1"), R"({"puzzle":{"coins":)");

    // Damaged again, and this time written before anything read it.
    folder_.Write("data/save.json", "garbage");
    // A new manager has no cached read, so the write itself has to look at the file and move it
    // away before replacing it. The name damaged-1 is taken from the first round, so the number
    // goes up to 2.
    SaveManager* fresh = GameObject::Create("fresh")->AddComponent<SaveManager>();
    fresh->Register(puzzle);
    ASSERT_TRUE(fresh->WriteSaveFile());
    EXPECT_EQ(folder_.Read("data/save.json.damaged-2"), "garbage");
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1}})");
}

// What stands at save.json when it cannot be read, and the kind of file it is.
struct Unreadable {
    const char* name;
    // Called with the path of save.json once its folder exists, and must leave something there
    // that a read fails on.
    std::function<void(const std::string& path)> make;
    // The type of the entry itself, not of what a link points to. It is how the tests recognise
    // the entry after a move.
    std::filesystem::file_type kind;
    // Set where only the permission bits stop the read, since root is not bound by them.
    bool needsNonRoot = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const Unreadable& c, std::ostream* out) { *out << c.name; }

class UnreadableSaveTest : public SaveManagerTest, public ::testing::WithParamInterface<Unreadable> {
protected:
    std::string Path() const { return folder_ / "data/save.json"; }
    void SetUp() override {
        SaveManagerTest::SetUp();
        // None of the make functions creates parent folders, so this has to come before them.
        ASSERT_TRUE(engine::FileSystem::CreateDirectories(folder_ / "data"));
        // Leaves before make runs, and a skip in SetUp also keeps the test body from running.
        if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads every file";
        GetParam().make(Path());
    }
    std::filesystem::file_type KindAt(const std::string& path) const {
        // symlink_status does not follow links. With status, the dangling link would look like a
        // missing file and the other link like its target.
        return std::filesystem::symlink_status(path).type();
    }
};

// The kind is checked again after the write, to show that the new save.json neither replaced nor
// went through the entry set aside. A file without permissions can still be moved, because a
// rename needs rights on the folder and not on the file.
TEST_P(UnreadableSaveTest, IsKeptAsideAndTheNextWriteStartsAFreshFile) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    EXPECT_EQ(manager_->LoadSave(puzzle), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"save.json could not be read", "save.json.damaged-1"}), 1);
    EXPECT_EQ(KindAt(Path() + ".damaged-1"), GetParam().kind);
    ASSERT_TRUE(manager_->WriteSaveFile());
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1}})");
    EXPECT_EQ(KindAt(Path() + ".damaged-1"), GetParam().kind);
}

TEST_P(UnreadableSaveTest, ThatCannotBeMovedIsNeverWrittenOver) {
    // Takes the names damaged-1 to damaged-999, which leaves the manager no free name to move the
    // file to.
    for (int n = 1; n < 1000; ++n) folder_.Write("data/save.json.damaged-" + std::to_string(n), "");
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    EXPECT_EQ(manager_->LoadSave(puzzle), nullptr);
    EXPECT_FALSE(manager_->WriteSaveFile());
    engine::World::Get().NotifyPause(true);
    EXPECT_EQ(KindAt(Path()), GetParam().kind);
    // Load, write and pause all meet the same entry, yet the error is logged once. No warning may
    // appear either, as that would claim a move that did not happen.
    EXPECT_EQ(log_.Count(LogLevel::Error, {"save.json could not be read", "not written over"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"save.json"}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveManager, UnreadableSaveTest,
    ::testing::Values(
        Unreadable{"Folder", [](const std::string& path) { std::filesystem::create_directory(path); },
                   std::filesystem::file_type::directory},
        Unreadable{"DanglingLink", [](const std::string& path) { std::filesystem::create_symlink("gone", path); },
                   std::filesystem::file_type::symlink},
        // Reading the reader's own memory from address 0 fails.
        Unreadable{"ReadError",
                   [](const std::string& path) { std::filesystem::create_symlink("/proc/self/mem", path); },
                   std::filesystem::file_type::symlink},
        Unreadable{"NoPermission",
                   [](const std::string& path) {
                       // The content is valid JSON, so only the missing permission can make this
                       // case fail.
                       std::ofstream(path) << "{}";
                       std::filesystem::permissions(path, std::filesystem::perms::none);
                   },
                   std::filesystem::file_type::regular, true},
        Unreadable{"Huge",
                   [](const std::string& path) {
                       std::ofstream(path) << "{}";
                       // One byte over the cap is the smallest size that must be refused.
                       // resize_file fills the added length with zero bytes.
                       std::filesystem::resize_file(path, engine::FileSystem::kStoredFileCap + 1);
                   },
                   std::filesystem::file_type::regular}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, FailedWriteLeavesThePreviousFileWhole) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    ASSERT_TRUE(manager_->WriteSaveFile());
    puzzle->state["coins"] = 2;
    // Fails the write at each stage in turn. The state already says 2, so a file still saying 1
    // shows that nothing of the failed attempt reached it.
    for (engine::WriteStep step : {engine::WriteStep::Open, engine::WriteStep::Write, engine::WriteStep::Sync,
                                   engine::WriteStep::Rename}) {
        engine::FileSystem::InjectWriteFailure(step);
        EXPECT_FALSE(manager_->WriteSaveFile()) << engine::WriteStepName(step);
        EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1}})") << engine::WriteStepName(step);
    }
    EXPECT_EQ(folder_.Entries().count("data"), 1u);
    // Succeeds without any hook being cleared: an injected failure is used up by the write it
    // hits.
    ASSERT_TRUE(manager_->WriteSaveFile());
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":2}})");
}

TEST_F(SaveManagerTest, DuplicateSaveIdIsRefusedAndTheOthersStillSave) {
    MakeSaved("puzzle", {{"coins", 1}});
    // Refused inside MakeSaved because the first "puzzle" holds the id. Its 99 must not reach the
    // file, and its Save must not be called.
    Saved* twin = MakeSaved("puzzle", {{"coins", 99}});
    Saved* other = MakeSaved("other", {{"x", 1}});
    EXPECT_FALSE(manager_->Register(other));  // the same object twice
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"\"puzzle\" is registered already"}), 1);
    ASSERT_TRUE(manager_->WriteSaveFile());
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1},"other":{"x":1}})");
    EXPECT_EQ(twin->saves, 0);
    EXPECT_EQ(manager_->GetSaveables().size(), 2u);
}

// With no object registered, a pause must not replace the stored data with an empty object.
TEST_F(SaveManagerTest, WriteWithNothingRegisteredLeavesTheFile) {
    folder_.Write("data/save.json", R"({"kept":1})");
    engine::World::Get().NotifyPause(true);
    EXPECT_EQ(FileText(), R"({"kept":1})");
}

TEST_F(SaveManagerTest, DestroyWritesAndKeepsTheLastStateOfObjectsGoneFirst) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 3}});
    engine::World::Get().NotifyPause(true);
    puzzle->state["coins"] = 4;
    // The 4 is lost by design: destroying a saveable does not ask it for its state, so the manager
    // still holds the 3 from the pause and writes that.
    GameObject::DestroyImmediate(puzzle->GetGameObject());
    // The scene goes: the manager's destroy writes, and the puzzle's member stays.
    GameObject::DestroyImmediate(manager_->GetGameObject());
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":3}})");
}

// A new process on the same folder, as a kill leaves it: the files stay as
// they are now, whatever the old world saves on its way out.
SaveManager* StartAfterAKill() {
    // An empty optional means that the file did not exist and has to be gone again afterwards,
    // which differs from a file with empty text.
    std::map<std::string, std::optional<std::string>> files;
    for (const std::string& path : {SaveManager::SaveFilePath(), engine::PreferenceStore::FilePath()})
        files[path] = engine::FileSystem::Exists(path) ? engine::FileSystem::ReadAll(path).ValueOr("")
                                                       : std::optional<std::string>();
    // The world goes before the store, so that values saved by dying objects do not stay in the
    // store's memory. The files are put back only after both, which undoes whatever was written on
    // the way out.
    engine::World::Reset();
    engine::PreferenceStore::ResetForTesting();
    for (const auto& [path, text] : files) {
        if (text) {
            EXPECT_TRUE(engine::FileSystem::WriteAtomic(path, *text));
        } else {
            EXPECT_TRUE(engine::FileSystem::Remove(path));
        }
    }
    return GameObject::Create("SaveManager")->AddComponent<SaveManager>();
}

TEST_F(SaveManagerTest, AKillBetweenThePreferencesAndTheFileReadsTheCopyWrittenFirst) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    ASSERT_TRUE(manager_->WriteSaveFile());
    puzzle->state["coins"] = 2;
    engine::PreferenceStore::SetInt("hearts", 3);
    // The preference file takes the hearts and the copy; save.json is never written.
    engine::FileSystem::ObserveWrites([](const std::string& path) {
        // The preference write is already past failing when the observer sees its path, so the
        // injected failure lands on the next write, which is save.json.
        if (path.ends_with(engine::PreferenceStore::kFileName))
            engine::FileSystem::InjectWriteFailure(engine::WriteStep::Open);
    });
    EXPECT_FALSE(manager_->WriteSaveFile());
    // Left in place, the observer would also make the file restore in StartAfterAKill fail.
    engine::FileSystem::ObserveWrites(nullptr);
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1}})");

    SaveManager* next = StartAfterAKill();
    EXPECT_EQ(engine::PreferenceStore::GetInt("hearts"), 3);
    const ordered_json* loaded = next->LoadSave("puzzle");
    ASSERT_NE(loaded, nullptr);
    // save.json still says 1 and the copy in the preferences says 2. The copy is the newer one, so
    // it wins, with one warning.
    EXPECT_EQ((*loaded)["coins"], 2);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"misses the last save, which was cut short", "copy"}), 1);
}

TEST_F(SaveManagerTest, AFileThatMatchesItsCopyHasNoneOrWasChangedByHandIsReadAsItIs) {
    MakeSaved("puzzle", {{"coins", 4}});
    ASSERT_TRUE(manager_->WriteSaveFile());
    EXPECT_EQ((*StartAfterAKill()->LoadSave("puzzle"))["coins"], 4);
    // Put back from a backup, or edited: the copy is of another file.
    folder_.Write("data/save.json", R"({"puzzle":{"coins":5}})");
    // A difference alone does not make the copy win: it holds 4, the file holds 5, and the file is
    // used without a warning.
    EXPECT_EQ((*StartAfterAKill()->LoadSave("puzzle"))["coins"], 5);
    // An older game's folder: save.json alone.
    engine::PreferenceStore::DeleteKey(SaveManager::kCopyKey);
    (void)engine::PreferenceStore::Save();
    // The removed key had to be saved first, because StartAfterAKill carries over the preference
    // file on disk and not the store's memory.
    folder_.Write("data/save.json", R"({"puzzle":{"coins":6}})");
    EXPECT_EQ((*StartAfterAKill()->LoadSave("puzzle"))["coins"], 6);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"SaveManager"}), 0);
}

TEST_F(SaveManagerTest, AnUnusableFileGivesWayToItsCopy) {
    MakeSaved("puzzle", {{"coins", 8}});
    ASSERT_TRUE(manager_->WriteSaveFile());
    folder_.Write("data/save.json", R"({"puzzle":{"coi)");
    // The cut-off file cannot be parsed, so the 8 comes from the copy. The file is still moved
    // aside rather than dropped.
    EXPECT_EQ((*StartAfterAKill()->LoadSave("puzzle"))["coins"], 8);
    EXPECT_EQ(folder_.Read("data/save.json.damaged-1"), R"({"puzzle":{"coi)");
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"save.json could not be used", "copy"}), 1);
}

TEST_F(SaveManagerTest, APreferenceFileThatCannotBeWrittenHoldsTheFileBackToo) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    ASSERT_TRUE(manager_->WriteSaveFile());
    puzzle->state["coins"] = 2;
    // Hits the first write of the pair, the preference file. WriteSaveFile must then stop before
    // save.json, so after the restart both sides agree on 1.
    engine::FileSystem::InjectWriteFailure(engine::WriteStep::Rename);
    EXPECT_FALSE(manager_->WriteSaveFile());
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1}})") << "save.json never runs ahead of its copy";
    EXPECT_EQ((*StartAfterAKill()->LoadSave("puzzle"))["coins"], 1);
}

TEST_F(SaveManagerTest, APreferenceFileKeptAsFoundStillLetsTheFileBeWritten) {
    // Root may write in a folder whatever its permission bits say, so the lock below would have no
    // effect.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every folder";
    // Unusable, and in a folder where it cannot be moved aside.
    folder_.Write("data/prefs.json", "not json");
    // Read and execute still let the file be opened and read, but without the write bit no entry
    // can be renamed or created in the folder.
    std::filesystem::permissions(folder_ / "data",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    MakeSaved("puzzle", {{"coins", 7}});
    // Has to be checked while the folder is locked: the store must meet the unusable file at a
    // time when it cannot move it.
    EXPECT_TRUE(engine::PreferenceStore::WritesHeldBack());
    std::filesystem::permissions(folder_ / "data", std::filesystem::perms::owner_all);
    // The folder is writable again, but the store still holds back its writes. The save goes
    // through without a copy, and the preference file stays as found.
    ASSERT_TRUE(manager_->WriteSaveFile());
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":7}})");
    EXPECT_EQ(folder_.Read("data/prefs.json"), "not json");
}

TEST_F(SaveManagerTest, ACommitScopeWritesOnceAtItsEndWithEverythingItHeld) {
    Saved* puzzle = MakeSaved("puzzle", {{"coins", 1}});
    ASSERT_TRUE(manager_->WriteSaveFile());
    int writes = 0;
    // Counts each file written, whichever file it is.
    engine::FileSystem::ObserveWrites([&](const std::string&) { ++writes; });
    {
        SaveManager::CommitScope outer;
        puzzle->state["coins"] = 2;
        SaveManager::Commit();
        {
            SaveManager::CommitScope inner;
            engine::PreferenceStore::SetInt("claimed", 1);
            SaveManager::Commit();
        }
        // Two commits have been called and the inner scope has closed, yet nothing is written:
        // only the end of the outermost scope writes.
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(FileText(), R"({"puzzle":{"coins":1}})");
    }
    // The observer refers to a local variable, so it must be removed before the test returns.
    engine::FileSystem::ObserveWrites(nullptr);
    EXPECT_EQ(writes, 2) << "the preference file, then save.json";
    EXPECT_EQ(FileText(), R"({"puzzle":{"coins":2}})");
    StartAfterAKill();
    EXPECT_EQ(engine::PreferenceStore::GetInt("claimed"), 1);
}

}  // namespace
}  // namespace datatest
