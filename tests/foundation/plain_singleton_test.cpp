// PlainSingleton<T> and Qev::SingletonScriptableObject<T>: made once on
// first use, the same object after, dropped by a fresh world.

#include <string>

#include "engine/assets/assets.h"
#include "foundation/plain_singleton.h"
#include "foundation/qev_singleton_scriptable_object.h"
#include "support/engine_fixture.h"

using engine::LogLevel;

namespace fdtest {

// Checks two singletons that are plain objects, not scene components: one built by its constructor
// on first access, and one that is first looked for as a settings asset and falls back to its
// defaults. The counter records how often Facade is constructed, so reuse and rebuilding can both
// be seen. Assets are reset before and after each test because a registered settings text would
// otherwise reach the next one.
int g_made = 0;

class Facade : public PlainSingleton<Facade> {
public:
    Facade() { ++g_made; }
    int calls = 0;
};

class GameSettings : public Qev::SingletonScriptableObject<GameSettings> {
public:
    int volume = 7;
};

class ReadSettings : public Qev::SingletonScriptableObject<ReadSettings> {
public:
    int volume = 7;
    // Accepts digits only, so a sign, a space or a decimal point is refused as well. The empty
    // check is needed separately: find_first_not_of finds nothing wrong in an empty text, and
    // std::stoi would throw on it.
    static engine::Result<ReadSettings> FromAssetText(std::string_view text) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
            return engine::Fail("volume is not a number");
        ReadSettings s;
        s.volume = std::stoi(std::string(text));
        return s;
    }
};

class SingletonInstances : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Assets::ResetForTesting();
        g_made = 0;
    }
    void TearDown() override {
        engine::Assets::ResetForTesting();
        EngineTest::TearDown();
    }
};

TEST_F(SingletonInstances, PlainSingletonIsMadeOnFirstCallAndKept) {
    EXPECT_EQ(g_made, 0);
    Facade* first = Facade::GetInstance();
    first->calls = 3;
    EXPECT_EQ(Facade::GetInstance(), first);
    EXPECT_EQ(g_made, 1);
    engine::World::Reset();
    // The value is compared, not the pointer, since a new instance could land at the old address.
    // A calls of 0 after the 3 set above proves the object is new.
    EXPECT_EQ(Facade::GetInstance()->calls, 0) << "a fresh world starts a fresh instance";
    EXPECT_EQ(g_made, 2);
}

TEST_F(SingletonInstances, SettingsAssetMissingLogsCreatingOnceAndKeepsOneDefault) {
    GameSettings* first = GameSettings::Instance();
    EXPECT_EQ(first->volume, 7);
    EXPECT_EQ(GameSettings::Instance(), first);
    // Two accesses, one log line: the default is kept after the first miss and the asset is not
    // looked for again.
    EXPECT_EQ(log_.Count(LogLevel::Info, {"Creating Resources/GameSettings.asset"}), 1);
    EXPECT_EQ(log_.Lines(LogLevel::Info).front().text, "Creating Resources/GameSettings.asset");
}

TEST_F(SingletonInstances, SettingsAssetIsReadFromTheAssetsRoot) {
    // The asset name is the class name, and it has to be registered before the first Instance()
    // call, which is the one that reads it.
    engine::Assets::AddMemoryAsset("ReadSettings", "3");
    EXPECT_EQ(ReadSettings::Instance()->volume, 3);
    EXPECT_FALSE(log_.Has(LogLevel::Info, "Creating Resources/"));
}

// An unreadable asset ends like a missing one, with the default 7 and the creating line, but a
// warning also carries the parser's reason.
TEST_F(SingletonInstances, SettingsAssetThatDoesNotReadFallsBackToDefaults) {
    engine::Assets::AddMemoryAsset("ReadSettings", "loud");
    EXPECT_EQ(ReadSettings::Instance()->volume, 7);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "ReadSettings does not read: volume is not a number"));
    EXPECT_TRUE(log_.Has(LogLevel::Info, "Creating Resources/ReadSettings.asset"));
}

}  // namespace fdtest
