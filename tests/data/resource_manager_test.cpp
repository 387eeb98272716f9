// The image archive and text resources: ids from the image table and behind
// it, sprites made once on demand, and every failure answered with no
// sprite, an empty text or a mark that still turns true.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "data/resource_manager.h"
#include "data_fixture.h"
#include "engine/assets/bitmap.h"
#include "secondmode/game_copy_main.h"
#include "zip_builder.h"

using engine::GameObject;
using engine::LogLevel;
using EventType = GameConstants::GameEventType;

namespace datatest {
namespace {

// Counts deliveries whatever their type, so the numbers mean something only because SetUp
// registers it for a single event type.
class EventCounter : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(EventCounter)
    int count = 0;
    void OnEvent(EventType, const GameEventManager::EventArgs&) override { ++count; }
};

// A blank picture is enough, since the tests look at sizes and not at colours.
std::string Png(int width, int height) { return *engine::Bitmap(width, height).EncodePng(); }

class ResourceManagerTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The container comes first because List writes into its image table. The event bus is
        // created before the counter registers, and the manager last, when everything it may look
        // up exists.
        container_ = CreateContainer();
        GameObject::Create("bus")->AddComponent<GameEventManager>();
        counter_ = GameObject::Create("counter")->AddComponent<EventCounter>();
        GameEventManager::Register(EventType::ERT_LOAD_TEXT_RES_COMPLETE, counter_);
        manager_ = GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    }
    // Rows have to be added before Initialize, where the load starts; the row's id is what
    // GetImageResource is later asked for.
    void List(int32_t id, std::string url) { container_->m_imageItemTable.push_back({id, std::move(url)}); }
    void Archive(const std::string& bytes) { folder_.Write("streaming/res.bin", bytes); }
    void Streaming(const std::string& name, const std::string& text) { folder_.Write("streaming/" + name, text); }
    // Frames until the condition holds (requests finish on the web worker).
    bool StepUntil(const std::function<bool()>& done) {
        // A real-time limit, so a request that does not finish fails the test after five seconds
        // instead of hanging it. The short sleep in the loop gives the worker thread time to run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts
        // as success.
        return done();
    }
    void LoadImages() {
        manager_->Initialize();
        // A failed assertion here leaves just this helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return manager_->IsLoadingImageComplete(); }));
    }

    UserDataContainer* container_ = nullptr;
    EventCounter* counter_ = nullptr;
    ResourceManager* manager_ = nullptr;
};

// No frame is stepped between Initialize and the check: with nothing listed, there is no load to
// wait for.
TEST_F(ResourceManagerTest, EmptyImageTableIsCompleteAtOnceAndAnswersNoSprite) {
    manager_->Initialize();
    EXPECT_TRUE(manager_->IsLoadingImageComplete());
    EXPECT_EQ(manager_->GetImageResource(1), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "GetImageResource error => 1"));
}

TEST_F(ResourceManagerTest, SpriteByIdAndByNameIsTheSameAndDecodedOnce) {
    List(5, "main/btn_play.png");
    Archive(ZipBuilder().Add("main/btn_play.png", Png(4, 3)).Build());
    manager_->Initialize();
    EXPECT_FALSE(manager_->IsLoadingImageComplete());
    // An early request gets no sprite but does no lasting harm: the same id gives one after
    // loading ends.
    EXPECT_EQ(manager_->GetImageResource(5), nullptr);  // asked before the mark turns true
    ASSERT_TRUE(StepUntil([&] { return manager_->IsLoadingImageComplete(); }));

    auto byId = manager_->GetImageResource(GameConstants::ImageResId(5));
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->texture->Width(), 4);
    EXPECT_EQ(byId->texture->Height(), 3);
    EXPECT_EQ(byId->pivot.x, 0);
    EXPECT_EQ(byId->pivot.y, 0);
    EXPECT_EQ(byId->rect.width, 4);
    // Comparing pointers, not sizes, shows that both the name and the plain number lead to the one
    // sprite already made.
    EXPECT_EQ(manager_->GetImageResource("main/btn_play.png"), byId);
    EXPECT_EQ(manager_->GetImageResource(5), byId);
}

// The match is case-sensitive and looks anywhere in the name, so "d.png.old" is taken while
// "B.PNG" and "c.jpeg" are not. With one listed row, the two unlisted pictures get ids 2 and 3 in
// archive order; 0 means the name has no id.
TEST_F(ResourceManagerTest, OnlyNamesHoldingPngOrJpgAreTakenAndUnlistedOnesGetIdsBehind) {
    List(1, "a.png");
    Archive(ZipBuilder().Add("a.png", "x").Add("B.PNG", "x").Add("c.jpeg", "x").Add("d.png.old", "x")
                .Add("e.jpg", "x").Add("notes.txt", "x").Build());
    LoadImages();
    EXPECT_EQ(manager_->ImageCount(), 3u);
    EXPECT_EQ(manager_->IdOfName("d.png.old"), 2);
    EXPECT_EQ(manager_->IdOfName("e.jpg"), 3);
    EXPECT_EQ(manager_->IdOfName("B.PNG"), 0);
    EXPECT_EQ(manager_->IdOfName("c.jpeg"), 0);
}

// Unlisted ids start behind the number of listed rows, not behind the highest id. There are 139 -
// 10 = 129 rows, so extra1 to extra10 meet the listed ids 130 to 139 and are dropped, and extra11
// gets 140.
TEST_F(ResourceManagerTest, UnlistedPicturesMeetingListedIdsAreDropped) {
    ZipBuilder zip;
    for (int id = 1; id <= 139; ++id) {
        // The hole of ten ids makes the row count smaller than the highest id; without it no
        // unlisted picture would meet a listed one.
        if (id >= 30 && id <= 39) continue;
        List(id, "listed" + std::to_string(id) + ".png");
        zip.Add("listed" + std::to_string(id) + ".png", "x");
    }
    for (int k = 1; k <= 12; ++k) zip.Add("extra" + std::to_string(k) + ".png", "x");
    Archive(zip.Build());
    LoadImages();
    // One line names all ten.
    ASSERT_EQ(log_.Count(LogLevel::Warning, "Add ext Resource False: extra1.png, extra2.png"), 1);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"extra" + std::to_string(k) + ".png,"}) +
                      log_.Count(LogLevel::Warning, {"extra" + std::to_string(k) + ".png ("}),
                  1)
            << k;
    EXPECT_FALSE(log_.Has(LogLevel::Warning, "extra11.png"));
    EXPECT_EQ(manager_->IdOfName("extra1.png"), 0);
    EXPECT_EQ(manager_->IdOfName("extra11.png"), 140);
    EXPECT_EQ(manager_->IdOfName("extra12.png"), 141);
    // The listed picture keeps its place when extra1 is offered the same id.
    EXPECT_EQ(manager_->FindDetail(130)->m_url, "listed130.png");
}

TEST_F(ResourceManagerTest, ListedNameTwiceInTheArchiveKeepsTheFirst) {
    List(1, "a.png");
    Archive(ZipBuilder().Add("a.png", "first").Add("a.png", "second").Build());
    LoadImages();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "Create res data detail error => a.png"));
    // The raw bytes are compared because neither entry is a real picture; the data is kept
    // undecoded until a sprite is asked for.
    EXPECT_EQ(*manager_->FindDetail(1)->m_stream, (std::vector<uint8_t>{'f', 'i', 'r', 's', 't'}));
}

TEST_F(ResourceManagerTest, MissingOrDamagedArchiveStillEndsTheLoad) {
    List(1, "a.png");
    LoadImages();  // no res.bin at all
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "Load res.bin error"));
    // The id comes from the image table and is known even without an archive; what is absent is
    // the picture behind it.
    EXPECT_EQ(manager_->IdOfName("a.png"), 1);
    EXPECT_EQ(manager_->GetImageResource("a.png"), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "GetImageResource error => a.png"));

    Archive("this is no zip archive");
    LoadImages();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "res.bin could not be read as a zip archive"));
    EXPECT_EQ(manager_->ImageCount(), 0u);
}

// The archive is read from its file: what is no regular file, or is far
// larger than any archive of ours, is refused unread (a pipe without
// waiting on it), and the load still ends.
TEST_F(ResourceManagerTest, AnArchiveThatIsNoRegularFileOrTooLargeIsRefusedUnread) {
    // This must be the same path that Archive writes to, as each case puts something else in its
    // place.
    const std::filesystem::path archive = folder_ / "streaming/res.bin";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(archive); }, "res.bin"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(archive.c_str(), 0600), 0); }, "res.bin"},
        {"a file too large",
         [&] {
             // An empty file is made first because resize_file needs one to exist. Growing it to
             // one byte over the limit avoids writing that much data from memory.
             Archive("");
             std::filesystem::resize_file(archive, ResourceManager::kMaxArchiveBytes + 1);
         },
         "is larger than"},
    };
    List(1, "a.png");
    for (const Case& c : cases) {
        // Whatever the previous case left is removed, be it folder, pipe or file. The parent is
        // then created again, since mkfifo does not make missing folders.
        std::filesystem::remove_all(archive);
        std::filesystem::create_directories(archive.parent_path());
        c.make();
        log_.Clear();
        LoadImages();
        // Both fragments must stand in one warning, and exactly one such line may appear for each
        // case.
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"Load res.bin error", c.reason}), 1) << c.what;
        EXPECT_EQ(manager_->ImageCount(), 0u) << c.what;
    }
    // A sound archive in the same place reads again.
    std::filesystem::remove_all(archive);
    // Loading again with the same manager shows that the refusals left nothing behind that blocks
    // a later good archive.
    Archive(ZipBuilder().Add("a.png", Png(2, 2)).Build());
    LoadImages();
    ASSERT_NE(manager_->GetImageResource(1), nullptr);
    EXPECT_EQ(manager_->GetImageResource(1)->texture->Width(), 2);
}

// The two faults show at different times: the entry with a path leading out of the archive is left
// out while loading, but "bad.png" is accepted by name and fails when its sprite is first asked
// for.
TEST_F(ResourceManagerTest, UnsafeAndUndecodableEntriesAreReportedAndTheRestLoads) {
    List(1, "good.png");
    List(2, "bad.png");
    Archive(ZipBuilder().Add("../escape.png", Png(1, 1)).Add("good.png", Png(2, 2)).Add("bad.png", "not a picture").Build());
    LoadImages();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "res.bin: the entry \"../escape.png\" is left out"));
    EXPECT_NE(manager_->GetImageResource(1), nullptr);
    EXPECT_EQ(manager_->GetImageResource(2), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "res.bin: \"bad.png\" is not a picture that decodes"));
    // The warning repeats what the caller passed: 2 when asked by id, "bad.png" when asked by
    // name.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GetImageResource error => 2"), 1);
    EXPECT_EQ(manager_->GetImageResource("bad.png"), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GetImageResource error => bad.png"), 1);
}

TEST_F(ResourceManagerTest, LoadTextResourceRunsOneLoaderAtATime) {
    manager_->Initialize();
    for (const char* name : {"t1.json", "t2.json", "t3.json"}) Streaming(name, std::string("text of ") + name);
    auto names = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"t1.json", "t2.json", "t3.json"});
    // A list counts as one request: three texts are loaded, but a single event follows at the end.
    EXPECT_TRUE(manager_->LoadTextResource(names, EventType::ERT_LOAD_TEXT_RES_COMPLETE));
    EXPECT_FALSE(manager_->IsTextLoaderIdle());
    // While the loader is busy a further request is turned down, not queued, and raises no event,
    // as the count of 1 below confirms.
    EXPECT_FALSE(manager_->LoadTextResource("t4.json", EventType::ERT_LOAD_TEXT_RES_COMPLETE));
    ASSERT_TRUE(StepUntil([&] { return manager_->IsTextLoaderIdle(); }));
    // The extra frames let an event that follows the end of loading be delivered before it is
    // counted.
    Step(2);
    EXPECT_EQ(counter_->count, 1);
    EXPECT_EQ(manager_->GetTextResource("t2.json"), "text of t2.json");

    // Already stored: the event, and no loader.
    EXPECT_FALSE(manager_->LoadTextResource("t1.json", EventType::ERT_LOAD_TEXT_RES_COMPLETE));
    // An empty name also starts no loader. Both calls return false, yet the count rises from 1 to
    // 2, so a false result does not mean that no event will come.
    EXPECT_FALSE(manager_->LoadTextResource("", EventType::ERT_LOAD_TEXT_RES_COMPLETE));
    Step(2);
    EXPECT_EQ(counter_->count, 2);
    manager_->ClearTextResource();
    EXPECT_FALSE(manager_->CheckTextResouceExist("t1.json"));
    EXPECT_EQ(manager_->GetTextResource("never.json"), "");
}

TEST_F(ResourceManagerTest, FailedLevelTextMarksTheSecondModeLoadAsFailed) {
    // The mode has to exist before the requests are made, so that it can take note of their
    // outcomes.
    auto* mode = GameObject::Create("mode")->AddComponent<GameCopyMain>();
    manager_->Initialize();
    mode->m_cateLevelCount = 10;
    // Level 4 is left unwritten, so nine of the ten requests can succeed.
    for (int i = 1; i <= 10; ++i)
        if (i != 4) Streaming("gc/level" + std::to_string(i) + ".json", "{}");
    // Unlike LoadTextResource, this call may be repeated while a load is running; the requests
    // wait their turn and each raises its own event.
    for (int i = 1; i <= 10; ++i)
        manager_->LoadTextResourceList("gc/level" + std::to_string(i) + ".json", EventType::ERT_LOAD_TEXT_RES_COMPLETE);
    // Ten events for nine files: a failed text raises its event too, so whoever waits for the full
    // number is not left waiting.
    ASSERT_TRUE(StepUntil([&] { return counter_->count == 10; }));
    EXPECT_FALSE(mode->m_loadLevelDataCompleted);
    EXPECT_TRUE(mode->m_loadLevelDataFailed);
    EXPECT_EQ(manager_->FailedTextResources().count("gc/level4.json"), 1u);
    EXPECT_FALSE(manager_->CheckTextResouceExist("gc/level4.json"));
    // Level 9 was asked for after the failing level 4, so one failure does not stop the requests
    // behind it.
    EXPECT_TRUE(manager_->CheckTextResouceExist("gc/level9.json"));
}

TEST_F(ResourceManagerTest, ResetWithEditorStopsTheLoaderWithoutItsEvent) {
    manager_->Initialize();
    Streaming("a.json", "a");
    EXPECT_TRUE(manager_->LoadTextResource("a.json", EventType::ERT_LOAD_TEXT_RES_COMPLETE));
    // Called before any frame has run, while the request is still under way.
    manager_->ResetWithEditor();
    EXPECT_TRUE(manager_->IsTextLoaderIdle());
    EXPECT_TRUE(manager_->IsLoadingImageComplete());
    // Gives the worker time to finish the abandoned request. The frames after it would then
    // deliver a late answer, so a count of 0 shows that the answer was dropped and not merely
    // slow.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Step(5);
    EXPECT_EQ(counter_->count, 0);
    EXPECT_FALSE(manager_->CheckTextResouceExist("a.json"));
}

}  // namespace
}  // namespace datatest
