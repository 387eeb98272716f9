// The record of granted transactions read back from a damaged preference:
// every id that can be read is kept, so no transaction is paid twice.

#include "economy/granted_purchases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/purchase_manager.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "support/engine_fixture.h"

namespace {

using engine::PreferenceStore;

// One id per line, as the record stores them: ManyIds(2) is "h0\nh1\n". The closing line break
// matters, since a record without it counts as cut off mid-line.
std::string ManyIds(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "h" + std::to_string(i) + "\n";
    return text;
}

// The key is deleted before and after each test, so none starts from another's record and none
// leaves ids in the store. The base is set up first and torn down last, around both deletions.
class GrantedPurchasesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PreferenceStore::DeleteKey(GrantedPurchases::kPrefKey);
    }
    void TearDown() override {
        PreferenceStore::DeleteKey(GrantedPurchases::kPrefKey);
        EngineTest::TearDown();
    }
};

TEST_F(GrantedPurchasesTest, DamagedRecordKeepsWhatItCanAndNeverPaysTwice) {
    // Each case writes a damaged value straight into the preference and lists which ids must
    // survive it. The record has to follow what is in the store at that moment; an answer
    // remembered from the case before would fail here.
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> kept;    // found before and after the next grant
        std::vector<std::string> absent;  // not in the record
        const char* logged;               // a piece of the warning, or "" for none
    };
    // A number holds no ids at all. A text cut off mid-line keeps its last piece as an id, and the
    // cut-short JSON is a single line and so a single id. Ids match as whole lines, which is why
    // "t" is absent beside "t1", and the \r of a \r\n line end is not part of an id.
    const Case cases[] = {
        {"a number", [] { PreferenceStore::SetInt(GrantedPurchases::kPrefKey, 7); }, {}, {"7"}, "not text"},
        {"a fraction", [] { PreferenceStore::SetFloat(GrantedPurchases::kPrefKey, 1.5f); }, {}, {"1.5"}, "not text"},
        {"cut short", [] { PreferenceStore::SetString(GrantedPurchases::kPrefKey, "t1\nt2\nt3"); },
         {"t1", "t2", "t3"}, {"t"}, "mid-line"},
        {"cut-short JSON", [] { PreferenceStore::SetString(GrantedPurchases::kPrefKey, "[\"t1\",\"t2"); },
         {"[\"t1\",\"t2"}, {"t1", "t2"}, "mid-line"},
        {"\\r\\n line ends", [] { PreferenceStore::SetString(GrantedPurchases::kPrefKey, "t1\r\nt2\r\n"); },
         {"t1", "t2"}, {"t1\r"}, ""},
        {"unknown ids and blank lines",
         [] { PreferenceStore::SetString(GrantedPurchases::kPrefKey, "pack.gone\n\n\n\x7f\xff\nGPA.1\n"); },
         {"pack.gone", "\x7f\xff", "GPA.1"}, {""}, ""},
    };
    engine::GameObject* services = engine::GameObject::Create("services");
    auto* manager = services->AddComponent<PurchaseManager>();
    for (const Case& c : cases) {
        PreferenceStore::DeleteKey(GrantedPurchases::kPrefKey);
        c.damage();
        // Cleared after the damage and before the first read, so a warning found below comes from
        // reading this case's record.
        log_.Clear();
        for (const std::string& id : c.kept) {
            EXPECT_TRUE(GrantedPurchases::Contains(id)) << c.name << ": " << id;
            // Never asked for, so only the record can finish it without a grant.
            EXPECT_EQ(manager->ProcessPurchase({"pack.a", id, ""}), PurchaseProcessingResult::Complete)
                << c.name << ": " << id << " paid again";
        }
        for (const std::string& id : c.absent) EXPECT_FALSE(GrantedPurchases::Contains(id)) << c.name << ": " << id;
        // An empty piece means the opposite check: reading this record must give no warning at
        // all.
        if (*c.logged) EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, c.logged)) << c.name;
        else EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "GrantedPurchases"), 0) << c.name;

        // The next grant writes the record anew in its proper form. The kept ids have to survive
        // that rewrite as well, or a transaction could be paid again later.
        GrantedPurchases::Add("next");
        EXPECT_TRUE(GrantedPurchases::Contains("next")) << c.name;
        for (const std::string& id : c.kept) EXPECT_TRUE(GrantedPurchases::Contains(id)) << c.name << ": " << id;
        // With the log emptied once more, a warning could only come from the stored text still
        // being damaged.
        log_.Clear();
        GrantedPurchases::Contains("next");
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "GrantedPurchases"), 0) << c.name << ": mended by the grant";
    }
}

// Reading never trims: both the oldest and the newest of the 50000 ids are found, with a warning
// about the size. Only Add shortens the record.
TEST_F(GrantedPurchasesTest, HugeRecordIsReadWholeAndCutToTheNewestAtTheNextGrant) {
    PreferenceStore::SetString(GrantedPurchases::kPrefKey, ManyIds(50000));
    EXPECT_TRUE(GrantedPurchases::Contains("h0"));
    EXPECT_TRUE(GrantedPurchases::Contains("h49999"));
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "holds 50000 ids"));

    GrantedPurchases::Add("next");
    EXPECT_TRUE(GrantedPurchases::Contains("next"));
    EXPECT_TRUE(GrantedPurchases::Contains("h49999"));
    // This is the oldest id that may remain. From here to h49999 there are kKept - 1 ids, and
    // "next" makes it exactly kKept.
    EXPECT_TRUE(GrantedPurchases::Contains("h" + std::to_string(50000 - GrantedPurchases::kKept + 1)));
    EXPECT_FALSE(GrantedPurchases::Contains("h0"));
}

// A line break inside an id would split it in two, so it is stored as a space, and a lookup must
// change the id in the same way to find it. The first half alone is not an id.
TEST_F(GrantedPurchasesTest, IdWithALineBreakIsFoundAgain) {
    GrantedPurchases::Add("GPA.1\nGPA.2");
    EXPECT_TRUE(GrantedPurchases::Contains("GPA.1\nGPA.2"));
    EXPECT_FALSE(GrantedPurchases::Contains("GPA.1"));
    // An empty id is refused with a warning and adds nothing, as the exact text of the record
    // shows.
    GrantedPurchases::Add("");
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "without an id"));
    EXPECT_EQ(PreferenceStore::GetString(GrantedPurchases::kPrefKey), "GPA.1 GPA.2\n");
}

}  // namespace
