#pragma once
// GameController: the centre of the puzzle. It builds the level list from
// the packs and categories of the scene, keeps the player's puzzle progress
// (coins, game points, the last completed level and one save record per
// started level) in the puzzle save, starts and lays out levels, judges the
// spelled words, gives hints and completes levels.
//
// Sources: game_controller.cpp (creation, level list, save, start, frame
// work, coins, queries), game_controller_judging.cpp (word judging and
// completion), game_controller_hints.cpp (hints and glowworm targets).

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/saveable.h"
#include "data/text_asset.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "foundation/game_constants.h"
#include "foundation/lumora_singleton_component.h"
#include "puzzle/active_level.h"
#include "puzzle/extra_words.h"
#include "puzzle/letter_wheel.h"
#include "puzzle/selected_letters.h"
#include "puzzle/word_board_grid.h"
#include "puzzle/word_board_list.h"
#include "puzzle/word_dictionary_loader.h"
#include "puzzle/word_map.h"
#include "puzzle/word_set.h"
#include "screens/category_info.h"
#include "screens/pack_info.h"
#include "ui/popup_manager.h"

class GameController : public Lumora::SingletonComponent<GameController>, public ISaveable {
    ENGINE_COMPONENT(GameController)

public:
    static constexpr int SaveVersion = 2;

    // ---- Set in the scene (before the object is first active) ----
    engine::Ref<WordBoardGrid> wordBoardGrid;  // may be absent
    engine::Ref<WordBoardList> wordBoardList;  // may be absent
    engine::Ref<LetterWheel> letterWheel;
    engine::Ref<SelectedLetters> selectedLetters;
    engine::Ref<ExtraWords> extraWords;
    std::string saveFileName = "save";
    std::shared_ptr<TextAsset> wordFile;
    size_t wordFileCount = 0;  // words the build wrote into wordFile; 0: unknown
    int coinsToStart = 0;  // not read: a player without a save starts with 0
    int coinsMultiplier = 10;
    int numToShowForMultiHint = 5;
    bool debugDisableLocking = false;  // not read
    std::vector<std::shared_ptr<PackInfo>> packInfos;

    // ---- Prices of the hints as asked now, and as the table gives them ----
    int CoinCostPerHint = 0;
    int CoinCostPerTargetHint = 0;
    int CoinCostPerMultiHint = 0;
    int CoinCostPerHint_s = 0;
    int CoinCostPerTargetHint_s = 0;
    int CoinCostPerMultiHint_s = 0;

    int GamePoints = 0;
    int m_passLevelNumber = 0;
    bool m_loadBgMark = false;

    // ---- ISaveable ----
    std::string SaveId() const override { return saveFileName; }
    nlohmann::ordered_json Save() override;

    // ---- Level list and start ----
    const std::vector<std::shared_ptr<PackInfo>>& PackInfos() const { return packInfos; }
    std::shared_ptr<LevelData> GetLevelData(int packIndex, int categoryIndex, int levelIndex) const;
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const;
    void StartLevel(int levelNumber);
    void StartLevel(const std::shared_ptr<PackInfo>& pack, const std::shared_ptr<CategoryInfo>& category, int index);
    void StartLevel(const std::shared_ptr<PackInfo>& pack, const std::shared_ptr<CategoryInfo>& category,
                    const std::shared_ptr<LevelData>& level);
    void LoadLevel();
    const std::shared_ptr<ActiveLevel>& CurrentActiveLevel() const { return currentActiveLevel_; }

    // ---- Coins, points and queries ----
    int Coins() const { return coins_; }
    int LastCompletedLevelNumber() const { return lastCompletedLevelNumber_; }
    bool PlayerSelectingHint() const { return playerSelectingHint_; }
    void GiveCoins(int amount, bool multiply);
    void GiveCoinsIAP(int amount);
    bool IsLevelCompleted(const LevelData& level);
    bool IsCategoryCompleted(const CategoryInfo& category);
    bool IsCategoryCompleted(const DataStruct::GcCategoryInfo&) { return true; }
    bool IsPackCompleted(const PackInfo& pack);
    bool IsLastLevelInGameCompleted();
    bool IsLevelLocked(const LevelData& level) const;
    bool IsCategoryLocked(const CategoryInfo& category) const;
    bool IsPackLocked(const PackInfo& pack) const;
    bool DebugDisableLocking() const { return false; }
    // The legacy save file: "<persistent folder>/<saveFileName>.json".
    std::string SaveFilePath() const;
    // The valid-word set once the loader handed it over; null before.
    const std::shared_ptr<const WordSet>& ValidWords() const { return validWords_; }

    // ---- Word judging and completion ----
    void HandleWordSelected(const std::string& text);
    void HandleSelectedLettersUpdated(const std::string& text);
    void CompleteLevel(const std::shared_ptr<ActiveLevel>& level);
    void ShowCompletePanel(const Qev::PopupData& completionData);
    void OnLevelCompletePopupClosed(bool cancelled, const Qev::PopupData& outData);
    void PlayNextLevel(const std::shared_ptr<ActiveLevel>& level);
    int CalculateGamePointsAwardedForLevel(const DataStruct::GcActiveLevel& level) const;
    static int CalculateGamePointsForLevel(const LevelData& level, int levelNumber);

    // ---- Hints and glowworm targets ----
    void LoadPropsPriceData();
    void InitPerTargetHintPrize();
    void InitPerHintPrize();
    void InitPerMultiHintPrize();
    void ShowHint();
    void ShowMultiHint();
    void TogglePlayerSelectingHint();
    void EndPlayerSelectingHint();
    void StartHintEffect();
    void StartMultiHintEffect();
    void StartToggleHintEffect();
    void HandleBoardCellClicked(int a, int b);
    std::vector<DataStruct::GlowwormBoardData> GetGlowwormBoards(int count);
    void StarGlowwormBoarsEff(const std::string& text);
    void ShowBeeLetter(DataStruct::GcActiveLevel& level, const LevelWord& word, int index);

protected:
    // The play state, reachable by test controllers that set up a level
    // without playing up to it.
    std::shared_ptr<ActiveLevel> currentActiveLevel_;
    int coins_ = 0;
    int lastCompletedLevelNumber_ = 0;

    void AwakeEx() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The level that word judging, completion and hints work on: the main
    // mode's active level, or the second mode's while one is played.
    struct LevelInPlay {
        const LevelData* level = nullptr;
        LevelSaveData* save = nullptr;
        DataStruct::GcActiveLevel* gc = nullptr;
        explicit operator bool() const { return level && save; }
    };
    enum class Payment { Booster, Coins, None };

    // game_controller.cpp
    void BuildLevelList();
    bool LoadGameSave();
    void ReadSave(const nlohmann::ordered_json& value);
    int FindLastCompletedLevelNumber(const std::vector<std::string>& completedIds) const;
    void ActivateLevel(std::shared_ptr<ActiveLevel> level);
    std::shared_ptr<LevelData> NextPlayableLevel(const LevelData& after, std::shared_ptr<PackInfo>& pack,
                                                 std::shared_ptr<CategoryInfo>& category) const;
    void StartWordListJob();
    void TakeWordListWhenDone();
    void LoadPackBackgrounds();
    bool WritePuzzleSave();
    static bool HasRevealedLetters(const LevelSaveData& save);
    static int CountGlowwormTargetWords(const LevelData& level);

    // game_controller_judging.cpp
    LevelInPlay CurrentLevelInPlay();
    WordBoard* BoardFor(const LevelInPlay& play) const;
    void StreakStep();
    void MarkWordFound(const LevelInPlay& play, const LevelWord& word);
    void AddExtraWord(const LevelInPlay& play, const std::string& text);
    void ShowLastWordEffect(const LevelInPlay& play);
    void WriteLetterToGrid(const LevelInPlay& play, const LevelWord& word, int index);
    void WriteWordToGrid(const LevelInPlay& play, const LevelWord& word);
    bool TryCompleteWordFromGrid(const LevelInPlay& play, const LevelWord& word);
    std::vector<const LevelWord*> CollectCompletedCrossWords(const LevelInPlay& play, const LevelWord& word);
    void ShowWords(const LevelInPlay& play, const std::vector<const LevelWord*>& words);
    void ShowWordOnBoard(const LevelInPlay& play, const LevelWord& word);
    bool AreAllWordsFound(const LevelInPlay& play) const;
    void CompleteWhenAllFound(const LevelInPlay& play);
    void CompleteGcLevel(DataStruct::GcActiveLevel& level);
    bool TryGetNextLevel(const ActiveLevel& level, int& pack, int& category, int& index) const;
    engine::Routine LevelCompleteSequence(std::shared_ptr<ActiveLevel> level, Qev::PopupData data, bool repeat);
    engine::Routine LevelCompletePopupOpener(Qev::PopupData data);

    // game_controller_hints.cpp
    Payment Pay(GameConstants::HintKind kind, int price, const char* logName);
    bool CanPay(GameConstants::HintKind kind, int price) const;
    void GiveHint(const LevelInPlay& play);
    bool FindHintLetter(const LevelInPlay& play, const LevelWord*& word, int& index) const;
    int GetFirstHiddenLetterIndex(const LevelInPlay& play, const LevelWord& word) const;
    bool HasHiddenLetter(const LevelInPlay& play) const;
    void RevealHintLetter(const LevelInPlay& play, const LevelWord& word, int index);
    void RevealRandomLetters(const LevelInPlay& play, int count);
    void RevealRandomListLetters(const LevelInPlay& play, int count);
    void RevealRandomGridLetters(const LevelInPlay& play, int count);
    void UseTargetHint(const LevelInPlay& play, const LevelWord& word, int index);
    void CountHintUse(const LevelInPlay& play);

    WordMap<std::shared_ptr<LevelSaveData>> levelSaveDatas;  // by level id, in the order added
    std::shared_ptr<WordDictionaryLoader> wordListLoader;
    std::shared_ptr<std::thread> wordListThread_;
    std::shared_ptr<const WordSet> validWords_;
    bool playerSelectingHint_ = false;
    // A legacy save file read at creation, deleted once a new save is written.
    std::string legacyFileToDelete_;
};
