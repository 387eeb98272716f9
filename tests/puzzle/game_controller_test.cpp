/*
 * Checks the game controller's work around play itself: numbering levels, locks and completion
 * queries, reading and writing saves, coins and the word list. A test that needs a save writes it
 * first, because the controller loads it on creation. Where fields must be set before the
 * controller starts, it is added to an inactive holder, filled in and then activated. Many
 * expectations rest on NumberedPacks, whose nine levels L1 to L9 lie in two packs.
 */
#include "puzzle/game_controller.h"

#include <gtest/gtest.h>

#include "puzzle_fixture.h"

using namespace puzzletest;
using Json = nlohmann::json;

namespace {

// Two packs: categories of 3 and 2 levels, then one of 4.
std::vector<Pack> NumberedPacks() {
    // Shared by all calls of the lambda, so the ids run on across categories and packs: L4 opens
    // the second category and L6 the second pack.
    int n = 0;
    auto category = [&](int count) {
        Category levels;
        for (int i = 0; i < count; ++i) levels.push_back(SimpleLevel(++n));
        return levels;
    };
    // Braces evaluate their elements from left to right, so category(3) surely gets L1 to L3 and
    // category(2) gets L4 and L5.
    Pack first{category(3), category(2)};
    Pack second{category(4)};
    return {first, second};
}

}  // namespace

// WriteSave has to come before StartGame, which creates the controller that reads the file.
class GameControllerTest : public PuzzleTest {
protected:
    // Writes save.json holding the puzzle's member, as a saved game would.
    void WriteSave(const Json& puzzle) { data_.Write("save.json", Json{{"save", puzzle}}.dump()); }
};

TEST_F(GameControllerTest, NumbersLevelsAcrossPacksAndCategories) {
    StartGame(NumberedPacks());
    // The first three are indexes from 0, the last three numbers from 1.
    struct Expect {
        int pack, category, level, number, packNumber, categoryNumber;
    };
    // The game number never restarts, the pack number restarts with each pack and the category
    // number with each category. The first level of the second category is therefore 4, 4 and 1,
    // and the first of the second pack 6, 1 and 1.
    for (const Expect& e : {Expect{0, 0, 0, 1, 1, 1}, Expect{0, 0, 2, 3, 3, 3}, Expect{0, 1, 0, 4, 4, 1},
                            Expect{0, 1, 1, 5, 5, 2}, Expect{1, 0, 0, 6, 1, 1}, Expect{1, 0, 3, 9, 4, 4}}) {
        auto level = controller_->GetLevelData(e.pack, e.category, e.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->LevelNumber, e.number);
        EXPECT_EQ(level->PackLevelNumber, e.packNumber);
        EXPECT_EQ(level->CategoryLevelNumber, e.categoryNumber);
        EXPECT_EQ(level->PackIndex, e.pack);
        EXPECT_EQ(level->CategoryIndex, e.category);
        EXPECT_EQ(level->LevelIndex, e.level);
        // The list build parses nothing.
        EXPECT_FALSE(level->IsParsed());
    }
    // The category has four levels, so index 4 is one past its end. A position outside the list
    // gives null.
    EXPECT_EQ(controller_->GetLevelData(1, 0, 4), nullptr);
    EXPECT_EQ(controller_->GetLevelData(2, 0, 0), nullptr);
}

TEST_F(GameControllerTest, StartLevelByNumberFindsItsCategory) {
    StartGame(NumberedPacks());
    controller_->StartLevel(4);
    EXPECT_EQ(Level().Id(), "L4");
    EXPECT_EQ(controller_->CurrentActiveLevel()->categoryInfo, controller_->packInfos[0]->categoryInfos[1]);
    controller_->StartLevel(6);
    EXPECT_EQ(Level().Id(), "L6");
    EXPECT_EQ(controller_->CurrentActiveLevel()->packInfo, controller_->packInfos[1]);
    // One past the nine levels, then one before the first: both leave L6 running.
    controller_->StartLevel(10);
    controller_->StartLevel(0);
    EXPECT_EQ(Level().Id(), "L6") << "a number beyond the list starts nothing";
    // This overload takes an index within the category, so 3 is already one past its three levels.
    controller_->StartLevel(controller_->packInfos[0], controller_->packInfos[0]->categoryInfos[0], 3);
    EXPECT_EQ(Level().Id(), "L6");
}

TEST_F(GameControllerTest, EmptyCategoryUsesNoNumbersAndIsNeitherCompletedNorLocked) {
    StartGame({{{SimpleLevel(1)}, {}, {SimpleLevel(2)}}});
    const auto& categories = controller_->packInfos[0]->categoryInfos;
    EXPECT_TRUE(categories[1]->LevelDatas.empty());
    EXPECT_EQ(categories[2]->LevelDatas[0]->LevelNumber, 2);
    // An empty category has no unfinished level, yet it must not count as completed.
    EXPECT_FALSE(controller_->IsCategoryCompleted(*categories[1]));
    EXPECT_FALSE(controller_->IsCategoryLocked(*categories[1]));
    controller_->StartLevel(2);
    EXPECT_EQ(Level().Id(), "L2");
}

TEST_F(GameControllerTest, MissingLevelFileIsLoggedAndSkipped) {
    packs_ = {{{SimpleLevel(1), SimpleLevel(2)}}};
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Keeps the controller from starting until its packs are set; activating the holder further
    // down builds the level list.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<GameController>();
    controller->packInfos = MakePacks(packs_);
    // The gap goes to the front, where a number used up by the missing file would shift both
    // levels after it.
    controller->packInfos[0]->categoryInfos[0]->levelFiles.insert(
        controller->packInfos[0]->categoryInfos[0]->levelFiles.begin(), nullptr);
    holder->SetActive(true);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "Null level file in category: Category 0.0"));
    const auto& levels = controller->packInfos[0]->categoryInfos[0]->LevelDatas;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->LevelNumber, 1);
    EXPECT_EQ(levels[1]->LevelNumber, 2);
}

TEST_F(GameControllerTest, FirstStartHasNothingAndOnlyLevelOneOpen) {
    StartGame(NumberedPacks());
    EXPECT_EQ(controller_->Coins(), 0);
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 0);
    EXPECT_EQ(controller_->GamePoints, 0);
    EXPECT_EQ(controller_->CurrentActiveLevel(), nullptr);
    EXPECT_FALSE(controller_->IsLevelLocked(*controller_->GetLevelData(0, 0, 0)));
    EXPECT_TRUE(controller_->IsLevelLocked(*controller_->GetLevelData(0, 0, 1)));
    // A pack is open when its first level is: level 1 is open from the start, while the second
    // pack begins with level 6.
    EXPECT_FALSE(controller_->IsPackLocked(*controller_->packInfos[0]));
    EXPECT_TRUE(controller_->IsPackLocked(*controller_->packInfos[1]));
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(GameControllerTest, CompletionQueriesFollowTheLastCompletedLevel) {
    WriteSave({{"version", 2}, {"last_completed_level_number", 3}});
    StartGame(NumberedPacks());
    // Cleared so that the next value can only come from the query below.
    controller_->m_passLevelNumber = 0;
    EXPECT_FALSE(controller_->IsLevelCompleted(*controller_->GetLevelData(0, 1, 1)));
    // The query has a side effect: for an uncompleted level it stores the distance to the last
    // completed one, here 5 - 3 = 2. The query for completed level 3 below leaves that value as it
    // is.
    EXPECT_EQ(controller_->m_passLevelNumber, 2);
    EXPECT_TRUE(controller_->IsLevelCompleted(*controller_->GetLevelData(0, 0, 2)));
    EXPECT_EQ(controller_->m_passLevelNumber, 2);
    // The level right after the last completed one is open, here 4; from 5 on they are locked.
    EXPECT_FALSE(controller_->IsLevelLocked(*controller_->GetLevelData(0, 1, 0)));
    EXPECT_TRUE(controller_->IsLevelLocked(*controller_->GetLevelData(0, 1, 1)));
    // The first category ends with level 3 and is done. The pack ends with 5 and the game with 9,
    // so neither is.
    EXPECT_TRUE(controller_->IsCategoryCompleted(*controller_->packInfos[0]->categoryInfos[0]));
    EXPECT_FALSE(controller_->IsPackCompleted(*controller_->packInfos[0]));
    EXPECT_FALSE(controller_->IsLastLevelInGameCompleted());
}

TEST_F(GameControllerTest, VersionTwoSaveComesBackUnchanged) {
    LevelData l2(SimpleLevel(2)), l5(SimpleLevel(5)), l7(SimpleLevel(7));
    LevelSaveData r2(l2), r5(l5), r7(l7);
    // The lower-case word shows that loading leaves found words as they were saved.
    r5.FoundWords = {"tac"};
    r5.ExtraWordCount = 1;
    nlohmann::ordered_json puzzle = {
        {"version", 2},
        {"levels", {{{"id", "L2"}, {"data", r2.ToJson()}}, {{"id", "L5"}, {"data", r5.ToJson()}},
                    {{"id", "L7"}, {"data", r7.ToJson()}}}},
        {"coins", 120},
        {"game_points", 33},
        {"last_completed_level_number", 4}};
    data_.Write("save.json", nlohmann::ordered_json{{"save", puzzle}}.dump());
    StartGame(NumberedPacks());
    EXPECT_EQ(controller_->Coins(), 120);
    // Saving right after loading must give the same data. L2 and L7 have no progress and are still
    // kept, since this version's records are not filtered on loading.
    EXPECT_EQ(controller_->Save(), puzzle);
    ASSERT_NE(controller_->GetLevelSaveData("L5"), nullptr);
    EXPECT_EQ(controller_->GetLevelSaveData("L5")->FoundWords, std::vector<std::string>{"tac"});
}

TEST_F(GameControllerTest, OlderSaveDerivesTheLastLevelFromCompletedFlags) {
    LevelData l2(SimpleLevel(2)), l5(SimpleLevel(5)), l7(SimpleLevel(7));
    // Builds a record as an older save held it. The completed flag is added by hand to the JSON of
    // today's record.
    auto data = [](const LevelData& level, bool completed, bool progress) {
        LevelSaveData record(level);
        if (progress) record.FoundWords = {"CAT"};
        auto json = record.ToJson();
        if (completed) json["completed"] = true;
        return json;
    };
    // The stored last level of 1 contradicts the flags on purpose: for this version the flags must
    // win.
    WriteSave({{"version", 1},
               {"levels", {{{"id", "L2"}, {"data", data(l2, true, false)}}, {{"id", "L5"}, {"data", data(l5, true, true)}},
                           {{"id", "L7"}, {"data", data(l7, false, true)}}}},
               {"coins", 50},
               {"last_completed_level_number", 1}});
    StartGame(NumberedPacks());
    // The highest level marked completed is 5. L7 has progress but no flag, so it does not count.
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 5);
    EXPECT_EQ(controller_->Coins(), 50);
    EXPECT_EQ(controller_->GetLevelSaveData("L2"), nullptr) << "no progress: dropped";
    EXPECT_NE(controller_->GetLevelSaveData("L5"), nullptr);
    EXPECT_NE(controller_->GetLevelSaveData("L7"), nullptr);
}

TEST_F(GameControllerTest, OlderSaveWhoseCompletedIdsMatchNoLevelGivesZero) {
    // The completed id belongs to no level in the list, and the stored 4 is not used as a
    // fallback.
    WriteSave({{"version", 1},
               {"levels", {{{"id", "gone"}, {"data", {{"completed", true}, {"found_words", {"X"}}}}}}},
               {"last_completed_level_number", 4}});
    StartGame(NumberedPacks());
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 0);
}

TEST_F(GameControllerTest, OddSaveValuesReadAsZeroWithoutHarm) {
    // Strings where numbers belong, and three broken level entries: a plain number, one without an
    // id and one without data.
    WriteSave({{"version", "two"}, {"coins", "many"}, {"levels", {5, {{"data", {}}}, {{"id", "L1"}}}}});
    StartGame(NumberedPacks());
    EXPECT_EQ(controller_->Coins(), 0);
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 0);
    EXPECT_EQ(controller_->GetLevelSaveData("L1"), nullptr) << "an entry without progress from an older save";
}

TEST_F(GameControllerTest, LegacyFileIsReadAndDeletedOnlyAfterTheNewSaveIsWritten) {
    data_.Write("legacy.json", Json{{"version", 2}, {"coins", 75}, {"last_completed_level_number", 2}}.dump());
    packs_ = NumberedPacks();
    engine::GameObject* services = engine::GameObject::Create("Services");
    // Created before the controller is activated, because the controller writes the new save while
    // it starts.
    services->AddComponent<SaveManager>();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<GameController>();
    // The name serves twice: it picks the old file legacy.json and is the controller's key inside
    // save.json.
    controller->saveFileName = "legacy";
    controller->packInfos = MakePacks(packs_);
    holder->SetActive(true);

    EXPECT_EQ(controller->Coins(), 75);
    EXPECT_FALSE(std::filesystem::exists(data_ / "legacy.json"));
    // Read back with no frame in between, so the values were on disk by the time the old file was
    // deleted.
    const Json saved = Json::parse(data_.Read("save.json"));
    EXPECT_EQ(saved["legacy"]["coins"], 75);
    EXPECT_EQ(saved["legacy"]["last_completed_level_number"], 2);
}

TEST_F(GameControllerTest, UnreadableLegacyFileIsKept) {
    // Not valid JSON. Deleting it would lose the player's only copy, so it stays and one error
    // names it.
    data_.Write("legacy.json", "{broken");
    engine::GameObject::Create("Services")->AddComponent<SaveManager>();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<GameController>();
    controller->saveFileName = "legacy";
    holder->SetActive(true);
    EXPECT_TRUE(std::filesystem::exists(data_ / "legacy.json"));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, {"legacy.json", "kept"}), 1);
}

TEST_F(GameControllerTest, StartingALevelReusesItsRecordOrMakesOne) {
    StartGame(NumberedPacks());
    controller_->StartLevel(1);
    auto first = controller_->GetLevelSaveData("L1");
    ASSERT_NE(first, nullptr);
    // One entry of flags per word, and a simple level has a single word.
    EXPECT_EQ(Record().HintFlags.size(), 1u);
    // A mark by which to tell the old record from a new one after the switch to level 2 and back.
    first->ExtraWordCount = 2;
    controller_->StartLevel(2);
    controller_->StartLevel(1);
    EXPECT_EQ(controller_->CurrentActiveLevel()->levelSaveData, first);
    EXPECT_EQ(Record().ExtraWordCount, 2);
}

TEST_F(GameControllerTest, RefusedLevelIsPassedOverAndItsSaveKept) {
    // Only lends its shape to a well-formed record, which is then saved under the id L2.
    LevelData bad0(SimpleLevel(9));
    LevelSaveData kept(bad0);
    kept.FoundWords = {"CAT"};
    WriteSave({{"version", 2}, {"levels", {{{"id", "L2"}, {"data", kept.ToJson()}}}}, {"last_completed_level_number", 1}});
    StartGame({{{SimpleLevel(1), R"({"id":"L2","type":1,"letters":"CAT","words":[{"word":"DOG"}]})", SimpleLevel(3)}}});
    // L2 has DOG as its word but only C, A and T on the wheel, so it is refused and the start
    // moves on to level 3.
    controller_->StartLevel(2);
    ASSERT_NE(controller_->CurrentActiveLevel(), nullptr);
    EXPECT_EQ(Level().Id(), "L3");
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, {"levels/test/2.json", "refused", "cannot be spelled"}), 1);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "Level 2 is skipped"));
    // The refused level's progress is written back as it was.
    EXPECT_EQ(controller_->GetLevelSaveData("L2")->FoundWords, std::vector<std::string>{"CAT"});
}

TEST_F(GameControllerTest, SavedRecordThatNoLongerFitsStartsAfresh) {
    // DOG is not a word of the level, and the grid has two cells in its row where the level has
    // three.
    nlohmann::ordered_json stale = {{"found_words", {"DOG"}}, {"character_grid", {{32, 32}}}};
    WriteSave({{"version", 2}, {"levels", {{{"id", "G1"}, {"data", stale}}}}});
    StartGame({{{GridLevel("G1", "ANT", 1, 3, {{"ANT", false, 0, 0}})}}});
    controller_->StartLevel(1);
    // Nothing of the stale record is taken over: the level starts with a new one of the right
    // size.
    EXPECT_TRUE(Record().FoundWords.empty());
    EXPECT_EQ(Record().CharacterGrid.size(), 1u);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "does not fit its level file"));
}

TEST_F(GameControllerTest, GiveCoinsMultipliesOnlyWhenAsked) {
    StartGame(NumberedPacks());
    // With the flag set, the amount counts tenfold: 3 gives 30. Without it the next 3 makes 33.
    controller_->GiveCoins(3, true);
    EXPECT_EQ(controller_->Coins(), 30);
    controller_->GiveCoins(3, false);
    EXPECT_EQ(controller_->Coins(), 33);
    // A negative amount takes coins away and is not multiplied.
    controller_->GiveCoinsIAP(-13);
    EXPECT_EQ(controller_->Coins(), 20);
}

TEST_F(GameControllerTest, WordListArrivesFromItsThreadOnce) {
    // Windows line ends and mixed case: the carriage return must not become part of a word, and
    // lookups use lower case.
    StartGame(NumberedPacks(), "Ant\r\nBEE\r\n");
    EXPECT_EQ(controller_->ValidWords(), nullptr) << "taken in a frame, not at creation";
    WaitForWordList();
    const auto set = controller_->ValidWords();
    EXPECT_TRUE(set->Contains("ant"));
    EXPECT_TRUE(set->Contains("bee"));
    Step(3);
    // The same pointer as before, so later frames do not build or replace the list.
    EXPECT_EQ(controller_->ValidWords(), set);
}

TEST_F(GameControllerTest, EmptyWordListIsReported) {
    StartGame(NumberedPacks(), "");
    // An empty list still arrives, so the wait ends and the warning can be checked.
    WaitForWordList();
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "The word list wordlists/words holds no words"));
}

TEST_F(GameControllerTest, ProgressSurvivesARestart) {
    StartGame({{{ListLevel("L1", "TACE", {"CAT", "ACE"})}}});
    WaitForWordList();
    controller_->StartLevel(1);
    Spell("CAT");
    // ATE is not on the board, so the save must carry an extra word and its count as well.
    Spell("ATE");
    controller_->GiveCoins(4, true);
    // The controller is a new one from here on, so what follows comes from the saved data and not
    // from memory.
    Restart();
    EXPECT_EQ(controller_->Coins(), 40);
    auto record = controller_->GetLevelSaveData("L1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->FoundWords, (std::vector<std::string>{"CAT", "ATE"}));
    EXPECT_EQ(record->ExtraWordCount, 1);
    controller_->StartLevel(1);
    // Starting the level takes up the loaded record itself instead of making a new one.
    EXPECT_EQ(controller_->CurrentActiveLevel()->levelSaveData, record);
}
