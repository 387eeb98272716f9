/*
 * Builds the numbered level list, restores and writes the puzzle progress, and starts levels on
 * the board that fits them. Waking builds the list, loads the save, then hands the word list to a
 * thread whose result a later Update takes over. A start by number or by index ends in the
 * overload that takes a level; it picks the save record, makes the active level and has it loaded.
 * That record is shared with levelSaveDatas, so Save writes the progress without copying it back.
 * The completion and lock queries compare level numbers with lastCompletedLevelNumber_.
 */
#include "puzzle/game_controller.h"

#include <algorithm>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "economy/coin_controller.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "foundation/ad_placement.h"
#include "screens/ui_controller.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing key, a value that is not an integer or a parent that is not an object gives 0. Numbers
// outside the int range are clamped: 3000000000 becomes 2147483647.
int ReadInt(const Json& value, const char* key) {
    if (!value.is_object()) return 0;
    auto it = value.find(key);
    if (it == value.end() || !it->is_number_integer()) return 0;
    return static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- Creation ----

void GameController::AwakeEx() {
    // Registered before LoadGameSave below, which asks the manager for this object's save and may
    // have it write the file.
    if (SaveManager* saves = SaveManager::Instance()) {
        saves->Register(this);
    } else {
        engine::Log::Error("[GameController] No SaveManager in the scene: the puzzle progress cannot be saved. "
                           "Add a SaveManager to the main scene.");
    }
    // The callbacks capture this Ref instead of a bare pointer and test it on each call before
    // using the controller.
    auto self = engine::Ref<GameController>(this);
    for (WordBoard* board : {static_cast<WordBoard*>(wordBoardGrid.Get()), static_cast<WordBoard*>(wordBoardList.Get())}) {
        if (!board) continue;
        board->Initialize();
        board->OnWordBoardCellClicked = [self](int a, int b) {
            if (self) self->HandleBoardCellClicked(a, b);
        };
    }
    if (LetterWheel* wheel = letterWheel.Get()) {
        wheel->Initialize();
        wheel->OnWordSelected.Subscribe([self](const std::string& word) {
            if (self) self->HandleWordSelected(word);
        });
        wheel->OnSelectedLettersUpdated.Subscribe([self](const std::string& letters) {
            if (self) self->HandleSelectedLettersUpdated(letters);
        });
    } else {
        engine::Log::Error("[GameController] No letter wheel is set: no word can be spelled. Set letterWheel in the scene.");
    }
    // The list must exist before the save is read: a save of another version names completed
    // levels by id, and these are looked up in LevelDatas to get a number. The coin text comes
    // after both, so it shows the loaded balance.
    BuildLevelList();
    if (!LoadGameSave()) lastCompletedLevelNumber_ = 0;
    CoinController::WithInstance("showing the coin balance", [&](CoinController& coins) { coins.SetCoinsText(coins_); });
    StartWordListJob();
    LoadPropsPriceData();
}

// Numbers the levels in list order on three scales. With categories of 3 and 2 files in the first
// pack and one of 2 in the second, LevelNumber runs 1 to 7, PackLevelNumber runs 1 to 5 and then 1
// to 2, and CategoryLevelNumber starts at 1 in each category.
void GameController::BuildLevelList() {
    int globalNumber = 1;
    for (size_t p = 0; p < packInfos.size(); ++p) {
        const auto& pack = packInfos[p];
        if (!pack) continue;
        int packNumber = 1;
        for (size_t c = 0; c < pack->categoryInfos.size(); ++c) {
            const auto& category = pack->categoryInfos[c];
            if (!category) continue;
            // Cleared first, so building the list again does not add the levels twice.
            category->LevelDatas.clear();
            int k = 0;
            for (const auto& file : category->levelFiles) {
                // A missing entry is skipped, so the numbers stay without gaps.
                if (!file) {
                    engine::Log::Error("Null level file in category: " + category->displayName);
                    continue;
                }
                auto level = std::make_shared<LevelData>(file);
                // The pack and category indices are positions in the source lists, null entries
                // included. LevelIndex counts only the files kept, so it is the position in
                // LevelDatas, which is what GetLevelData expects.
                level->PackIndex = static_cast<int>(p);
                level->CategoryIndex = static_cast<int>(c);
                level->LevelIndex = k;
                level->LevelNumber = globalNumber + k;
                level->PackLevelNumber = packNumber + k;
                level->CategoryLevelNumber = k + 1;
                category->LevelDatas.push_back(std::move(level));
                ++k;
            }
            globalNumber += k;
            packNumber += k;
        }
    }
}

// ---- The puzzle save ----

nlohmann::ordered_json GameController::Save() {
    Json out = Json::object();
    // ReadSave compares this number with its own SaveVersion to choose how the level entries are
    // read.
    out["version"] = SaveVersion;
    Json levels = Json::array();
    // Records are used without a null test, so levelSaveDatas must not hold a null one.
    for (const auto& [id, record] : levelSaveDatas) {
        Json entry = Json::object();
        entry["id"] = id;
        entry["data"] = record->ToJson();
        levels.push_back(std::move(entry));
    }
    out["levels"] = std::move(levels);
    out["coins"] = coins_;
    out["game_points"] = GamePoints;
    out["last_completed_level_number"] = lastCompletedLevelNumber_;
    return out;
}

std::string GameController::SaveFilePath() const {
    return engine::Paths::PersistentDataPath() + "/" + saveFileName + ".json";
}

// Tries the old save file first and the save manager's second. Returns false when neither gives a
// value; the level records are empty then, and the caller resets the last completed number.
bool GameController::LoadGameSave() {
    levelSaveDatas.clear();
    const std::string legacy = SaveFilePath();
    // If both paths are the same, this step must be skipped: the file would be taken for an old
    // one and deleted right after it was written.
    if (legacy != SaveManager::SaveFilePath() && engine::FileSystem::Exists(legacy)) {
        auto text = engine::FileSystem::ReadAll(legacy, engine::FileSystem::kStoredFileCap);
        // With exceptions turned off, bad JSON gives a discarded value; a file that could not be
        // read is given the same, so one test covers both.
        auto parsed = text ? Json::parse(text.Value(), nullptr, false) : Json(Json::value_t::discarded);
        if (!parsed.is_discarded()) {
            ReadSave(parsed);
            // Deleted only once the new save holds what it held.
            legacyFileToDelete_ = legacy;
            // The result is not needed here: the progress is already in memory, and after a failed
            // write the old file and its path stay for the next WritePuzzleSave.
            WritePuzzleSave();
            return true;
        }
        // Kept for a later look; the save manager's file is read instead.
        engine::Log::Error("[GameController] The old save file " + legacy + " could not be read (" +
                           (text ? std::string("it is not JSON") : text.Reason()) + "); it is kept as it is.");
    }
    SaveManager* saves = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
    if (!saves) return false;
    const Json* value = saves->LoadSave(this);
    if (!value) return false;
    ReadSave(*value);
    return true;
}

// Replaces the counters and fills levelSaveDatas, which the caller has emptied. A save of the
// current version keeps each record as it is. For another version, or none (read as 0), only
// records with progress are kept and the last completed level is worked out from the completed
// flags.
void GameController::ReadSave(const nlohmann::ordered_json& value) {
    GamePoints = ReadInt(value, "game_points");
    coins_ = ReadInt(value, "coins");
    lastCompletedLevelNumber_ = ReadInt(value, "last_completed_level_number");
    const int version = ReadInt(value, "version");

    std::vector<std::string> completed;
    auto levels = value.is_object() ? value.find("levels") : value.end();
    if (value.is_object() && levels != value.end() && levels->is_array()) {
        for (const Json& element : *levels) {
            auto id = element.is_object() ? element.find("id") : element.end();
            if (!element.is_object() || id == element.end() || !id->is_string()) {
                engine::Log::Warning("[GameController] A saved level entry without an id was skipped.");
                continue;
            }
            static const Json kEmpty = Json::object();
            auto data = element.find("data");
            const Json& dataValue = data == element.end() ? kEmpty : *data;
            auto record = std::make_shared<LevelSaveData>(dataValue);
            const std::string levelId = id->get<std::string>();
            if (version == SaveVersion) {
                // If an id occurs twice, the later entry wins.
                levelSaveDatas[levelId] = std::move(record);
                continue;
            }
            auto done = dataValue.is_object() ? dataValue.find("completed") : dataValue.end();
            // The type is tested before the value is taken, because get<bool> throws on anything
            // but a boolean and would break off the whole load.
            if (dataValue.is_object() && done != dataValue.end() && done->is_boolean() && done->get<bool>()) {
                completed.push_back(levelId);
            }
            if (record->HasProgress()) levelSaveDatas[levelId] = std::move(record);
        }
    }
    // When an older save marks no level as completed, the number read from it above stands.
    if (version != SaveVersion && !completed.empty()) {
        lastCompletedLevelNumber_ = FindLastCompletedLevelNumber(completed);
    }
}

// The list is walked in rising LevelNumber order, so the last match is the highest. Gaps do not
// matter: completed levels 1, 2 and 5 give 5. Ids that are not in the list are ignored, and no
// match gives 0.
int GameController::FindLastCompletedLevelNumber(const std::vector<std::string>& completedIds) const {
    int last = 0;
    for (const auto& pack : packInfos) {
        if (!pack) continue;
        for (const auto& category : pack->categoryInfos) {
            if (!category) continue;
            for (const auto& level : category->LevelDatas) {
                if (std::find(completedIds.begin(), completedIds.end(), level->Id()) != completedIds.end()) {
                    last = level->LevelNumber;
                }
            }
        }
    }
    return last;
}

// Returns false when there is no save manager or the write fails. The old file is touched only
// after a successful write, so its progress is on disk in at least one place.
bool GameController::WritePuzzleSave() {
    SaveManager* saves = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
    if (!saves || !saves->WriteSaveFile()) return false;
    if (!legacyFileToDelete_.empty()) {
        if (auto removed = engine::FileSystem::Remove(legacyFileToDelete_); !removed) {
            engine::Log::Warning("[GameController] The old save file " + legacyFileToDelete_ +
                                 " could not be deleted: " + removed.Reason());
        }
        legacyFileToDelete_.clear();
    }
    return true;
}

// ---- Level list queries ----

std::shared_ptr<LevelData> GameController::GetLevelData(int packIndex, int categoryIndex, int levelIndex) const {
    if (packIndex < 0 || size_t(packIndex) >= packInfos.size() || !packInfos[size_t(packIndex)]) return nullptr;
    const auto& categories = packInfos[size_t(packIndex)]->categoryInfos;
    if (categoryIndex < 0 || size_t(categoryIndex) >= categories.size() || !categories[size_t(categoryIndex)]) return nullptr;
    const auto& levels = categories[size_t(categoryIndex)]->LevelDatas;
    if (levelIndex < 0 || size_t(levelIndex) >= levels.size()) return nullptr;
    return levels[size_t(levelIndex)];
}

// Returns null for a level that has no record yet; it does not create one.
std::shared_ptr<LevelSaveData> GameController::GetLevelSaveData(const std::string& levelId) const {
    const auto* record = levelSaveDatas.Get(levelId);
    return record ? *record : nullptr;
}

// ---- Starting a level ----

void GameController::StartLevel(int levelNumber) {
    if (levelNumber < 1) return;
    for (const auto& pack : packInfos) {
        if (!pack) continue;
        for (const auto& category : pack->categoryInfos) {
            if (!category || category->LevelDatas.empty()) continue;
            // Numbers run without gaps, so the first category whose last level reaches the number
            // contains it. With categories holding 1 to 3 and 4 to 6, level 5 is found in the
            // second at index 5 - 4 = 1. A number past the last level starts nothing.
            if (category->LevelDatas.back()->LevelNumber >= levelNumber) {
                StartLevel(pack, category, levelNumber - category->LevelDatas.front()->LevelNumber);
                return;
            }
        }
    }
}

void GameController::StartLevel(const std::shared_ptr<PackInfo>& pack, const std::shared_ptr<CategoryInfo>& category,
                                int index) {
    if (!category || index < 0 || size_t(index) >= category->LevelDatas.size()) return;
    StartLevel(pack, category, category->LevelDatas[size_t(index)]);
}

// The other overloads end here. A refused level is replaced by the next playable one; otherwise
// the saved record is reused if it fits the level file, or a fresh one takes its place.
void GameController::StartLevel(const std::shared_ptr<PackInfo>& pack, const std::shared_ptr<CategoryInfo>& category,
                                const std::shared_ptr<LevelData>& level) {
    if (!level) return;
    // A level started before the first frame (the hub going straight on to
    // the next level at start-up) still finds its pack's background.
    if (!m_loadBgMark) LoadPackBackgrounds();
    if (level->IsRefused()) {
        // The list goes on without it: the next playable level stands in.
        auto nextPack = pack;
        auto nextCategory = category;
        auto next = NextPlayableLevel(*level, nextPack, nextCategory);
        engine::Log::Warning("[GameController] Level " + std::to_string(level->LevelNumber) +
                             " is skipped: its level file was refused (" + level->RefusalReason() + ").");
        if (next) StartLevel(nextPack, nextCategory, next);
        return;
    }
    auto* stored = levelSaveDatas.Get(level->Id());
    std::shared_ptr<LevelSaveData> record = stored ? *stored : nullptr;
    if (record && !record->FitsLevel(*level)) {
        engine::Log::Warning("[GameController] The saved progress of level " + level->Id() +
                             " does not fit its level file; the level starts afresh.");
        record.reset();
    }
    if (!record) {
        record = std::make_shared<LevelSaveData>(*level);
        // Stored under the level's id, where it also replaces a record that did not fit; Save will
        // write this same object.
        levelSaveDatas[level->Id()] = record;
    }
    auto active = std::make_shared<ActiveLevel>();
    active->packInfo = pack;
    active->categoryInfo = category;
    active->levelData = level;
    active->levelSaveData = record;
    ActivateLevel(std::move(active));
}

// Searches by level number across all packs, so the result may lie in another category or pack.
// The two reference arguments are changed only when a level is found.
std::shared_ptr<LevelData> GameController::NextPlayableLevel(const LevelData& after, std::shared_ptr<PackInfo>& pack,
                                                             std::shared_ptr<CategoryInfo>& category) const {
    for (const auto& p : packInfos) {
        if (!p) continue;
        for (const auto& c : p->categoryInfos) {
            if (!c) continue;
            for (const auto& level : c->LevelDatas) {
                if (level->LevelNumber > after.LevelNumber && !level->IsRefused()) {
                    pack = p;
                    category = c;
                    return level;
                }
            }
        }
    }
    return nullptr;
}

// The level must not be null, and its levelData is read at once. The guide flag is set and the hub
// told before LoadLevel sets up the boards.
void GameController::ActivateLevel(std::shared_ptr<ActiveLevel> level) {
    currentActiveLevel_ = std::move(level);
    LogInstance::Log("start Level " + std::to_string(currentActiveLevel_->levelData->LevelNumber), true);
    UserDataContainer* data = UserDataContainer::Instance();
    // Tests the progress, not the level being started: the guide needs exactly one completed level
    // and its mark still set.
    if (lastCompletedLevelNumber_ == 1 && data && data->m_showGuideMark) {
        data->m_levelStart_2 = true;
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowNewUserGuide();
    }
    LoadLevel();
}

void GameController::LoadLevel() {
    const auto& active = currentActiveLevel_;
    if (!active || !active->levelData || !active->levelSaveData) return;
    // A selecting mode left from the previous level must not pay out here.
    EndPlayerSelectingHint();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub) {
        hub->m_tipShowMark = true;
        hub->m_propsEffextId = -1;
    }
    const LevelData& level = *active->levelData;
    // One board is set up and the other cleared, so the previous level's words do not stay on the
    // board that is not in use.
    if (level.Type() == LevelBoardType::List) {
        if (wordBoardList) wordBoardList->Setup(*active);
        if (wordBoardGrid) wordBoardGrid->Clear();
    } else if (level.Type() == LevelBoardType::Grid) {
        if (wordBoardGrid) wordBoardGrid->Setup(*active);
        if (wordBoardList) wordBoardList->Clear();
    }
    if (extraWords) extraWords->SetNumExtraWordsFound(active->levelSaveData->ExtraWordCount);
    if (letterWheel) letterWheel->Setup(*active);
    UIController::WithInstance("telling the screen a level started", [](UIController& ui) { ui.OnNewLevelStarted(); });

    // A level with letters already revealed counts as begun and gets no free glowworm offer.
    const bool started = HasRevealedLetters(*active->levelSaveData);
    const int count = CountGlowwormTargetWords(level);
    const int n = level.LevelNumber;
    // Levels 7 to 12 need two target words, the others three: level 9 with two qualifies, level 13
    // with two does not.
    const bool enoughWords = (n >= 7 && n <= 12) ? count >= 2 : count >= 3;
    UserDataContainer* data = UserDataContainer::Instance();
    // The offer goes before the move-ads tip. When the offer is made, the tip's mark is left set,
    // so a later level can still show it.
    if (enoughWords && !started && AdShowFacade::GetInstance()->CanOfferFreeGlowworm(lastCompletedLevelNumber_, n)) {
        if (hub) {
            hub->m_lvExceedFourBoardNum = count;
            hub->ShowFreeGlowwormDialog();
        }
    } else if (data && data->m_showMoveAdsMark) {
        if (hub) hub->ShowReMoveAdsTip();
        data->m_hasShowMoveAdsMark = true;
        data->m_showMoveAdsMark = false;
    }
    DataStorageManager::SaveUserData();
    AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
    AdShowFacade::GetInstance()->ShowBanner(lastCompletedLevelNumber_);
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAdsIgnoreLimit();
}

// One cell that is neither hidden nor outside the board is enough; an empty grid gives false.
bool GameController::HasRevealedLetters(const LevelSaveData& save) {
    for (const auto& row : save.CharacterGrid) {
        for (char16_t c : row) {
            if (c != LevelSaveData::kHidden && c != LevelSaveData::kNoCell) return true;
        }
    }
    return false;
}

int GameController::CountGlowwormTargetWords(const LevelData& level) {
    // The glowworm only flies on the grid board, so list levels count none.
    if (!level.IsGrid()) return 0;
    int count = 0;
    for (const auto& word : level.Words()) {
        // Of words with 3, 4 and 5 letters where the last has a coin cell, only the one with 4
        // counts.
        if (word->Length() > 3 && !word->HasCoinCells()) ++count;
    }
    return count;
}

// ---- Per frame ----

void GameController::Update() {
    // Polled each frame without blocking; it returns at once while the job runs and after its
    // result was taken.
    TakeWordListWhenDone();
    if (!m_loadBgMark) LoadPackBackgrounds();
}

void GameController::StartWordListJob() {
    if (!wordFile) {
        engine::Log::Error("[GameController] No word list is set: only board words will count. Set wordFile to "
                           "the text asset \"wordlists/words\".");
        return;
    }
    wordListLoader = std::make_shared<WordDictionaryLoader>();
    // The job's input is set before the thread starts, so the thread reads it without a race.
    wordListLoader->Text = wordFile->text;
    wordListLoader->ExpectedWords = wordFileCount;
    // The thread holds its own share of the loader, which therefore lives until Run returns, and
    // it does not touch the controller.
    auto job = wordListLoader;
    wordListThread_ = std::make_shared<std::thread>([job] { job->Run(); });
}

void GameController::TakeWordListWhenDone() {
    if (!wordListLoader || !wordListLoader->IsDone()) return;
    // Destroying a std::thread that is still joinable terminates the program, so the join comes
    // before the reset.
    if (wordListThread_ && wordListThread_->joinable()) wordListThread_->join();
    wordListThread_.reset();
    validWords_ = wordListLoader->Words;
    // The count and the damage text are taken out before the loader is released; the messages
    // below need both.
    const size_t words = wordListLoader->WordCount();
    const std::string damage = std::move(wordListLoader->Damage);
    wordListLoader.reset();
    const std::string name = wordFile ? wordFile->name : std::string();
    if (!damage.empty()) {
        // The words that did read still count: a cut list loses only its tail.
        engine::Log::Warning("[GameController] The word list " + name + " is damaged (" + damage + "); " +
                             (words == 0 ? std::string("no extra word can be found.")
                                         : "only the " + std::to_string(words) + " words read from it count as "
                                           "extra words."));
    } else if (words == 0) {
        engine::Log::Warning("[GameController] The word list " + name + " holds no words: no extra word can be found.");
    }
}

void GameController::LoadPackBackgrounds() {
    // Set before the work, so the loading is tried once, whether Update or an earlier StartLevel
    // gets here first.
    m_loadBgMark = true;
    LogInstance::Log("GameController: Start load BackGroundImg.", true);
    ResourceManager* resources = ResourceManager::GetInstance();
    for (const auto& pack : packInfos) {
        if (pack && resources) pack->background = resources->GetImageResource("background/" + pack->imageName);
    }
    LogInstance::Log("GameController: End load BackGroundImg.", true);
}

void GameController::OnDestroy() {
    // The job only reads its own text; waiting for it keeps the thread from
    // outliving the run.
    if (wordListThread_ && wordListThread_->joinable()) wordListThread_->join();
    // Dropped only after the join, for the same reason as in TakeWordListWhenDone.
    wordListThread_.reset();
}

// ---- Coins and queries ----

void GameController::GiveCoins(int amount, bool multiply) { coins_ += multiply ? amount * coinsMultiplier : amount; }

// Adds the amount without the multiplier. The balance changes outside the callback, so the coins
// are given even if it does not run. With 100 coins and 50 bought, the text effect gets 100 and
// 150.
void GameController::GiveCoinsIAP(int amount) {
    const int before = coins_;
    coins_ += amount;
    CoinController::WithInstance("counting the coins", [&](CoinController& coins) {
        coins.SetConsTextEffect(before, coins_, 0.5f);
    });
}

// Not a pure query: a false answer also stores how far the level is ahead. With 5 completed, level
// 8 stores 3; a true answer leaves the earlier value.
bool GameController::IsLevelCompleted(const LevelData& level) {
    if (lastCompletedLevelNumber_ >= level.LevelNumber) return true;
    m_passLevelNumber = level.LevelNumber - lastCompletedLevelNumber_;
    return false;
}

// Judged by the last level alone, since progress is one number that covers all levels before it.
// An empty category is not completed.
bool GameController::IsCategoryCompleted(const CategoryInfo& category) {
    if (category.LevelDatas.empty()) return false;
    return IsLevelCompleted(*category.LevelDatas.back());
}

bool GameController::IsPackCompleted(const PackInfo& pack) {
    if (pack.categoryInfos.empty() || !pack.categoryInfos.back()) return false;
    return IsCategoryCompleted(*pack.categoryInfos.back());
}

// Goes down through the last pack, its last category and that one's last level, so a false answer
// from there also updates m_passLevelNumber.
bool GameController::IsLastLevelInGameCompleted() {
    if (packInfos.empty() || !packInfos.back()) return false;
    return IsPackCompleted(*packInfos.back());
}

// The level right after the last completed one is open: with 5 completed, 6 can be played and 7 is
// locked.
bool GameController::IsLevelLocked(const LevelData& level) const {
    return level.LevelNumber > lastCompletedLevelNumber_ + 1;
}

// Decided by the first level. An empty category is not locked, and IsCategoryCompleted does not
// call it completed either.
bool GameController::IsCategoryLocked(const CategoryInfo& category) const {
    if (category.LevelDatas.empty()) return false;
    return IsLevelLocked(*category.LevelDatas.front());
}

// Only the first category counts; a pack without one is not locked.
bool GameController::IsPackLocked(const PackInfo& pack) const {
    if (pack.categoryInfos.empty() || !pack.categoryInfos.front()) return false;
    return IsCategoryLocked(*pack.categoryInfos.front());
}
